#pragma once
// A clip player that cross-fades at a fixed speed and gives each clip a state with an end event.
// Playing a clip makes its state the current one and empties its end event; the state restarts
// from 0 unless it is already current and has not reached its end. Only the current state's
// event fires, once each time its play reaches the end. Headless it moves nothing. Main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"

namespace Platform {

class AnimationPlayerState {
public:
    const AnimationClip& Clip() const { return _clip; }
    float Length() const { return _clip.length; }
    /// Seconds into the current play, at most its length.
    float Time() const { return _time; }
    bool HasEnded() const { return _ended; }
    float Weight() const { return _weight; }
    /// Adds an action to the end event (kept until the next play of the clip or ClearEndEvent).
    void AddEndAction(std::function<void()> action) { _onEnd.push_back(std::move(action)); }
    void ClearEndEvent() { _onEnd.clear(); }
    std::size_t EndActionCount() const { return _onEnd.size(); }

private:
    friend class AnimationPlayer;
    explicit AnimationPlayerState(AnimationClip clip) : _clip(std::move(clip)) {}

    AnimationClip _clip;
    float _time = 0.0f;
    float _weight = 0.0f;
    bool _ended = false;
    std::vector<std::function<void()>> _onEnd;
};

class AnimationPlayer : public Component {
public:
    /// Plays the clip, fading it in over `fadeTime` seconds (weights move at 1 / fadeTime per
    /// second) while the others fade out; 0 or less switches at once. Returns its state, which
    /// lives as long as the player.
    AnimationPlayerState& Play(const AnimationClip& clip, float fadeTime);
    /// Null before the first play.
    AnimationPlayerState* CurrentState() const { return _current; }
    /// Null for a clip never played.
    AnimationPlayerState* GetState(const std::string& clipName) const;
    std::vector<AnimationPlayerState*> States() const;

    /// Moves time on (the frame update does this with the frame's game time).
    void Advance(float seconds);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AnimationPlayer>(); }
    void Update() override;

private:
    std::map<std::string, std::unique_ptr<AnimationPlayerState>> _states;
    AnimationPlayerState* _current = nullptr;
    float _fadeSpeed = 0.0f;
};

}  // namespace Platform
