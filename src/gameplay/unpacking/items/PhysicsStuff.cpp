/*
 * Switches an item between resting on a kinematic body and moving freely under physics. Init sets
 * the pose, hooks the drag events, makes the body and leaves it kinematic; after that
 * SetEnablePhysics is the switch, and EnablePhysics reads the state back from the body, not from a
 * flag. While physics is on, Update clamps the position, tests for a lost item and then saves a
 * moved one, in that order.
 */
#include "gameplay/unpacking/items/PhysicsStuff.h"

#include <algorithm>

#include "game/camera/RoomBounds.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/Transform.h"

namespace Game {

Platform::Rigidbody& PhysicsStuff::InitPhysics(Platform::GameObject& object) {
    auto* body = object.GetComponent<Platform::Rigidbody>();
    if (!body) body = &object.AddComponent<Platform::Rigidbody>();
    body->SetDrag(1.0f);
    body->SetAngularDrag(1.0f);
    body->SetMass(8.0f);
    if (auto* collider = object.GetComponent<Platform::Collider>()) {
        auto material = std::static_pointer_cast<Platform::PhysicsMaterial>(Platform::SceneResources::Find("PhysicsMaterial", PhysicsMaterialName));
        if (material) {
            collider->SetSharedMaterial(std::move(material));
        } else {
            // One flag shared by all items, so a level full of them reports the missing material
            // once.
            static bool logged = false;
            if (!logged) Platform::Console::LogError(std::string("PhysicsStuff: no physics material '") + PhysicsMaterialName + "'; items keep their colliders' own.");
            logged = true;
        }
    }
    return *body;
}

void PhysicsStuff::Editor_RemovePhysics(Platform::GameObject& object) {
    if (auto* collider = object.GetComponent<Platform::Collider>()) collider->SetSharedMaterial(nullptr);
    if (auto* body = object.GetComponent<Platform::Rigidbody>()) Platform::Object::Destroy(body);
}

void PhysicsStuff::Init(Stuff& baseStuff) {
    AbstractStuffExtension::Init(baseStuff);
    baseStuff.RestoreStartLevelPosition();
    baseStuff.RestoreStartLevelRotation();
    _dragStarted = baseStuff.DragStarted.Subscribe([this](Stuff& item) {
        // Has to be read before the switch below, which would make it false every time.
        _enablePhysicsBeforeDrag = EnablePhysics();
        SetEnablePhysics(false);
        if (item.ShownAsInvalid()) item.ShowAsValid();
    });
    _failedToSnap = baseStuff.FailedToSnap.Subscribe([this](Stuff&) { SetEnablePhysics(_enablePhysicsBeforeDrag); });
    InitPhysics(GetGameObject());
    SetEnablePhysics(false);
}

Platform::Rigidbody* PhysicsStuff::Body() const { return GetComponent<Platform::Rigidbody>(); }

bool PhysicsStuff::EnablePhysics() const {
    auto* body = Body();
    return body && !body->IsKinematic();
}

void PhysicsStuff::SetEnablePhysics(bool value) {
    auto* body = Body();
    if (!body) return;
    body->SetIsKinematic(!value);
    if (!value) return;
    // Update measures movement from here, so a freed item is not saved until it has moved.
    _lastSavedPosition = GetTransform().LocalPosition();
    body->SetVelocity(Platform::Vector3::zero);
    body->SetAngularVelocity(Platform::Vector3::zero);
    // Acceleration mode ignores the mass: with a step of 0.02 s, for example, 150 adds a downward
    // speed of 3.
    if (!Level::LoadingFromSaveIsInProgress()) body->AddForce(Platform::Vector3::down * DropAcceleration, Platform::ForceMode::Acceleration);
}

void PhysicsStuff::KeepInsideRoom() {
    Level* level = Level::Current();
    RoomBounds* room = level ? level->GetRoomBounds() : nullptr;
    if (!room) return;
    const Platform::Bounds& bounds = room->Bounds();
    auto& t = GetTransform();
    Platform::Vector3 p = t.Position();
    // std::clamp needs a low limit no higher than the high one; max(0, hi.y) keeps that true for a
    // room whose top is below 0.
    const Platform::Vector3 lo = bounds.min(), hi = bounds.max();
    // The floor is the world height 0, whatever the bounds' bottom.
    const Platform::Vector3 clamped{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, 0.0f, std::max(0.0f, hi.y)), std::clamp(p.z, lo.z, hi.z)};
    if (clamped != p) t.SetPosition(clamped);
}

void PhysicsStuff::Update() {
    if (!EnablePhysics()) return;
    KeepInsideRoom();
    Stuff* stuff = BaseStuff();
    if (GetTransform().Position().y < LostHeight) {
        // Off before the event, so that, unless a handler switches physics on again, the test
        // below skips the save.
        SetEnablePhysics(false);
        if (stuff) stuff->InvokeLostEvent();
    }
    if (!EnablePhysics()) return;
    const Platform::Vector3 local = GetTransform().LocalPosition();
    // Both sides are squared: a move of 0.3 gives 0.09 and is saved, one of 0.2 gives 0.04 and is
    // not.
    if ((local - _lastSavedPosition).SqrMagnitude() > SavePositionThreshold) {
        if (stuff) stuff->SaveToSaveData();
        _lastSavedPosition = local;
    }
}

}  // namespace Game
