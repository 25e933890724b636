/*
 * Records a transform's place and visibility and puts them back through handles, so an object that
 * is gone is skipped.
 */
#include "gameplay/renovation/stage/ObjectReplayState.h"

#include "platform/scene/GameObject.h"

namespace Game {

// ActiveSelf is the object's own flag, so an object hidden just by its parent is recorded as
// visible.
ObjectReplayState::ObjectReplayState(Platform::Transform& transform)
    : Visibility(transform.GetGameObject().ActiveSelf()),
      Position(transform.LocalPosition()),
      Rotation(transform.LocalRotation()),
      Scale(transform.LocalScale()),
      Parent(transform.Parent() ? &transform.Parent()->GetGameObject() : nullptr),
      Transform(&transform.GetGameObject()) {}

void ObjectReplayState::ApplyState() const {
    auto* object = Transform.Get();
    if (!object) return;
    auto* transform = &object->GetTransform();
    object->SetActive(Visibility);
    auto* parent = Parent.Get();
    transform->SetParent(parent ? &parent->GetTransform() : nullptr, false);
    transform->SetLocalPosition(Position);
    transform->SetLocalRotation(Rotation);
    transform->SetLocalScale(Scale);
}

}  // namespace Game
