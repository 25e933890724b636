/*
 * Holds the default rules of a queued action, namely which open screens it ignores and how it
 * completes, and the kind that only logs a request and completes.
 */
#include "narrative/actions/IngameAction.h"

#include <algorithm>
#include <utility>

#include "platform/core/Console.h"
#include "platform/scene/Component.h"
#include "ui/screens/IUIScreen.h"

namespace Game {

const std::vector<const Platform::Type*>& IngameAction::IgnoredScreens() const {
    static const std::vector<const Platform::Type*> none;
    return none;
}

// Types are compared for equality, so listing a base class does not cover the classes derived from
// it. A screen that is not a Component has no type to compare and is counted.
bool IngameAction::IgnoresScreen(const Wendax::IUIScreen& screen) const {
    const auto* component = dynamic_cast<const Platform::Component*>(&screen);
    if (!component) return false;
    const auto& type = component->GetType();
    const auto& ignored = IgnoredScreens();
    return std::any_of(ignored.begin(), ignored.end(), [&type](const Platform::Type* kind) { return kind && *kind == type; });
}

void IngameAction::SetCompleted() {
    _isCompleted = true;
    _completed.Raise(*this);
}

void IngameAction::ForceComplete() {
    if (IsForceCompleteAvailable()) SetCompleted();
}

// The base reads Locations before the request is moved into _request, since bases are initialized
// first. The subscription captures a copy of the callback, not this action.
RequestedIngameAction::RequestedIngameAction(IngameActionRequest request)
    : IngameAction(request.Locations), _request(std::move(request)) {
    if (_request.Completed) Completed().SubscribeForever([completed = _request.Completed](IngameAction&) { completed(); });
}

void RequestedIngameAction::Execute() {
    Platform::Console::Log("In-game action " + _request.Name + ": not built yet; it completes at once.");
    SetCompleted();
}

bool RequestedIngameAction::Equals(const IngameAction& other) const {
    const auto* requested = dynamic_cast<const RequestedIngameAction*>(&other);
    return requested && requested->_request.Name == _request.Name && requested->_request.Argument == _request.Argument &&
           requested->_request.TargetId == _request.TargetId;
}

}  // namespace Game
