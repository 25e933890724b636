/*
 * Polls the escape key each frame and passes a press to the controller it owns.
 */
#include "ui/screens/LegacyBackButtonController.h"

#include "platform/input/Input.h"

namespace Wendax {

void LegacyBackButtonController::Update() {
    if (_controller->IsEnabled() && Platform::Input::GetKeyDown(Platform::KeyCode::Escape))
        _controller->PropagateBackButtonPressed();
}

}  // namespace Wendax
