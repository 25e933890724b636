#pragma once
// Rigid bodies: objects the physics step moves by their velocities, forces and gravity.
#include <memory>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Platform {

/// How AddForce's vector acts: a force (newtons, over the step), an impulse (at once, by mass),
/// a change of velocity (at once, mass ignored) or an acceleration (over the step, mass ignored).
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

/// A body of the physics world while its object is active. Each fixed step of the frame loop
/// (FrameLoop::FixedUpdate) takes the object's transform, damps the velocities by the drags
/// (v *= max(0, 1 - drag * step)), adds what was pushed since the last step and gravity, moves
/// the object and writes its position and rotation back. A body's shape is the colliders on its
/// object: after each move it is pushed out of every enabled non-trigger collider it overlaps
/// (other bodies' too), its speed into the surface taken away or bounced by the surfaces' physics
/// materials (the mean of the two bouncinesses; the sliding speed slowed by their mean dynamic
/// friction); a body without colliders meets nothing.
///
/// A body falls asleep once its mass-normalised kinetic energy has stayed below the sleep
/// threshold for 0.4 s of steps; a sleeping body does not move until woken, and a push or a new
/// velocity wakes it. Kinematic bodies are moved only by their transform: forces, gravity and
/// velocities do not move them. Velocities are in units and radians per second. Main thread.
class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    /// Clamped to at least 1e-7.
    void SetMass(float mass);
    /// Linear damping per second; negative values are taken as 0.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool value) { _useGravity = value; }
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value);
    /// Mass-normalised kinetic energy below which the body may fall asleep (default 0.005).
    float SleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float value) { _sleepThreshold = value > 0 ? value : 0; }

    Vector3 Velocity() const { return _velocity; }
    /// Wakes the body.
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 radiansPerSecond);

    /// Pushes the body's centre at the next step (impulses and velocity changes too: they show in
    /// Velocity only after that step). Wakes it; nothing for a kinematic body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Turns the body about its centre by the same modes (world axes): a torque or an angular
    /// impulse through its inertia (that of a ball of unit diameter: 0.1 x mass), or a change of
    /// angular velocity or an angular acceleration as given. Shows at the next step, like
    /// AddForce; wakes it; nothing for a kinematic body.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// The inertia AddTorque divides by.
    float Inertia() const { return 0.1f * _mass; }

    /// Puts the body to sleep now: pushes not yet applied are dropped and its velocities zeroed.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Rigidbody>(*this); }

private:
    friend class RigidbodyWorld;
    void DropPushes();

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    float _sleepThreshold = 0.005f;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    // Pushes since the last step: accelerations over the step and changes of velocity at once.
    Vector3 _pendingAcceleration;
    Vector3 _pendingVelocityChange;
    Vector3 _pendingAngularAcceleration;
    Vector3 _pendingAngularVelocityChange;
    bool _sleeping = false;
    /// The body in the world while enabled.
    struct Body;
    std::unique_ptr<Body> _body;
};

/// Settings and stepping of the physics world the rigid bodies live in. Main thread.
class PhysicsSimulation {
public:
    /// The world's gravity, (0, -9.81, 0) unless set.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    /// One step of `step` seconds for every body. The frame loop's fixed update calls it with
    /// the fixed step; tests may call it directly. Nothing for a step that is not positive.
    static void Simulate(float step);
};

}  // namespace Platform
