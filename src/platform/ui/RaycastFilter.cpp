/*
 * Lets the components of an object veto a hit at a point: the first active filter that refuses
 * ends the search, and disabled filters have no say.
 */
#include "platform/ui/RaycastFilter.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Platform {

bool ICanvasRaycastFilter::AllAccept(const GameObject& object, Vector2 localPoint) {
    for (Component* component : object.GetComponents<Component>()) {
        const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component);
        if (filter && component->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(localPoint)) return false;
    }
    return true;
}

}  // namespace Platform
