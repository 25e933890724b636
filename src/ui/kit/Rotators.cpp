/*
 * Applies rotations to transforms, either from frame updates or from pointer drags. The discrete
 * spinner derives its angle from a running clock, while the plain one adds to the current
 * rotation. The element rotator splits the work: drag events add to an outstanding angle, and
 * Update pays it out, even after the pointer is released.
 */
#include "ui/kit/Rotators.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/Quaternion.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace Wendax::UI {

void DiscreteRotator::OnEnable() {
    _time = 0;
    // The z angle at enabling is the base that the steps are added to.
    _phase = GetTransform().LocalEulerAngles().z;
}

void DiscreteRotator::Update() {
    if (_angularSpeed == 0) return;
    const float turn = 360.0f / _angularSpeed;
    if (_time >= turn) _time = std::fmod(_time, turn);
    // At speed 60 and angle 10, 0.5 s gives floor(60 * 0.5 / 10) = 3 steps, so 30° past the phase.
    // Angle 0 is caught first because it is the divisor.
    const float steps = _discreteAngle == 0 ? 0.0f : std::floor(_angularSpeed * _time / std::fabs(_discreteAngle));
    GetTransform().SetLocalEulerAngles({0, 0, _phase + _discreteAngle * steps});
    _time += Platform::FrameLoop::Instance().UnscaledDeltaTime();
}

void Rotator::Update() {
    auto& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * Platform::Quaternion::AngleAxis(_speed, Platform::Vector3::forward));
}

void DragRotate::OnDrag(Platform::PointerEventData& eventData) {
    auto* model = _modelTransform.Get();
    if (!model) return;
    auto& transform = model->GetTransform();
    const float degrees = _rotationSpeed * -eventData.Delta.x * Platform::FrameLoop::Instance().DeltaTime();
    transform.SetLocalRotation(transform.LocalRotation() * Platform::Quaternion::AngleAxis(degrees, Platform::Vector3::up));
}

bool UIElementRotator::Interactable() const {
    auto* area = _raycastTargetArea.Get();
    return area && area->RaycastTarget();
}

void UIElementRotator::SetInteractable(bool value) {
    if (auto* area = _raycastTargetArea.Get()) area->SetRaycastTarget(value);
}

void UIElementRotator::OnPointerDown(Platform::PointerEventData& eventData) {
    _isRotationActive = true;
    _touchPosition = eventData.Position;
}

void UIElementRotator::OnDrag(Platform::PointerEventData& eventData) {
    if (!_isRotationActive) return;
    // Measured from the previous event, whose position is replaced below, so no movement is
    // counted twice.
    _targetAngle += (_touchPosition.x - eventData.Position.x) * _rotationSpeed;
    _touchPosition = eventData.Position;
    _isCharacterRotating = true;
}

void UIElementRotator::OnPointerUp(Platform::PointerEventData&) { _isRotationActive = false; }

void UIElementRotator::Update() {
    if (!_isCharacterRotating) return;
    float step = _targetAngle * 0.1f;
    // With 0.4° left the step would be 0.04, so the whole 0.4 is applied; tenths alone would only
    // shrink the rest.
    if (std::fabs(step) < 0.05f) step = _targetAngle;
    auto* root = _elementRoot.Get();
    if (root && root->ActiveInHierarchy()) {
        auto& transform = root->GetTransform();
        transform.SetRotation(Platform::Quaternion::AngleAxis(step, Platform::Vector3::up) * transform.Rotation());
    }
    // Counted down even while the root is missing or inactive, so a turn does not wait for it.
    _targetAngle -= step;
    const float tolerance = std::max(1e-6f * std::fabs(_targetAngle), 8 * std::numeric_limits<float>::denorm_min());
    if (std::fabs(_targetAngle) <= tolerance) _isCharacterRotating = false;
}

}  // namespace Wendax::UI
