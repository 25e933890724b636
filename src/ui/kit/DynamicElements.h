#pragma once
// Elements that switch among their visual states, at once or animated: an animated switch is one
// sequence in which the leaving states hide first and the entering ones show afterwards.
//   DynamicSingleStateElementBase        the common base
//   DynamicSingleStateElement            exactly one state active, keys compared for equality
//   DynamicCombinedStatesElement         a flag set of active states
//   Configurable… / NonConfigurable…     with or without one configuration for every state
// The element only references its states (set in the scene, in order, no empty entries) and
// never creates or destroys one. Callers tag the sequences they receive with the element as id;
// destroying the element kills its tweens without completing them. Main thread.
#include <compare>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/DynamicElementStateBase.h"

namespace Wendax::UI {

class DynamicSingleStateElementBase : public Platform::Component {
protected:
    DynamicSingleStateElementBase() = default;
    DynamicSingleStateElementBase(const DynamicSingleStateElementBase&) = default;
};

template <class TStateType, class TState = DynamicElementStateBase<TStateType>>
class DynamicSingleStateElement : public DynamicSingleStateElementBase {
public:
    /// Deactivates every state and activates the last one carrying `stateType`; with none
    /// carrying it the active state is unchanged (and shown again). Nothing when it is active.
    void SetState(TStateType stateType) {
        if (auto* active = _activeState.Get(); active && Same(active->StateType(), stateType)) return;
        for (auto& entry : _states) {
            auto* state = entry.Get();
            if (!state) continue;
            state->SetActive(false);
            if (Same(state->StateType(), stateType)) _activeState = state;
        }
        if (auto* active = _activeState.Get()) active->SetActive(true);
    }
    /// The active state hides, then the first state of `stateType` shows, in the sequence handed
    /// out. False and nothing changed when that state is active or no state carries the key.
    bool TrySetStateAnimated(TStateType stateType, Platform::Tweening::Tween& tween) {
        tween = {};
        auto* active = _activeState.Get();
        if (active && Same(active->StateType(), stateType)) return false;
        auto* next = GetState(stateType);
        if (!next) return false;
        auto sequence = Platform::Tweening::Tweens::CreateSequence();
        Platform::Tweening::Tween step;
        if (active && active->TryHide(step)) sequence.Append(step);
        _activeState = next;
        if (next->TryShow(step)) sequence.Append(step);
        tween = sequence;
        return true;
    }
    TState* ActiveState() const { return _activeState.Get(); }

    std::vector<Platform::ObjectRef<TState>> _states;

protected:
    DynamicSingleStateElement() = default;
    DynamicSingleStateElement(const DynamicSingleStateElement&) = default;

    const std::vector<Platform::ObjectRef<TState>>& States() const { return _states; }
    /// The first state in order whose key equals `stateType`, or null.
    TState* GetState(TStateType stateType) const {
        for (const auto& entry : _states)
            if (auto* state = entry.Get(); state && Same(state->StateType(), stateType)) return state;
        return nullptr;
    }
    void OnDestroy() override { Platform::Tweening::Tweens::Kill(this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        for (auto& state : _states) remap.Remap(state);
        remap.Remap(_activeState);
    }

private:
    static bool Same(const TStateType& a, const TStateType& b) { return std::compare_three_way{}(a, b) == 0; }

    Platform::ObjectRef<TState> _activeState;
};

template <class TStateType, class TState = DynamicElementStateBase<TStateType>>
class DynamicCombinedStatesElement : public DynamicSingleStateElementBase {
    static_assert(std::is_enum_v<TStateType>, "the states' keys are flags of an enumeration");

public:
    using Underlying = std::underlying_type_t<TStateType>;

    /// Whether every bit of `state` is set in `set` (a key of 0 is in every set).
    static bool In(TStateType state, TStateType set) {
        return (static_cast<Underlying>(state) & static_cast<Underlying>(set)) == static_cast<Underlying>(state);
    }

    /// Hides the states that leave and shows those that enter, at once; with `updateAllStates`
    /// every state hides first and every state of the new set then shows. Nothing (and no
    /// event) when the set is the current one.
    void SetStates(TStateType stateTypes, bool updateAllStates) {
        if (stateTypes == activeStates) return;
        for (auto& entry : _states)
            if (auto* state = entry.Get(); state && (updateAllStates || (In(state->StateType(), activeStates) && !In(state->StateType(), stateTypes))))
                state->HideImmediate();
        for (auto& entry : _states)
            if (auto* state = entry.Get(); state && In(state->StateType(), stateTypes) && (updateAllStates || !In(state->StateType(), activeStates)))
                state->ShowImmediate();
        activeStates = stateTypes;
        _stateChanged.Raise(stateTypes);
    }
    /// One sequence: the leaving states hide together, then the entering ones show together.
    /// The set changes and the event is raised at once. False, no tween and no event when the
    /// set is the current one.
    bool TrySetStatesAnimated(TStateType stateTypes, Platform::Tweening::Tween& tween) {
        tween = {};
        if (stateTypes == activeStates) return false;
        auto outer = Platform::Tweening::Tweens::CreateSequence();
        auto hide = Platform::Tweening::Tweens::CreateSequence();
        Platform::Tweening::Tween step;
        for (auto& entry : _states)
            if (auto* state = entry.Get(); state && In(state->StateType(), activeStates) && !In(state->StateType(), stateTypes) && state->TryHide(step))
                hide.Join(step);
        outer.Append(hide);
        auto show = Platform::Tweening::Tweens::CreateSequence();
        for (auto& entry : _states)
            if (auto* state = entry.Get(); state && In(state->StateType(), stateTypes) && !In(state->StateType(), activeStates) && state->TryShow(step))
                show.Join(step);
        outer.Append(show);
        activeStates = stateTypes;
        _stateChanged.Raise(stateTypes);
        tween = outer;
        return true;
    }
    /// Raised with the new set of active states (already held by the element).
    Platform::Event<TStateType>& StateChanged() { return _stateChanged; }
    TStateType ActiveStates() const { return activeStates; }

    std::vector<Platform::ObjectRef<TState>> _states;

protected:
    DynamicCombinedStatesElement() = default;
    /// A copy takes the states, not the active set.
    DynamicCombinedStatesElement(const DynamicCombinedStatesElement& other) : DynamicSingleStateElementBase(other), _states(other._states) {}

    const std::vector<Platform::ObjectRef<TState>>& States() const { return _states; }
    /// The first state in order that is in `stateType`, or null.
    TState* GetState(TStateType stateType) const {
        for (const auto& entry : _states)
            if (auto* state = entry.Get(); state && In(state->StateType(), stateType)) return state;
        return nullptr;
    }
    void OnDestroy() override { Platform::Tweening::Tweens::Kill(this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        for (auto& state : _states) remap.Remap(state);
    }

    TStateType activeStates{};

private:
    Platform::Event<TStateType> _stateChanged;
};

/// Passes one configuration to every state, in order.
template <class TElement, class TConfig>
class ConfigurableElement : public TElement {
public:
    void ApplyConfig(TConfig config) {
        for (auto& entry : this->_states)
            if (auto* state = entry.Get()) state->Initialize(config);
    }

protected:
    ConfigurableElement() = default;
    ConfigurableElement(const ConfigurableElement&) = default;
};

template <class TStateType>
using NonConfigurableDynamicSingleStateElement = DynamicSingleStateElement<TStateType, DynamicElementStateBase<TStateType>>;
template <class TStateType, class TConfig>
using ConfigurableDynamicSingleStateElement =
    ConfigurableElement<DynamicSingleStateElement<TStateType, ConfigurableDynamicElementStateBase<TStateType, TConfig>>, TConfig>;
template <class TStateType>
using NonConfigurableDynamicCombinedStatesElement = DynamicCombinedStatesElement<TStateType, DynamicElementStateBase<TStateType>>;
template <class TStateType, class TConfig>
using ConfigurableDynamicCombinedStatesElement =
    ConfigurableElement<DynamicCombinedStatesElement<TStateType, ConfigurableDynamicElementStateBase<TStateType, TConfig>>, TConfig>;

}  // namespace Wendax::UI
