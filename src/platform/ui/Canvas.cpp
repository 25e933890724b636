#include "platform/ui/Canvas.h"

namespace Platform {

Canvas* Canvas::ParentCanvas() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = root->ParentCanvas()) root = parent;
    return *root;
}

}  // namespace Platform

