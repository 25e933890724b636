// Icon objects: what a copy keeps, how it is fitted into a rectangle or a picture's box, and the
// flat shadow laid under it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "decor/IDestroyable.h"
#include "decor/RedecorUtils.h"
#include "economy/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

namespace Utils = Game::RedecorUtils;
using Platform::GameObject;
using Platform::Vector3;

/// A box drawn by a renderer on its own child, `size` large, its centre at `centre` from the pivot.
GameObject& Model(const std::string& name, Vector3 size, Vector3 centre) {
    // The cube mesh is one unit large, so the scale of the child is also its size. The model
    // itself keeps scale 1 and its pivot, which lets a test read the fitted factor straight from
    // the model's scale.
    auto& model = GameObject::Create(name);
    auto& body = model.CreateChild("body");
    body.GetTransform().SetLocalPosition(centre);
    body.GetTransform().SetLocalScale(size);
    body.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    body.AddComponent<Platform::MeshRenderer>();
    return model;
}

/// Counts its forced destructions; what a stripped icon must call instead of a plain destroy.
class CountedDestroyable final : public Platform::Component, public Game::IDestroyable {
public:
    void ForceDestroy() override {
        ++*count;
        // Destroys only this component, not the object it is on, so the test can go on examining
        // the model.
        Platform::Object::Destroy(this);
    }
    // Shared so that a test can keep a copy and read the count after the component itself is gone.
    std::shared_ptr<int> count = std::make_shared<int>(0);
};

/// A catalogue component the installed kinds keep, with colliders of its own.
class KeptPose final : public Platform::Component {
public:
    // Set by the hook in the fixture, which shows that the component was told to let go of its
    // colliders before they are stripped.
    bool forgotColliders = false;
};

class RedecorUtilsTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // The utilities know the catalogue components only through these hooks. The second hook
        // casts without a check, so it relies on being given components the first one accepted.
        // Designated initialisers must follow the order in which the fields are declared.
        Utils::SetIconObjectKinds({
            .IsCatalogueComponent = [](const Platform::Component& c) { return dynamic_cast<const KeptPose*>(&c) != nullptr; },
            .ForgetColliders = [](Platform::Component& c) { static_cast<KeptPose&>(c).forgotColliders = true; },
            .PoseInCatalogue = nullptr,
        });
    }
};

TEST_F(RedecorUtilsTest, ACubePivotedAtItsBaseFitsTheBoxWithItsFarFaceOnThePlane) {
    auto& parentObject = GameObject::Create("Parent");
    auto& parent = parentObject.AddComponent<Platform::RectTransform>();
    parent.SetSizeDelta({256, 256});
    auto& cube = Model("Cube", {2, 2, 2}, {0, 1, 0});
    Utils::ScaleAndPositionIconObject(cube, &parent, {256, 256}, true, true);
    // The box is 256 and the cube 2, so the factor is 128. Its centre then lies 128 above the
    // pivot, and the pivot moves to y = -128 to bring the centre to 0. Half the depth is 128 as
    // well, which puts the far face at z = -178 + 128 = -50.
    EXPECT_NEAR(cube.GetTransform().LocalScale().x, 128.0f, 1e-3f);
    const auto at = cube.GetTransform().Position();
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, -128.0f, 1e-3f);
    EXPECT_NEAR(at.z, -178.0f, 1e-3f);
}

TEST_F(RedecorUtilsTest, TheFitTakesWidthAndHeightAndLeavesOutAnAxisWithoutExtent) {
    struct Case {
        const char* name;
        Vector3 size;
        float factor;
    };
    // The factor is the smaller of 256 / width and 256 / height: 4 by 1 gives 64 rather than 256.
    // An axis of zero size is left out, which avoids a division by zero; with both gone the scale
    // stays 1.
    for (const auto& c : {Case{"wide and flat: limited by its width", {4, 1, 1}, 64.0f},
                          Case{"tall: limited by its height", {1, 8, 1}, 32.0f},
                          Case{"deep: depth plays no part", {2, 2, 100}, 128.0f},
                          Case{"no width: only the height counts", {0, 2, 1}, 128.0f},
                          Case{"only depth: not scaled", {0, 0, 3}, 1.0f}}) {
        SCOPED_TRACE(c.name);
        auto& model = Model("Model", c.size, {});
        Utils::ScaleAndPositionIconObject(model, nullptr, {256, 256}, false, false);
        EXPECT_NEAR(model.GetTransform().LocalScale().x, c.factor, 1e-3f);
        GameObject::DestroyImmediate(&model);
    }
    auto& empty = GameObject::Create("Empty");
    // With no renderer the bounds are centred at the origin. The offset of 5 from that centre is
    // added to the position, hence 10.
    empty.GetTransform().SetPosition({5, 0, 0});
    Utils::ScaleAndPositionIconObject(empty, nullptr, {256, 256}, false, false);
    EXPECT_NEAR(empty.GetTransform().LocalScale().x, 1.0f, 1e-6f) << "nothing draws: not scaled";
    EXPECT_NEAR(empty.GetTransform().Position().x, 10.0f, 1e-4f) << "moved by its offset from bounds at the origin";
}

TEST_F(RedecorUtilsTest, TheShadowLiesFlatUnderTheModelAndIsNeverLargerThan200) {
    struct Case {
        const char* name;
        Vector3 size;
        Platform::Vector2 shadow;
    };
    // Each side is capped by itself: 300 * 1.2 = 360 becomes 200, while 100 * 1.2 = 120 stays, so
    // the proportions are not kept.
    for (const auto& c : {Case{"small: 1.2 times its footprint", {50, 20, 40}, {60, 48}}, Case{"large: capped", {300, 20, 100}, {200, 120}}}) {
        SCOPED_TRACE(c.name);
        // A centre at half the height puts the base at y = 0, where the shadow is expected.
        auto& model = Model("Model", c.size, {0, c.size.y / 2, 0});
        // The footprint has to be measured with the model turned to the given rotation, here none.
        // Measured at 30 degrees the bounds of the small model would be about 63 wide instead of
        // 50, and the shadow too large. Afterwards the turn must be back.
        model.GetTransform().SetRotation(Platform::Quaternion::Euler(0, 30, 0));
        auto& shadowObject = GameObject::Create("Shadow");
        auto& shadow = shadowObject.AddComponent<Platform::RectTransform>();
        Utils::ScaleAndPositionObjectShadow(shadow, model, Platform::Quaternion::identity, Platform::Quaternion::identity);
        EXPECT_NEAR(shadow.SizeDelta().x, c.shadow.x, 1e-2f);
        EXPECT_NEAR(shadow.SizeDelta().y, c.shadow.y, 1e-2f);
        // A quarter turn about x lays the rectangle flat on the ground, so its height on screen
        // becomes its depth.
        EXPECT_LT(Platform::Quaternion::Angle(shadow.GetTransform().Rotation(), Platform::Quaternion::Euler(90, 0, 0)), 0.01f);
        EXPECT_NEAR(shadow.GetTransform().Position().y, -0.01f, 1e-3f) << "at the model's base, just under it";
        EXPECT_LT(Platform::Quaternion::Angle(model.GetTransform().Rotation(), Platform::Quaternion::Euler(0, 30, 0)), 0.01f)
            << "the model keeps its pose";
        GameObject::DestroyImmediate(&model);
        GameObject::DestroyImmediate(&shadowObject);
    }
}

// Also for an icon made parked (inactive itself), as the decoration slot icons are.
TEST_F(RedecorUtilsTest, StrippingKeepsWhatDrawsAndThePoseComponentsAndForceDestroysTheRest) {
    for (const bool stuffIcon : {false, true})
        for (const bool parked : {false, true}) {
            SCOPED_TRACE(std::string(stuffIcon ? "an item icon" : "an icon") + (parked ? ", parked" : ""));
            auto& model = Model("Model", {1, 1, 1}, {});
            model.AddComponent<Platform::BoxCollider>();
            auto& pose = model.AddComponent<KeptPose>();
            // The count is copied out now, because stripping destroys the component.
            auto counter = model.AddComponent<CountedDestroyable>().count;
            // Looked up before the model may be switched off, since this form of the search does
            // not ask for inactive objects. The later search for the mesh filter passes true for
            // that reason.
            auto* renderer = model.GetComponentInChildren<Platform::MeshRenderer>();
            model.SetActive(!parked);
            if (stuffIcon)
                Utils::PrepareStuffIconObject(model, 4);
            else
                Utils::PrepareIconObject(model, 4);
            // A plain destroy takes effect only as frames run, so the checks for missing
            // components need this frame.
            RunFrames(1);
            // Exactly 1: the component is neither missed nor destroyed twice, also when the icon
            // is parked.
            EXPECT_EQ(*counter, 1) << "through its own destruction";
            EXPECT_EQ(model.GetComponent<Platform::BoxCollider>(), nullptr);
            EXPECT_EQ(model.GetComponent<KeptPose>() != nullptr, !stuffIcon);
            // An item icon loses the pose component too, so `pose` refers to a live object only in
            // the other case and must not be read otherwise.
            if (!stuffIcon) EXPECT_TRUE(pose.forgotColliders);
            EXPECT_NE(model.GetComponentInChildren<Platform::MeshFilter>(true), nullptr);
            EXPECT_EQ(renderer->SortingOrder(), 4);
            EXPECT_EQ(model.Layer(), Game::Layers::UI());
            // The renderer sits on a child, so this shows that the layer is set through the whole
            // model and not just on its root.
            EXPECT_EQ(renderer->GetGameObject().Layer(), Game::Layers::UI());
            GameObject::DestroyImmediate(&model);
        }
}

TEST_F(RedecorUtilsTest, SortingOrderSkipsInactiveRenderersThatStillCountForBounds) {
    auto& model = Model("Model", {2, 2, 2}, {});
    auto* hidden = model.GetComponentInChildren<Platform::MeshRenderer>();
    hidden->GetGameObject().SetActive(false);
    Utils::SetSortingOrder(model, 9);
    // The hidden renderer keeps its order of 0 although 9 was asked for, yet it still gives the
    // bounds their width of 2. A model can therefore be measured while its parts are switched off,
    // but its sorting order must be set once they are on.
    EXPECT_EQ(hidden->SortingOrder(), 0);
    EXPECT_NEAR(Utils::GetWorldBounds(model).size().x, 2.0f, 1e-4f);
    EXPECT_EQ(Utils::GetRenderers(model, false).size(), 0u);
    EXPECT_EQ(Utils::GetRenderers(model, true).size(), 1u);
}

}  // namespace
