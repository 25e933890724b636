#include "ui/kit/ShiningRaysController.h"

#include "platform/math/Quaternion.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace Wendax::UI {

void ShiningRaysController::MoveRaysOnTop() {
    auto* rays = _raysImage.Get();
    if (rays && rays->Parent()) rays->SetSiblingIndex(rays->Parent()->Children().size() - 1);
}

void ShiningRaysController::MoveRaysOnBack() {
    if (auto* rays = _raysImage.Get()) rays->SetSiblingIndex(0);
}

void ShiningRaysController::OnEnable() {
    if (_raysOnTop)
        MoveRaysOnTop();
    else
        MoveRaysOnBack();
}

void ShiningRaysController::Update() {
    auto* rays = _raysImage.Get();
    if (!rays) return;
    auto& transform = rays->GetTransform();
    const float degrees = _raysRotationSpeed * Platform::FrameLoop::Instance().UnscaledDeltaTime();
    transform.SetLocalRotation(transform.LocalRotation() * Platform::Quaternion::AngleAxis(degrees, Platform::Vector3::forward));
}

}  // namespace Wendax::UI
