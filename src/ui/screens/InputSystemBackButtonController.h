#pragma once
// The back button as the framework's back-button input action reports it.
#include <memory>

#include "platform/core/Event.h"
#include "platform/input/InputAction.h"
#include "ui/screens/BackButtonController.h"

namespace Wendax {

/// On construction subscribes to the performed notification of WendaxAssets' back-button action
/// and enables the action; each notification delivers a press while IsEnabled. Without the
/// asset or its action an error is logged and no press ever comes. The subscription lasts as
/// long as the controller.
class InputSystemBackButtonController : public BackButtonController {
public:
    InputSystemBackButtonController();
    InputSystemBackButtonController(const InputSystemBackButtonController&) = delete;
    InputSystemBackButtonController& operator=(const InputSystemBackButtonController&) = delete;

    /// The action presses come from, or null.
    Platform::InputAction* BackButtonAction() const { return _action; }

private:
    // Keeps the action alive however long the assets that loaded it live.
    std::shared_ptr<Platform::InputActionAsset> _actions;
    Platform::InputAction* _action = nullptr;
    Platform::Subscription _performed;
};

}  // namespace Wendax
