#include "platform/animation/Animator.h"

#include "platform/runtime/FrameLoop.h"

namespace Platform {

void Animator::AddState(const std::string& name, float lengthSeconds) {
    _lengths[name] = lengthSeconds > 0.0f ? lengthSeconds : 0.0f;
    if (_state.empty()) _state = name;
}

void Animator::Play(const std::string& state) {
    if (!_lengths.count(state)) return;
    _state = state;
    _time = 0.0f;
    _transitionLeft = 0.0f;
}

void Animator::CrossFade(const std::string& state, float durationSeconds) {
    if (!_lengths.count(state)) return;
    _state = state;
    _time = 0.0f;
    _transitionLeft = durationSeconds > 0.0f ? durationSeconds : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0 || _state.empty()) return {};
    const float length = _lengths.at(_state);
    // A state without length has played through at once.
    return {_state, length > 0.0f ? _time / length : 1.0f + _time, length};
}

bool Animator::IsInTransition(int layer) const { return layer == 0 && _transitionLeft > 0.0f; }

bool Animator::GetBool(const std::string& name) const {
    auto found = _bools.find(name);
    return found != _bools.end() && found->second;
}

void Animator::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;
    _time += seconds;
    _transitionLeft = _transitionLeft > seconds ? _transitionLeft - seconds : 0.0f;
}

void Animator::Update() { Advance(FrameLoop::Instance().DeltaTime()); }

}  // namespace Platform
