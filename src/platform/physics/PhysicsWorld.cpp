// The physics world on Bullet: one collision object per enabled collider, brought up to date
// with the objects' transforms before a query when anything moved, and the queries on it.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "platform/core/ProcessState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
// Bullet's scalar is float or double depending on how it is built, hence the casts.
Vector3 FromBt(const btVector3& v) { return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())}; }

btTransform Pose(Vector3 center, Quaternion rotation) {
    btTransform transform;
    transform.setOrigin(ToBt(center));
    transform.setRotation(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w));
    return transform;
}

// The caller owns the shape. Bullet's collision objects keep a bare pointer to it, so it has to
// outlive its use by them.
std::unique_ptr<btConvexShape> MakeShape(const Collider::WorldShape& shape) {
    std::unique_ptr<btConvexShape> made;
    switch (shape.kind) {
        case Collider::ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case Collider::ShapeKind::Capsule:
            // Bullet's capsule height is the distance between the cap centres: radius 0.5 and half
            // height 0.5 pass 1 here and make a capsule 2 long. Bullet lays it along y, so another
            // direction has to come in through the shape's rotation.
            return std::make_unique<btCapsuleShape>(shape.radius, shape.halfHeight * 2.0f);
        case Collider::ShapeKind::Box:
            made = std::make_unique<btBoxShape>(ToBt(shape.halfExtents));
            // Boxes are exact: no rounded margin around them.
            made->setMargin(0.0f);
            return made;
    }
    return made;
}

/// A query's own shape, on the stack: queries into caller buffers allocate nothing.
struct ProbeShape {
    // All three shapes are built whatever the kind is; only the one picked by Get with the same
    // kind has meaning.
    explicit ProbeShape(const Collider::WorldShape& shape)
        : sphere(shape.radius), box(ToBt(shape.halfExtents)), capsule(shape.radius, shape.halfHeight * 2.0f) {
        box.setMargin(0.0f);
    }
    // The reference points into this object, so the probe shape must live as long as a collision
    // object that uses it.
    btConvexShape& Get(Collider::ShapeKind kind) {
        if (kind == Collider::ShapeKind::Sphere) return sphere;
        if (kind == Collider::ShapeKind::Capsule) return capsule;
        return box;
    }
    btSphereShape sphere;
    btBoxShape box;
    btCapsuleShape capsule;
};

/// Separating axes of two boxes: Bullet's general solvers pick a corner direction for boxes
/// whose faces are exactly aligned, the most common case in a room, so boxes are done exactly.
/// With `touchingCounts` boxes that only touch intersect (the overlap queries), otherwise they
/// must penetrate. With `direction` and `distance`, the shortest way out for `a` and its length.
bool BoxesIntersect(const Collider::WorldShape& a, const Collider::WorldShape& b, bool touchingCounts, Vector3* direction = nullptr,
                    float* distance = nullptr) {
    // Both rotations must be unit quaternions: the face axes are tested below as having length 1.
    const Vector3 axesA[3] = {a.rotation * Vector3::right, a.rotation * Vector3::up, a.rotation * Vector3::forward};
    const Vector3 axesB[3] = {b.rotation * Vector3::right, b.rotation * Vector3::up, b.rotation * Vector3::forward};
    const float ha[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float hb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    // In a's frame: b's axes (the columns of r) and the centres' offset.
    const Vector3 between = b.center - a.center;
    float r[3][3], absR[3][3], t[3];
    for (int i = 0; i < 3; ++i) {
        t[i] = Vector3::Dot(between, axesA[i]);
        for (int j = 0; j < 3; ++j) {
            // The cosine between a's axis i and b's axis j. For two boxes turned the same way this
            // is the identity matrix.
            r[i][j] = Vector3::Dot(axesA[i], axesB[j]);
            absR[i][j] = std::fabs(r[i][j]);
        }
    }
    const bool wantsDepth = direction || distance;
    // The smallest depth found so far and its axis: 0 to 2 are a's faces, 3 to 5 b's faces, 6 to
    // 14 the edge pairs as 6 + 3 * i + j.
    float best = std::numeric_limits<float>::infinity();
    int bestAxis = -1;
    bool bestTowardsB = false;
    // An axis of squared length `length2`: the centres `along` it, the boxes' `reach` on it (both
    // scaled by its length). False when it separates the boxes.
    auto test = [&](int axis, float along, float reach, float length2) {
        // Two cubes of half extent 0.5 with centres 0.8 apart on x have reach 1 and a gap of 0.2,
        // so this axis does not separate them. At 1 apart the gap is 0, which passes only with
        // `touchingCounts`. The negated comparisons below also turn a NaN into "separate".
        const float gap = reach - std::fabs(along);
        if (touchingCounts ? !(gap >= 0.0f) : !(gap > 0.0f)) return false;
        if (wantsDepth) {
            // A cross product of two edges is shorter than 1 unless they are at right angles, so
            // its gap must be scaled back to a world length: a gap of 0.1 on an axis of squared
            // length 0.25 is a depth of 0.2.
            const float depth = length2 == 1.0f ? gap : gap / std::sqrt(length2);
            // An axis must be better by a clear margin to replace an earlier one. On a near tie
            // the face axes win, as they are tested first, and rounding does not make the
            // direction jump.
            if (depth < best - 1e-6f) {
                best = depth;
                bestAxis = axis;
                // With `along` positive, b lies on the axis's positive side, so a has to leave the
                // other way; the axis is turned round at the end.
                bestTowardsB = along > 0.0f;
            }
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(i, t[i], ha[i] + hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2], 1.0f)) return false;
    // The centres' offset is already in a's frame, so the dot product with column j of r gives its
    // part along b's axis.
    for (int j = 0; j < 3; ++j)
        if (!test(3 + j, t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j], ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j] + hb[j],
                  1.0f))
            return false;
    // The cross products of the edges, a's axis i with b's axis j.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The cross product of a's axis i with b's axis j has no part along axis i, so the two
            // other components give its squared length.
            const float length2 = r[i1][j] * r[i1][j] + r[i2][j] * r[i2][j];
            if (length2 < 1e-12f) continue;  // parallel edges: their faces' axes cover it
            // The sign follows the order a's axis times b's axis. The final axis below is built in
            // the same order, otherwise the way out could point into b.
            const float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            const float reach = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j] + hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (!test(6 + 3 * i + j, along, reach, length2)) return false;
        }
    }
    if (!wantsDepth) return true;
    // Undoes the numbering of the axes: 11 is 6 + 3 * 1 + 2, so a's up crossed with b's forward.
    // Only the edge axes need normalizing.
    Vector3 axis = bestAxis < 3 ? axesA[bestAxis] : bestAxis < 6 ? axesB[bestAxis - 3] : Vector3::Cross(axesA[(bestAxis - 6) / 3], axesB[(bestAxis - 6) % 3]).Normalized();
    if (bestTowardsB) axis = axis * -1.0f;
    // The outputs are written only on this path; a caller whose boxes do not intersect keeps its
    // old values.
    if (direction) *direction = axis;
    if (distance) *distance = best;
    return true;
}

/// Bullet's contact test of two placed objects, plus the containment it misses.
bool GeneralTouch(btCollisionWorld& world, btCollisionObject& a, const Collider::WorldShape& shapeA, btCollisionObject& b,
                  const Collider::WorldShape& shapeB) {
    struct Touch : btCollisionWorld::ContactResultCallback {
        bool touched = false;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
                                 int) override {
            // Bullet also reports points of shapes that are merely close, with a positive
            // distance; those do not count. Exact contact at 0 does, as in the box test for
            // overlap queries.
            if (point.getDistance() <= 0) touched = true;
            return 0;
        }
    };
    Touch touch;
    // This test takes objects that were not added to the world, which lets a query's temporary
    // probe be used here.
    world.contactPairTest(&a, &b, touch);
    // A shape wholly inside the other may report no contact point.
    return touch.touched || Collider::ClosestPoint(shapeA, shapeB.center) == shapeB.center ||
           Collider::ClosestPoint(shapeB, shapeA.center) == shapeA.center;
}

// Centre and rotation are left out on purpose: a collider that only moved can keep its Bullet
// shape.
bool SameDimensions(const Collider::WorldShape& a, const Collider::WorldShape& b) {
    return a.kind == b.kind && a.halfExtents == b.halfExtents && a.radius == b.radius && a.halfHeight == b.halfHeight;
}

// The value outlives a single run of the process state, so the first use registers a reset that
// puts it back to true.
bool& QueriesHitTriggersSetting() {
    static bool value = true;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { value = true; });
    return value;
}
// Counts changes to collider settings. Sync compares it with the count it last saw, so no list of
// changed colliders is needed.
std::uint64_t ShapeChanges = 0;

// Ties a collider to its Bullet object. `shape` is what Bullet was last given, the yardstick for
// what Place has to do. The Bullet object points to `btShape` and back to this struct, so a Body
// must stay at one address while it is registered.
struct Body {
    Collider* collider = nullptr;
    std::uint64_t sequence = 0;
    bool isMesh = false;
    bool inWorld = false;
    Collider::WorldShape shape;
    std::unique_ptr<btConvexShape> btShape;
    btCollisionObject object;
};

/// What a query takes: the layer mask, the trigger rule and, for rays, the origin a collider
/// must not contain.
struct Filter {
    int layerMask = Physics::AllLayers;
    bool triggers = true;
    const Vector3* rayOrigin = nullptr;

    // The trigger rule is settled once here, so changing the global setting affects later queries.
    // An interaction other than Collide or UseGlobal leaves triggers out. The origin is kept as a
    // pointer and must outlive the filter.
    Filter(int mask, QueryTriggerInteraction interaction, const Vector3* origin = nullptr)
        : layerMask(mask),
          triggers(interaction == QueryTriggerInteraction::Collide ||
                   (interaction == QueryTriggerInteraction::UseGlobal && QueriesHitTriggersSetting())),
          rayOrigin(origin) {}

    bool Accepts(const Body& body) const {
        const Collider& collider = *body.collider;
        const int layer = collider.GetGameObject().Layer();
        // Layer 3 needs the mask bit of value 8. The range check comes first because shifting by
        // 32 or more, or by a negative count, is undefined.
        if (layer < 0 || layer > 31 || !(static_cast<std::uint32_t>(layerMask) & (1u << static_cast<unsigned>(layer)))) return false;
        if (collider.IsTrigger() && !triggers) return false;
        // A ray that starts inside a collider does not hit it. This geometric test comes last,
        // after the cheap ones.
        return !rayOrigin || !collider.Contains(*rayOrigin);
    }
};

/// Keeps the entries of the lowest sequences in a fixed buffer, in sequence order.
template <class T, class Key>
class EarliestFirst {
public:
    // Writes straight into the caller's memory, which must outlive this object; slots past Count()
    // are left as they were.
    EarliestFirst(std::span<T> out, Key key) : _out(out), _key(key) {}
    // An insertion into a sorted buffer. With room for two and sequences 3 and 7 held, adding 5
    // puts it second and drops 7; adding 9 then changes nothing.
    void Add(const T& value) {
        if (_out.empty()) return;
        const auto sequence = _key(value);
        std::size_t at = _count;
        while (at > 0 && _key(_out[at - 1]) > sequence) --at;
        if (at == _out.size()) return;
        // The slot the shift ends in: the first free one, or when the buffer is full the last one,
        // whose entry is lost.
        const std::size_t last = std::min(_count, _out.size() - 1);
        for (std::size_t i = last; i > at; --i) _out[i] = _out[i - 1];
        _out[at] = value;
        _count = std::min(_count + 1, _out.size());
    }
    bool Holds(std::uint64_t sequence) const {
        for (std::size_t i = 0; i < _count; ++i)
            if (_key(_out[i]) == sequence) return true;
        return false;
    }
    int Count() const { return static_cast<int>(_count); }

private:
    std::span<T> _out;
    Key _key;
    std::size_t _count = 0;
};

// Both keys give the collider's sequence, so the fixed buffers come out in the same order as the
// sorted vectors.
auto ColliderSequence = [](Collider* collider) { return collider->Sequence(); };
auto HitSequence = [](const RaycastHit& hit) { return hit.collider->Sequence(); };

class World {
public:
    static World& Instance() {
        // Never destroyed: colliders of scenes freed at exit still leave it.
        static World* world = new World;
        return *world;
    }

    // Sequences start at 1, which lets a collider use 0 for "not registered". Nothing enters
    // Bullet yet; the next Sync reads the shape and places the body.
    std::uint64_t Add(Collider* collider) {
        const auto sequence = ++_lastSequence;
        auto& body = _bodies[sequence];
        body.collider = collider;
        body.sequence = sequence;
        // The cast needs a fully built collider, so Add has to be called from OnEnable and not
        // from a base constructor.
        body.isMesh = dynamic_cast<MeshCollider*>(collider) != nullptr;
        // The query callbacks get from Bullet's object to the body through this pointer. It stays
        // valid because map nodes do not move when others are added or erased.
        body.object.setUserPointer(&body);
        if (body.isMesh) ++_meshBodies;
        _stale = true;
        return sequence;
    }
    void Remove(std::uint64_t sequence) {
        auto found = _bodies.find(sequence);
        if (found == _bodies.end()) return;
        // Bullet holds a bare pointer to the object inside the body, so it must leave Bullet's
        // world before the erase frees it.
        if (found->second.inWorld) _world.removeCollisionObject(&found->second.object);
        if (found->second.isMesh) --_meshBodies;
        _bodies.erase(found);
    }

    /// Brings every body to its collider's world shape. Skipped when no transform, shape
    /// setting or collider changed since the last time (mesh colliders read their mesh, which
    /// may change unseen, so they are always re-read).
    void Sync() {
        // The counts are global: one moved transform anywhere leads to a walk over all bodies, in
        // which Place then skips those whose shape stayed equal.
        if (!_stale && _meshBodies == 0 && _transformsAt == Transform::ChangeCount() && _shapesAt == ShapeChanges) return;
        for (auto& [sequence, body] : _bodies) Place(body);
        _stale = false;
        _transformsAt = Transform::ChangeCount();
        _shapesAt = ShapeChanges;
    }

    // Works from coarse to exact: bodies up to date, then those whose bounding boxes meet the
    // probe's, then the filter, then the exact test. Colliders reach `sink` in the broadphase's
    // order, which means nothing, so callers sort them.
    template <class Sink>
    void Overlap(const Collider::WorldShape& probeShape, const Filter& filter, Sink&& sink) {
        Sync();
        ProbeShape shapes(probeShape);
        btConvexShape& shape = shapes.Get(probeShape.kind);
        // The probe is never added to the world, so other queries do not find it and it can live
        // on the stack.
        btCollisionObject probe;
        probe.setCollisionShape(&shape);
        probe.setWorldTransform(Pose(probeShape.center, probeShape.rotation));
        btVector3 low, high;
        shape.getAabb(probe.getWorldTransform(), low, high);

        struct Candidates : btBroadphaseAabbCallback {
            World* world;
            const Filter* filter;
            const Collider::WorldShape* probeShape;
            btCollisionObject* probe;
            Sink* sink;
            bool process(const btBroadphaseProxy* proxy) override {
                auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
                auto& body = *static_cast<Body*>(object->getUserPointer());
                if (!filter->Accepts(body)) return true;
                // Only a pair of boxes goes to the axis test. A mesh collider takes part as the
                // sphere, capsule or box its world shape reports, not triangle by triangle.
                const bool touches = probeShape->kind == Collider::ShapeKind::Box && body.shape.kind == Collider::ShapeKind::Box
                                         ? BoxesIntersect(*probeShape, body.shape, true)
                                         : GeneralTouch(world->_world, *probe, *probeShape, *object, body.shape);
                if (touches) (*sink)(body.collider);
                return true;
            }
        };
        Candidates candidates;
        candidates.world = this;
        candidates.filter = &filter;
        candidates.probeShape = &probeShape;
        candidates.probe = &probe;
        candidates.sink = &sink;
        _broadphase.aabbTest(low, high, candidates);
    }

    /// Ray hits within `maxDistance`, one per collider, each passed to `sink`; with `nearestOnly`
    /// farther hits are skipped once a nearer one is known.
    template <class Sink>
    void Raycast(Vector3 origin, Vector3 direction, float maxDistance, const Filter& filter, bool nearestOnly, Sink&& sink) {
        const float length = direction.Magnitude();
        // The negated comparisons refuse NaN as well as zero and negative values: such a ray hits
        // nothing.
        if (!(length > 0.0f) || !(maxDistance > 0.0f)) return;
        // With unit length, a hit's fraction of the ray times `reach` is a distance in world
        // units.
        direction = direction / length;
        Sync();
        // Bullet loses precision on longer rays; rooms are far smaller.
        const float reach = std::min(maxDistance, 1e6f);
        const btVector3 from = ToBt(origin), to = ToBt(origin + direction * reach);

        struct Callback : btCollisionWorld::RayResultCallback {
            const Filter* filter;
            Sink* sink;
            bool nearestOnly;
            btVector3 from, to;
            float reach;
            // Asked before the ray is tested against the shape, so a refused collider can neither
            // be reported nor hide one behind it. This replaces Bullet's own group and mask check.
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
                return filter->Accepts(*static_cast<Body*>(object->getUserPointer()));
            }
            btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
                const auto* object = result.m_collisionObject;
                // Bullet says whether the normal is already in world space; if not, the object's
                // rotation takes it there.
                const btVector3 normal =
                    normalInWorldSpace ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
                // Bullet gives a fraction of the ray: 0.25 with a reach of 100 is a hit at
                // distance 25.
                RaycastHit hit{static_cast<const Body*>(object->getUserPointer())->collider, FromBt(from.lerp(to, result.m_hitFraction)),
                               FromBt(normal), static_cast<float>(result.m_hitFraction) * reach};
                (*sink)(hit);
                // Lowering the fraction makes Bullet skip whatever lies farther. Left at its
                // starting value, it lets each collider along the ray be reported.
                if (nearestOnly) m_closestHitFraction = result.m_hitFraction;
                m_collisionObject = object;
                return m_closestHitFraction;
            }
        };
        Callback callback;
        callback.filter = &filter;
        callback.sink = &sink;
        callback.nearestOnly = nearestOnly;
        callback.from = from;
        callback.to = to;
        callback.reach = reach;
        _world.rayTest(from, to, callback);
    }

    // Both shapes are placed just for this call, so no Sync is needed; the world only lends its
    // contact algorithms.
    bool GeneralOverlap(const Collider::WorldShape& a, const Collider::WorldShape& b) {
        ProbeShape shapesA(a), shapesB(b);
        btCollisionObject objectA, objectB;
        objectA.setCollisionShape(&shapesA.Get(a.kind));
        objectA.setWorldTransform(Pose(a.center, a.rotation));
        objectB.setCollisionShape(&shapesB.Get(b.kind));
        objectB.setWorldTransform(Pose(b.center, b.rotation));
        return GeneralTouch(_world, objectA, a, objectB, b);
    }

    // Gives the direction and length by which `first` must move to come free of `second`. Shapes
    // that only touch do not penetrate, and on false both outputs keep their values.
    bool Penetration(const Collider::WorldShape& first, const Collider::WorldShape& second, Vector3& direction, float& distance) {
        if (first.kind == Collider::ShapeKind::Box && second.kind == Collider::ShapeKind::Box)
            return BoxesIntersect(first, second, false, &direction, &distance);
        ProbeShape firstShapes(first), secondShapes(second);
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depthSolver;
        btGjkPairDetector detector(&firstShapes.Get(first.kind), &secondShapes.Get(second.kind), &simplex, &depthSolver);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = Pose(first.center, first.rotation);
        input.m_transformB = Pose(second.center, second.rotation);
        btPointCollector output;
        detector.getClosestPoints(input, output, nullptr);
        // A negative distance is overlap; 0 is mere contact and counts as none, as in the box
        // path.
        if (!output.m_hasResult || !(output.m_distance < 0)) return false;
        // The normal on the second shape points towards the first: the way out for it.
        direction = FromBt(output.m_normalOnBInWorld).Normalized();
        // Callers get a positive length: Bullet's -0.05 becomes 0.05.
        distance = -static_cast<float>(output.m_distance);
        return true;
    }

private:
    // Does the least that brings Bullet in line: nothing for an equal shape, a new pose for a
    // moved one, a new Bullet shape for changed dimensions or a first placement.
    void Place(Body& body) {
        const auto shape = body.collider->GetWorldShape();
        if (body.inWorld && shape == body.shape) return;
        if (!body.inWorld || !SameDimensions(shape, body.shape)) {
            // Must come before the new shape is assigned: the assignment frees the old one, which
            // the object in the world still points to.
            if (body.inWorld) _world.removeCollisionObject(&body.object);
            body.btShape = MakeShape(shape);
            body.object.setCollisionShape(body.btShape.get());
            body.object.setWorldTransform(Pose(shape.center, shape.rotation));
            _world.addCollisionObject(&body.object);
            body.inWorld = true;
        } else {
            body.object.setWorldTransform(Pose(shape.center, shape.rotation));
            // Queries start from the broadphase's bounding boxes, and setting the transform does
            // not move them; without this the collider would be looked for at its old place.
            _world.updateSingleAabb(&body.object);
        }
        body.shape = shape;
    }

    // The world is built from pointers to the members above it, so this order of declaration
    // matters.
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
    // A map for its stable addresses, which Bullet's user pointers rely on, and for its walk in
    // order of registration.
    std::map<std::uint64_t, Body> _bodies;
    std::uint64_t _lastSequence = 0;
    int _meshBodies = 0;
    bool _stale = true;
    std::uint64_t _transformsAt = 0;
    std::uint64_t _shapesAt = 0;
};

Collider::WorldShape SphereProbe(Vector3 center, float radius) {
    Collider::WorldShape shape;
    shape.kind = Collider::ShapeKind::Sphere;
    shape.center = center;
    // A negative radius becomes 0, which makes the query a point.
    shape.radius = std::max(radius, 0.0f);
    return shape;
}

// The kind is not set, so this relies on a new world shape being a box. Half extents of (-1, 2, 3)
// give the same box as (1, 2, 3).
Collider::WorldShape BoxProbe(Vector3 center, Vector3 halfExtents, Quaternion orientation) {
    Collider::WorldShape shape;
    shape.center = center;
    shape.rotation = orientation;
    shape.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return shape;
}

std::vector<Collider*> CollectAll(const Collider::WorldShape& probe, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    World::Instance().Overlap(probe, Filter(layerMask, triggers), [&](Collider* collider) { found.push_back(collider); });
    // Sorted by registration, so the result does not depend on how the broadphase tree happens to
    // be built.
    std::sort(found.begin(), found.end(), [](Collider* a, Collider* b) { return a->Sequence() < b->Sequence(); });
    return found;
}

// With more matches than room, the colliders of the lowest sequences are kept. The count returned
// is what was written, at most the size of `results`, and does not tell whether some were dropped.
int CollectInto(const Collider::WorldShape& probe, std::span<Collider*> results, int layerMask, QueryTriggerInteraction triggers) {
    EarliestFirst<Collider*, decltype(ColliderSequence)> sink(results, ColliderSequence);
    World::Instance().Overlap(probe, Filter(layerMask, triggers), [&](Collider* collider) { sink.Add(collider); });
    return sink.Count();
}

}  // namespace

bool ShapeOverlap::Boxes(const Collider::WorldShape& a, const Collider::WorldShape& b) { return BoxesIntersect(a, b, true); }

bool ShapeOverlap::General(const Collider::WorldShape& a, const Collider::WorldShape& b) { return World::Instance().GeneralOverlap(a, b); }

// Covers a collider destroyed while still registered. Remove works from the number alone, which
// matters here as the derived part of the object is already gone.
Collider::~Collider() {
    if (_sequence) World::Instance().Remove(_sequence);
}

void Collider::OnEnable() {
    // A second enable without a disable keeps the old registration. After a disable the collider
    // gets a new, higher number and so moves to the end of the result order.
    if (!_sequence) _sequence = World::Instance().Add(this);
}

void Collider::OnDisable() {
    if (_sequence) World::Instance().Remove(_sequence);
    // Zero marks it unregistered, so the destructor does not remove it again and the next OnEnable
    // adds it.
    _sequence = 0;
}

// A setter that changes the shape without calling this could leave queries on the old shape, as
// Sync would see no reason to run.
void Collider::Touched() { ++ShapeChanges; }

bool Physics::QueriesHitTriggers() { return QueriesHitTriggersSetting(); }
void Physics::SetQueriesHitTriggers(bool value) { QueriesHitTriggersSetting() = value; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    bool found = false;
    RaycastHit nearest;
    World::Instance().Raycast(origin, direction, maxDistance, Filter(layerMask, triggers, &origin), true, [&](const RaycastHit& candidate) {
        // Strictly nearer hits replace the current one, so of two at the same distance the first
        // reported stays.
        if (found && candidate.distance >= nearest.distance) return;
        nearest = candidate;
        found = true;
    });
    // The caller's `hit` is left alone when nothing was found.
    if (found) hit = nearest;
    return found;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

// The hits come in the order their colliders were registered, not by distance; a caller that wants
// the nearest has to compare distances.
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    World::Instance().Raycast(origin, direction, maxDistance, Filter(layerMask, triggers, &origin), false,
                              [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.collider->Sequence() < b.collider->Sequence(); });
    return hits;
}

// When the buffer is too small, registration order decides what stays: with room for one of two
// hits, the earlier registered collider is kept even if it is farther away.
int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    EarliestFirst<RaycastHit, decltype(HitSequence)> sink(results, HitSequence);
    World::Instance().Raycast(ray.origin, ray.direction, maxDistance, Filter(layerMask, triggers, &ray.origin), false,
                              [&](const RaycastHit& hit) { sink.Add(hit); });
    return sink.Count();
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return CollectAll(SphereProbe(position, radius), layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    return CollectInto(SphereProbe(position, radius), results, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    return CollectAll(BoxProbe(center, halfExtents, orientation), layerMask, triggers);
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results, Quaternion orientation, int layerMask,
                                QueryTriggerInteraction triggers) {
    return CollectInto(BoxProbe(center, halfExtents, orientation), results, layerMask, triggers);
}

// The collider is taken as if it stood at the given pose, whatever its own transform says.
Vector3 Physics::ClosestPoint(Vector3 point, const Collider& collider, Vector3 position, Quaternion rotation) {
    return Collider::ClosestPoint(collider.GetWorldShapeAt(position, rotation), point);
}

// Works on the poses passed in, so neither collider has to be registered or up to date in the
// world. This lets the body simulation test a position it has only just set.
bool Physics::ComputePenetration(const Collider& first, Vector3 firstPosition, Quaternion firstRotation, const Collider& second,
                                 Vector3 secondPosition, Quaternion secondRotation, Vector3& direction, float& distance) {
    return World::Instance().Penetration(first.GetWorldShapeAt(firstPosition, firstRotation),
                                         second.GetWorldShapeAt(secondPosition, secondRotation), direction, distance);
}

}  // namespace Platform
