/*
 * Hit-tests the graphics under this object against one pointer position. The position is converted
 * once to root-canvas units, then each graphic must pass the tests for canvas, raycast state,
 * rectangle, clip and filters before it is appended. Results are added to what the caller's list
 * already holds.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSorting.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    Canvas& root = canvas->RootCanvas();
    // Rectangles are in the root canvas's units, from its lower-left corner.
    const Rect pixels = root.PixelRect();
    // Pixels to canvas units: x 300 on a canvas starting at 100 with scale 2 gives 100.
    const Vector2 point = (eventData.Position - pixels.Position()) / root.ScaleFactor();
    const float planeDistance = root.RenderMode() == RenderMode::ScreenSpaceCamera ? root.PlaneDistance() : 0.0f;
    int depth = 0;
    for (Graphic* graphic : GetGameObject().GetComponentsInChildren<Graphic>()) {
        // Counted before the tests, so skipped graphics leave gaps but later ones still rank
        // higher.
        ++depth;
        if (graphic->GetCanvas() != canvas || !graphic->ReceivesRaycasts()) continue;
        const auto* rect = graphic->GetComponent<RectTransform>();
        if (!rect || !rect->RectInRoot().Contains(point)) continue;
        // A clipping container above it hides it outside its own rectangle.
        if (const auto clip = RectMask2D::ClipRectInRoot(graphic->GetGameObject()); clip && !clip->Contains(point)) continue;
        // Filters get the point in the rectangle's own coordinates: root point 210, root corner
        // 200 and local corner -50 give -40.
        if (!ICanvasRaycastFilter::AllAccept(graphic->GetGameObject(), point - rect->RectInRoot().Position() + rect->GetRect().Position()))
            continue;
        results.push_back({&graphic->GetGameObject(), const_cast<GraphicRaycaster*>(this), SortingCanvas(*canvas).SortingOrder(),
                           planeDistance, depth});
    }
}

}  // namespace Platform
