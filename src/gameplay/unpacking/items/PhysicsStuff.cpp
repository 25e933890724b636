#include "gameplay/unpacking/items/PhysicsStuff.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"

namespace Game {

void PhysicsStuff::Init(Stuff& baseStuff) {
    AbstractStuffExtension::Init(baseStuff);
    if (!Body()) GetGameObject().AddComponent<Platform::Rigidbody>().SetIsKinematic(true);
}

Platform::Rigidbody* PhysicsStuff::Body() const { return GetComponent<Platform::Rigidbody>(); }

bool PhysicsStuff::EnablePhysics() const {
    auto* body = Body();
    return body && !body->IsKinematic();
}

void PhysicsStuff::SetEnablePhysics(bool value) {
    if (auto* body = Body()) body->SetIsKinematic(!value);
}

}  // namespace Game
