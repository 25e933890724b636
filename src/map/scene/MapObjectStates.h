#pragma once
// The visual state machine of map objects and houses: one child view per state, switched at
// once or, after the controller's delay, with the new view's unlock feedback.
#include <map>
#include <vector>

#include "map/scene/MapObjectUnlockFeedback.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tweens.h"
#include "state/RenovationMapData.h"

namespace Game {

/// One state view: the scene object shown while its controller is in `_state`.
template <class TStateType>
class MapObjectStateBase : public Platform::Component {
public:
    TStateType State() const { return _state; }
    /// Shows or hides the view without feedback.
    void SetActiveImmediate(bool active) {
        Platform::Tweening::Tweens::Kill(this);
        GetGameObject().SetActive(active);
        _activityChanged.Raise(active);
    }
    /// Shows or hides the view; shown, it plays its unlock feedback first.
    void SetActive(bool active) {
        Platform::Tweening::Tweens::Kill(this);
        if (auto* feedback = _unlockFeedback.Get(); active && feedback) feedback->Play();
        GetGameObject().SetActive(active);
        _activityChanged.Raise(active);
    }
    Platform::Event<bool>& ActivityChanged() { return _activityChanged; }

    TStateType _state{};
    Platform::ObjectRef<MapObjectUnlockFeedback> _unlockFeedback;

protected:
    void OnDisable() override { Platform::Tweening::Tweens::Kill(this); }

private:
    Platform::Event<bool> _activityChanged;
};

/// Switches its views; the pending animated switch is a sequence with the controller as id.
template <class TStateType, class TState>
class MapObjectStatesControllerBase : public Platform::Component {
public:
    /// Tables every view under its state (the first view of a state wins).
    void Initialize() {
        for (const auto& view : _states)
            if (auto* state = view.Get()) _stateViewsByType.try_emplace(state->State(), view);
    }
    /// Shows exactly the view of `state`, at once and without feedback; false (nothing changes)
    /// when it is the current state.
    bool TrySetStateImmediate(TStateType state) {
        if (state == State) return false;
        Platform::Tweening::Tweens::Kill(this);
        State = state;
        _shownState = state;
        for (const auto& [type, view] : _stateViewsByType)
            if (auto* shown = view.Get()) shown->SetActiveImmediate(type == State);
        return true;
    }
    /// The animated switch; false when `state` is the current state.
    bool TrySetState(TStateType state) {
        if (state == State) return false;
        SetState(state);
        return true;
    }
    /// The animated switch even to the current state.
    void ForceSetState(TStateType state) { SetState(state); }

    /// The state the controller is in (set at once by both switches).
    TStateType State{};
    std::vector<Platform::ObjectRef<TState>> _states;
    float _switchingStatesDelay = 0.0f;

protected:
    void OnDestroy() override { Platform::Tweening::Tweens::Kill(this); }

private:
    /// `State` at once; after the delay the view still shown (also one a replaced switch never
    /// got to hide) goes and the view of the state current then comes with its feedback.
    void SetState(TStateType state) {
        Platform::Tweening::Tweens::Kill(this);
        State = state;
        auto sequence = Platform::Tweening::Tweens::CreateSequence();
        sequence.AppendInterval(_switchingStatesDelay);
        sequence.AppendCallback([this] {
            if (auto* previous = View(_shownState)) previous->SetActive(false);
            _shownState = State;
            if (auto* next = View(State)) next->SetActive(true);
        });
        sequence.SetUpdate(true);
        sequence.SetId(this);
    }
    TState* View(TStateType state) const {
        const auto found = _stateViewsByType.find(state);
        return found == _stateViewsByType.end() ? nullptr : found->second.Get();
    }

    std::map<TStateType, Platform::ObjectRef<TState>> _stateViewsByType;
    /// The state whose view the last completed switch showed.
    TStateType _shownState{};
};

class MapObjectState final : public MapObjectStateBase<MapObjectStateType> {};
class MapObjectStatesController final : public MapObjectStatesControllerBase<MapObjectStateType, MapObjectState> {};
class MapBuildingState final : public MapObjectStateBase<MapBuildingStateType> {};
class MapBuildingStatesController final : public MapObjectStatesControllerBase<MapBuildingStateType, MapBuildingState> {};

}  // namespace Game
