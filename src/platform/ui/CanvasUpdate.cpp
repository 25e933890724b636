/*
 * Lays out the canvases on demand by handing each root's rectangle to the layout rebuilder; nested
 * canvases and roots without a rectangle are passed over.
 */
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : SceneManager::FindObjectsByType<Canvas>())
        if (canvas->IsRootCanvas())
            if (auto* rect = canvas->GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace Platform
