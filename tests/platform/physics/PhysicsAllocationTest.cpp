// Overlap and ray queries into caller buffers allocate nothing once the world is up to date.
// Counts every allocation of the process, so it lives in a test program of its own.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"
#include "support/CountingAllocator.h"
#include "support/FrameLoopFixture.h"

namespace {

class PhysicsMemory : public TestSupport::FrameLoopTest {};

TEST_F(PhysicsMemory, BufferedQueriesDoNotAllocate) {
    for (int i = 0; i < 200; ++i) {
        auto& object = Platform::GameObject::Create("Item" + std::to_string(i));
        object.GetTransform().SetPosition({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)});
        if (i % 2) object.AddComponent<Platform::SphereCollider>();
        else object.AddComponent<Platform::BoxCollider>();
    }
    std::array<Platform::Collider*, 128> colliders{};
    std::array<Platform::RaycastHit, 16> hits{};
    const Platform::Ray ray({-5, 0, 3}, {1, 0, 0});
    int found = Platform::Physics::OverlapSphereNonAlloc({5, 0, 5}, 3.0f, colliders);  // brings the world up to date
    const long allocations = TestSupport::AllocationsDuring([&] {
        for (int round = 0; round < 10; ++round) {
            found += Platform::Physics::OverlapSphereNonAlloc({5, 0, 5}, 3.0f, colliders);
            found += Platform::Physics::OverlapBoxNonAlloc({5, 0, 5}, {2, 2, 2}, colliders, Platform::Quaternion::Euler(0, 30, 0));
            found += Platform::Physics::RaycastNonAlloc(ray, hits);
        }
    });
    EXPECT_EQ(0, allocations);
    EXPECT_GT(found, 0);
}

}  // namespace
