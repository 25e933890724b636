#include "ui/screens/CommonUserInputService.h"

#include "ui/screens/InputSystemBackButtonController.h"
#include "ui/screens/InputSystemTouchesController.h"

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
}

}  // namespace Wendax
