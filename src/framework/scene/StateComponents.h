#pragma once
// Components that report or mirror the life of their object: enable, disable and destroy events,
// an active-state mirror for other objects, a UI rectangle's change event, and a reactivator that
// switches a component off and on again a few frames after creation. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace Tovik {

/// Raises the specific event first, then OnStateChanged with the state's bit.
class StateChangeDetector : public Platform::Component {
public:
    enum class State : std::int32_t { Enabled = 1, Disabled = 2, Destroyed = 4 };

    StateChangeDetector() = default;
    StateChangeDetector(const StateChangeDetector& other) : Component(other) {}

    Platform::Event<Platform::GameObject&, State> OnStateChanged;
    Platform::Event<Platform::GameObject&> OnEnabled;
    Platform::Event<Platform::GameObject&> OnDisabled;
    Platform::Event<Platform::GameObject&> OnDestroyed;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StateChangeDetector>(*this); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Report(Platform::Event<Platform::GameObject&>& specific, State state);
};

/// StatusChanged(object, true) when enabled, (object, false) when disabled.
class StatusEventSender : public Platform::Component {
public:
    StatusEventSender() = default;
    StatusEventSender(const StatusEventSender& other) : Component(other) {}

    Platform::Event<Platform::GameObject&, bool> StatusChanged;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StatusEventSender>(*this); }
    void OnEnable() override;
    void OnDisable() override;
};

/// Activates the bound objects while it is enabled and deactivates them while it is not.
class StateSyncComponent : public Platform::Component {
public:
    StateSyncComponent() = default;
    StateSyncComponent(const StateSyncComponent&) = default;

    std::vector<Platform::ObjectRef<Platform::GameObject>> _bind;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StateSyncComponent>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnEnable() override { SetBoundActive(true); }
    void OnDisable() override { SetBoundActive(false); }

private:
    void SetBoundActive(bool active);
};

/// Raises OnRectTransformChanged every frame in which the watched rectangle's transform reports
/// a change. It leaves the flag set: it fires each frame until something else clears it.
class RectTransformChangedCatcher : public Platform::Component {
public:
    RectTransformChangedCatcher() = default;
    RectTransformChangedCatcher(const RectTransformChangedCatcher& other) : Component(other), _rectTransform(other._rectTransform) {}

    Platform::ObjectRef<Platform::RectTransform> _rectTransform;
    Platform::Event<Platform::RectTransform&> OnRectTransformChanged;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransformChangedCatcher>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_rectTransform); }
    void Update() override;
};

/// Switches `_component` off when created (at once, or `_deactivateInterval` frames later) and
/// back on `_deactivateInterval` + `_reactivateInterval` frames after its own start.
class ComponentReactivator : public Platform::Component {
public:
    static constexpr const char* Postfix = "frames";

    ComponentReactivator() = default;
    ComponentReactivator(const ComponentReactivator&) = default;

    Platform::ObjectRef<Platform::Component> _component;
    int _deactivateInterval = 0;
    int _reactivateInterval = 1;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ComponentReactivator>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_component); }
    void Awake() override;
    void Start() override;

private:
    void SetTargetEnabled(bool enabled);
};

}  // namespace Tovik
