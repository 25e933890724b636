/*
 * Plays one state at a time, held as a name, a time and a remaining transition, and tells state
 * behaviours and clip event listeners as these change. Play, CrossFade, a trigger transition and a
 * new controller all go through SwitchTo, which tells the old state's behaviours, stores the new
 * state and finishes in Enter. Advance first looks for a set trigger, then moves time, raises the
 * clip events passed and updates the behaviours. Callbacks run in the middle of these steps and
 * may call back into the animator, so lists are copied before they are walked.
 */
#include "platform/animation/Animator.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "platform/runtime/FrameLoop.h"

namespace Platform {

void Animator::AddState(const std::string& name, float lengthSeconds) {
    _lengths[name] = lengthSeconds > 0.0f ? lengthSeconds : 0.0f;
    // The first state declared becomes current without being entered: Advance moves its time, but
    // its OnStateEnter waits until something plays it.
    if (_state.empty()) _state = name;
}

void Animator::AddState(const std::string& name, float lengthSeconds, const std::string& subStateMachine) {
    AddState(name, lengthSeconds);
    // Declaring a state again with an empty machine moves it back to the top level; the
    // two-argument overload leaves its machine as it was.
    if (subStateMachine.empty()) _subStateMachines.erase(name);
    else _subStateMachines[name] = subStateMachine;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (layer > 0 || layer < -1) return;
    const auto found = _lengths.find(state);
    if (found == _lengths.end()) return;
    // Normalised time becomes seconds here: 0.5 in a state of length 2 starts at 1 second. Values
    // above 1 are not clamped.
    SwitchTo(state, normalizedTime > 0.0f ? normalizedTime * found->second : 0.0f, 0.0f);
}

void Animator::CrossFade(const std::string& state, float durationSeconds) {
    if (!_lengths.count(state)) return;
    SwitchTo(state, 0.0f, durationSeconds > 0.0f ? durationSeconds : 0.0f);
}

void Animator::SwitchTo(const std::string& state, float time, float transition) {
    // A default state never played was never entered, so it is not left either.
    const std::string previous = _entered ? _state : std::string();
    if (!previous.empty() && _lengths.count(previous)) {
        // Taken before _state and _time change, so the exit callbacks receive the time the old
        // state had reached.
        const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
        const std::string machine = SubStateMachineOf(previous);
        // Moving between two states of the same machine, or replaying one state, gives exit and
        // enter calls but no machine calls.
        const bool leavesMachine = !machine.empty() && machine != SubStateMachineOf(state);
        for (const auto& behaviour : BehavioursOf(previous)) {
            behaviour->OnStateExit(*this, info, 0);
            if (leavesMachine) behaviour->OnStateMachineExit(*this, StringToHash(machine));
        }
    }
    const std::string machine = SubStateMachineOf(state);
    const bool entersMachine = !machine.empty() && (previous.empty() || machine != SubStateMachineOf(previous));
    // Stored after the exit calls and before the enter calls, so each group of callbacks reads the
    // state it is being told about.
    _state = state;
    _time = time;
    _transitionLeft = transition;
    if (entersMachine)
        for (const auto& behaviour : BehavioursOf(state)) behaviour->OnStateMachineEnter(*this, StringToHash(machine));
    Enter();
}

std::vector<std::shared_ptr<StateMachineBehaviour>> Animator::BehavioursOf(const std::string& state) const {
    const auto found = _behaviours.find(state);
    // The shared pointers in the copy also keep the behaviours alive if a callback replaces the
    // controller during the walk.
    return found == _behaviours.end() ? std::vector<std::shared_ptr<StateMachineBehaviour>>{} : found->second;
}

std::string Animator::SubStateMachineOf(const std::string& state) const {
    const auto found = _subStateMachines.find(state);
    return found == _subStateMachines.end() ? std::string() : found->second;
}

float Animator::GetFloat(int hash) const {
    const auto found = _floats.find(hash);
    return found == _floats.end() ? 0.0f : found->second;
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _lengths.clear();
    _subStateMachines.clear();
    _behaviours.clear();
    // With no current state, the SwitchTo below sees nothing to leave, so the old controller's
    // behaviours get no exit calls.
    _state.clear();
    _entered = false;
    _time = _transitionLeft = 0.0f;
    if (!_controller) return;
    for (const auto& state : _controller->states) {
        _lengths[state.name] = state.length > 0.0f ? state.length : 0.0f;
        if (!state.subStateMachine.empty()) _subStateMachines[state.name] = state.subStateMachine;
        // Awake runs here, before any state is current and before the states later in the list are
        // declared.
        for (const auto& behaviour : state.behaviours) AddStateBehaviour(state.name, behaviour);
    }
    if (!_controller->states.empty()) SwitchTo(_controller->states.front().name, 0.0f, 0.0f);
}

void Animator::AddClipEvent(const std::string& state, float timeSeconds, std::string name) {
    _clipEvents[state].push_back({timeSeconds, std::move(name)});
}

void Animator::RaiseClipEvents(float from, float to) {
    const auto found = _clipEvents.find(_state);
    if (found == _clipEvents.end()) return;
    const std::string state = _state;
    const auto events = found->second;
    // Events are raised in the order they were added, not in order of time.
    for (const auto& event : events) {
        // The open lower end stops repeats: a step from 0.4 to 0.5 raises an event at 0.5, and the
        // next step, starting from 0.5, does not.
        if (event.time <= from || event.time > to) continue;
        _clipEventRaised.Raise(event.name);
        // During Advance, comparing the time as well catches a listener that restarts the same
        // state, which leaves the name unchanged.
        if (_state != state || _time != to) return;
    }
}

void Animator::Enter() {
    _entered = true;
    // The range has no lower bound, so events with a negative time are raised on entering too.
    RaiseClipEvents(-std::numeric_limits<float>::infinity(), 0.0f);
    const auto behaviours = BehavioursOf(_state);
    if (behaviours.empty()) return;
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
    for (const auto& behaviour : behaviours) behaviour->OnStateEnter(*this, info, 0);
}

int Animator::StringToHash(const std::string& name) {
    // FNV-1a: the same name gives the same hash in every run and on every platform.
    std::uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps non-ASCII names from hashing differently where char is
    // signed.
    for (const unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Hashes above the int range come out negative: an empty name gives 2166136261, returned as
    // -2128831035.
    return static_cast<int>(hash);
}

int Animator::GetInteger(int hash) const {
    auto found = _ints.find(hash);
    return found == _ints.end() ? 0 : found->second;
}

void Animator::AddStateBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour) {
    if (!behaviour) return;
    // Added before Awake runs, so the behaviour can already find itself through GetBehaviours.
    _behaviours[state].push_back(behaviour);
    behaviour->Awake(*this);
}

std::vector<StateMachineBehaviour*> Animator::GetBehaviours(const std::string& state) const {
    std::vector<StateMachineBehaviour*> found;
    if (auto entry = _behaviours.find(state); entry != _behaviours.end())
        for (const auto& behaviour : entry->second) found.push_back(behaviour.get());
    return found;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0 || _state.empty()) return {};
    // at() throws for an undeclared name, so _state must be empty or a key of _lengths; code that
    // clears one has to clear the other.
    const float length = _lengths.at(_state);
    // A state without length has played through at once.
    return {_state, length > 0.0f ? _time / length : 1.0f + _time, length};
}

bool Animator::IsInTransition(int layer) const { return layer == 0 && _transitionLeft > 0.0f; }

bool Animator::GetBool(int hash) const {
    auto found = _bools.find(hash);
    return found != _bools.end() && found->second;
}

void Animator::AddTriggerTransition(const std::string& trigger, const std::string& state) {
    _triggerTransitions.emplace_back(StringToHash(trigger), state);
}

void Animator::Advance(float seconds) {
    for (const auto& [trigger, state] : _triggerTransitions) {
        // A trigger whose target state is not declared stays set and does not block later
        // transitions.
        if (!_triggers.contains(trigger) || !_lengths.contains(state)) continue;
        _triggers.erase(trigger);
        // Time still moves below, so Advance(0.1) enters the new state at 0 and leaves it at 0.1.
        // At most one transition starts per call.
        Play(state);
        break;
    }
    // Written as a negation so that NaN is turned away along with 0 and negative steps. Triggers
    // were handled above, so Advance(0) can still fire one.
    if (!(seconds > 0.0f)) return;
    const float from = _time;
    _time += seconds;
    _transitionLeft = _transitionLeft > seconds ? _transitionLeft - seconds : 0.0f;
    const std::string state = _state;
    RaiseClipEvents(from, _time);
    // A clip event that switched states has told the new state's behaviours already.
    if (_state != state || _state.empty()) return;
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
    for (const auto& behaviour : BehavioursOf(_state)) behaviour->OnStateUpdate(*this, info, 0);
}

void Animator::Update() { Advance(FrameLoop::Instance().DeltaTime()); }

std::unique_ptr<Component> Animator::Clone() const {
    auto copy = std::make_unique<Animator>();
    copy->SetEnabled(Enabled());
    copy->_boneNames = _boneNames;
    copy->_lengths = _lengths;
    copy->_clipEvents = _clipEvents;
    copy->_bools = _bools;
    copy->_ints = _ints;
    copy->_triggers = _triggers;
    copy->_triggerTransitions = _triggerTransitions;
    copy->_floats = _floats;
    copy->_subStateMachines = _subStateMachines;
    copy->_state = _state;
    // Lets the copy's next switch count as leaving the current state, if the original had entered
    // it.
    copy->_entered = _entered;
    copy->_time = _time;
    copy->_transitionLeft = _transitionLeft;
    return copy;
}

}  // namespace Platform
