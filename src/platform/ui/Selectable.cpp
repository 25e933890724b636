/*
 * Combines the control's own switch with the canvas groups' verdict on its object.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace Platform {

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::InteractableInHierarchy(GetGameObject());
}

}  // namespace Platform
