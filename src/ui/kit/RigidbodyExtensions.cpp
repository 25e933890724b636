/*
 * Clears a body's pending pushes through a sleep and wake pair; the stronger variant zeroes both
 * velocities between the two calls.
 */
#include "ui/kit/RigidbodyExtensions.h"

#include "platform/physics/RigidBody.h"

namespace Wendax::UI {

void RigidbodyExtensions::ResetAllForces(Platform::Rigidbody& body) {
    body.Sleep();
    body.WakeUp();
}

void RigidbodyExtensions::ResetAllForcesAndMovement(Platform::Rigidbody& body) {
    body.Sleep();
    body.SetVelocity(Platform::Vector3::zero);
    body.SetAngularVelocity(Platform::Vector3::zero);
    body.WakeUp();
}

}  // namespace Wendax::UI
