#pragma once
// Drag-to-move of an overlay widget, kept inside its parent.
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace Vornis::DevConsole {

/// Positions are offsets of the pivot from the parent's centre, where the anchors sit after
/// ResetTransformAnchors. Every placement is clamped so an object that fits ends fully inside
/// its parent. The drag events it handles are marked used. Main thread only.
class UiMovableObject final : public Platform::Component,
                              public Platform::IBeginDragHandler,
                              public Platform::IDragHandler,
                              public Platform::IEndDragHandler {
public:
    Platform::ObjectRef<Platform::RectTransform> _rectTransform;

    UiMovableObject() = default;
    UiMovableObject(const UiMovableObject& other) : Component(other), _rectTransform(other._rectTransform) {}

    Platform::RectTransform& RectTransform() const;
    Platform::Vector2 Position() const;
    void SetPosition(Platform::Vector2 position);
    /// `position` measured from the anchor point of the parent ((1, 0): its lower-right corner).
    void SetPosition(Platform::Vector2 position, Platform::Vector2 anchor);
    /// Anchors to the parent's centre, the placement in the parent kept, then clamps.
    void ResetTransformAnchors();
    bool IsDragging() const { return _isDragging; }
    Platform::Event<UiMovableObject&>& EndDrag() { return _endDrag; }

    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UiMovableObject>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_rectTransform); }

private:
    void Clamp();
    bool ToParent(const Platform::PointerEventData& eventData, Platform::Vector2& point) const;

    Platform::Vector2 _offset;
    bool _isDragging = false;
    Platform::Event<UiMovableObject&> _endDrag;
};

}  // namespace Vornis::DevConsole

PLATFORM_TYPE_NAME(Vornis::DevConsole::UiMovableObject, "Vornis.DevConsole.UiMovableObject")
