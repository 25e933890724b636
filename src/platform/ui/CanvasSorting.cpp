/*
 * Finds the canvas whose order counts by climbing from canvas to canvas until one overrides the
 * sorting.
 */
#include "platform/ui/CanvasSorting.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {

const Canvas& SortingCanvas(const Canvas& canvas) {
    const Canvas* current = &canvas;
    while (!current->OverrideSorting()) {
        const Canvas* above = nullptr;
        for (const Transform* parent = current->GetTransform().Parent(); parent && !above; parent = parent->Parent())
            above = parent->GetGameObject().GetComponent<Canvas>();
        // With nothing above, the top canvas answers even though it does not override.
        if (!above) break;
        current = above;
    }
    return *current;
}

}  // namespace Platform
