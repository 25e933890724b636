/*
 * Moves two independent kinds of playback on from a single Advance, which Update feeds with the
 * frame's delta time. Named states share one fade: Play, CrossFade and Stop set goals or rewind,
 * and Advance then blends the weights, moves the times and gathers the end callbacks. Layers hold
 * their own copy of a clip with a time and a speed, and take no part in the fade or the callbacks.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/FrameLoop.h"

namespace Platform {

// Copies the clips alone: times, weights, waiting callbacks, layers and a running fade stay
// behind, so the copy starts stopped.
Animation::Animation(const Animation& other) : Component(other) {
    for (const auto& [name, state] : other._states) _states.emplace(name, AnimationState(state._clip));
}

void Animation::AddClip(AnimationClip clip) {
    clip.length = std::max(clip.length, 0.0f);
    auto name = clip.name;
    // Replacing a clip puts a fresh state in the same map entry: a running play is cut off and
    // waiting callbacks are dropped, while pointers from GetState stay valid.
    _states.insert_or_assign(name, AnimationState(std::move(clip)));
}

AnimationState* Animation::GetState(const std::string& name) {
    auto found = _states.find(name);
    return found == _states.end() ? nullptr : &found->second;
}

bool Animation::Play(const std::string& name) {
    auto* target = GetState(name);
    if (!target) return false;
    for (auto& [other, state] : _states) Rewind(state);
    target->_enabled = true;
    target->_weight = target->_fadeFrom = target->_fadeTo = 1.0f;
    _fadeLength = _fadeElapsed = 0.0f;
    return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
    // Also keeps _fadeLength above 0 below, since Advance divides by it.
    if (fadeLength <= 0.0f) return Play(name);
    auto* target = GetState(name);
    if (!target) return false;
    for (auto& [other, state] : _states) {
        // Starting from the current weight keeps an interrupted fade smooth: a clip at 0.6 fades
        // from 0.6, not from 1.
        state._fadeFrom = state._weight;
        state._fadeTo = 0.0f;
    }
    target->_time = 0.0f;
    target->_enabled = true;
    target->_fadeTo = 1.0f;
    _fadeLength = fadeLength;
    _fadeElapsed = 0.0f;
    return true;
}

void Animation::Stop() {
    for (auto& [name, state] : _states) Rewind(state);
    _fadeLength = _fadeElapsed = 0.0f;
}

void Animation::Stop(const std::string& name) {
    if (auto* state = GetState(name)) Rewind(*state);
}

bool Animation::IsPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const auto& entry) { return entry.second._enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
    auto found = _states.find(name);
    return found != _states.end() && found->second._enabled;
}

void Animation::Rewind(AnimationState& state) {
    state._enabled = false;
    state._time = 0.0f;
    state._weight = state._fadeFrom = state._fadeTo = 0.0f;
}

// --- layers ---

float AnimationLayer::NormalizedTime() const { return _clip && _clip->length > 0.0f ? _time / _clip->length : 0.0f; }

void AnimationLayer::SetTime(float seconds) {
    if (!_clip) return;
    const float length = _clip->length;
    if (_clip->wrapMode == WrapMode::Loop && length > 0.0f) {
        // fmod keeps the sign, so with a length of 2 a time of -0.5 stays -0.5 and the next line
        // makes it 1.5. A time equal to the length wraps to 0.
        seconds = std::fmod(seconds, length);
        if (seconds < 0.0f) seconds += length;
    }
    _time = std::clamp(seconds, 0.0f, length);
}

bool AnimationLayer::IsPlaying() const {
    if (!_clip || _speed == 0.0f) return false;
    if (_clip->wrapMode == WrapMode::Loop && _clip->length > 0.0f) return true;
    return _speed > 0.0f ? _time < _clip->length : _time > 0.0f;
}

float AnimationLayer::Duration() const { return _clip ? Animation::Duration(*_clip, _speed) : 0.0f; }

void AnimationLayer::Advance(float seconds) {
    if (IsPlaying()) SetTime(_time + seconds * _speed);
}

void Animation::SetLayerCapacity(int capacity) {
    if (capacity > LayerCount()) _layers.resize(static_cast<std::size_t>(capacity));
}

AnimationLayer* Animation::Layer(int index) {
    return index >= 0 && index < LayerCount() ? &_layers[static_cast<std::size_t>(index)] : nullptr;
}

AnimationLayer* Animation::Play(const AnimationClip& clip, int layer, float speed) {
    if (layer < 0) return nullptr;
    SetLayerCapacity(layer + 1);
    AnimationLayer& target = _layers[static_cast<std::size_t>(layer)];
    target._clip = clip;
    target._clip->length = std::max(clip.length, 0.0f);
    target._speed = speed;
    target._time = speed < 0.0f ? target._clip->length : 0.0f;
    return &target;
}

// The layers themselves remain, so pointers from Layer stay valid and simply show no clip.
void Animation::StopLayers() {
    for (auto& layer : _layers) {
        layer._clip.reset();
        layer._time = 0.0f;
        layer._speed = 1.0f;
    }
}

float Animation::Duration(const AnimationClip& clip, float speed) {
    if (speed == 0.0f) return std::numeric_limits<float>::infinity();
    return std::max(clip.length, 0.0f) / std::abs(speed);
}

void Animation::Advance(float seconds) {
    // The negated test also turns away NaN.
    if (!(seconds > 0.0f)) return;
    for (auto& layer : _layers) layer.Advance(seconds);
    // Callbacks run once every clip has moved: they may start or stop clips.
    std::vector<std::function<void()>> ended;
    // Moves the callbacks out of the state, so one that adds another to the same state leaves it
    // waiting for the next end.
    auto end = [&](AnimationState& state) {
        for (auto& callback : state._onEnd) ended.push_back(std::move(callback));
        state._onEnd.clear();
    };
    if (_fadeLength > 0.0f) {
        _fadeElapsed = std::min(_fadeElapsed + seconds, _fadeLength);
        const float progress = _fadeElapsed / _fadeLength;
        for (auto& [name, state] : _states) {
            if (!state._enabled) continue;
            state._weight = state._fadeFrom + (state._fadeTo - state._fadeFrom) * progress;
            // A clip that has faded out is rewound before the times move, so this step can't run
            // its end callbacks.
            if (progress >= 1.0f && state._fadeTo == 0.0f) Rewind(state);
        }
        if (progress >= 1.0f) _fadeLength = _fadeElapsed = 0.0f;
    }
    for (auto& [name, state] : _states) {
        if (!state._enabled) continue;
        state._time += seconds;
        if (state._time < state.Length()) continue;
        // A looping clip of length 0 takes the other branch, as the subtraction below would never
        // finish. With length 1, a time of 2.5 wraps to 0.5 and the callbacks still run once.
        if (state.GetWrapMode() == WrapMode::Loop && state.Length() > 0.0f) {
            while (state._time >= state.Length()) state._time -= state.Length();
            end(state);
        } else {
            end(state);
            Rewind(state);
        }
    }
    for (auto& callback : ended)
        if (callback) callback();
}

void Animation::Update() { Advance(FrameLoop::Instance().DeltaTime()); }

}  // namespace Platform
