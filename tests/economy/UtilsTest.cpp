// The game's utilities: grid rounding, chances, timer texts, smoothed normals, nearest-object and
// in-collider searches on the physics world, materials and meshes.
#include "economy/Utils.h"

#include <gtest/gtest.h>

#include "framework/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Vector3;

// Pins the exact results of the game's utility functions, mostly at their edges: ties in rounding,
// chances of 0 and 99, null and empty strings, coinciding vertices and equally near colliders. The
// numeric and text checks call the functions directly, while the searches and the material and
// mesh checks first build objects in the scene. The random test seeds the shared generator itself,
// so its counts repeat.
class UtilsTest : public TestSupport::FrameLoopTest {};

// An empty component that marks the objects the typed searches should return.
struct Shelf : Platform::Component {};

TEST_F(UtilsTest, CellsRoundHalfToEvenAndNeverToZero) {
    // In cells of 0.25, 0.625 is 2.5 and goes to the even 2, giving 0.5, while 0.875 is 3.5 and
    // goes to 4, giving 1.0. These inputs are exact in binary, so they are true ties.
    const std::pair<float, float> cases[] = {{0.625f, 0.5f}, {0.875f, 1.0f}, {0.3f, 0.25f}, {0.0f, 0.0f}};
    for (const auto& [value, rounded] : cases) {
        SCOPED_TRACE(value);
        EXPECT_FLOAT_EQ(Game::Utils::RoundToCellsSize(value, 0.25f), rounded);
    }
    // 0.05 is 0.2 of a cell and would round to nothing, but a size keeps at least one cell. The
    // flag for z is false, so 7 comes back as given.
    const auto size = Game::Utils::RoundSizeForGrid({0.05f, 0.625f, 7.0f}, 0.25f, true, true, false);
    EXPECT_FLOAT_EQ(size.x, 0.25f);
    EXPECT_FLOAT_EQ(size.y, 0.5f);
    EXPECT_FLOAT_EQ(size.z, 7.0f);
    // 0.3 is 1.2 cells, which the ceiling takes to 2.
    EXPECT_FLOAT_EQ(Game::Utils::CeilToCellsSize(0.3f, 0.25f), 0.5f);
}

TEST_F(UtilsTest, ProbabilityOfZeroNeverPassesAndOf99Always) {
    Tovik::Random::InitState(7);
    int zero = 0, nearlyAll = 0, all = 0, half = 0;
    for (int i = 0; i < 2000; ++i) {
        // A pass adds 1 and a failure 0, so each counter holds the number of passes.
        zero += Game::Utils::Probability(0);
        nearlyAll += Game::Utils::Probability(99);
        all += Game::Utils::Probability(100);
        half += Game::Utils::Probability(50);
    }
    EXPECT_EQ(zero, 0);
    // A true 99 percent chance would fail about 20 times in 2000; here 99 has to pass each time.
    EXPECT_EQ(nearlyAll, 2000);
    EXPECT_EQ(all, 2000);
    // About 1000 passes are expected with a standard deviation near 22, so these limits leave wide
    // room.
    EXPECT_GT(half, 800);
    EXPECT_LT(half, 1200);
}

TEST_F(UtilsTest, TimerTextsShowTheHoursComponent) {
    const auto span = Platform::TimeSpan::FromDays(1) + Platform::TimeSpan::FromHours(2) + Platform::TimeSpan::FromMinutes(3) +
                      Platform::TimeSpan::FromSeconds(4);
    EXPECT_EQ(Game::Utils::TimerStringAllFields(span), "02:03:04") << "the day is not shown";
    EXPECT_EQ(Game::Utils::TimerStringAllFields(Platform::TimeSpan::Zero()), "00:00:00");
    EXPECT_EQ(Game::Utils::TimerStringWithLabels(Platform::TimeSpan::FromHours(1)), "00m 00s") << "total hours not above 1";
    // 90 minutes are 1.5 hours, above 1, so the text changes to hours and minutes.
    EXPECT_EQ(Game::Utils::TimerStringWithLabels(Platform::TimeSpan::FromMinutes(90)), "01h 30m");
    const std::string withDash = "abc-def", noDash = "abc", trailing = "abc-";
    // The function takes a pointer: the text after the dash is returned, the whole text without a
    // dash, and an empty one for a trailing dash or null.
    EXPECT_EQ(Game::Utils::GetLastServerIDPart(&withDash), "def");
    EXPECT_EQ(Game::Utils::GetLastServerIDPart(&noDash), "abc");
    EXPECT_EQ(Game::Utils::GetLastServerIDPart(&trailing), "");
    EXPECT_EQ(Game::Utils::GetLastServerIDPart(nullptr), "");
    EXPECT_TRUE(Game::Utils::SameString(nullptr, nullptr));
    EXPECT_FALSE(Game::Utils::SameString(&noDash, nullptr));
}

TEST_F(UtilsTest, SmoothNormalsAverageExactlyEqualPositionsOnly) {
    // Vertices 0, 2 and 6 share the origin, 1 and 3 differ by 0.00001 in z, and 4 and 5 coincide
    // with opposite normals.
    const std::vector<Vector3> vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0.00001f}, {2, 0, 0}, {2, 0, 0}, {-0.0f, 0, 0}};
    const std::vector<Vector3> normals = {{1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}};
    const auto smoothed = Game::Utils::SmoothNormals(vertices, normals);
    // The three normals at the origin add up to (1, 2, 0), whose length is the root of 5, so x is
    // one part and y two.
    const float third = 1.0f / std::sqrt(5.0f);
    EXPECT_NEAR(smoothed[0].x, third, 1e-6f);
    EXPECT_NEAR(smoothed[0].y, 2 * third, 1e-6f);
    EXPECT_EQ(smoothed[2].x, smoothed[0].x);
    EXPECT_EQ(smoothed[6].y, smoothed[0].y) << "-0 and 0 are one position";
    EXPECT_EQ(smoothed[1].y, 1.0f) << "a near neighbour is another position";
    EXPECT_EQ(smoothed[3].z, 1.0f);
    // The sum is zero and must stay zero instead of being divided by its own length.
    EXPECT_EQ(smoothed[4].SqrMagnitude(), 0.0f) << "opposite normals cancel out";
}

TEST_F(UtilsTest, ClosestKeepsTheFirstOfEqualCandidatesAndSkipsExcludedChildren) {
    auto& root = Platform::GameObject::Create("Room");
    auto& left = root.CreateChild("Left");
    left.GetTransform().SetPosition({-1, 0, 0});
    left.AddComponent<Platform::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    left.AddComponent<Shelf>();
    auto& right = Platform::GameObject::Create("Right");
    right.GetTransform().SetPosition({1, 0, 0});
    right.AddComponent<Platform::SphereCollider>().SetRadius(0.25f);
    right.AddComponent<Shelf>();
    auto& far = Platform::GameObject::Create("Far");
    far.GetTransform().SetPosition({5, 0, 0});
    far.AddComponent<Platform::BoxCollider>();
    far.AddComponent<Shelf>();

    Vector3 point;
    auto* found = Game::Utils::GetClosest<Shelf>({0, 0, 0}, 2.0f, false, point);
    EXPECT_EQ(found, left.GetComponent<Shelf>()) << "both at 0.75: the earlier collider stays";
    EXPECT_NEAR(point.x, -0.75f, 1e-5f);
    // Left sits below the excluded root, so the equally near Right is found instead.
    found = Game::Utils::GetClosest<Shelf>({0, 0, 0}, 2.0f, false, &root.GetTransform(), point);
    EXPECT_EQ(found, right.GetComponent<Shelf>());
    EXPECT_EQ(Game::Utils::GetAllInBounds<Shelf>(Platform::Bounds({0, 0, 0}, {3, 1, 1}), nullptr).size(), 2u);

    auto& box = *far.GetComponent<Platform::BoxCollider>();
    EXPECT_TRUE(Game::Utils::IsInCollider(box, {5, 0, 0}));
    EXPECT_FALSE(Game::Utils::IsInCollider(box, {5, -2, 0}));
    EXPECT_EQ(Game::Utils::Cast_Till({5, 10, 0}, {5, -10, 0}, box), 1) << "a ray leaving a collider does not hit it";
}

TEST_F(UtilsTest, MaterialsCodeAndMeshName) {
    auto& object = Platform::GameObject::Create("Item");
    EXPECT_EQ(Game::Utils::GetMaterialsCombinationCode(object.GetTransform()), 0);
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    auto a = std::make_shared<Platform::Material>("a"), b = std::make_shared<Platform::Material>("b");
    renderer.SetSharedMaterials({a, nullptr, b});
    // The empty slot is skipped and the second hash is subtracted from the first. Widening to 64
    // bits before the subtraction keeps it from overflowing.
    EXPECT_EQ(Game::Utils::GetMaterialsCombinationCode(object.GetTransform()), std::int64_t{a->GetHashCode()} - b->GetHashCode());
    // With equal hashes the code would be 0, the same as for an object without a renderer.
    EXPECT_NE(a->GetHashCode(), b->GetHashCode());
    // Without a mesh filter the name is empty.
    EXPECT_EQ(Game::Utils::GetMeshName(&object.GetTransform()), "");
    auto quad = Game::Utils::GenerateQuad(2, 1, Platform::Color{1, 1, 1, 1});
    quad->SetName("Quad");
    object.AddComponent<Platform::MeshFilter>().SetSharedMesh(quad);
    EXPECT_EQ(Game::Utils::GetMeshName(&object.GetTransform()), "Quad");
    EXPECT_FLOAT_EQ(renderer.Bounds().size().x, 2.0f);
    EXPECT_EQ(Game::Utils::GetBundleName(Game::BundleID::Redecor_3), "Redecor_3");
    // An id outside the enum gives no name at all.
    EXPECT_FALSE(Game::Utils::GetBundleName(static_cast<Game::BundleID>(99)));
}

}  // namespace
