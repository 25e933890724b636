#pragma once
// Spinners and drag-driven turns of UI elements and the 3D objects they show.
#include <memory>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace Wendax::UI {

/// Turns about z in steps of a fixed angle at an angular speed on unscaled time; wraps its clock
/// after a whole turn.
class DiscreteRotator : public Platform::Component {
public:
    DiscreteRotator() = default;
    DiscreteRotator(const DiscreteRotator&) = default;
    void SetSpeed(float angularSpeed, float discreteAngle) {
        _angularSpeed = angularSpeed;
        _discreteAngle = discreteAngle;
    }

protected:
    void OnEnable() override;
    void Update() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DiscreteRotator>(*this); }

private:
    float _angularSpeed = 60;
    float _discreteAngle = 10;
    float _time = 0;
    float _phase = 0;
};

/// Turns about its own forward axis by a fixed angle every frame.
class Rotator : public Platform::Component {
public:
    Rotator() = default;
    Rotator(const Rotator&) = default;
    void SetSpeed(float degreesPerFrame) { _speed = degreesPerFrame; }

protected:
    void Update() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Rotator>(*this); }

private:
    float _speed = -0.1f;
};

/// Turns a model about its own up axis by horizontal drags, in proportion to the frame time.
class DragRotate : public Platform::Component, public Platform::IDragHandler {
public:
    DragRotate() = default;
    DragRotate(const DragRotate&) = default;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void SetModel(Platform::GameObject* model, float rotationSpeed) {
        _modelTransform = model;
        _rotationSpeed = rotationSpeed;
    }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DragRotate>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_modelTransform); }

private:
    Platform::ObjectRef<Platform::GameObject> _modelTransform;
    float _rotationSpeed = 10;
};

/// Turns a 3D object shown in the UI about the world's up axis by horizontal drags, easing the
/// turn out: each frame applies a tenth of what is left (all of it once that is below 0.05°).
class UIElementRotator : public Platform::Component,
                         public Platform::IPointerDownHandler,
                         public Platform::IDragHandler,
                         public Platform::IPointerUpHandler {
public:
    UIElementRotator() = default;
    UIElementRotator(const UIElementRotator&) = default;

    void SetElementRoot(Platform::GameObject* root) { _elementRoot = root; }
    void SetRaycastTargetArea(Platform::Graphic* area) { _raycastTargetArea = area; }
    void SetRotationSpeed(float degreesPerPixel) { _rotationSpeed = degreesPerPixel; }
    /// Whether the touch area catches touches.
    bool Interactable() const;
    void SetInteractable(bool value);
    float TargetAngle() const { return _targetAngle; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

protected:
    void Update() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIElementRotator>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_elementRoot);
        remap.Remap(_raycastTargetArea);
    }

private:
    Platform::ObjectRef<Platform::GameObject> _elementRoot;
    Platform::ObjectRef<Platform::Graphic> _raycastTargetArea;
    float _rotationSpeed = 1;
    bool _isRotationActive = false;
    bool _isCharacterRotating = false;
    Platform::Vector2 _touchPosition;
    float _targetAngle = 0;
};

}  // namespace Wendax::UI
