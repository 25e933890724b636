#pragma once
// Small helpers of the decoration views: showing an optional referenced view by activating its
// object, and moving an object to the end of its siblings.
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Game::DecorViews {

/// Nothing for a reference that is unset or gone.
template <class T>
void SetShown(const Platform::ObjectRef<T>& view, bool shown) {
    if (auto* component = view.Get()) component->GetGameObject().SetActive(shown);
}

template <class T>
void SetShown(const std::vector<Platform::ObjectRef<T>>& views, bool shown) {
    for (const auto& view : views) SetShown(view, shown);
}

template <class T>
bool IsShown(const Platform::ObjectRef<T>& view) {
    return view && view->GetGameObject().ActiveSelf();
}

inline void MoveToEnd(Platform::GameObject& object) {
    if (auto* parent = object.Parent()) object.SetSiblingIndex(parent->Children().size() - 1);
}

}  // namespace Game::DecorViews
