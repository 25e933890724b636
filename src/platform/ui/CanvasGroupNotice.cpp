/*
 * Tells the handlers in a subtree that a canvas group changed, first gathering them as handles and
 * then calling those still alive and enabled.
 */
#include "platform/ui/CanvasGroupNotice.h"

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {

void CanvasGroupNotice::Notify(const GameObject& object) {
    // Collected first: a handler may change the tree it is told about.
    std::vector<ObjectRef<Component>> handlers;
    for (Component* component : object.GetComponentsInChildren<Component>())
        if (dynamic_cast<ICanvasGroupChangedHandler*>(component)) handlers.emplace_back(component);
    // Each handle is resolved just before its call, so a component that an earlier handler
    // destroyed or disabled is skipped.
    for (const auto& ref : handlers)
        if (Component* component = ref.Get(); component && component->IsActiveAndEnabled())
            dynamic_cast<ICanvasGroupChangedHandler*>(component)->OnCanvasGroupChanged();
}

}  // namespace Platform
