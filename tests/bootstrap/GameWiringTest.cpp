// What the composition root installs for the rewards' pictures and the choose panel's icons: item
// pictures the build drew from the models, the avatar and cup libraries, and icons prepared, posed
// and fitted.
#include "bootstrap/GameWiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include <memory>
#include <optional>

#include "decor/ItemIconPictures.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/physics/Collider.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/customisation/RedecorModel.h"
#include "decor/RedecorUtils.h"
#include "economy/EconomyLinks.h"
#include "economy/EntityViews.h"
#include "economy/Layers.h"
#include "economy/LibraryObject.h"
#include "game/level/Level.h"
#include "narrative/TutorialController.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Console.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"
#include "ui/kit/ChoosePanel.h"

namespace {

using Game::GameWiring::ContentViewSources;

/// A catalogue of two furniture objects: one with a picture in content, one without.
class TwoObjectCatalogue final : public Game::IDecorationCatalogue {
public:
    // Returns a pointer into the catalogue itself, so the catalogue must outlive whoever keeps it.
    // An unknown guid gives null.
    const Game::LibraryObject* GetFurnitureObject(const std::string& guid) const override {
        for (const auto* object : {&pictured, &unpictured})
            if (object->GuidString() == guid) return object;
        return nullptr;
    }
    // From here on the answers are empty: the tests need nothing but the furniture lookup above.
    std::optional<Game::ContentPack> GetRedecorPack(const std::string&) const override { return std::nullopt; }
    std::optional<Game::ContentPack> GetDecorationsPack(const std::string&) const override { return std::nullopt; }
    std::shared_ptr<const Game::DecorationSlot> GetDecorationSlot(std::int32_t) const override { return nullptr; }
    std::vector<std::string> GetRandomObjectsToUnlock(std::int32_t, const std::vector<std::string>&) const override { return {}; }
    std::int32_t GetObjectPriceAmount(const std::string&) const override { return 0; }

    // The second argument is the guid, which also serves as the picture's name: a view made for
    // "f1" shows the picture that ItemIconPictures loads under "f1".
    Game::LibraryObject pictured{Game::BundleID{}, "f1", {}, {}};
    Game::LibraryObject unpictured{Game::BundleID{}, "no_picture_guid", {}, {}};
};

class GameWiringTest : public TestSupport::FrameLoopTest {
protected:
    // The base fixture goes first. The current links are then copied, two fields are replaced and
    // the copy is installed, so the remaining links stay as they were; changing the copy has no
    // effect until Install.
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto links = Game::EconomyLinks::Current();
        links.Catalogue = _catalogue;
        links.ViewSources = std::make_shared<ContentViewSources>();
        Game::EconomyLinks::Install(links);
    }

    // The folder the last test looks into for the saved photo. As a member it exists before SetUp
    // runs and lasts through the whole test.
    TestSupport::TempDataFolder _data;
    std::shared_ptr<TwoObjectCatalogue> _catalogue = std::make_shared<TwoObjectCatalogue>();
};

TEST_F(GameWiringTest, AFurnitureRewardShowsItsPictureAndOneWithoutAPictureTheEmptyOneLoggedOnce) {
    // Has to start before the first view is made, because the missing picture is logged once and a
    // later capture could miss it.
    Platform::ConsoleCapture console;
    const Game::FurnitureEntityView pictured("f1");
    // These two are ASSERTs because the lines below dereference the texture.
    ASSERT_TRUE(pictured.IsLoaded());
    ASSERT_NE(pictured.Texture(), nullptr);
    // The build drew it from the floor material on its sample: 256 x 256 on a transparent ground.
    EXPECT_EQ(pictured.Texture()->Width(), 256);
    EXPECT_EQ(pictured.Texture()->Height(), 256);
    EXPECT_EQ(pictured.Texture()->GetPixel(128, 128).a, 255) << "the drawn picture, not a blank texture";
    EXPECT_EQ(Game::ItemIconPictures::Load("sofa_01")->GetPixel(0, 0).a, 0) << "a model's picture has a transparent corner";
    EXPECT_EQ(pictured.UVRect(), Platform::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(Game::ItemIconPictures::Load("f1"), Game::ItemIconPictures::Load("f1")) << "loaded once and shared";

    // The same missing picture is asked for twice. Both views count as loaded with a null texture,
    // so nobody waits for a picture that will not come, and the second view must not add another
    // line: the count below stays 1.
    for (int view = 0; view < 2; ++view) {
        const Game::FurnitureEntityView unpictured("no_picture_guid");
        EXPECT_TRUE(unpictured.IsLoaded());
        EXPECT_EQ(unpictured.Texture(), nullptr);
    }
    EXPECT_EQ(console.Count("There is no item picture 'no_picture_guid': the icon stays empty."), 1u);
    // The first name would climb out of the picture folder and the second would reach into a
    // subfolder; such names must give null rather than a file from elsewhere.
    for (const char* outside : {"../GameSettings", "a/b", ""}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(Game::ItemIconPictures::Load(outside), nullptr) << "a picture name never leaves its folder";
    }
}

TEST_F(GameWiringTest, AvatarAndCupPicturesComeFromTheirLibraries) {
    ContentViewSources sources;
    struct Case {
        const char* name;
        std::optional<Game::PictureViewSettings> view;
        // Null marks a case where no view is expected at all; object is null in the same rows.
        const char* icon;
        const char* object;
    };
    // Cup 1 is gold and 3 is bronze, while 0 stands for no cup and must give an empty optional,
    // just as an unknown avatar does.
    for (const Case& c : {Case{"avatar", sources.GetAvatarView("avatar_newcomer"), "avatar_newcomer", "AvatarReward"},
                          Case{"unknown avatar", sources.GetAvatarView("avatar_nobody"), nullptr, nullptr},
                          Case{"gold cup", sources.GetCupDescriptor(1), "cup_gold", "Cup3D_Gold"},
                          Case{"bronze cup", sources.GetCupDescriptor(3), "cup_bronze", "Cup3D_Bronze"},
                          Case{"no cup", sources.GetCupDescriptor(0), nullptr, nullptr}}) {
        SCOPED_TRACE(c.name);
        // Checks both directions at once: a view where none is expected fails, and so does a
        // missing one. Past the continue, the view and the expected names are both present.
        ASSERT_EQ(c.view.has_value(), c.icon != nullptr);
        if (!c.view) continue;
        ASSERT_NE(c.view->Icon, nullptr);
        EXPECT_EQ(c.view->Icon->Name(), c.icon);
        EXPECT_EQ(c.view->Object, c.object);
    }
}

TEST_F(GameWiringTest, TheChoosePanelsIconIsOnlyWhatDrawsOnTheUILayerFittedToItsRectangle) {
    // Must come before CreateObjectIcon: the test never calls the preparation itself and relies on
    // the panel item using the installed one.
    Game::GameWiring::InstallIconPreparer();
    auto& cell = Platform::GameObject::Create("Cell");
    // The cell stays inactive until SetParts has handed over the rectangle, so the item is not
    // switched on half wired.
    cell.SetActive(false);
    auto& iconRect = cell.CreateChild("Icon").AddComponent<Platform::RectTransform>();
    iconRect.SetSizeDelta({100.0f, 50.0f});
    auto& item = cell.AddComponent<Wendax::UI::ChoosePanelItem>();
    item.SetParts(nullptr, nullptr, &iconRect);
    cell.SetActive(true);

    // A 2 x 1 x 1 model with an effect on it.
    auto& model = Platform::GameObject::Create("Sofa");
    auto& filter = model.AddComponent<Platform::MeshFilter>();
    auto box = std::make_shared<Platform::Mesh>("box");
    // Two opposite corners are enough, since only the bounds matter here: they span a unit cube,
    // which the scale of 2 along x turns into 2 x 1 x 1.
    box->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    filter.SetSharedMesh(box);
    model.AddComponent<Platform::MeshRenderer>();
    model.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    model.CreateChild("Dust").AddComponent<Platform::ParticleSystem>();

    item.CreateObjectIcon(model);
    // A frame passes before the checks, so that removals put off to the end of the frame have
    // taken place.
    RunFrames(1);
    auto* icon = item.Content();
    ASSERT_NE(icon, nullptr);
    // Passing true searches inactive children too, so an effect that was merely switched off would
    // still be found.
    EXPECT_EQ(icon->GetComponentsInChildren<Platform::ParticleSystem>(true).size(), 0u) << "effects are gone";
    auto* renderer = icon->GetComponent<Platform::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SortingOrder(), 1);
    EXPECT_EQ(icon->Layer(), Game::Layers::UI());
    const auto drawn = renderer->Bounds();
    Platform::Vector3 corners[4];
    iconRect.GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, bottom left and top right, so their difference
    // gives the size of the rectangle and their mean its centre.
    const float width = corners[2].x - corners[0].x;
    const float height = corners[2].y - corners[0].y;
    EXPECT_LE(drawn.size().x, width + 1e-3f);
    EXPECT_LE(drawn.size().y, height + 1e-3f);
    // Scaling in proportion stops at the tighter side, so one match is enough. Together with the
    // two limits above this rules out an icon that is too small as well as one that sticks out.
    EXPECT_TRUE(std::abs(drawn.size().x - width) < 1e-3f || std::abs(drawn.size().y - height) < 1e-3f)
        << "as large as the rectangle allows";
    EXPECT_NEAR(drawn.center.x, (corners[0].x + corners[2].x) * 0.5f, 1e-3f);
    EXPECT_NEAR(drawn.center.y, (corners[0].y + corners[2].y) * 0.5f, 1e-3f);
}

TEST_F(GameWiringTest, AnIconObjectKeepsWhatDrawsAndItsCatalogueComponentsAndTakesItsCataloguePose) {
    Game::GameWiring::InstallIconPreparer();
    // One material shared by all three cases, so a change made to it instead of to a copy would
    // show up in the checks below.
    const auto transparent = std::make_shared<Platform::Material>(std::make_shared<Platform::Shader>(Game::RedecorUtils::TransparentShader));
    struct Case {
        const char* name;
        std::function<void(Platform::GameObject&)> make;
        // The expected rotation in degrees. With a delta yaw of 30, the decoration's default of 90
        // gives 90 - 30 = 60 and the item's 45 gives 45 - 30 = 15; a model with neither component
        // has no default to start from and takes the 30 itself.
        Platform::Vector3 pose;
    };
    for (const auto& c : std::vector<Case>{
             // The right-wall rotation, then the delta yaw of 30 degrees taken off.
             {"a decoration model", [](Platform::GameObject& o) { o.AddComponent<Game::RedecorModel>()._defaultRotation = {0, 90, 0}; },
              {0, 60, 0}},
             {"an item", [](Platform::GameObject& o) { o.AddComponent<Game::Stuff>()._defaultRotation = {0, 45, 0}; }, {0, 15, 0}},
             {"anything else: the delta as it is", [](Platform::GameObject&) {}, {0, 30, 0}},
         }) {
        SCOPED_TRACE(c.name);
        // A static flag, so it is set before c.make, which may add a Stuff component to a model
        // that is already active.
        Game::Stuff::DoNotIntialise = true;
        auto& model = Platform::GameObject::Create("Model");
        model.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
        // The reference is used again after the preparation, which must therefore keep this very
        // component and not replace it.
        auto& renderer = model.AddComponent<Platform::MeshRenderer>();
        renderer.SetSharedMaterial(transparent);
        model.AddComponent<Platform::BoxCollider>();
        c.make(model);
        // The 3 is the sorting order expected on the renderer below.
        Game::RedecorUtils::PrepareIconObject(model, 3);
        RunFrames(1);
        EXPECT_EQ(model.GetComponent<Platform::BoxCollider>(), nullptr) << "what does not draw goes";
        // Two yes-or-no answers are compared: the first two cases must still have their catalogue
        // component, and the third, found by the word "anything" in its name, must not have gained
        // one.
        EXPECT_EQ(model.GetComponent<Game::RedecorModel>() != nullptr || model.GetComponent<Game::Stuff>() != nullptr,
                  std::string(c.name).find("anything") == std::string::npos)
            << "the catalogue's components stay";
        EXPECT_EQ(renderer.SortingOrder(), 3);
        EXPECT_EQ(renderer.SharedMaterial()->GetInt(Platform::Material::PropertyToID("_ZWriteOpt")), 1) << "depth written";
        EXPECT_EQ(transparent->GetInt(Platform::Material::PropertyToID("_ZWriteOpt")), 0) << "on the renderer's own copy";
        const auto pose = Game::RedecorUtils::ScaleAndRotateIconObject(model, nullptr, {256, 256}, {0, 30, 0}, Platform::Quaternion::identity,
                                                                       false, false);
        // Measures the angle between the two rotations instead of comparing Euler angles, because
        // one rotation can be written as several sets of angles.
        EXPECT_LT(Platform::Quaternion::Angle(pose, Platform::Quaternion::Euler(c.pose)), 0.01f);
        // A cube one unit wide fits the 256 box: scaled by the box over the drawn width.
        const auto drawn = Game::RedecorUtils::GetWorldBounds(model);
        // The larger of width and height has to fill the box; the other may fall short, as the
        // proportions are kept.
        EXPECT_NEAR(std::max(drawn.size().x, drawn.size().y), 256.0f, 0.01f);
        EXPECT_NEAR(drawn.center.x, 0.0f, 0.01f);
        // Removed at once rather than at the end of a frame, so the next case does not start with
        // this model still in the scene.
        Platform::GameObject::DestroyImmediate(&model);
    }
}

}  // namespace

namespace {

TEST_F(GameWiringTest, TheLevelKeepsItsPhotosOnTheDeviceAndADamagedOneReadsAsNone) {
    // Puts the save and load functions into the level's shared handlers; the test then goes
    // through those, as the level does.
    Game::GameWiring::InstallLevelHandlers(std::make_shared<Game::IngameActionsScheduler>(),
                                           std::make_shared<Game::TutorialController>());
    const auto& handlers = Game::Level::Handlers();
    ASSERT_TRUE(handlers.SaveScreenshot);
    ASSERT_TRUE(handlers.LoadScreenshot);
    auto photo = std::make_shared<Platform::Texture2D>(8, 8, Platform::TextureFormat::RGB24, false);
    // An off-centre pixel makes a turned picture show: upside down it would land on (3, 2), with
    // the axes swapped on (5, 3). The uneven colour would likewise reveal swapped red and blue
    // channels.
    photo->SetPixel(3, 5, Platform::Color32{200, 10, 10, 255});
    handlers.SaveScreenshot("last_level_before_redecor", photo);
    // The handler gets a bare name; the "levels" folder and the ".png" ending are added on the way
    // to the file.
    const auto path = _data.PathOf("levels/last_level_before_redecor.png");
    ASSERT_TRUE(Platform::FileSystem::FileExists(path));
    const auto loaded = handlers.LoadScreenshot("last_level_before_redecor");
    ASSERT_NE(loaded, nullptr);
    // PNG is lossless, so the pixels must match exactly and no tolerance is needed.
    EXPECT_EQ(loaded->Pixels(), photo->Pixels());

    auto bytes = Platform::FileSystem::ReadAllBytes(path);
    // Half the file still begins with a valid PNG signature, so looking at the first bytes alone
    // would not notice the damage; the decoding has to fail.
    bytes.resize(bytes.size() / 2);
    Platform::FileSystem::WriteAllBytesAtomic(path, bytes);
    // Starts after the good round trip, so the one message counted belongs to the damaged load.
    // That load must answer null, the same as for no photo, and not throw.
    Platform::ConsoleCapture console;
    EXPECT_EQ(handlers.LoadScreenshot("last_level_before_redecor"), nullptr);
    EXPECT_EQ(console.Count("is no PNG image"), 1u);
}

}  // namespace
