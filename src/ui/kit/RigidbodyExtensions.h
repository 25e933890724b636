#pragma once
// Clearing what a physics body has been pushed with.
namespace Platform {
class Rigidbody;
}

namespace Wendax::UI {

/// Main thread.
class RigidbodyExtensions {
public:
    /// Sleeps and wakes the body, which drops the pushes waiting for the next physics step.
    static void ResetAllForces(Platform::Rigidbody& body);
    /// The same, and the body stands still: no velocity, no turning.
    static void ResetAllForcesAndMovement(Platform::Rigidbody& body);
};

}  // namespace Wendax::UI
