/*
 * Keeps a stack of back-button handlers and delivers a press from the newest entry down until one
 * stops it. Add and Remove change the stack directly, except during a press, when they queue
 * requests that PropagateBackButtonPressed applies after its walk. Entries are plain pointers the
 * controller does not own, so a handler must be removed before it is destroyed.
 */
#include "ui/screens/BackButtonController.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/Console.h"
#include "platform/scene/Component.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Wendax {

std::string DescribeBackButtonHandler(const IBackButtonHandler& handler) {
    if (auto* component = dynamic_cast<const Platform::Component*>(&handler))
        return component->Name() + " (" + component->GetType().FullName() + ")";
    return Platform::DottedName(typeid(handler));
}

void BackButtonController::WarnDuplicate(const IBackButtonHandler& handler) {
    Platform::Console::LogWarning("The handelr " + DescribeBackButtonHandler(handler) + " already exists in queue.");
}

bool BackButtonController::Contains(const IBackButtonHandler& handler) const {
    return std::any_of(_entities.begin(), _entities.end(), [&](const Entity& e) { return e.Handler == &handler; });
}

bool BackButtonController::IsRegisteredAfterRequests(const IBackButtonHandler& handler) const {
    bool registered = Contains(handler);
    // The last request for the handler wins: one that is registered and has a Remove queued counts
    // as absent.
    for (const auto& request : _pendingRequests)
        if (request.Handler == &handler) registered = request.Kind == Request::Add;
    return registered;
}

void BackButtonController::Add(IBackButtonHandler& handler) {
    // Looking at the queue too lets a handler be removed and added again within one press, which
    // moves it to the top with status None.
    if (IsRegisteredAfterRequests(handler)) {
        WarnDuplicate(handler);
        return;
    }
    if (_inProgress)
        _pendingRequests.push_back({Request::Add, &handler});
    else
        AddNow(handler);
}

void BackButtonController::Remove(IBackButtonHandler& handler) {
    if (_inProgress)
        _pendingRequests.push_back({Request::Remove, &handler});
    else
        RemoveNow(handler);
}

void BackButtonController::AddNow(IBackButtonHandler& handler) {
    if (Contains(handler)) {
        WarnDuplicate(handler);
        return;
    }
    _entities.push_back({&handler, BackButtonPressedEventResult::None});
}

void BackButtonController::RemoveNow(IBackButtonHandler& handler) {
    auto uppermost =
        std::find_if(_entities.rbegin(), _entities.rend(), [&](const Entity& e) { return e.Handler == &handler; });
    // A reverse iterator's base() lies one past its element: for a match at index 2 it is 3, and
    // stepping on once first gives the 2 to erase.
    if (uppermost != _entities.rend()) _entities.erase(std::next(uppermost).base());
}

void BackButtonController::PropagateBackButtonPressed() {
    if (_inProgress) return;
    _inProgress = true;
    BackButtonPressedEventArgs args;
    // The stack cannot change during the walk: registrations wait in _pendingRequests.
    for (std::size_t index = _entities.size(); index-- > 0;) {
        Entity& entity = _entities[index];
        // The Hold status lasts as long as the entry, so later presses stop here until the handler
        // is removed.
        if (entity.Status == BackButtonPressedEventResult::Hold) break;
        Platform::Console::Guarded([&] { entity.Handler->OnBackButtonPressed(args); });
        // A handler that sets nothing leaves the result from above: below a PassThrough it lets
        // the press through too, while at the top it leaves None and is held.
        const auto result = args.Result();
        if (result == BackButtonPressedEventResult::None || result == BackButtonPressedEventResult::Hold) {
            entity.Status = BackButtonPressedEventResult::Hold;
            break;
        }
        if (result != BackButtonPressedEventResult::PassThrough) break;
    }
    _inProgress = false;
    // Applied in the order asked: an added-then-removed handler ends up removed.
    for (const auto& request : std::exchange(_pendingRequests, {})) {
        if (request.Kind == Request::Add)
            AddNow(*request.Handler);
        else
            RemoveNow(*request.Handler);
    }
}

}  // namespace Wendax
