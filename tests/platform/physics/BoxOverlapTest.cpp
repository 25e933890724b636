// The box-against-box test of the overlap queries agrees with the physics library's general convex
// test: on touching, containing and just-apart boxes, on random oriented pairs, and inside the
// queries of the world.
#include "platform/physics/ShapeOverlap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::BoxCollider;
using Platform::Collider;
using Platform::GameObject;
using Platform::Physics;
using Platform::Quaternion;
using Platform::Vector3;
namespace ShapeOverlap = Platform::ShapeOverlap;

// Builds the shape straight from numbers, without a collider or game object, so the tests can
// place boxes at exact distances.
Collider::WorldShape Box(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::identity) {
    Collider::WorldShape shape;
    shape.center = center;
    shape.halfExtents = halfExtents;
    shape.rotation = rotation;
    return shape;
}

// Moves each face outwards by the given amount; a negative amount shrinks the box.
Collider::WorldShape Grown(Collider::WorldShape shape, float by) {
    shape.halfExtents = shape.halfExtents + Vector3::one * by;
    return shape;
}

/// The general test gives one answer for both boxes grown and shrunk a little: the pair is clearly
/// apart or clearly overlapping, not within rounding of touching.
bool Clear(const Collider::WorldShape& a, const Collider::WorldShape& b) {
    // Both boxes change by 0.002, so parallel faces 0.003 apart meet when grown and stay apart
    // when shrunk: the answers differ and the pair is not clear. A gap of 0.01 still leaves 0.006
    // when grown, so such a pair is compared.
    constexpr float margin = 2e-3f;
    return ShapeOverlap::General(Grown(a, margin), Grown(b, margin)) == ShapeOverlap::General(Grown(a, -margin), Grown(b, -margin));
}

// Draws everything from one seeded generator, so the boxes depend on the order of the calls: an
// extra draw shifts the ones after it.
class RandomBoxes {
public:
    explicit RandomBoxes(unsigned seed) : _random(seed) {}
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(_random); }
    Quaternion Rotation() { return Quaternion::Euler(Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)); }
    Vector3 Point(float reach) { return {Uniform(-reach, reach), Uniform(-reach, reach), Uniform(-reach, reach)}; }
    Vector3 HalfExtents() { return {Uniform(0.05f, 1), Uniform(0.05f, 1), Uniform(0.05f, 1)}; }
    Collider::WorldShape Shape(float reach) {
        // Centre and half extents are drawn before the rotation. Written as arguments of one call,
        // the three draws would run in an order the compiler picks, and the same seed could give
        // other boxes.
        const Vector3 center = Point(reach), half = HalfExtents();
        return Box(center, half, Rotation());
    }

private:
    std::mt19937 _random;
};

TEST(BoxOverlap, TouchingContainedAndJustApartBoxesAgreeWithTheGeneralTest) {
    const Vector3 half{0.5f, 0.5f, 0.5f};
    const Quaternion diamond = Quaternion::Euler(0, 0, 45);  // a unit cube's corner points along x
    const Quaternion halfTurn{0, 1, 0, 0};                   // 180 degrees about y, exactly
    // How far a unit cube reaches along x once turned by 45 degrees, about 0.707. Centred at x =
    // 0.5 + 0.707 its corner just meets the face at 0.5; the cases step 0.01 to either side of
    // that.
    const float diagonal = 0.5f * std::sqrt(2.0f);
    struct Case {
        const char* name;
        Collider::WorldShape b;
        bool overlaps;
    };
    // Touching counts as overlapping. For the diamond beside the corner, the centre lies 0.354 +
    // 0.02 beyond the corner (0.5, 0.5) on both x and y, which is 0.528 along the side's normal.
    // The side is only 0.5 from the centre, so a gap of 0.028 remains; with -0.02 the distance is
    // 0.472 and they overlap.
    const Case cases[] = {
        {"faces touching", Box({1.5f, 0, 0}, {1, 1, 1}), true},
        {"edges touching", Box({1, 1, 0}, half), true},
        {"corners touching", Box({1, 1, 1}, half), true},
        {"faces touching, turned half round", Box({0, 0, 1}, half, halfTurn), true},
        {"faces apart by 0.01", Box({1.01f, 0, 0}, half), false},
        {"corners apart by 0.01 on each axis", Box({1.01f, 1.01f, 1.01f}, half), false},
        {"identical", Box({}, half), true},
        {"wholly inside", Box({0.1f, 0, 0}, {0.1f, 0.1f, 0.1f}), true},
        {"wholly around", Box({0, 0.2f, 0}, {3, 3, 3}, diamond), true},
        {"a thin slab through it", Box({0, 0, 0}, {2, 0.001f, 2}, diamond), true},
        {"a diamond's corner into the face", Box({0.5f + diagonal - 0.01f, 0, 0}, half, diamond), true},
        {"a diamond's corner short of the face", Box({0.5f + diagonal + 0.01f, 0, 0}, half, diamond), false},
        // The boxes' world bounds overlap: only the diamond's own side separates them.
        {"a diamond's side beside the corner", Box({0.5f + diagonal * 0.5f + 0.02f, 0.5f + diagonal * 0.5f + 0.02f, 0}, half, diamond),
         false},
        {"a diamond's side into the corner", Box({0.5f + diagonal * 0.5f - 0.02f, 0.5f + diagonal * 0.5f - 0.02f, 0}, half, diamond),
         true},
    };
    const auto a = Box({}, half);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShapeOverlap::Boxes(a, c.b), c.overlaps);
        EXPECT_EQ(ShapeOverlap::Boxes(c.b, a), c.overlaps) << "either way round";
        EXPECT_EQ(ShapeOverlap::General(a, c.b), c.overlaps) << "the general test";
    }
}

TEST(BoxOverlap, RandomOrientedPairsAgreeWithTheGeneralTest) {
    RandomBoxes random(46);
    int overlapping = 0, apart = 0;
    for (int i = 0; i < 4000; ++i) {
        // A reach of 0 keeps the first box at the origin, and the second lies within 1.5 of it on
        // each axis, near enough to mix hits and misses.
        const auto a = random.Shape(0.0f), b = random.Shape(1.5f);
        if (!Clear(a, b)) continue;
        const bool general = ShapeOverlap::General(a, b);
        ASSERT_EQ(ShapeOverlap::Boxes(a, b), general) << "pair " << i;
        ASSERT_EQ(ShapeOverlap::Boxes(b, a), general) << "pair " << i << " the other way round";
        ++(general ? overlapping : apart);
    }
    // Both answers must be well represented for the comparison to mean anything.
    EXPECT_GT(overlapping, 500);
    EXPECT_GT(apart, 500);
}

class BoxOverlapQueries : public TestSupport::FrameLoopTest {};

TEST_F(BoxOverlapQueries, OverlapBoxFindsTheCollidersTheGeneralTestFinds) {
    RandomBoxes random(7);
    std::vector<BoxCollider*> colliders;
    for (int i = 0; i < 60; ++i) {
        auto& object = GameObject::Create("box_" + std::to_string(i));
        object.GetTransform().SetPosition(random.Point(3));
        object.GetTransform().SetRotation(random.Rotation());
        object.GetTransform().SetLocalScale({random.Uniform(0.5f, 2), random.Uniform(0.5f, 2), random.Uniform(0.5f, 2)});
        auto& collider = object.AddComponent<BoxCollider>();
        collider.SetCenter(random.Point(0.2f));
        // SetSize takes full edge lengths, so the drawn half extents are doubled.
        collider.SetSize(random.HalfExtents() * 2.0f);
        colliders.push_back(&collider);
    }
    // Larger than the 60 colliders, so the cap can never drop one and pass for a wrong answer.
    std::array<Collider*, 64> buffer{};
    int found = 0;
    for (int probe = 0; probe < 40; ++probe) {
        const auto shape = random.Shape(3);
        const int count = Physics::OverlapBoxNonAlloc(shape.center, shape.halfExtents, buffer, shape.rotation);
        // Only the first count entries belong to this probe; the rest may be left from earlier
        // ones.
        const std::vector<Collider*> result(buffer.begin(), buffer.begin() + count);
        found += count;
        for (auto* collider : colliders) {
            const auto other = collider->GetWorldShape();
            if (!Clear(shape, other)) continue;
            const bool listed = std::find(result.begin(), result.end(), collider) != result.end();
            // Checks both directions: a collider missing from the list fails, and so does one
            // listed without overlapping.
            EXPECT_EQ(listed, ShapeOverlap::General(shape, other)) << "probe " << probe << ", " << collider->GetGameObject().Name();
        }
    }
    // If the probes met nothing, the comparisons above could all pass on false against false.
    EXPECT_GT(found, 40) << "the probes meet colliders";
}

}  // namespace
