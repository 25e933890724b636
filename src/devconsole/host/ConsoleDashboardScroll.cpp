/*
 * Glides the dashboard content to a page and reports its movement. A drag end or SnapToCell picks
 * a target, SnapToPosition stores the start, distance and speed, and Tick moves the content until
 * the progress reaches 1. Cell size plus spacing is the step between neighbouring pages, and later
 * pages have negative offsets: column 2 at a step of 320 sits at x = -640.
 */
#include "devconsole/host/ConsoleDashboardScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace Vornis::DevConsole::UI {

using Platform::RectTransform;
using Platform::Vector2;

namespace {

/// Halves to the even neighbour (the default rounding mode).
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

Vector2 SizeOf(const RectTransform* rect) { return rect ? rect->GetRect().Size() : Vector2(); }

}  // namespace

void ConsoleDashboardScroll::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_scrollRect);
    remap.Remap(_grid);
}

RectTransform* ConsoleDashboardScroll::Content() const {
    auto* scroll = _scrollRect.Get();
    return scroll ? scroll->Content() : nullptr;
}

Vector2 ConsoleDashboardScroll::ViewportSize() const {
    auto* scroll = _scrollRect.Get();
    return SizeOf(scroll ? scroll->Viewport() : nullptr);
}

Vector2 ConsoleDashboardScroll::ContentSize() const { return SizeOf(Content()); }

Vector2 ConsoleDashboardScroll::ContentPosition() const {
    auto* content = Content();
    return content ? content->AnchoredPosition() : Vector2();
}

void ConsoleDashboardScroll::SetContentPosition(Vector2 position, bool cancel) {
    if (cancel) CancelSnapping();
    if (auto* content = Content()) content->SetAnchoredPosition(position);
}

Vector2 ConsoleDashboardScroll::CellSize() const {
    auto* grid = _grid.Get();
    return grid ? grid->CellSize : Vector2();
}

Vector2 ConsoleDashboardScroll::CellSizeWithSpacing() const {
    auto* grid = _grid.Get();
    return grid ? grid->CellSize + grid->Spacing : Vector2();
}

// The sign flips because the content moves left to show later columns: x = -500 at a step of 320
// gives 1.56, so column 2.
GridCell ConsoleDashboardScroll::GetCellIndex(Vector2 position) const {
    const Vector2 step = CellSizeWithSpacing();
    if (step.x <= 0 || step.y <= 0) return {-1, -1};
    return {RoundHalfEven(-position.x / step.x), RoundHalfEven(-position.y / step.y)};
}

Vector2 ConsoleDashboardScroll::GetNearestContentPosition(Vector2 position) const {
    const Vector2 step = CellSizeWithSpacing();
    if (step.x <= 0 || step.y <= 0) return position;
    return {static_cast<float>(RoundHalfEven(position.x / step.x)) * step.x,
            static_cast<float>(RoundHalfEven(position.y / step.y)) * step.y};
}

GridCell ConsoleDashboardScroll::SnapToCell(GridCell cell, bool animate) {
    const Vector2 step = CellSizeWithSpacing();
    if (step.x <= 0 || step.y <= 0 || _gridDimensions.x < 1 || _gridDimensions.y < 1) return {-1, -1};
    // Pulls the index into range in place and returns the push past that end. With 3 columns and a
    // step of 320, index 3 becomes 2 with a bump of -50, so the target x is -690.
    auto clamp = [](int& index, int dimension) {
        if (index < 0) {
            index = 0;
            return Bump;
        }
        if (index >= dimension) {
            index = dimension - 1;
            return -Bump;
        }
        return 0.0f;
    };
    const float bumpX = clamp(cell.x, _gridDimensions.x);
    const float bumpY = clamp(cell.y, _gridDimensions.y);
    const Vector2 target(-static_cast<float>(cell.x) * step.x + bumpX, -static_cast<float>(cell.y) * step.y + bumpY);
    // Zero lets SnapToPosition fall back to _speed; a bump runs three times as fast.
    const float speed = bumpX != 0 || bumpY != 0 ? 3 * _speed : 0;
    SnapToPosition(target, speed, animate);
    return cell;
}

void ConsoleDashboardScroll::SnapToPosition(Vector2 target, float speed, bool animate) {
    if (!animate) {
        SetContentPosition(target, true);
        return;
    }
    // The glide starts from where the content is now, so a new target can replace one still
    // running without a jump.
    _inertiaStartPoint = ContentPosition();
    _inertiaDelta = target - _inertiaStartPoint;
    _inertiaSpeed = speed > 0 ? speed : _speed;
    _inertiaProgress = 0;
}

void ConsoleDashboardScroll::UpdateGridDimensions() {
    auto* grid = _grid.Get();
    const Vector2 cell = CellSize();
    if (!grid || cell.x <= 0 || cell.y <= 0) {
        _gridDimensions = {0, 0};
        return;
    }
    const Vector2 step = CellSizeWithSpacing();
    const Vector2 content = ContentSize();
    const float width = content.x - static_cast<float>(grid->Padding.left + grid->Padding.right);
    const float height = content.y - static_cast<float>(grid->Padding.top + grid->Padding.bottom);
    // Three cells of 300 with spacing 20 fill 940: 940 / 320 floors to 2, and the 300 left over
    // still holds a third.
    int columns = static_cast<int>(std::floor(width / step.x));
    // The last column needs no spacing after it.
    if (width - static_cast<float>(columns) * step.x >= cell.x) ++columns;
    const int rows = static_cast<int>(std::ceil(height / step.y));
    _gridDimensions = {std::max(columns, 0), std::max(rows, 0)};
}

void ConsoleDashboardScroll::UpdateCellSize() {
    auto* grid = _grid.Get();
    if (!grid) return;
    const Vector2 viewport = ViewportSize();
    grid->CellSize = {viewport.x - static_cast<float>(grid->Padding.left + grid->Padding.right),
                      viewport.y - static_cast<float>(grid->Padding.top + grid->Padding.bottom)};
    UpdateGridDimensions();
}

void ConsoleDashboardScroll::Start() {
    // The glide carries the content after a release; the scroll rect's own inertia would move it
    // as well.
    if (auto* scroll = _scrollRect.Get()) scroll->SetInertia(false);
    UpdateCellSize();
}

void ConsoleDashboardScroll::LateUpdate() { Tick(Platform::FrameLoop::Instance().UnscaledDeltaTime()); }

void ConsoleDashboardScroll::Tick(float unscaledDeltaTime) {
    if (_inertiaProgress < 1) {
        _inertiaProgress += unscaledDeltaTime * _inertiaSpeed;
        // Half way through, 1 - 2^-5 already covers 0.97 of the distance. From 1 on the value is
        // exactly 1, as the curve itself would stop 1/1024 short.
        const float eased = _inertiaProgress < 1 ? 1 - std::exp2(-10 * _inertiaProgress) : 1;
        // Cancelling here would end the glide on its first frame.
        SetContentPosition(_inertiaStartPoint + _inertiaDelta * eased, false);
    }
    const Vector2 position = ContentPosition();
    // Compared with the last position reported, so moves too small to report add up until they
    // count.
    if ((position - _lastContentPosition).SqrMagnitude() >= 1e-10f) {
        _lastContentPosition = position;
        _contentPositionChanged.Raise();
    }
}

bool ConsoleDashboardScroll::LocalPoint(const Platform::PointerEventData& eventData, Vector2& point) const {
    auto* rect = GetComponent<RectTransform>();
    return rect && Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.Position,
                                                                                       eventData.PressEventCamera, point);
}

void ConsoleDashboardScroll::OnBeginDrag(Platform::PointerEventData& eventData) {
    // A glide still running would overwrite the dragged position in the next Tick.
    CancelSnapping();
    LocalPoint(eventData, _lastTouchPoint);
}

// Remembers the latest point, so that OnEndDrag can measure the movement since then.
void ConsoleDashboardScroll::OnDrag(Platform::PointerEventData& eventData) { LocalPoint(eventData, _lastTouchPoint); }

void ConsoleDashboardScroll::OnEndDrag(Platform::PointerEventData& eventData) {
    Vector2 release = _lastTouchPoint;
    LocalPoint(eventData, release);
    // The last stretch of the drag is extended by _inertia: at -200 with a final move of -30 and
    // the default 5, the aim is -350, which rounds to -320 at a step of 320.
    const Vector2 aim = ContentPosition() + (release - _lastTouchPoint) * _inertia;
    Vector2 target = GetNearestContentPosition(aim);
    const Vector2 content = ContentSize(), viewport = ViewportSize();
    // Content 940 wide in a viewport of 300 may go from -640 to 0. For smaller content the min
    // makes the lower bound 0, as std::clamp needs low <= high.
    target.x = std::clamp(target.x, std::min(-(content.x - viewport.x), 0.0f), 0.0f);
    target.y = std::clamp(target.y, std::min(-(content.y - viewport.y), 0.0f), 0.0f);
    SnapToPosition(target, _speed, true);
}

void ConsoleDashboardScrollContent::OnRectTransformDimensionsChange() {
    // Just the counts are refreshed; the cell size follows the viewport, not the content.
    if (auto* scroll = _scroll.Get()) scroll->UpdateGridDimensions();
}

}  // namespace Vornis::DevConsole::UI
