#pragma once
// A clip player for objects animated by a few named clips (no state machine): clips with their
// lengths, playing one, cross-fading to another, stopping, and a callback when a clip's play
// reaches its end. Beside those, layers that each play one clip at a speed of their own, all at
// once: a clip played on a layer, its time set (to its length for its end pose), stopped. Headless
// it moves nothing; it keeps each clip's time and weight.
#include <deque>
#include <functional>
#include <map>
#include <optional>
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

/// One layer of the player: the clip it plays, its time and its speed. A clip played once holds
/// its last pose at its end (or at its start, played backwards); a looping one wraps around.
class AnimationLayer {
public:
    /// Null before the layer's first play and after a stop.
    const AnimationClip* Clip() const { return _clip ? &*_clip : nullptr; }
    /// Seconds into the clip, 0 to its length.
    float Time() const { return _time; }
    /// The clip's time the layer shows, between 0 (start) and 1 (end); 0 without a clip or length.
    float NormalizedTime() const;
    float Speed() const { return _speed; }
    /// Limited to 0 .. the clip's length (a looping clip wraps); nothing without a clip.
    void SetTime(float seconds);
    void SetSpeed(float speed) { _speed = speed; }
    /// A clip whose time moves: a speed other than 0 and, played once, not held at its end.
    bool IsPlaying() const;
    /// The clip's seconds at the layer's speed (Animation::Duration).
    float Duration() const;

private:
    friend class Animation;
    void Advance(float seconds);

    std::optional<AnimationClip> _clip;
    float _time = 0.0f;
    float _speed = 1.0f;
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

    // --- layers ---
    /// Makes the layers 0 .. capacity - 1 (none is taken away); a play beyond them adds layers.
    void SetLayerCapacity(int capacity);
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    /// Null for an index outside the layers made so far; a layer lives as long as the player.
    AnimationLayer* Layer(int index);
    /// Plays the clip on the layer from its start (from its end at a negative speed) at `speed`
    /// (0 holds it), adding the layers up to `layer`; null, nothing played, for a negative index.
    AnimationLayer* Play(const AnimationClip& clip, int layer, float speed);
    /// Every layer stops and forgets its clip.
    void StopLayers();
    /// The seconds a clip plays at a speed: its length / |speed|; infinite at speed 0.
    static float Duration(const AnimationClip& clip, float speed);

    /// Moves time on (the layers too); end callbacks run after the clips' times have moved.
    void Advance(float seconds);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Animation>(*this); }
    void Update() override;

private:
    void Rewind(AnimationState& state);

    std::map<std::string, AnimationState> _states;
    /// A deque: a layer added later leaves the earlier ones where they are.
    std::deque<AnimationLayer> _layers;
    float _fadeLength = 0.0f;
    float _fadeElapsed = 0.0f;
};

}  // namespace Platform
