#pragma once
// A state machine that plays animation states: the state of layer 0 with its normalised time,
// cross-fades between states and bool parameters. Headless it moves no bones.
#include <map>
#include <string>

#include "platform/scene/Component.h"

namespace Platform {

struct AnimatorStateInfo {
    std::string name;
    /// Time in the state divided by its length: above 1 once a non-looping state has played.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool IsName(const std::string& state) const { return name == state; }
};

/// Layer 0 only; other layer indexes read as an empty state and no transition. Main thread.
class Animator : public Component {
public:
    /// Declares a state and its length in seconds (0: a state that is over at once).
    void AddState(const std::string& name, float lengthSeconds);
    /// Jumps to a declared state at normalised time 0; unknown states are ignored.
    void Play(const std::string& state);
    /// Moves to a state over `durationSeconds`, during which the layer is in a transition.
    void CrossFade(const std::string& state, float durationSeconds);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    /// False for a parameter never set.
    bool GetBool(const std::string& name) const;

    /// Moves time on by `seconds` (the frame update does this with the frame's delta time).
    void Advance(float seconds);

protected:
    void Update() override;

private:
    std::map<std::string, float> _lengths;
    std::map<std::string, bool> _bools;
    std::string _state;
    float _time = 0.0f;
    float _transitionLeft = 0.0f;
};

}  // namespace Platform
