#include "platform/animation/Animation.h"

#include <algorithm>

#include "platform/runtime/FrameLoop.h"

namespace Platform {

Animation::Animation(const Animation& other) : Component(other) {
    for (const auto& [name, state] : other._states) _states.emplace(name, AnimationState(state._clip));
}

void Animation::AddClip(AnimationClip clip) {
    clip.length = std::max(clip.length, 0.0f);
    auto name = clip.name;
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
    if (fadeLength <= 0.0f) return Play(name);
    auto* target = GetState(name);
    if (!target) return false;
    for (auto& [other, state] : _states) {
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

void Animation::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;
    // Callbacks run once every clip has moved: they may start or stop clips.
    std::vector<std::function<void()>> ended;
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
            if (progress >= 1.0f && state._fadeTo == 0.0f) Rewind(state);
        }
        if (progress >= 1.0f) _fadeLength = _fadeElapsed = 0.0f;
    }
    for (auto& [name, state] : _states) {
        if (!state._enabled) continue;
        state._time += seconds;
        if (state._time < state.Length()) continue;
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
