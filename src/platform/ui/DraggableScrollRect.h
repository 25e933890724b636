#pragma once
// A scroll view that moves its content under a dragging finger, with elastic bounds and optional
// inertia, in place of the plain ScrollRect's clamped drag.
#include <memory>

#include "platform/core/Type.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"

namespace Platform {

/// While dragged, the content follows the finger on the axes that scroll; past its bounds it
/// moves less the further it goes (elastic). Released, it glides on with decaying speed when
/// inertia is on, and an overstretched content springs back into bounds within about
/// `Elasticity` seconds. Frames run on unscaled time. The drag operations are virtual so a
/// subclass can hand drags on. Main thread only.
class DraggableScrollRect : public ScrollRect, public IInitializePotentialDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    DraggableScrollRect() = default;
    DraggableScrollRect(const DraggableScrollRect& other)
        : ScrollRect(other),
          _movementType(other._movementType),
          _elasticity(other._elasticity),
          _inertia(other._inertia),
          _decelerationRate(other._decelerationRate) {}

    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType value) { _movementType = value; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    /// The share of speed kept after one second of gliding.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDraggingContent() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    /// How far the content lies outside the viewport's bounds (zero inside): what to add to its
    /// position to bring it back.
    Vector2 BoundsOffset(Vector2 contentPosition) const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DraggableScrollRect>(*this); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool PointInViewport(const PointerEventData& eventData, Vector2& point) const;
    void SetContentPosition(Vector2 position);

    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _velocity;
    Vector2 _previousPosition;
    bool _hasPrevious = false;
};

}  // namespace Platform

PLATFORM_TYPE_NAME(Platform::DraggableScrollRect, "Platform.DraggableScrollRect")
