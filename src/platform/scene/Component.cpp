/*
 * Keeps a component's enabled switch, destroy flags and routine list, and derives from them
 * whether it may run. Changes to the switch are passed to SceneSystem, which also supplies the
 * routine ids. Much of this reads the owning game object, so it needs an attached component.
 */
#include "platform/scene/Component.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSystem.h"

namespace Platform {

Component::Component(const Component& other)
    : Object(other), _enabled(other._enabled), _updates(other._updates), _lateUpdates(other._lateUpdates) {}

Component::~Component() = default;

std::unique_ptr<Component> Component::Clone() const {
    throw NotSupportedException("The component '" + GetType().FullName() + "' of '" + Name() + "' cannot be copied.");
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

const std::string& Component::Name() const { return _gameObject->Name(); }

void Component::SetEnabled(bool enabled) {
    // Setting the current value again must not reach Sync; only a real change does.
    if (_enabled == enabled) return;
    _enabled = enabled;
    SceneSystem::Instance().Sync(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroying && _gameObject->ActiveInHierarchy() && !_gameObject->_destroying;
}

bool Component::IsDestroyPending() const {
    return _destroyRequested || _destroying || _gameObject->IsDestroyPending();
}

// True for the first request only, so a repeated destroy can be told from a new one.
bool Component::MarkForDestroy() { return !std::exchange(_destroyRequested, true); }

RoutineHandle Component::StartRoutine(std::function<bool()> routine) {
    if (!routine) throw ArgumentNullException("routine");
    // Checked before an id is taken, so a refused start leaves no routine behind.
    if (!IsActiveAndEnabled())
        throw InvalidOperationException("Routine couldn't be started because the game object '" + Name() +
                                        "' is inactive or the component is disabled.");
    RoutineHandle handle{SceneSystem::Instance().NextRoutineId()};
    _routines.push_back({handle.Id, std::make_shared<std::function<bool()>>(std::move(routine))});
    return handle;
}

void Component::StopRoutine(RoutineHandle handle) {
    // Handles that match nothing, including the empty one, erase nothing.
    std::erase_if(_routines, [&](const Routine& routine) { return routine.id == handle.Id; });
}

}  // namespace Platform
