#include "ui/kit/UIStateChanger.h"

namespace Wendax::UI {

void UIStateChanger::ChangeState(bool) {}

void UIStateChangerAlpha::ChangeState(bool isAvailable) {
    if (auto* graphic = _graphic.Get()) graphic->SetColor(graphic->GetColor().WithAlpha(isAvailable ? 1.0f : _disabledAlpha));
}

}  // namespace Wendax::UI
