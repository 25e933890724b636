// Catalogue items and furniture models: the library entry made from an item, the tag and rotation
// tests, bounds by colliders and renderers, fitting content into a placeholder (heading, scale
// ratios, alignment, tipped placeholders), the bounce and the colour flash.
#include <gtest/gtest.h>

#include "decor/RedecorLibrary.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/RedecorModel.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::RedecorModel;
using Platform::Vector3;

// Checks furniture models and wall materials built by hand from bare objects, colliders and
// renderers. Most tests give a model a box as its measure, place content into it as a placeholder
// or start an animation, and then compare bounds, transform and name. Nothing is loaded from
// content, so the expected numbers follow from the sizes and positions set in each test.
class RedecorModelTest : public TestSupport::FrameLoopTest {
protected:
    /// A model whose only measure is an own box collider of `size` at `at`.
    RedecorModel& BoxModel(const std::string& name, Vector3 at, Vector3 size) {
        // The collider is added before the model, so the model can find it no matter when it
        // gathers its colliders. With scale 1 and no rotation the bounds are centred on the
        // position and have exactly the given size.
        auto& object = Platform::GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<Platform::BoxCollider>().SetSize(size);
        return object.AddComponent<RedecorModel>();
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(RedecorModelTest, ItemsMakeTheirLibraryEntry) {
    struct Case {
        std::int32_t price;
        Game::RedecorCategoryType category;
        bool noRotation;
        std::int32_t libraryPrice;
        bool rotatable;
    };
    // Prices of zero and below become 50, while 120 is kept. The two unrotatable cases have
    // different causes: the second item sets NoRotation, the third leaves it off but is a wall.
    for (const Case c : {Case{0, Game::RedecorCategoryType::Sofa, false, 50, true}, Case{-3, Game::RedecorCategoryType::Sofa, true, 50, false},
                         Case{120, Game::RedecorCategoryType::Wall, false, 120, false}}) {
        auto& item = Platform::GameObject::Create("item").AddComponent<RedecorModel>();
        item._price = c.price;
        item._categoryType = c.category;
        item.NoRotation = c.noRotation;
        item._guid = "sofa_1";
        item._tier = Game::RedecorObjectTier::Tier3;
        item._tags = {"Color_Red"};
        item._connectedGuids = {"pillow_1"};
        const auto entry = item.MakeLibraryObject({});
        EXPECT_EQ(entry->Price(), c.libraryPrice) << c.price;
        EXPECT_EQ(entry->IsRotatable(), c.rotatable) << c.price;
        EXPECT_EQ(entry->GuidString(), "sofa_1");
        EXPECT_EQ(entry->Tier(), Game::RedecorObjectTier::Tier3);
        EXPECT_EQ(entry->ConnectedGuids(), std::vector<std::string>{"pillow_1"});
        EXPECT_TRUE(entry->HasTag("Color_Red"));
    }
}

TEST_F(RedecorModelTest, TagsAreCaseSensitiveAndTurnedTilesAreOnTheLeftWall) {
    auto& tile = Platform::GameObject::Create("tile").AddComponent<Game::RedecorMaterial>();
    tile._tags = {"Wall_Paint"};
    EXPECT_TRUE(tile.HasTag("Wall_Paint"));
    EXPECT_FALSE(tile.HasTag("wall_paint"));
    // A new object has heading 0, which counts as the right wall; the turn to 90 below makes it
    // the left one.
    EXPECT_TRUE(tile.IsRightWallRotated());
    tile.GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(tile.IsLeftWallRotated());
    EXPECT_FALSE(tile.IsDefaultRotated());
}

TEST_F(RedecorModelTest, WallRotationTestsWrapAroundAndDeltaAnglesStayAsTheyWere) {
    auto& model = Platform::GameObject::Create("model").AddComponent<RedecorModel>();
    model.GetTransform().SetEulerAngles({0, -0.0001f, 0});
    EXPECT_TRUE(model.IsRightWallRotated()) << "-0.0001 degree is upright, not 359.9999";
    EXPECT_FALSE(model.IsLeftWallRotated());
    // The turn leaves the model at heading -90, which normalises to 270. The delta is then 0 - 270
    // = -270 and is not wrapped to 90, so callers must cope with values beyond half a turn.
    model.RotateToLeftWall();
    EXPECT_TRUE(model.IsLeftWallRotated());
    EXPECT_FALSE(model.IsRightWallRotated());
    EXPECT_NEAR(model.GetDeltaAngle().y, -270.0f, 1e-2f) << "0 minus the heading normalised to [0, 360)";
}

TEST_F(RedecorModelTest, BoundsComeFromTheBoundsColliderOneColliderOrTheRenderers) {
    // Two solid colliders leave no single one to measure by, and there is no renderer to fall back
    // on. The result is a unit cube at the object's position, neither the box of 4 nor the box of
    // 2.
    auto& twoColliders = Platform::GameObject::Create("two");
    twoColliders.GetTransform().SetPosition({3, 1, 2});
    twoColliders.AddComponent<Platform::BoxCollider>().SetSize({4, 4, 4});
    twoColliders.AddComponent<Platform::BoxCollider>().SetSize({2, 2, 2});
    auto& unit = twoColliders.AddComponent<RedecorModel>();
    const auto cube = unit.CalculateCurrentBounds();
    ExpectNear(cube.center, {3, 1, 2}, "at the position");
    ExpectNear(cube.size(), {1, 1, 1}, "a unit cube");

    auto& one = BoxModel("one", {0, 0, 0}, {2, 3, 4});
    ExpectNear(one.CalculateCurrentBounds().size(), {2, 3, 4}, "the one own collider");
    // With its only collider gone, the model that measured 2 x 3 x 4 drops to the same unit cube.
    one.ClearColliders();
    ExpectNear(one.CalculateCurrentBounds().size(), {1, 1, 1}, "no colliders any more and no renderers");

    // Again two colliders, but one is a trigger, and that settles the choice: size 5 from the
    // trigger, not 1 from the solid box and not the unit cube.
    auto& trigger = Platform::GameObject::Create("trigger");
    auto& box = trigger.AddComponent<Platform::BoxCollider>();
    box.SetSize({5, 1, 1});
    box.SetIsTrigger(true);
    trigger.AddComponent<Platform::BoxCollider>().SetSize({1, 1, 1});
    ExpectNear(trigger.AddComponent<RedecorModel>().CalculateCurrentBounds().size(), {5, 1, 1}, "the bounds-only collider wins");
}

TEST_F(RedecorModelTest, ContentHeadingsAQuarterTurnApartSwapTheScaleRatios) {
    struct Case {
        float contentHeading;
        bool swapped;
    };
    // 89.6 shows that a heading slightly off a quarter turn still swaps, while 44 stays unswapped.
    // Half a turn lays the content along the same axes, so 180 does not swap, but 270 does.
    for (const Case c : {Case{0, false}, Case{90, true}, Case{180, false}, Case{270, true}, Case{89.6f, true}, Case{44, false}}) {
        auto& placeholder = BoxModel("slot", {0, 0, 0}, {2, 1, 1});
        placeholder.GetTransform().SetLocalScale({2, 1, 1});
        auto& content = BoxModel("content", {5, 0, 0}, {1, 1, 1});
        content._defaultRotation = {0, c.contentHeading, 0};
        content._defaultScale = {1, 1, 1};
        content._guid = "g";
        EXPECT_EQ(placeholder.SwapsScaleAxes(content), c.swapped) << c.contentHeading;
        placeholder.PlaceToPlaceholder(content, true, false);
        // The placeholder is scaled 2 along x and the content 1, a ratio of 2. Turned by a
        // quarter, the content's own z runs along the placeholder's x, so the 2 has to go to z;
        // left on x it would stretch the content across the slot.
        const Vector3 expected = c.swapped ? Vector3{1, 1, 2} : Vector3{2, 1, 1};
        ExpectNear(content.GetTransform().LocalScale(), expected, std::to_string(c.contentHeading));
    }
}

TEST_F(RedecorModelTest, AlignedContentLandsFlushWithTheChosenSideAndTakesThePlaceholdersPlace) {
    struct Case {
        RedecorModel::VerticalAlignment vertical;
        RedecorModel::HorizontalAlignment horizontal;
        // Half the content's size inside the chosen face. The slot spans y 0 to 4 and the content
        // is 1 high, so Bottom gives 0 + 0.5 and Top 4 - 0.5. The right wall is the +x face, 2 - 1
        // = 1, and the left wall the +z face, also 2 - 1 = 1.
        Vector3 centre;
    };
    // Placeholder 4 x 4 x 4 at (0, 2, 0); content 2 x 1 x 2.
    for (const Case c : {Case{RedecorModel::VerticalAlignment::Bottom, RedecorModel::HorizontalAlignment::Center, {0, 0.5f, 0}},
                         Case{RedecorModel::VerticalAlignment::Top, RedecorModel::HorizontalAlignment::Center, {0, 3.5f, 0}},
                         Case{RedecorModel::VerticalAlignment::Center, RedecorModel::HorizontalAlignment::RightWall, {1, 2, 0}},
                         Case{RedecorModel::VerticalAlignment::Center, RedecorModel::HorizontalAlignment::LeftWall, {0, 2, 1}}}) {
        auto& parent = Platform::GameObject::Create("room");
        auto& placeholder = BoxModel("slot", {0, 2, 0}, {4, 4, 4});
        // The slot needs a parent of its own, because the content is expected to end up under that
        // same parent, as a sibling of the slot and not as its child.
        placeholder.GetTransform().SetParent(&parent.GetTransform(), true);
        placeholder.verticalAlignment = c.vertical;
        placeholder.horizontalAlignment = c.horizontal;
        // Starts far from the slot on all three axes, so an axis that placing forgets to set shows
        // up in the comparison.
        auto& content = BoxModel("content", {7, 7, 7}, {2, 1, 2});
        content._guid = "chair_1";
        placeholder.PlaceToPlaceholder(content, false, false);
        ExpectNear(content.CalculateCurrentBounds().center, c.centre, "aligned");
        EXPECT_EQ(content.GetTransform().Parent(), &parent.GetTransform());
        EXPECT_EQ(content.GetGameObject().Name(), "slot_chair_1");
        ExpectNear(content.InitialPosition(), content.GetTransform().Position(), "initial position saved");
        EXPECT_FALSE(placeholder.SelfColliders().front().Get()->Enabled()) << "the placeholder stops colliding";
    }
}

TEST_F(RedecorModelTest, PlaceholdersTippedAboutZGiveTheirWholeRotation) {
    struct Case {
        float tipZ;
        bool copied;
    };
    // Tips of -0.0001 and 0.5 degrees still count as upright; the first must not be read as
    // 359.9999. Only 30 counts as tipped.
    for (const Case c : {Case{-0.0001f, false}, Case{0.5f, false}, Case{30, true}}) {
        auto& placeholder = BoxModel("slot", {0, 0, 0}, {1, 1, 1});
        placeholder.GetTransform().SetEulerAngles({0, 40, c.tipZ});
        auto& content = BoxModel("content", {0, 0, 0}, {1, 1, 1});
        // For an upright slot the heading comes from the second angle passed in, 25, and not from
        // the slot's own 40. For a tipped slot both angles are ignored and its rotation is copied
        // whole.
        placeholder.PlaceToPlaceholder(content, false, false, std::array<float, 2>{15, 25});
        const Platform::Quaternion expected = c.copied ? placeholder.GetTransform().Rotation()
                                                       : Platform::Quaternion::AngleAxis(25, Vector3::up);
        EXPECT_TRUE(content.GetTransform().Rotation() == expected) << c.tipZ;
    }
}

TEST_F(RedecorModelTest, BounceKeepsTheBaseInPlaceAndDoesNotOverlap) {
    auto& model = BoxModel("bed", {0, 0.5f, 0}, {1, 1, 1});
    model.Bounce(Game::ShelfOrientation::Floor);
    EXPECT_TRUE(model.BounceInProgress());
    EXPECT_NEAR(model.GetTransform().LocalScale().y, 1.2f, 1e-4f);
    // The box is 1 high and centred at 0.5, so its base is at 0. Scaled to 1.2 about a fixed
    // centre, the base would sink to 0.5 - 0.6 = -0.1; the model therefore has to rise by 0.1
    // along with the scale.
    EXPECT_NEAR(model.CalculateCurrentBounds().min().y, 0.0f, 1e-4f) << "the floor side stays";
    // A bounce that started over from the enlarged model would take 1.2 as its rest scale, and the
    // model would not return to 1 at the end.
    model.Bounce(Game::ShelfOrientation::Floor);
    EXPECT_NEAR(model.GetTransform().LocalScale().y, 1.2f, 1e-4f) << "a second bounce while one runs does nothing";
    for (int i = 0; i < 6; ++i) Advance(100);
    EXPECT_FALSE(model.BounceInProgress());
    ExpectNear(model.GetTransform().LocalScale(), {1, 1, 1}, "back to its scale");
    ExpectNear(model.GetTransform().Position(), {0, 0.5f, 0}, "back to its place");
}

TEST_F(RedecorModelTest, ColourFlashFadesOnEveryRenderer) {
    auto& object = Platform::GameObject::Create("lamp");
    object.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    auto& model = object.AddComponent<RedecorModel>();
    const int lerp = Platform::Material::PropertyToID("_LerpValue");
    // Reads the value from the renderer's property block, where the flash writes it, and not from
    // the material. The block is a copy, so it is fetched again for each reading.
    auto value = [&] {
        Platform::MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        return block.GetFloat(lerp);
    };
    model.PlayColorHighlightAnimation();
    EXPECT_EQ(value(), 1.0f);
    // Two steps of 100 end partway through the fade, which proves that it is gradual and not a
    // single switch from 1 to 0.
    Advance(100);
    Advance(100);
    EXPECT_GT(value(), 0.0f);
    EXPECT_LT(value(), 1.0f);
    // The cap of ten steps makes a fade that does not end fail the test instead of hanging it.
    for (int i = 0; i < 10 && model.ColorHighlightInProgress(); ++i) Advance(100);
    EXPECT_FALSE(model.ColorHighlightInProgress());
    EXPECT_EQ(value(), 0.0f);
}

}  // namespace
