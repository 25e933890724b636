#pragma once
// The extension that lets an item fall: a rigid body on the item's object, kinematic while
// physics is off, kept inside the room, reported lost once it falls out of it, and saved as it
// moves.
#include "gameplay/unpacking/items/AbstractStuffExtension.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
class Rigidbody;
}  // namespace Platform

namespace Game {

/// Scene component on the item's own object; main thread. Starts with physics off; a drag
/// switches it off and a drag that ends without a place puts back what it was.
class PhysicsStuff : public AbstractStuffExtension {
public:
    PhysicsStuff() = default;
    /// A copy starts unsubscribed: Init subscribes it to its own item.
    PhysicsStuff(const PhysicsStuff& other) : AbstractStuffExtension(other) {}
    static constexpr const char* PhysicsMaterialName = "PhysicsStuffMaterial";
    /// A squared distance: a move of 0.25 from the last saved place writes the item's record.
    static constexpr float SavePositionThreshold = 0.0625f;
    /// The push that makes a freed item drop at once, for one physics step.
    static constexpr float DropAcceleration = 150.0f;
    /// Below this world height the item has left the room.
    static constexpr float LostHeight = -1.0f;

    /// The object's body (added when missing) with drag 1, angular drag 1 and mass 8; its collider
    /// gets the shared physics material "PhysicsStuffMaterial" (a missing one is logged once and the
    /// collider keeps its own).
    static Platform::Rigidbody& InitPhysics(Platform::GameObject& object);
    /// Editor tool: clears the collider's physics material and removes the body.
    static void Editor_RemovePhysics(Platform::GameObject& object);

    /// Puts the item back to its level-start pose, makes the body and switches physics off.
    void Init(Stuff& baseStuff) override;
    Platform::Rigidbody* Body() const;
    /// The body is not kinematic.
    bool EnablePhysics() const;
    /// On also remembers the local position as saved, stops the body and, unless the level is
    /// loading its save, pushes it down.
    void SetEnablePhysics(bool value);

protected:
    /// While physics is on: the room clamp, the lost test and the saves of a moving item.
    void Update() override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<PhysicsStuff>(*this); }

private:
    void KeepInsideRoom();

    bool _enablePhysicsBeforeDrag = false;
    Platform::Vector3 _lastSavedPosition;
    Platform::Subscription _dragStarted, _failedToSnap;
};

}  // namespace Game
