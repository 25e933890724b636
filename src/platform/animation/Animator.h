#pragma once
// A state machine that plays animation states: the state of layer 0 with its normalised time,
// cross-fades between states, bool, integer and float parameters and triggers by name hash,
// trigger transitions from any state, behaviours told as their state is entered, updated and left
// and as its sub-state machine is entered and left, and controllers set at run time. States can
// be made from clips and carry their names. Headless it moves no bones.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {

struct AnimatorStateInfo {
    std::string name;
    /// Time in the state divided by its length: above 1 once a non-looping state has played.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool IsName(const std::string& state) const { return name == state; }
};

class Animator;
class Transform;

/// The humanoid bones an animator can be asked for (the engine's numbering).
enum class HumanBodyBones {
    Hips = 0,
    LeftUpperLeg = 1,
    RightUpperLeg = 2,
    LeftLowerLeg = 3,
    RightLowerLeg = 4,
    LeftFoot = 5,
    RightFoot = 6,
    Spine = 7,
    Chest = 8,
    Neck = 9,
    Head = 10,
};

/// Logic attached to one state of an animator.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    /// Once, when the behaviour is added to its animator.
    virtual void Awake(Animator& /*animator*/) {}
    /// Each time its state is entered (Play or CrossFade to it).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// Each time the animator's time moves on while in its state, after the move.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// When its state is left for another one (or for itself, played again).
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// When its state's sub-state machine is entered from a state outside it, before the state's
    /// OnStateEnter; and when it is left for a state outside it, after the state's OnStateExit.
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
};

/// A state machine asset set on an animator at run time: its states (the first is the default)
/// with their lengths, sub-state machines (empty: the top level) and behaviours.
struct AnimatorController {
    struct State {
        std::string name;
        float length = 0.0f;
        std::string subStateMachine;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };
    std::string name;
    std::vector<State> states;
};

/// Layer 0 only; other layer indexes read as an empty state and no transition. Main thread.
class Animator : public Component {
public:
    /// The bone's object below the animator (itself included, active ones, depth first) found by
    /// the bone's name: the one set, else the enumerator's ("LeftFoot"); null when none has it.
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    void SetBoneName(HumanBodyBones bone, std::string name) { _boneNames[bone] = std::move(name); }

    /// Declares a state and its length in seconds (0: a state that is over at once).
    void AddState(const std::string& name, float lengthSeconds);
    /// Declares the state of a clip: named after it, of its length.
    void AddClip(const AnimationClip& clip) { AddState(clip.name, clip.length); }
    /// Declares a state inside the sub-state machine `subStateMachine` (empty: the top level).
    void AddState(const std::string& name, float lengthSeconds, const std::string& subStateMachine);
    bool HasState(const std::string& state) const { return _lengths.count(state) > 0; }
    /// Jumps to a declared state at normalised time 0; unknown states are ignored.
    void Play(const std::string& state) { Play(state, -1, 0.0f); }
    /// Jumps to a declared state at `normalizedTime` (0 start, 1 end) on `layer` (-1: every
    /// layer; only layer 0 plays, another index does nothing); unknown states are ignored.
    void Play(const std::string& state, int layer, float normalizedTime);
    /// Moves to a state over `durationSeconds`, during which the layer is in a transition.
    void CrossFade(const std::string& state, float durationSeconds);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    /// Bool parameters are kept by the hash of their name, so both forms reach the same one.
    void SetBool(int hash, bool value) { _bools[hash] = value; }
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    /// False for a parameter never set.
    bool GetBool(int hash) const;
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }

    /// The stable 32-bit hash parameters are also set by.
    static int StringToHash(const std::string& name);
    void SetInteger(int hash, int value) { _ints[hash] = value; }
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    /// 0 for a parameter never set.
    int GetInteger(int hash) const;
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    void SetFloat(int hash, float value) { _floats[hash] = value; }
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    /// 0 for a parameter never set.
    float GetFloat(int hash) const;
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }

    /// Replaces the states, sub-state machines and behaviours with the controller's (clip events
    /// and parameters stay) and enters its first state; null leaves the animator without states.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& RuntimeAnimatorController() const { return _controller; }

    /// A trigger is a parameter that stays set until a transition it starts consumes it (or it
    /// is reset). Kept by the hash of its name, as the other parameters.
    void SetTrigger(int hash) { _triggers.insert(hash); }
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash) { _triggers.erase(hash); }
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    bool GetTrigger(int hash) const { return _triggers.contains(hash); }
    bool GetTrigger(const std::string& name) const { return GetTrigger(StringToHash(name)); }
    /// From any state: at the next Advance a set trigger is consumed and the state entered at its
    /// start (triggers in the order their transitions were added, the first set one wins).
    void AddTriggerTransition(const std::string& trigger, const std::string& state);

    /// Adds a behaviour to a state (declared or not yet) and runs its Awake.
    void AddStateBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour);
    std::vector<StateMachineBehaviour*> GetBehaviours(const std::string& state) const;

    /// A named event at `timeSeconds` into the state's clip: raised (ClipEventRaised, with the
    /// name) once each time the state's time reaches it, on entering for a time of 0 or less.
    void AddClipEvent(const std::string& state, float timeSeconds, std::string name);
    Event<const std::string&>& ClipEventRaised() { return _clipEventRaised; }

    /// Moves time on by `seconds` (the frame update does this with the frame's delta time, only
    /// while the animator is enabled: disabling it holds its state and time where they are).
    void Advance(float seconds);

protected:
    void Update() override;
    /// A copy of the declared states, clip events, parameters and current state and time; the
    /// state behaviours and the event's listeners stay with the original.
    std::unique_ptr<Component> Clone() const override;

private:
    std::map<HumanBodyBones, std::string> _boneNames;
    std::map<std::string, float> _lengths;
    /// Switches to `state` at `time`, telling the behaviours of the state left and the one entered.
    void SwitchTo(const std::string& state, float time, float transition);
    void Enter();
    /// The behaviours of `state`, copied: a behaviour may add behaviours or switch states.
    std::vector<std::shared_ptr<StateMachineBehaviour>> BehavioursOf(const std::string& state) const;
    std::string SubStateMachineOf(const std::string& state) const;
    /// The state's clip events in (from, to]; a listener that enters another state ends the walk.
    void RaiseClipEvents(float from, float to);

    struct ClipEvent {
        float time;
        std::string name;
    };
    std::map<std::string, std::vector<ClipEvent>> _clipEvents;
    Event<const std::string&> _clipEventRaised;

    std::map<int, bool> _bools;
    std::map<int, int> _ints;
    std::set<int> _triggers;
    std::vector<std::pair<int, std::string>> _triggerTransitions;
    std::map<int, float> _floats;
    std::map<std::string, std::string> _subStateMachines;
    std::shared_ptr<const AnimatorController> _controller;
    std::map<std::string, std::vector<std::shared_ptr<StateMachineBehaviour>>> _behaviours;
    std::string _state;
    bool _entered = false;
    float _time = 0.0f;
    float _transitionLeft = 0.0f;
};

}  // namespace Platform
