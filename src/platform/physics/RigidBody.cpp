// Rigid bodies on Bullet's dynamics world. The component keeps the state callers see; each step
// hands it to Bullet, lets Bullet integrate, and takes the result back.
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/ProcessState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())}; }

// Seconds a body has to stay below its energy threshold before it is put to sleep.
constexpr float SleepDelay = 0.4f;
const Vector3 DefaultGravity{0.0f, -9.81f, 0.0f};

/// Bodies have no colliders of their own yet: each has the mass distribution of a ball of unit
/// diameter, which only its turning would feel.
btCollisionShape& BodyShape() {
    // One shape shared by all bodies and never freed, since Bullet's bodies keep a bare pointer to
    // it.
    static btSphereShape* shape = new btSphereShape(0.5f);
    return *shape;
}

/// Bullet damps by (1 - d)^step; this d gives max(0, 1 - drag * step) over one step.
btScalar BulletDamping(float drag, float step) {
    // Drag 2 with a step of 0.02 keeps 0.96 of the speed, so d is 1 - 0.96^50, about 0.87. From a
    // drag of 50 at that step nothing is kept and d is 1.
    const double kept = std::max(0.0, 1.0 - static_cast<double>(drag) * step);
    return static_cast<btScalar>(kept <= 0.0 ? 1.0 : 1.0 - std::pow(kept, 1.0 / step));
}

}  // namespace

struct Rigidbody::Body {
    explicit Body(float mass) : body(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &BodyShape(), Inertia(mass))) {
        // Keeps the world from putting its own gravity on the body; Prepare sets it per body, as
        // some do without.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setSleepingThresholds(0, 0);  // Sleep is decided here, not by Bullet.
    }
    static btVector3 Inertia(float mass) {
        btVector3 inertia;
        BodyShape().calculateLocalInertia(mass, inertia);
        return inertia;
    }
    btRigidBody body;
    // Seconds spent below the sleep threshold without a break.
    float stillTime = 0.0f;
};

/// The dynamics world: bodies join while enabled, in that order, and step on the fixed update.
class RigidbodyWorld final : public IFrameSystem {
public:
    static RigidbodyWorld& Instance() {
        // Never destroyed: bodies of scenes freed at exit still leave it.
        static RigidbodyWorld* world = new RigidbodyWorld;
        return *world;
    }

    void Add(Rigidbody& rigidbody) {
        // A new Bullet body starts without history; Prepare hands it mass, pose and speed again
        // before each step, so nothing else needs copying here.
        rigidbody._body = std::make_unique<Rigidbody::Body>(rigidbody._mass);
        // No collision pairs: bodies are not in any group's mask.
        _world.addRigidBody(&rigidbody._body->body, 1, 0);
        _bodies.push_back(&rigidbody);
    }
    // Does nothing for a body that is not in the world. Bullet has to let go of it before the
    // reset frees it.
    void Remove(Rigidbody& rigidbody) {
        if (!rigidbody._body) return;
        _world.removeRigidBody(&rigidbody._body->body);
        rigidbody._body.reset();
        std::erase(_bodies, &rigidbody);
    }

    void Simulate(float step) {
        // Zero, negative, NaN and infinite steps are ignored.
        if (!(step > 0.0f) || !std::isfinite(step)) return;
        // No component code runs during a step, so the list cannot change under the walks.
        for (Rigidbody* rigidbody : _bodies) Prepare(*rigidbody, step);
        // Zero sub-steps make Bullet take one step of exactly this length, without saving up or
        // splitting time.
        _world.stepSimulation(step, 0, step);
        // Bodies are taken back in the order they joined, contacts included, so an earlier one
        // meets the later ones where they stood before the step.
        for (Rigidbody* rigidbody : _bodies) Collect(*rigidbody, step);
        // Joints come last, when all bodies have their new positions and speeds.
        Joint::SolveAll();
    }

    void FixedUpdate() override {
        // Without an enabled body the whole step is skipped, the joints included.
        if (!_bodies.empty()) Simulate(FrameLoop::Instance().FixedDeltaTime());
    }

    Vector3 gravity = DefaultGravity;

private:
    RigidbodyWorld() { FrameLoop::Instance().AddSystem(this); }

    static bool Moves(const Rigidbody& rigidbody) { return !rigidbody._isKinematic && !rigidbody._sleeping; }

    void Prepare(Rigidbody& rigidbody, float step) {
        auto& body = rigidbody._body->body;
        // The transform is the authority: a move made by other code since the last step is where
        // Bullet starts from.
        const auto& transform = rigidbody.GetTransform();
        btTransform world;
        world.setOrigin(ToBt(transform.Position()));
        const Quaternion rotation = transform.Rotation();
        world.setRotation(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w));
        body.setWorldTransform(world);
        body.setInterpolationWorldTransform(world);
        body.clearForces();
        if (!Moves(rigidbody)) {
            // Bullet leaves sleeping islands alone: no gravity, no damping, no motion.
            body.forceActivationState(ISLAND_SLEEPING);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            return;
        }
        // Set before each step, because a body that slept still carries the sleeping state. This
        // state also stops Bullet from putting it to sleep by itself.
        body.forceActivationState(DISABLE_DEACTIVATION);
        body.setMassProps(rigidbody._mass, Rigidbody::Body::Inertia(rigidbody._mass));
        // The world-space inverse inertia is only recomputed on request: a mass set after the
        // body joined the world would otherwise turn it by its old inertia.
        body.updateInertiaTensor();
        body.setDamping(BulletDamping(rigidbody._drag, step), BulletDamping(rigidbody._angularDrag, step));
        body.setGravity(ToBt(rigidbody._useGravity ? gravity : Vector3::zero));
        // Velocity changes count in full whatever the step length; accelerations below are spread
        // over it.
        body.setLinearVelocity(ToBt(rigidbody._velocity + rigidbody._pendingVelocityChange));
        body.setAngularVelocity(ToBt(rigidbody._angularVelocity + rigidbody._pendingAngularVelocityChange));
        // Bullet divides by the mass again. A force of 10 on mass 2 was stored as acceleration 5,
        // goes in as 10 and adds 0.1 to the speed in a step of 0.02.
        body.applyCentralForce(ToBt(rigidbody._pendingAcceleration * rigidbody._mass));
        body.applyTorque(ToBt(rigidbody._pendingAngularAcceleration * rigidbody.Inertia()));
    }

    void Collect(Rigidbody& rigidbody, float step) {
        // Pushes last for one step. They are dropped before the check below, so resting and
        // kinematic bodies do not save them up.
        rigidbody.DropPushes();
        if (!rigidbody._body || !Moves(rigidbody)) return;
        auto& body = rigidbody._body->body;
        const btTransform& world = body.getWorldTransform();
        const btQuaternion rotation = world.getRotation();
        rigidbody.GetTransform().SetPositionAndRotation(
            FromBt(world.getOrigin()), Quaternion(static_cast<float>(rotation.x()), static_cast<float>(rotation.y()),
                                                  static_cast<float>(rotation.z()), static_cast<float>(rotation.w())));
        rigidbody._velocity = FromBt(body.getLinearVelocity());
        rigidbody._angularVelocity = FromBt(body.getAngularVelocity());
        // Needs the new pose and velocity in place, as it corrects both; the sleep test after it
        // then judges the corrected speed.
        ResolveContacts(rigidbody);
        // Energy per unit of mass, so heavy and light bodies fall asleep at the same speeds. A
        // speed of 0.1 without turning gives 0.005.
        const float energy = 0.5f * (rigidbody._velocity.SqrMagnitude() + rigidbody._angularVelocity.SqrMagnitude());
        auto& stillTime = rigidbody._body->stillTime;
        stillTime = energy < rigidbody._sleepThreshold ? stillTime + step : 0.0f;
        // The small slack absorbs rounding in the sum, so 20 steps of 0.02 are enough to reach
        // 0.4.
        if (stillTime >= SleepDelay - 1e-6f) rigidbody.Sleep();
    }

    /// Pushes the body out of every enabled solid collider its own colliders overlap (other
    /// bodies' included) and takes the speed into them away: bounced back by the surfaces'
    /// mean bounciness, the sliding speed slowed by their mean friction.
    void ResolveContacts(Rigidbody& rigidbody) {
        auto& transform = rigidbody.GetTransform();
        // Leaving one collider can push the body into another, so the search repeats until a pass
        // finds nothing, up to the limit.
        for (int pass = 0; pass < MaxContactPasses; ++pass) {
            bool touched = false;
            for (Collider* own : rigidbody.GetComponents<Collider>()) {
                if (!own->IsActiveAndEnabled() || own->IsTrigger()) continue;
                const Bounds reach = own->Bounds();
                // The box is a little larger than the collider and only gathers candidates; the
                // exact test below decides. At most as many as the buffer holds are looked at, the
                // earliest registered first.
                const int count = Physics::OverlapBoxNonAlloc(reach.center, reach.extents + Vector3::one * 0.01f, _contacts,
                                                              Quaternion::identity, Physics::AllLayers, QueryTriggerInteraction::Ignore);
                for (int i = 0; i < count; ++i) {
                    Collider* other = _contacts[static_cast<std::size_t>(i)];
                    if (&other->GetGameObject() == &rigidbody.GetGameObject() || other->IsTrigger()) continue;
                    Vector3 direction;
                    float distance = 0.0f;
                    const auto& otherTransform = other->GetTransform();
                    // Reads the body's transform afresh, since an earlier contact in this loop may
                    // have moved it.
                    if (!Physics::ComputePenetration(*own, transform.Position(), transform.Rotation(), *other, otherTransform.Position(),
                                                     otherTransform.Rotation(), direction, distance) ||
                        !(distance > 0.0f))
                        continue;
                    // The whole correction goes to this body; the other collider stays where it
                    // is, even if it belongs to a body.
                    transform.SetPosition(transform.Position() + direction * distance);
                    Meet(rigidbody, direction, *own, *other);
                    touched = true;
                }
            }
            if (!touched) return;
        }
    }

    static void Meet(Rigidbody& rigidbody, Vector3 normal, const Collider& own, const Collider& other) {
        static const PhysicsMaterial standard;
        const PhysicsMaterial& a = own.SharedMaterial() ? *own.SharedMaterial() : standard;
        const PhysicsMaterial& b = other.SharedMaterial() ? *other.SharedMaterial() : standard;
        Vector3& velocity = rigidbody._velocity;
        // The normal points out of the other collider, so a negative value means moving into it. A
        // body already leaving keeps its speed.
        const float into = Vector3::Dot(velocity, normal);
        if (into >= 0.0f) return;
        const float bounce = 0.5f * (a.bounciness + b.bounciness);
        const float friction = 0.5f * (a.dynamicFriction + b.dynamicFriction);
        // With a speed of -4 along the normal and a bounce of 0.5 the change is 6, which leaves 2
        // outwards.
        const float change = -(1.0f + bounce) * into;
        velocity += normal * change;
        Vector3 sliding = velocity - normal * Vector3::Dot(velocity, normal);
        const float slide = sliding.Magnitude();
        const float slowed = friction * change;
        // Friction takes speed in proportion to the push: 0.6 with a change of 6 takes 3.6, so a
        // slide of 5 keeps 1.4 and one of 3 stops. The first branch also spares a division by zero
        // when nothing slides.
        velocity -= slide <= slowed ? sliding : sliding * (slowed / slide);
    }

    static constexpr int MaxContactPasses = 4;
    std::array<Collider*, 32> _contacts{};

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<Rigidbody*> _bodies;
};

namespace {

RigidbodyWorld& World() {
    // The world outlives a process reset, so the first use registers putting gravity back.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { RigidbodyWorld::Instance().gravity = DefaultGravity; });
    return RigidbodyWorld::Instance();
}

}  // namespace

Rigidbody::Rigidbody() = default;

// Settings and motion are copied, but not the Bullet body or the pending pushes; the copy gets its
// own body when it is enabled.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), _mass(other._mass), _drag(other._drag), _angularDrag(other._angularDrag), _useGravity(other._useGravity),
      _isKinematic(other._isKinematic), _sleepThreshold(other._sleepThreshold), _velocity(other._velocity),
      _angularVelocity(other._angularVelocity), _sleeping(other._sleeping) {}

Rigidbody::~Rigidbody() {
    if (_body) World().Remove(*this);
}

void Rigidbody::OnEnable() {
    if (!_body) World().Add(*this);
}

void Rigidbody::OnDisable() { World().Remove(*this); }

// The lower bound keeps the divisions by mass finite; NaN becomes 1.
void Rigidbody::SetMass(float mass) { _mass = std::isnan(mass) ? 1.0f : std::max(mass, 1e-7f); }

// The comparison is false for NaN too, so that ends up as 0 like a negative drag.
void Rigidbody::SetDrag(float drag) { _drag = drag > 0.0f ? drag : 0.0f; }

void Rigidbody::SetAngularDrag(float drag) { _angularDrag = drag > 0.0f ? drag : 0.0f; }

void Rigidbody::SetIsKinematic(bool value) {
    _isKinematic = value;
    // Pushes from before must not act once the body is made dynamic again.
    if (value) DropPushes();
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    WakeUp();
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    _angularVelocity = radiansPerSecond;
    WakeUp();
}

// Force and Impulse are divided by the mass at the time of the call, so a mass set before the next
// step does not alter pushes already given. Several calls add up.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_isKinematic) return;
    switch (mode) {
        case ForceMode::Force: _pendingAcceleration += force / _mass; break;
        case ForceMode::Acceleration: _pendingAcceleration += force; break;
        case ForceMode::Impulse: _pendingVelocityChange += force / _mass; break;
        case ForceMode::VelocityChange: _pendingVelocityChange += force; break;
    }
    WakeUp();
}

// As in AddForce, with the inertia in place of the mass.
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (_isKinematic) return;
    switch (mode) {
        case ForceMode::Force: _pendingAngularAcceleration += torque / Inertia(); break;
        case ForceMode::Acceleration: _pendingAngularAcceleration += torque; break;
        case ForceMode::Impulse: _pendingAngularVelocityChange += torque / Inertia(); break;
        case ForceMode::VelocityChange: _pendingAngularVelocityChange += torque; break;
    }
    WakeUp();
}

void Rigidbody::DropPushes() {
    _pendingAcceleration = _pendingVelocityChange = Vector3::zero;
    _pendingAngularAcceleration = _pendingAngularVelocityChange = Vector3::zero;
}

// A sleeping body holds no speed and no pushes, so waking it starts from rest.
void Rigidbody::Sleep() {
    _sleeping = true;
    _velocity = _angularVelocity = Vector3::zero;
    DropPushes();
    if (_body) _body->stillTime = 0.0f;
}

// Restarts the count of still time, so the body stays awake for at least the full delay.
void Rigidbody::WakeUp() {
    _sleeping = false;
    if (_body) _body->stillTime = 0.0f;
}

bool Rigidbody::IsSleeping() const { return _sleeping; }

Vector3 PhysicsSimulation::Gravity() { return World().gravity; }

void PhysicsSimulation::SetGravity(Vector3 gravity) { World().gravity = gravity; }

// Unlike the fixed update this also runs with no body enabled, so joints are still solved.
void PhysicsSimulation::Simulate(float step) { World().Simulate(step); }

}  // namespace Platform
