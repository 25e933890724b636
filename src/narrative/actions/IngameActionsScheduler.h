#pragma once
// The game-wide queue of in-game actions: popups, dialogs, tutorials and map animations that the
// game shows on its own run one at a time, highest priority first, only where the player is and
// only while no other screen is in the way.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"
#include "narrative/actions/IngameAction.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

/// One per process, installed as the action-queue link. Its runner is a routine of a host
/// component (the game controller's by default), re-tested once per frame: it waits until the
/// first action of the current location passes the screen test, makes it the active action and
/// executes it, waits until it reports completed, removes it, and goes on until no action of the
/// location is left or a final action ran. An action completed before its turn is dropped
/// without being executed. Main thread.
class IngameActionsScheduler final : public IActionsScheduler {
public:
    using ActionPtr = std::shared_ptr<IngameAction>;
    /// The component whose routines run the queue, or null while there is none.
    using HostSource = std::function<Platform::Component*()>;
    /// Makes the action of a request of one kind.
    using KindFactory = std::function<ActionPtr(const IngameActionRequest& request)>;

    explicit IngameActionsScheduler(HostSource host = {});
    ~IngameActionsScheduler() override;
    IngameActionsScheduler(const IngameActionsScheduler&) = delete;
    IngameActionsScheduler& operator=(const IngameActionsScheduler&) = delete;

    /// Requests named `name` become this kind (a later registration replaces one).
    void RegisterKind(std::string name, KindFactory factory);

    /// Queues the action by priority (equal priorities keep their order); a unique action equal to
    /// one queued is ignored. Starts the runner when a location is current.
    void AddAction(ActionPtr action);
    /// The registered kind of the request's name, else a RequestedIngameAction.
    void AddAction(IngameActionRequest request) override;
    /// Another location rebuilds the location's list and starts the runner when it has actions;
    /// None stops the runner and completes the active action when it allows that (removing it in
    /// any case); queued actions wait for a location they support. The current value does nothing.
    void SetLocation(IngameLocationType location) override;
    IngameLocationType CurrentLocation() const override { return _currentLocation; }
    /// The action being executed, or null.
    IngameAction* ActiveAction() const { return _activeAction.get(); }
    /// (scheduler, action or null) whenever the active action changes.
    Platform::Event<IngameActionsScheduler&, IngameAction*>& ActiveActionChanged() { return _activeActionChanged; }
    bool IsNarrativeActionActive() const override { return _activeAction && _activeAction->IsNarrativeAction(); }
    bool IsActionActive() const override { return _activeAction != nullptr; }
    Platform::Subscription SubscribeActiveActionChanged(std::function<void()> listener) override;
    /// Stops the runner, kills the tweens tagged with the scheduler, drops the ActiveActionChanged
    /// listeners and every action (the active one without an event) and sets the location None.
    void Deinit() override;
    /// Runs the first queued action now, without the location or screen test, in a routine of its
    /// own; nothing in the game calls it.
    void ExecuteNextAction();

    /// Every queued action, in priority order.
    const std::vector<ActionPtr>& Actions() const { return _actions; }
    /// The queued actions that support the current location, in the same order.
    const std::vector<ActionPtr>& LocationActions() const { return _locationActions; }
    bool IsRunning() const;
    /// One step of the runner, as its routine runs it each frame; false once the runner ended.
    bool RunnerStep();
    /// The screens open now that `action` counts are at most its RequiredScreensCount.
    static bool IsRequiredScreensCount(const IngameAction& action);

private:
    static void AddActionToList(std::vector<ActionPtr>& list, const ActionPtr& action);
    void SetActiveAction(ActionPtr action);
    /// Actions completed before their turn leave both lists unexecuted.
    void DropCompletedActions();
    void Remove(const IngameAction& action);
    void StartRunner();
    void StopRunner();
    Platform::Component* Host() const;

    HostSource _host;
    std::map<std::string, KindFactory> _kinds;
    std::vector<ActionPtr> _actions;
    std::vector<ActionPtr> _locationActions;
    IngameLocationType _currentLocation = IngameLocationType::None;
    ActionPtr _activeAction;
    Platform::Event<IngameActionsScheduler&, IngameAction*> _activeActionChanged;
    // The runner: a routine of the host; a stopped runner's routine ends at its next step.
    Platform::ObjectRef<Platform::Component> _runnerHost;
    Platform::RoutineHandle _runner;
    std::uint64_t _runnerGeneration = 0;
    Platform::ObjectRef<Platform::Component> _nextActionHost;
    Platform::RoutineHandle _nextActionRoutine;
    bool _hostMissingLogged = false;
};

}  // namespace Game
