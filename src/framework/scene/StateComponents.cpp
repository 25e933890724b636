/*
 * Passes an object's life-cycle callbacks on as events or as switches on other objects. Enable,
 * disable and destroy go straight to event raises or to the bound objects, while the rectangle
 * watcher polls a change flag each frame. The reactivator splits its work between Awake, which
 * arranges the switching off, and Start, which arranges the switching on.
 */
#include "framework/scene/StateComponents.h"

#include "framework/EngineClassesExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Tovik {

void StateChangeDetector::Report(Platform::Event<Platform::GameObject&>& specific, State state) {
    auto& object = GetGameObject();
    specific.Raise(object);
    OnStateChanged.Raise(object, state);
}

void StateChangeDetector::OnEnable() { Report(OnEnabled, State::Enabled); }

void StateChangeDetector::OnDisable() { Report(OnDisabled, State::Disabled); }

void StateChangeDetector::OnDestroy() { Report(OnDestroyed, State::Destroyed); }

void StatusEventSender::OnEnable() { StatusChanged.Raise(GetGameObject(), true); }

void StatusEventSender::OnDisable() { StatusChanged.Raise(GetGameObject(), false); }

void StateSyncComponent::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& bound : _bind) remap.Remap(bound);
}

void StateSyncComponent::SetBoundActive(bool active) {
    // References whose object is gone are passed over, and the rest are still switched.
    for (auto& bound : _bind)
        if (auto* object = bound.Get()) object->SetActive(active);
}

void RectTransformChangedCatcher::Update() {
    auto* rect = _rectTransform.Get();
    if (rect && rect->GetTransform().HasChanged()) OnRectTransformChanged.Raise(*rect);
}

void ComponentReactivator::SetTargetEnabled(bool enabled) {
    if (auto* component = _component.Get()) component->SetEnabled(enabled);
}

void ComponentReactivator::Awake() {
    // A reactivator that cannot wait (switched off itself) switches its target off at once.
    if (_deactivateInterval < 1 || !IsActiveAndEnabled()) {
        SetTargetEnabled(false);
        return;
    }
    EngineClassesExtensions::DelayedFrames(*this, [this] { SetTargetEnabled(false); }, _deactivateInterval);
}

void ComponentReactivator::Start() {
    // The wait covers both intervals because it is counted from Start, not from the moment of
    // switching off. With 2 and 3 the target goes off after 2 frames and comes back after 5; a sum
    // below 1 switches it on right here.
    const int frames = _deactivateInterval + _reactivateInterval;
    if (frames < 1) {
        SetTargetEnabled(true);
        return;
    }
    EngineClassesExtensions::DelayedFrames(*this, [this] { SetTargetEnabled(true); }, frames);
}

}  // namespace Tovik
