#include "ui/kit/GiftBox.h"

#include "platform/render/Material.h"

namespace Wendax::UI {

namespace {

const int FillState = Platform::Material::PropertyToID("_FillState");
const int FillColor = Platform::Material::PropertyToID("_FillColor");

}  // namespace

void GiftBox::SetProgress(float value) {
    _progress = value;
    if (auto* renderer = _renderer.Get())
        if (auto material = renderer->GetMaterial()) material->SetFloat(FillState, value);
}

void GiftBox::SetFilled(bool value) {
    _isFilled = value;
    UpdateProgressionTint();
}

void GiftBox::UpdateProgressionTint() {
    if (auto* renderer = _renderer.Get())
        if (auto material = renderer->GetMaterial()) material->SetColor(FillColor, _isFilled ? Platform::Color::white : _progressionTint);
}

}  // namespace Wendax::UI
