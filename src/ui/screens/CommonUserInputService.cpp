#include "ui/screens/CommonUserInputService.h"

#include "ui/screens/InputSystemBackButtonController.h"
#include "ui/screens/InputSystemTouchesController.h"
#include "ui/screens/UIScreenLayout.h"

namespace Wendax {

void CommonUserInputService::SetIsEnabled(bool value) {
    _isEnabled = value;
    if (_touchesController) _touchesController->SetIsEnabled(value);
    if (_backButtonController) _backButtonController->SetIsEnabled(value);
}

void CommonUserInputService::Run(const UserInputServiceConfig& config) {
    _touchesController = config.TouchesController;
    if (!_touchesController) _touchesController = std::make_shared<InputSystemTouchesController>();
    _backButtonController = config.BackButtonController;
    if (!_backButtonController) _backButtonController = std::make_shared<InputSystemBackButtonController>();
    // Screens that entered the layout before the controller existed (the game can open its first
    // screens before this step runs) answer the back button from now on, in the order they entered.
    for (IUIScreen* screen : UIScreenLayout::Screens())
        if (auto* handler = dynamic_cast<IBackButtonHandler*>(screen)) _backButtonController->Add(*handler);
}

}  // namespace Wendax
