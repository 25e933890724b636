#pragma once
// The touch switch as the UI event system's enabled flag. Dormant: nothing creates it.
#include "framework/ITouchesController.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/EventSystem.h"

namespace Wendax {

/// Reads and writes the enabled flag of the event system given at construction; without one
/// (or once it is gone) reads false and skips writes.
class EventSystemTouchesController : public ITouchesController {
public:
    explicit EventSystemTouchesController(Platform::EventSystem* eventSystem) : _eventSystem(eventSystem) {}
    bool IsEnabled() const override {
        auto* system = _eventSystem.Get();
        return system && system->Enabled();
    }
    void SetIsEnabled(bool value) override {
        if (auto* system = _eventSystem.Get()) system->SetEnabled(value);
    }

private:
    Platform::ObjectRef<Platform::EventSystem> _eventSystem;
};

}  // namespace Wendax
