#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform {

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(true); }

bool Graphic::ReceivesRaycasts() const {
    return _raycastTarget && IsActiveAndEnabled() && CanvasGroup::BlocksRaycastsInHierarchy(GetGameObject());
}

}  // namespace Platform
