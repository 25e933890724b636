#pragma once
// A clip player for objects animated by a few named clips (no state machine): clips with their
// lengths, playing one, cross-fading to another, stopping, and a callback when a clip's play
// reaches its end. Headless it moves nothing; it keeps each clip's time and weight.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

enum class WrapMode { Once, Loop };

/// A named clip of a fixed length.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Once;
};

/// One clip as the player runs it.
class AnimationState {
public:
    const std::string& Name() const { return _clip.name; }
    float Length() const { return _clip.length; }
    WrapMode GetWrapMode() const { return _clip.wrapMode; }
    /// Seconds into the current play (a looping clip starts again at 0).
    float Time() const { return _time; }
    /// 1 when the clip alone plays; between 0 and 1 while a cross-fade moves to or from it.
    float Weight() const { return _weight; }
    bool Enabled() const { return _enabled; }
    /// Runs once, the next time the clip's play reaches its end (every loop's end counts), then
    /// is dropped; a stop or a new play of the clip keeps it waiting.
    void AddEndCallback(std::function<void()> callback) { _onEnd.push_back(std::move(callback)); }
    std::size_t PendingEndCallbacks() const { return _onEnd.size(); }

private:
    friend class Animation;
    explicit AnimationState(AnimationClip clip) : _clip(std::move(clip)) {}

    AnimationClip _clip;
    float _time = 0.0f;
    float _weight = 0.0f;
    float _fadeFrom = 0.0f;
    float _fadeTo = 0.0f;
    bool _enabled = false;
    std::vector<std::function<void()>> _onEnd;
};

/// Main thread. Time moves with the frame's scaled delta time (or Advance).
class Animation : public Component {
public:
    Animation() = default;
    Animation(const Animation& other);

    /// Adds or replaces a clip (a negative length counts as 0).
    void AddClip(AnimationClip clip);
    /// Null for a clip never added.
    AnimationState* GetState(const std::string& name);
    /// Plays the clip alone from its start; false (nothing changes) for an unknown clip.
    bool Play(const std::string& name);
    /// Fades the clip in from its start over `fadeLength` seconds while every other playing clip
    /// fades out; 0 or less is Play. False for an unknown clip.
    bool CrossFade(const std::string& name, float fadeLength);
    /// Every clip stops and rewinds; their end callbacks stay.
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;

    /// Moves time on; end callbacks run after the clips' times have moved.
    void Advance(float seconds);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Animation>(*this); }
    void Update() override;

private:
    void Rewind(AnimationState& state);

    std::map<std::string, AnimationState> _states;
    float _fadeLength = 0.0f;
    float _fadeElapsed = 0.0f;
};

}  // namespace Platform
