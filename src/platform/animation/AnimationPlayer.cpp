/*
 * Keeps one state per clip name and lets time run for the current one alone. Play chooses that
 * state and the fade speed; Advance moves its weight towards 1 and the others towards 0, then its
 * time, and runs its end actions. The current state is a plain pointer to an object that _states
 * owns and does not remove.
 */
#include "platform/animation/AnimationPlayer.h"

#include <algorithm>

#include "platform/runtime/FrameLoop.h"

namespace Platform {

AnimationPlayerState& AnimationPlayer::Play(const AnimationClip& clip, float fadeTime) {
    auto& slot = _states[clip.name];
    if (!slot) slot.reset(new AnimationPlayerState(clip));
    AnimationPlayerState& state = *slot;
    state._clip.length = std::max(clip.length, 0.0f);
    state._onEnd.clear();
    if (_current != &state || state._ended) {
        state._time = 0.0f;
        state._ended = false;
    }
    _current = &state;
    if (fadeTime > 0.0f) {
        _fadeSpeed = 1.0f / fadeTime;
    } else {
        _fadeSpeed = 0.0f;
        for (auto& [name, other] : _states) other->_weight = other.get() == &state ? 1.0f : 0.0f;
    }
    return state;
}

AnimationPlayerState* AnimationPlayer::GetState(const std::string& clipName) const {
    auto found = _states.find(clipName);
    return found == _states.end() ? nullptr : found->second.get();
}

std::vector<AnimationPlayerState*> AnimationPlayer::States() const {
    std::vector<AnimationPlayerState*> states;
    for (const auto& [name, state] : _states) states.push_back(state.get());
    return states;
}

void AnimationPlayer::Advance(float seconds) {
    if (!(seconds > 0.0f) || !_current) return;
    if (_fadeSpeed > 0.0f) {
        const float step = _fadeSpeed * seconds;
        // Weights move in equal steps: a fade of 0.25 s gives a speed of 4, so 0.1 s takes a
        // weight from 0 to 0.4.
        for (auto& [name, state] : _states) {
            const float target = state.get() == _current ? 1.0f : 0.0f;
            state->_weight = state->_weight < target ? std::min(target, state->_weight + step)
                                                      : std::max(target, state->_weight - step);
        }
    }
    AnimationPlayerState& current = *_current;
    // Tested after the fade, so weights go on settling once the clip has ended.
    if (current._ended) return;
    current._time = std::min(current._time + seconds, current.Length());
    if (current._time < current.Length()) return;
    // Set before the actions run, so an action that plays this same clip restarts it from 0.
    current._ended = true;
    // A copy: an action usually plays the next clip, which empties this event.
    const auto actions = current._onEnd;
    for (const auto& action : actions)
        if (action) action();
}

void AnimationPlayer::Update() { Advance(FrameLoop::Instance().DeltaTime()); }

}  // namespace Platform
