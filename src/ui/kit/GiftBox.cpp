#include "ui/kit/GiftBox.h"

#include "platform/render/Material.h"
#include "platform/scene/Transform.h"

namespace Wendax::UI {

namespace {

const int FillState = Platform::Material::PropertyToID("_FillState");
const int FillColor = Platform::Material::PropertyToID("_FillColor");
const int FillStart = Platform::Material::PropertyToID("_FillStart");
const int FillEnd = Platform::Material::PropertyToID("_FillEnd");
const int LerpValue = Platform::Material::PropertyToID("_LerpValue");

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

void GiftBox::SetOverlayIntensity(float value) {
    _overlayIntensity = value;
    if (auto* renderer = _renderer.Get())
        if (auto material = renderer->GetMaterial()) material->SetFloat(LerpValue, value);
}

bool GiftBox::Visible() const {
    const auto* renderer = _renderer.Get();
    return renderer && renderer->Enabled();
}

std::pair<Platform::Vector3, Platform::Vector3> GiftBox::FillRange() const {
    const auto& transform = GetTransform();
    const auto at = transform.LocalPosition();
    const auto scale = transform.LocalScale();
    Platform::Vector3 low{at.x - scale.x * halfSize, at.y + _bottomBound * scale.y, at.z - scale.z * halfSize};
    Platform::Vector3 high{at.x + scale.x * halfSize, at.y + _topBound * scale.y, at.z + scale.z * halfSize};
    if (const auto* parent = transform.Parent()) {
        low = parent->TransformPoint(low);
        high = parent->TransformPoint(high);
    }
    return {low, high};
}

void GiftBox::Update() {
    auto* renderer = _renderer.Get();
    auto material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) return;
    const auto [low, high] = FillRange();
    material->SetFloat(FillStart, low.y);
    material->SetFloat(FillEnd, high.y);
}

void GiftBox::UpdateProgressionTint() {
    if (auto* renderer = _renderer.Get())
        if (auto material = renderer->GetMaterial()) material->SetColor(FillColor, _isFilled ? Platform::Color::white : _progressionTint);
}

}  // namespace Wendax::UI
