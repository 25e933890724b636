/*
 * Passes the available flag to the graphic or colour scheme component behind a stored handle, and
 * does nothing when that handle yields null.
 */
#include "ui/kit/UIStateChanger.h"

namespace Wendax::UI {

void UIStateChanger::ChangeState(bool) {}

void UIStateChangerAlpha::ChangeState(bool isAvailable) {
    if (auto* graphic = _graphic.Get()) graphic->SetColor(graphic->GetColor().WithAlpha(isAvailable ? 1.0f : _disabledAlpha));
}

void UIStateChangerColorScheme::ChangeState(bool isAvailable) {
    if (auto* controller = _controller.Get()) controller->SetColorScheme(isAvailable ? _activeScheme : _disabledScheme);
}

}  // namespace Wendax::UI
