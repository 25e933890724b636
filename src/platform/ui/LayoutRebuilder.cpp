#include "platform/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    std::vector<ObjectRef<Component>> controllers;
    for (Component* component : layoutRoot.GetGameObject().GetComponentsInChildren<Component>())
        if (dynamic_cast<ILayoutController*>(component)) controllers.emplace_back(component);
    // A controller may change the tree; one that went away meanwhile is skipped.
    auto pass = [&](void (ILayoutController::*step)()) {
        for (const auto& ref : controllers)
            if (Component* component = ref.Get(); component && component->IsActiveAndEnabled())
                (dynamic_cast<ILayoutController*>(component)->*step)();
    };
    pass(&ILayoutController::SetLayoutHorizontal);
    pass(&ILayoutController::SetLayoutVertical);
}

}  // namespace Platform
