// The object preview: a pooled model posed and fitted in its rectangle, a material on its sample,
// a copy that holds its view until it goes, and nothing of the view reaching a destroyed preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "catalogue/RedecorObjectContent.h"
#include "decor/RedecorUtils.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using Game::RedecorObjectContent;
using State = Game::ContentItemView::State;

// Builds a cube whose material slots all carry the name "frame", so a test can tell by name which
// slots the preview replaced. Two slots read {"frame", "frame"} until something is applied. The
// child belongs to the parent, and the reference lasts only as long as it does.
Platform::GameObject& Sample(Platform::GameObject& parent, const std::string& name, int slots) {
    auto& sample = parent.CreateChild(name);
    sample.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    std::vector<std::shared_ptr<Platform::Material>> materials;
    for (int i = 0; i < slots; ++i) materials.push_back(std::make_shared<Platform::Material>("frame"));
    sample.AddComponent<Platform::MeshRenderer>().SetSharedMaterials(materials);
    return sample;
}

// Wires the preview's references by hand in place of a prefab, while the catalogue objects and the
// pool come from the base fixture.
class RedecorObjectContentTest : public CatalogueTests::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        auto& cell = Platform::GameObject::Create("Cell");
        // The fitting test measures against this 256 by 256 size, so both rectangles and its
        // expectations have to change together.
        cell.AddComponent<Platform::RectTransform>().SetSizeDelta({256, 256});
        preview = &cell.AddComponent<RedecorObjectContent>();
        auto& content = cell.CreateChild("Content");
        auto& rect = content.AddComponent<Platform::RectTransform>();
        rect.SetSizeDelta({256, 256});
        preview->_content = &rect;
        auto& shadow = cell.CreateChild("Shadow");
        preview->_contentShadow = &shadow.AddComponent<Platform::RectTransform>();
        preview->_shadow = &shadow.AddComponent<Platform::Image>();
        auto& error = cell.CreateChild("Error");
        error.AddComponent<Platform::RectTransform>();
        preview->_errorImage = &error.AddComponent<Platform::Image>();
        preview->_loadingIcon = &cell.CreateChild("Loading");
        auto& samples = Platform::GameObject::Create("Samples");
        // With the root inactive, no sample is active in the hierarchy while it stays under it,
        // whatever its own flag says.
        samples.SetActive(false);
        preview->_floorTemplate = &Sample(samples, "Floor", 1);
        preview->_podiumTemplate = &Sample(samples, "Podium", 1);
        preview->_wallTemplate = &Sample(samples, "Wall", 1);
        // The second slot is needed here because paint replaces slot two and leaves the first as
        // it was.
        preview->_wallPaintTemplate = &Sample(samples, "WallPaint", 2);
    }
    // Starts a preview and runs frames until the held view has left both waiting and loading. A
    // failed load ends the wait as well as a successful one, and the outcome of the wait is not
    // checked, so callers assert on the content themselves.
    void Show(const std::string& guid, bool copy = false) {
        preview->Initialize(Object(guid), true, true, copy, true, 2, false, {}, RedecorObjectContent::DefaultShadowColor);
        RunUntil([&] { return preview->HeldContentView() && preview->HeldContentView()->CurrentState() != State::WaitForLoading &&
                              preview->HeldContentView()->CurrentState() != State::Loading; });
    }
    // Lists names in slot order. The object itself needs a MeshRenderer, as children are not
    // searched and the component is dereferenced unchecked.
    static std::vector<std::string> MaterialNames(const Platform::GameObject& object) {
        std::vector<std::string> names;
        for (const auto& material : object.GetComponent<Platform::MeshRenderer>()->SharedMaterials()) names.push_back(material->Name());
        return names;
    }

    RedecorObjectContent* preview = nullptr;
};

// Traces both kinds from "frame" samples: paint turns {"frame", "frame"} into {"frame", "red"},
// and wallpaper turns the single-slot {"frame"} into {"blue"}. The painted pointer is read again
// after its unload, so that object has to outlive UnloadContent.
TEST_F(RedecorObjectContentTest, APaintGoesIntoTheSecondSlotOfThePaintedSampleAndAWallpaperOverTheWallSample) {
    Show("paint");
    auto* painted = preview->ContentView();
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(MaterialNames(*painted), (std::vector<std::string>{"frame", "red"}));
    preview->UnloadContent();

    Show("wallpaper");
    auto* papered = preview->ContentView();
    ASSERT_NE(papered, nullptr);
    EXPECT_NE(papered, painted) << "each kind has its own sample";
    EXPECT_EQ(MaterialNames(*papered), (std::vector<std::string>{"blue"}));
    EXPECT_EQ(MaterialNames(*painted), (std::vector<std::string>{"frame", "red"})) << "the painted sample is left alone";
    EXPECT_FALSE(painted->ActiveSelf());
}

TEST_F(RedecorObjectContentTest, SamplesAndModelsTakeTheirCategorysTurn) {
    struct Case {
        const char* guid;
        Platform::Quaternion turn;
    };
    // Quaternion products depend on order, so the x tilt has to stay on the left of the y turn.
    // The floor has a tilt alone.
    for (const auto& c : {Case{"podium", Platform::Quaternion::Euler(-50, 0, 0) * Platform::Quaternion::Euler(0, -20, 0)},
                          Case{"floor", Platform::Quaternion::Euler(-90, 0, 0)},
                          Case{"sofa", Platform::Quaternion::Euler(-30, 0, 0) * Platform::Quaternion::Euler(0, -45, 0)}}) {
        SCOPED_TRACE(c.guid);
        Show(c.guid);
        ASSERT_NE(preview->ContentView(), nullptr);
        // The angle between the two rotations is compared, with a small tolerance for rounding,
        // instead of their components.
        EXPECT_LT(Platform::Quaternion::Angle(preview->ContentView()->GetTransform().Rotation(), c.turn), 0.01f);
        // Empties the preview so that the next case cannot pass on the previous one's content.
        preview->UnloadContent();
    }
}

TEST_F(RedecorObjectContentTest, AModelIsFittedIntoItsRectangleWithItsShadowUnderIt) {
    std::vector<State> updates;
    // Subscribed before Show so that the states passed through while loading are recorded too.
    auto recording = preview->ContentUpdated().Subscribe([&](State state) { updates.push_back(state); });
    Show("long_sofa");
    auto* model = preview->ContentView();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, preview->HeldContentView()->ContentSceneObject()) << "no copy: the pool's model";
    const auto drawn = Game::RedecorUtils::GetWorldBounds(*model);
    EXPECT_LE(drawn.size().x, 256.0f + 1e-2f);
    EXPECT_LE(drawn.size().y, 256.0f + 1e-2f);
    // Together with the two upper limits, this demands the largest fit: 256 by 100 passes, while
    // 200 by 100 is refused because neither side reaches the rectangle.
    EXPECT_TRUE(std::abs(drawn.size().x - 256.0f) < 1e-2f || std::abs(drawn.size().y - 256.0f) < 1e-2f);
    EXPECT_TRUE(preview->_contentShadow->GetGameObject().ActiveSelf());
    const auto size = preview->_contentShadow->SizeDelta();
    EXPECT_LE(size.x, 200.0f);
    EXPECT_LE(size.y, 200.0f);
    // Only the last state is checked, which leaves the number and order of earlier updates open.
    EXPECT_EQ(updates.back(), State::Loaded);

    // A second preview of a view already loaded shows it at once.
    preview->UnloadContent();
    // The model is reparented under the pool's root rather than destroyed, which keeps the pointer
    // good for the comparison at the end.
    EXPECT_EQ(model->GetTransform().Parent(), &pool->_itemsRoot->GetTransform()) << "back in the pool";
    // Drops whatever the first load and the unload reported, so the list below holds the second
    // Initialize alone.
    updates.clear();
    preview->Initialize(Object("long_sofa"), true, false, false, true, 2, false, {}, RedecorObjectContent::DefaultShadowColor);
    // No frames run between Initialize and this check, so the single Loaded update has to be sent
    // from within the call.
    EXPECT_EQ(updates, (std::vector<State>{State::Loaded}));
    EXPECT_EQ(preview->ContentView(), model);
}

TEST_F(RedecorObjectContentTest, ADestroyedCopyPreviewReturnsItsViewAndHearsNothingMore) {
    Show("sofa", true);
    auto view = preview->HeldContentView();
    ASSERT_NE(view, nullptr);
    auto* copy = preview->ContentView();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, view->ContentSceneObject()) << "a copy is shown";
    preview->UnloadContent();
    EXPECT_EQ(preview->HeldContentView(), view) << "copy mode holds its view while the copy lives";
    EXPECT_TRUE(pool->IsHandedOut(view));

    int heard = 0;
    // Counting starts after the unload, so only what destruction and the later view change send
    // would be heard.
    auto counting = preview->ContentUpdated().Subscribe([&](State) { ++heard; });
    Platform::Object::Destroy(&preview->GetGameObject());
    // Destruction is completed by running a frame, and the view is expected back in the pool after
    // it.
    RunFrames(1);
    EXPECT_FALSE(pool->IsHandedOut(view)) << "given back at destruction";
    EXPECT_FALSE(view->IsVisible());
    // Forces a real state change on the surviving view. A preview still subscribed to it would
    // pass that on and raise the count above zero.
    view->UnloadContent();
    RunUntil([&] { return view->CurrentState() == State::Unloaded; });
    EXPECT_EQ(heard, 0) << "no state change reaches the destroyed preview";
}

TEST_F(RedecorObjectContentTest, ForceUnloadDestroysTheCopyAndGivesTheViewBack) {
    Show("sofa", true);
    // Both are taken before the forced unload, since the preview's getters return null afterwards.
    auto view = preview->HeldContentView();
    auto* copy = preview->ContentView();
    preview->ForceUnloadContent();
    EXPECT_EQ(preview->ContentView(), nullptr);
    EXPECT_EQ(preview->HeldContentView(), nullptr);
    EXPECT_FALSE(pool->IsHandedOut(view));
    // Checked without running a frame, while the copy is only marked for destruction and can still
    // be read.
    EXPECT_TRUE(copy->IsDestroyPending());
    EXPECT_FALSE(view->ContentSceneObject()->IsDestroyPending()) << "the pool's model stays";
}

// Without a copy the preview shows the pool's own model, so destroying the preview takes that
// model along. The pool has to drop the view that refers to it, and the next load of the same
// object has to produce a different one.
TEST_F(RedecorObjectContentTest, APooledModelDestroyedWithItsPreviewLeavesNoDeadCacheInThePool) {
    Show("sofa");
    auto view = preview->HeldContentView();
    Platform::Object::Destroy(&preview->GetGameObject());
    RunFrames(1);
    EXPECT_EQ(std::count(pool->Items().begin(), pool->Items().end(), view), 0);
    auto fresh = pool->LoadContent(Object("sofa"));
    EXPECT_NE(fresh, view);
}

TEST_F(RedecorObjectContentTest, WithoutAnObjectOrOnAFailedLoadTheErrorShows) {
    preview->Initialize(nullptr, true, true, false, true, 2, false, {}, RedecorObjectContent::DefaultShadowColor);
    // With a null object the error shows within Initialize itself, with no frames run and no view
    // taken.
    EXPECT_TRUE(preview->_errorImage->GetGameObject().ActiveSelf());
    EXPECT_EQ(preview->HeldContentView(), nullptr);
    // Hidden by hand so that the check after the failed load cannot pass on the error left from
    // the null object.
    preview->_errorImage->GetGameObject().SetActive(false);
    Show("remote_sofa");
    EXPECT_TRUE(preview->_errorImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(preview->_loadingIcon->ActiveSelf());
}

}  // namespace
