#pragma once
// The back button read from the escape key, polled each frame. Dormant: nothing creates it.
#include <memory>

#include "framework/IBackButtonController.h"
#include "platform/scene/Component.h"
#include "ui/screens/BackButtonController.h"

namespace Wendax {

/// A component holding its own BackButtonController, to which IsEnabled, Add and Remove go.
/// Each frame, while that controller is enabled and the escape key went down, it delivers a press.
class LegacyBackButtonController : public Platform::Component, public IBackButtonController {
public:
    bool IsEnabled() const override { return _controller->IsEnabled(); }
    void SetIsEnabled(bool value) override { _controller->SetIsEnabled(value); }
    void Add(IBackButtonHandler& handler) override { _controller->Add(handler); }
    void Remove(IBackButtonHandler& handler) override { _controller->Remove(handler); }
    BackButtonController& Controller() const { return *_controller; }

protected:
    void Update() override;

private:
    std::unique_ptr<BackButtonController> _controller = std::make_unique<BackButtonController>();
};

}  // namespace Wendax
