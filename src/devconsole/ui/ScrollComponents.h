#pragma once
// Components of the console's templates:
//   NestedScrollRect          a scroll view that hands drags across its own axes to the view around it
//   ScrollContentSizeFitter   keeps a scroll view's content at least as large as its viewport
//   DimensionsChangeHandler   reports size changes of its rectangle
//   RaycastTargetArea         an invisible area that catches touches
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/DraggableScrollRect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Vornis::DevConsole::UI {

/// A drag that moves more across an axis this view does not scroll is handed, begin to end, to
/// the linked handlers: the components set in `_linkedComponents` that take drag events, else
/// the drag-taking components of the nearest ancestor with a scroll view (each once). They are
/// found at the first hand-on and kept; when none can be found the view logs it and the search
/// runs again next time. Main thread only.
class NestedScrollRect final : public Platform::DraggableScrollRect {
public:
    std::vector<Platform::ObjectRef<Platform::Component>> _linkedComponents;

    NestedScrollRect() = default;
    NestedScrollRect(const NestedScrollRect& other) : DraggableScrollRect(other), _linkedComponents(other._linkedComponents) {}

    void OnInitializePotentialDrag(Platform::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;

    bool IsDragging() const { return _isDragging; }
    Platform::Event<Platform::PointerEventData&>& InitializePotentialDrag() { return _initializePotentialDrag; }
    Platform::Event<Platform::PointerEventData&>& BeginDrag() { return _beginDrag; }
    Platform::Event<Platform::PointerEventData&>& Drag() { return _drag; }
    Platform::Event<Platform::PointerEventData&>& EndDrag() { return _endDrag; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<NestedScrollRect>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    template <class Handler, class Call>
    void RetranslateToLinkedComponent(Call call);
    bool GetLinkedComponents();

    std::vector<Platform::ObjectRef<Platform::Component>> _linkedHandlers;
    bool _retranslated = false;
    bool _isDragging = false;
    Platform::Event<Platform::PointerEventData&> _initializePotentialDrag;
    Platform::Event<Platform::PointerEventData&> _beginDrag;
    Platform::Event<Platform::PointerEventData&> _drag;
    Platform::Event<Platform::PointerEventData&> _endDrag;
};

/// In each layout pass, on that axis: the anchors meet, and the size becomes the rectangle's
/// preferred size, raised to the viewport's; along an axis the viewport's scroll view does not
/// scroll, the viewport's size.
class ScrollContentSizeFitter final : public Platform::Component, public Platform::ILayoutController {
public:
    Platform::ObjectRef<Platform::RectTransform> _viewport;

    ScrollContentSizeFitter() = default;
    ScrollContentSizeFitter(const ScrollContentSizeFitter& other) : Component(other), _viewport(other._viewport) {}

    Platform::RectTransform& RectTransform();
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollContentSizeFitter>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_viewport); }

private:
    void Fit(int axis);
    Platform::ObjectRef<Platform::RectTransform> _rectTransform;
};

class DimensionsChangeHandler final : public Platform::Component, public Platform::IRectTransformDimensionsListener {
public:
    DimensionsChangeHandler() = default;
    DimensionsChangeHandler(const DimensionsChangeHandler& other) : Component(other) {}

    Platform::Event<>& Changed() { return _changed; }
    void OnRectTransformDimensionsChange() override { _changed.Raise(); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DimensionsChangeHandler>(*this); }

private:
    Platform::Event<> _changed;
};

/// Its mesh is always empty, so it draws nothing, while the raycaster still hits its rectangle.
class RaycastTargetArea final : public Platform::Graphic {
public:
    RaycastTargetArea() = default;
    RaycastTargetArea(const RaycastTargetArea& other) : Graphic(other) {}

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RaycastTargetArea>(*this); }
    void OnPopulateMesh(Platform::VertexHelper&) const override {}
};

}  // namespace Vornis::DevConsole::UI

PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::NestedScrollRect, "Vornis.DevConsole.UI.NestedScrollRect")
PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::ScrollContentSizeFitter, "Vornis.DevConsole.ScrollContentSizeFitter")
PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::DimensionsChangeHandler, "Vornis.DevConsole.DimensionsChangeHandler")
PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::RaycastTargetArea, "Vornis.DevConsole.RaycastTargetArea")
