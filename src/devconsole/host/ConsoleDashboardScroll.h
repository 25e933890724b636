#pragma once
// The dashboard's page scroller: every page one viewport in size, a release glides to the
// nearest page, a move past either end bumps 50 units beyond it.
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/DraggableScrollRect.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace Vornis::DevConsole::UI {

struct GridCell {
    int x = 0;
    int y = 0;
    friend bool operator==(GridCell, GridCell) = default;
};

/// On the scroll view's object, beside its DraggableScrollRect, which moves the content while
/// the finger drags; this component only watches the drag and glides afterwards (exponential
/// ease-out on unscaled time). Main thread only.
class ConsoleDashboardScroll final : public Platform::Component,
                                     public Platform::IBeginDragHandler,
                                     public Platform::IDragHandler,
                                     public Platform::IEndDragHandler,
                                     public Platform::IRectTransformDimensionsListener {
public:
    static constexpr float DefaultInertia = 5.0f;
    static constexpr float DefaultSpeed = 2.0f;
    static constexpr float Bump = 50.0f;

    Platform::ObjectRef<Platform::DraggableScrollRect> _scrollRect;
    Platform::ObjectRef<Platform::GridLayoutGroup> _grid;
    float _inertia = DefaultInertia;
    float _speed = DefaultSpeed;

    ConsoleDashboardScroll() = default;
    ConsoleDashboardScroll(const ConsoleDashboardScroll& other)
        : Component(other), _scrollRect(other._scrollRect), _grid(other._grid), _inertia(other._inertia), _speed(other._speed) {}

    Platform::Vector2 ViewportSize() const;
    Platform::Vector2 ContentSize() const;
    Platform::Vector2 ContentPosition() const;
    /// Moves at once and cancels any glide.
    void SetContentPosition(Platform::Vector2 position) { SetContentPosition(position, true); }
    void SetContentPosition(Platform::Vector2 position, bool cancel);
    Platform::Vector2 CellSize() const;
    Platform::Vector2 CellSizeWithSpacing() const;
    GridCell GridDimensions() const { return _gridDimensions; }
    bool IsGliding() const { return _inertiaProgress < 1; }

    /// The cell shown at a content position, halves to even; (-1, -1) for a degenerate step.
    GridCell GetCellIndex(Platform::Vector2 position) const;
    Platform::Vector2 GetNearestContentPosition(Platform::Vector2 position) const;
    /// Moves to the cell, clamped into the grid (with the bump past an end); returns the cell
    /// targeted, or (-1, -1) and nothing moves for a degenerate step or an empty grid.
    GridCell SnapToCell(GridCell cell, bool animate);
    void CancelSnapping() { _inertiaProgress = 1; }
    void UpdateGridDimensions();
    /// The cell size made one viewport less the grid's padding.
    void UpdateCellSize();

    /// Raised after the content moved.
    Platform::Event<>& ContentPositionChanged() { return _contentPositionChanged; }

    /// One frame of the glide and the movement report (the engine calls it after Update).
    void Tick(float unscaledDeltaTime);

    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;
    void OnRectTransformDimensionsChange() override { UpdateCellSize(); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleDashboardScroll>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Start() override;
    void LateUpdate() override;

private:
    void SnapToPosition(Platform::Vector2 target, float speed, bool animate);
    bool LocalPoint(const Platform::PointerEventData& eventData, Platform::Vector2& point) const;
    Platform::RectTransform* Content() const;

    Platform::Vector2 _lastContentPosition;
    Platform::Vector2 _lastTouchPoint;
    Platform::Vector2 _inertiaStartPoint;
    Platform::Vector2 _inertiaDelta;
    float _inertiaProgress = 1;
    float _inertiaSpeed = 1;
    GridCell _gridDimensions;
    Platform::Event<> _contentPositionChanged;
};

/// On the page grid's content: tells the scroller when the content changes size.
class ConsoleDashboardScrollContent final : public Platform::Component, public Platform::IRectTransformDimensionsListener {
public:
    Platform::ObjectRef<ConsoleDashboardScroll> _scroll;

    ConsoleDashboardScrollContent() = default;
    ConsoleDashboardScrollContent(const ConsoleDashboardScrollContent&) = default;
    void OnRectTransformDimensionsChange() override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleDashboardScrollContent>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_scroll); }
};

}  // namespace Vornis::DevConsole::UI

PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::ConsoleDashboardScroll, "Vornis.DevConsole.UI.ConsoleDashboardScroll")
PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::ConsoleDashboardScrollContent, "Vornis.DevConsole.UI.ConsoleDashboardScrollContent")
