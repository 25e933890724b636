#pragma once
// The extension that lets an item fall, in its least form: a rigid body on the item's object that
// is kinematic while physics is off. Its saves while it moves come with the item extensions.
#include "gameplay/unpacking/items/AbstractStuffExtension.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class Rigidbody;
}

namespace Game {

/// Scene component on the item's own object; main thread.
class PhysicsStuff : public AbstractStuffExtension {
public:
    /// Adds the body (kinematic: physics off) when the object has none.
    void Init(Stuff& baseStuff) override;
    Platform::Rigidbody* Body() const;
    /// The body is not kinematic.
    bool EnablePhysics() const;
    void SetEnablePhysics(bool value);
};

}  // namespace Game
