/*
 * Turns the back-button input action into presses for the registered handlers. The constructor
 * does all the wiring, and IsEnabled is checked at each notification, so switching the controller
 * off needs no unsubscribing.
 */
#include "ui/screens/InputSystemBackButtonController.h"

#include "framework/records/WendaxAssets.h"
#include "platform/core/Console.h"

namespace Wendax {

InputSystemBackButtonController::InputSystemBackButtonController() {
    auto* assets = WendaxAssets::Instance();
    if (!assets) return;  // the missing asset is logged by its loader
    _actions = assets->InputActionsAsset();
    _action = assets->BackButtonAction();
    if (!_action) {
        Platform::Console::LogError(std::string(WendaxAssets::ResourceName) +
                                    " has no back-button input action: the back button will not work.");
        return;
    }
    // The handler captures this, which holds because the subscription is a member and the class
    // cannot be copied.
    _performed = _action->Performed().Subscribe([this](const Platform::InputAction::Context&) {
        if (IsEnabled()) PropagateBackButtonPressed();
    });
    _action->Enable();
}

}  // namespace Wendax
