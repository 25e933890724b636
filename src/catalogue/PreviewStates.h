#pragma once
// What the catalogue's object previews share: the shadow's colour, switching a part that may be
// missing, the loading sign, content and error picture each state of the pooled view shows, and
// taking the view of an object from the pool.
#include <memory>

#include "catalogue/ContentItemView.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Game {

class RedecorLibraryObject;

namespace PreviewStates {

/// The colour of a preview's shadow unless its owner gives one.
constexpr Platform::Color DefaultShadowColor{0.957f, 0.917f, 0.863f, 1.0f};

inline void SetShown(Platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const Platform::ObjectRef<T>& component, bool shown) {
    if (auto* found = component.Get()) found->GetGameObject().SetActive(shown);
}

/// Waiting or loading: the loading sign alone. Loaded: the content alone. Error: the error
/// picture in place of the loading sign, the content left as it is. Any missing part is skipped.
void ShowState(ContentItemView::State state, const Platform::ObjectRef<Platform::GameObject>& loadingIcon,
               const Platform::ObjectRef<Platform::RectTransform>& content,
               const Platform::ObjectRef<Platform::Image>& errorImage);

/// The pool's view of the object; null, logged with the object, when there is no pool.
std::shared_ptr<ContentItemView> LoadFromPool(const std::shared_ptr<RedecorLibraryObject>& object);

}  // namespace PreviewStates

}  // namespace Game
