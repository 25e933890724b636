/*
 * Keeps queued actions in priority order and runs them one at a time from a routine on a host
 * component. _actions holds the whole queue, while _locationActions holds the part that supports
 * the current location, and the runner takes its next action from the front of that part.
 * AddAction and SetLocation start the runner; each RunnerStep then waits, begins an action or
 * retires a completed one. Listeners and actions can call back into the scheduler in the middle of
 * a step, so _runnerGeneration marks which run a step belongs to, and a step from an older run
 * ends itself.
 */
#include "narrative/actions/IngameActionsScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/GameManager.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/tween/Tweens.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

// Locations are bit flags, so one shared bit is enough; with the location None nothing is
// supported.
bool Supports(const IngameAction& action, IngameLocationType location) {
    return (action.SupportedLocation() & location) != IngameLocationType::None;
}

}  // namespace

IngameActionsScheduler::IngameActionsScheduler(HostSource host) : _host(std::move(host)) {}

// Both routines capture this, so they have to be stopped before the members go away.
IngameActionsScheduler::~IngameActionsScheduler() {
    StopRunner();
    if (auto* host = _nextActionHost.Get()) host->StopRoutine(_nextActionRoutine);
    Platform::Tweening::Tweens::Kill(this);
}

Platform::Component* IngameActionsScheduler::Host() const {
    if (_host) return _host();
    return GameManager::Instance();
}

void IngameActionsScheduler::RegisterKind(std::string name, KindFactory factory) { _kinds[std::move(name)] = std::move(factory); }

void IngameActionsScheduler::AddActionToList(std::vector<ActionPtr>& list, const ActionPtr& action) {
    // Inserting before the first strictly lower priority keeps equal ones in arrival order: adding
    // 16 to 32, 16, 0 gives 32, 16, 16, 0, with the new one third.
    const auto lower = std::find_if(list.begin(), list.end(), [&](const ActionPtr& queued) { return queued->Priority() < action->Priority(); });
    list.insert(lower, action);
}

void IngameActionsScheduler::AddAction(ActionPtr action) {
    if (!action) throw Platform::ArgumentNullException("action");
    // Runs before the uniqueness test, so that an equal action which completed while waiting does
    // not block the new one.
    DropCompletedActions();
    if (action->IsUnique() &&
        std::any_of(_actions.begin(), _actions.end(), [&](const ActionPtr& queued) { return action->Equals(*queued); }))
        return;
    action->_scheduler = this;
    AddActionToList(_actions, action);
    if (Supports(*action, _currentLocation)) AddActionToList(_locationActions, action);
    Platform::Console::Log("In-game action queued: " + action->Name());
    if (_currentLocation != IngameLocationType::None && !IsRunning()) StartRunner();
}

void IngameActionsScheduler::AddAction(IngameActionRequest request) {
    const auto kind = _kinds.find(request.Name);
    auto action = kind != _kinds.end() && kind->second ? kind->second(request) : nullptr;
    // The request is moved only in the fallback branch, taken when the name is unknown, its
    // factory is empty or the factory returned null.
    AddAction(action ? std::move(action) : std::make_shared<RequestedIngameAction>(std::move(request)));
}

void IngameActionsScheduler::SetLocation(IngameLocationType location) {
    if (location == _currentLocation) return;
    _currentLocation = location;
    if (location != IngameLocationType::None) {
        if (_actions.empty()) return;
        DropCompletedActions();
        _locationActions.clear();
        for (const auto& action : _actions)
            if (Supports(*action, location)) _locationActions.push_back(action);
        // A runner already going is left alone; it reads the rebuilt list at its next step.
        if (!_locationActions.empty() && !IsRunning()) StartRunner();
        return;
    }
    _locationActions.clear();
    StopRunner();
    // The local copy keeps the action alive while it is completed, removed and replaced by null.
    // The runner is already stopped here, so it cannot retire the same action as well.
    if (auto active = _activeAction) {
        if (active->IsForceCompleteAvailable()) active->SetCompleted();
        Remove(*active);
        SetActiveAction(nullptr);
    }
}

Platform::Subscription IngameActionsScheduler::SubscribeActiveActionChanged(std::function<void()> listener) {
    if (!listener) return {};
    return _activeActionChanged.Subscribe([listener = std::move(listener)](IngameActionsScheduler&, IngameAction*) { listener(); });
}

void IngameActionsScheduler::Deinit() {
    StopRunner();
    if (auto* host = _nextActionHost.Get()) host->StopRoutine(_nextActionRoutine);
    _nextActionHost.Reset();
    Platform::Tweening::Tweens::Kill(this);
    _activeActionChanged.RemoveAllListeners();
    _actions.clear();
    _locationActions.clear();
    // Moving the pointer out leaves no active action before Dropped runs, and with the lists and
    // listeners already cleared the action sees an empty queue.
    if (auto dropped = std::move(_activeAction)) dropped->Dropped();
    _currentLocation = IngameLocationType::None;
}

void IngameActionsScheduler::SetActiveAction(ActionPtr action) {
    if (action == _activeAction) return;
    _activeAction = std::move(action);
    _activeActionChanged.Raise(*this, _activeAction.get());
}

void IngameActionsScheduler::DropCompletedActions() {
    // The active action is spared even when completed, because RunnerStep has to see it to remove
    // it, raise the change and honour a final action.
    auto completed = [this](const ActionPtr& action) { return action->IsCompleted() && action != _activeAction; };
    for (const auto& action : _actions)
        if (completed(action)) Platform::Console::Log("In-game action " + action->Name() + ": completed before its turn; dropped.");
    std::erase_if(_actions, completed);
    std::erase_if(_locationActions, completed);
}

void IngameActionsScheduler::Remove(const IngameAction& action) {
    auto same = [&](const ActionPtr& queued) { return queued.get() == &action; };
    std::erase_if(_locationActions, same);
    std::erase_if(_actions, same);
}

// Screens the action ignores are left out: with two open, one of them ignored, the count is 1 and
// a limit of 1 passes.
bool IngameActionsScheduler::IsRequiredScreensCount(const IngameAction& action) {
    std::int32_t count = 0;
    for (const auto* screen : Wendax::UIScreenLayout::Screens())
        if (screen && !action.IgnoresScreen(*screen)) ++count;
    return count <= action.RequiredScreensCount();
}

// A destroyed host counts as not running, so the next AddAction or location change can start a new
// runner.
bool IngameActionsScheduler::IsRunning() const { return _runner && _runnerHost.IsAlive(); }

void IngameActionsScheduler::StartRunner() {
    auto* host = Host();
    if (!host || !host->IsActiveAndEnabled()) {
        // The flag is never reset, so the warning appears once per scheduler however often a start
        // fails.
        if (!std::exchange(_hostMissingLogged, true))
            Platform::Console::LogWarning("IngameActionsScheduler: no running game controller hosts the queue; the actions wait.");
        return;
    }
    // The routine compares its captured number before touching the queue, so one left over from an
    // earlier run ends without taking a step.
    const auto generation = ++_runnerGeneration;
    _runnerHost = host;
    _runner = host->StartRoutine([this, generation] { return generation == _runnerGeneration && RunnerStep(); });
}

void IngameActionsScheduler::StopRunner() {
    if (auto* host = _runnerHost.Get()) host->StopRoutine(_runner);
    _runnerHost.Reset();
    _runner = {};
    ++_runnerGeneration;
}

bool IngameActionsScheduler::RunnerStep() {
    try {
        if (_activeAction) {
            if (!_activeAction->IsCompleted()) return true;
            // A copy, since Remove and SetActiveAction release the scheduler's own references
            // while the action is still needed.
            const auto done = _activeAction;
            Remove(*done);
            const bool final = done->IsFinalActionInSequence();
            // Taken before the listeners run: if one of them stops or restarts the runner, the
            // number differs and this routine ends.
            const auto generation = _runnerGeneration;
            SetActiveAction(nullptr);
            if (final) {
                StopRunner();
                return false;
            }
            return generation == _runnerGeneration;
        }
        DropCompletedActions();
        if (_locationActions.empty()) {
            StopRunner();
            return false;
        }
        auto front = _locationActions.front();
        // Waits without claiming the action; the front is read again next step, so a higher
        // priority added meanwhile goes first.
        if (!IsRequiredScreensCount(*front)) return true;
        const auto generation = _runnerGeneration;
        SetActiveAction(front);
        // A listener of the change may have stopped the queue (a location change).
        if (generation != _runnerGeneration || _activeAction != front) return false;
        front->Execute();
        return generation == _runnerGeneration;
    } catch (...) {
        // The action stays active until it completes or the location changes, as a silent one would.
        Platform::Console::LogError("IngameActionsScheduler: " + Platform::ErrorMessage(std::current_exception()));
        return IsRunning();
    }
}

void IngameActionsScheduler::ExecuteNextAction() {
    auto* host = Host();
    if (!host || !host->IsActiveAndEnabled() || _actions.empty()) return;
    if (auto* previous = _nextActionHost.Get()) previous->StopRoutine(_nextActionRoutine);
    auto action = _actions.front();
    _nextActionHost = host;
    // The first step activates and executes the action, later ones poll for completion; the
    // captured pointer keeps the action alive between them.
    _nextActionRoutine = host->StartRoutine([this, action, started = false]() mutable {
        if (!started) {
            started = true;
            SetActiveAction(action);
            action->Execute();
            return true;
        }
        if (!action->IsCompleted()) return true;
        std::erase(_actions, action);
        SetActiveAction(nullptr);
        return false;
    });
}

}  // namespace Game
