// The physics world on Bullet: one collision object per enabled collider, synchronised with the
// objects' transforms before each query.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())}; }

struct Body {
    Collider* collider;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
};

class World {
public:
    static World& Instance() {
        // Never destroyed: colliders of scenes freed at exit still leave it.
        static World* world = new World;
        return *world;
    }

    std::uint64_t Add(Collider* collider) {
        const auto sequence = ++_lastSequence;
        _bodies.emplace(sequence, Body{collider, nullptr, nullptr});
        return sequence;
    }
    void Remove(std::uint64_t sequence) {
        auto found = _bodies.find(sequence);
        if (found == _bodies.end()) return;
        if (found->second.object) _world.removeCollisionObject(found->second.object.get());
        _bodies.erase(found);
    }

    /// Rebuilds every body from its collider's world shape (sizes and scales may change any time).
    void Sync() {
        for (auto& [sequence, body] : _bodies) {
            if (body.object) _world.removeCollisionObject(body.object.get());
            const auto shape = body.collider->GetWorldShape();
            if (shape.isSphere)
                body.shape = std::make_unique<btSphereShape>(std::max(shape.radius, 0.0f));
            else
                body.shape = std::make_unique<btBoxShape>(ToBt(shape.halfExtents));
            body.shape->setMargin(shape.isSphere ? body.shape->getMargin() : 0.0f);
            body.object = std::make_unique<btCollisionObject>();
            body.object->setCollisionShape(body.shape.get());
            btTransform transform;
            transform.setOrigin(ToBt(shape.center));
            transform.setRotation(btQuaternion(shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w));
            body.object->setWorldTransform(transform);
            body.object->setUserIndex(static_cast<int>(sequence));
            _world.addCollisionObject(body.object.get());
        }
        _world.updateAabbs();
    }

    std::vector<Collider*> Overlap(btCollisionShape& shape, Vector3 center, Quaternion rotation) {
        Sync();
        btCollisionObject probe;
        probe.setCollisionShape(&shape);
        btTransform transform;
        transform.setOrigin(ToBt(center));
        transform.setRotation(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w));
        probe.setWorldTransform(transform);
        struct Callback : btCollisionWorld::ContactResultCallback {
            std::map<std::uint64_t, Collider*>* found;
            const btCollisionObject* probe;
            std::map<std::uint64_t, Body>* bodies;
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                     const btCollisionObjectWrapper* b, int, int) override {
                if (point.getDistance() > 0) return 0;
                const auto* other = a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
                const auto sequence = static_cast<std::uint64_t>(other->getUserIndex());
                auto body = bodies->find(sequence);
                if (body != bodies->end()) found->emplace(sequence, body->second.collider);
                return 0;
            }
        };
        std::map<std::uint64_t, Collider*> found;
        Callback callback;
        callback.found = &found;
        callback.probe = &probe;
        callback.bodies = &_bodies;
        _world.contactTest(&probe, callback);
        // A body wholly inside the probe (or the probe inside it) may report no contact point.
        for (auto& [sequence, body] : _bodies) {
            if (found.count(sequence)) continue;
            const auto world = body.collider->GetWorldShape();
            const bool probeHoldsBody = ContainsPoint(shape, center, rotation, world.center);
            if (probeHoldsBody || body.collider->Contains(center)) found.emplace(sequence, body.collider);
        }
        std::vector<Collider*> result;
        for (auto& [sequence, collider] : found) result.push_back(collider);
        return result;
    }

    std::vector<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance) {
        std::vector<RaycastHit> hits;
        const float length = direction.Magnitude();
        if (!(length > 0.0f) || !(maxDistance > 0.0f)) return hits;
        direction = direction / length;
        Sync();
        const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
        const Vector3 end = origin + direction * reach;
        btCollisionWorld::AllHitsRayResultCallback callback(ToBt(origin), ToBt(end));
        _world.rayTest(ToBt(origin), ToBt(end), callback);
        std::map<std::uint64_t, RaycastHit> nearest;
        for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
            const auto sequence = static_cast<std::uint64_t>(callback.m_collisionObjects[i]->getUserIndex());
            auto body = _bodies.find(sequence);
            if (body == _bodies.end() || body->second.collider->Contains(origin)) continue;
            RaycastHit hit{body->second.collider, FromBt(callback.m_hitPointWorld[i]), FromBt(callback.m_hitNormalWorld[i]),
                           static_cast<float>(callback.m_hitFractions[i]) * reach};
            auto [at, added] = nearest.emplace(sequence, hit);
            if (!added && hit.distance < at->second.distance) at->second = hit;
        }
        for (auto& [sequence, hit] : nearest) hits.push_back(hit);
        return hits;
    }

private:
    static bool ContainsPoint(const btCollisionShape& shape, Vector3 center, Quaternion rotation, Vector3 point) {
        const Vector3 local = Quaternion::Inverse(rotation) * (point - center);
        if (const auto* sphere = dynamic_cast<const btSphereShape*>(&shape)) return local.Magnitude() <= sphere->getRadius();
        if (const auto* box = dynamic_cast<const btBoxShape*>(&shape)) {
            const auto half = box->getHalfExtentsWithMargin();
            return std::fabs(local.x) <= half.x() && std::fabs(local.y) <= half.y() && std::fabs(local.z) <= half.z();
        }
        return false;
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
    std::map<std::uint64_t, Body> _bodies;
    std::uint64_t _lastSequence = 0;
};

}  // namespace

Collider::~Collider() {
    if (_sequence) World::Instance().Remove(_sequence);
}

void Collider::OnEnable() {
    if (!_sequence) _sequence = World::Instance().Add(this);
}

void Collider::OnDisable() {
    if (_sequence) World::Instance().Remove(_sequence);
    _sequence = 0;
}

Collider::WorldShape Collider::GetWorldShape() const {
    const auto& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    WorldShape shape;
    shape.isSphere = IsSphere();
    shape.center = transform.TransformPoint(LocalCenter());
    shape.rotation = transform.Rotation();
    if (shape.isSphere) {
        shape.radius = LocalRadius() * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    } else {
        const Vector3 half = LocalBox().extents;
        shape.halfExtents = {std::fabs(half.x * scale.x), std::fabs(half.y * scale.y), std::fabs(half.z * scale.z)};
    }
    return shape;
}

Platform::Bounds Collider::Bounds() const {
    const auto shape = GetWorldShape();
    if (shape.isSphere) return {shape.center, Vector3::one * (shape.radius * 2.0f)};
    Platform::Bounds box(shape.center, Vector3::zero);
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{corner & 1 ? shape.halfExtents.x : -shape.halfExtents.x, corner & 2 ? shape.halfExtents.y : -shape.halfExtents.y,
                            corner & 4 ? shape.halfExtents.z : -shape.halfExtents.z};
        box.Encapsulate(shape.center + shape.rotation * local);
    }
    return box;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    const auto shape = GetWorldShape();
    if (shape.isSphere) {
        const Vector3 offset = position - shape.center;
        const float distance = offset.Magnitude();
        if (distance <= shape.radius) return position;
        return shape.center + offset * (shape.radius / distance);
    }
    const Vector3 local = Quaternion::Inverse(shape.rotation) * (position - shape.center);
    const Vector3 h = shape.halfExtents;
    const Vector3 clamped{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
    return shape.center + shape.rotation * clamped;
}

bool Collider::Contains(Vector3 position) const { return (ClosestPoint(position) - position).SqrMagnitude() <= 1e-12f; }

Platform::Bounds MeshCollider::LocalBox() const {
    auto mesh = _sharedMesh;
    if (!mesh)
        if (auto* filter = GetComponent<MeshFilter>()) mesh = filter->SharedMesh();
    return mesh ? mesh->Bounds() : Platform::Bounds{};
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius) {
    btSphereShape probe(std::max(radius, 0.0f));
    return World::Instance().Overlap(probe, position, Quaternion::identity);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation) {
    btBoxShape probe(ToBt({std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)}));
    probe.setMargin(0.0f);
    return World::Instance().Overlap(probe, center, orientation);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance) {
    return World::Instance().Raycast(origin, direction, maxDistance);
}

}  // namespace Platform
