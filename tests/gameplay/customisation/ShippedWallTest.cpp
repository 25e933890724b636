// The shipped levels' walls and floor from the built content, played by fingers: the second
// level's box of the chosen paint tapped and the tiles rubbed, the third level's wallpaper tapped
// on column by column and its floor swept; then the level restarted: the same wall and floor,
// the boxes hidden where they stood until the next edit (or sold once Next ended it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/WallBrushTile.h"
#include "gameplay/unpacking/shelves/ShippedLevelFixture.h"
#include "platform/assets/AssetSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace {

using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;
using Platform::Vector3;

class ShippedWallTest : public ShelvesTest::ShippedLevelTest {
protected:
    void SetUp() override {
        ShippedLevelTest::SetUp();
        // The feedbacks of finished tiles reach the haptics through the host.
        _host = Vornis::AppHost::CreateDefault()->Build();
        Vornis::AppHost::AttachAppHost(_host);
        // The template objects the boxes and planks are made from, as the game layer loads them.
        _templates = AssetSystem::LoadSceneAsync("PrefabTemplates", {Platform::LoadSceneMode::Additive});
        Pump(_templates);
        ASSERT_EQ(_templates.Status(), AsyncOperationStatus::Succeeded);
    }
    /// A downloaded wall entry with the tag, as the panel offers it.
    static std::shared_ptr<Game::RedecorLibraryObject> Entry(Game::RedecorWall& wall, const std::string& tag) {
        const auto& candidates = wall.GetAllPossiblePinObjects(Game::RedecorCategoryType::Wall, tag);
        return candidates.empty() ? nullptr : candidates.front();
    }
    Platform::Assets::AsyncOperationHandle<Platform::Assets::SceneInstance> _templates;
    std::shared_ptr<Vornis::IAppHost> _host;

    /// The level with its one wall and one floor, when it has them.
    struct Started : StartedLevel {
        Game::RedecorWall* wall = nullptr;
        Game::RedecorFloor* floor = nullptr;
    };
    Started StartLevel(const std::string& name) {
        Started started{StartLevelScene(name)};
        if (!started.root) return started;
        const auto walls = started.root->GetComponentsInChildren<Game::RedecorWall>();
        if (walls.size() == 1) started.wall = walls.front();
        const auto floors = started.root->GetComponentsInChildren<Game::RedecorFloor>();
        if (floors.size() == 1) started.floor = floors.front();
        return started;
    }
    void Restart(Started& started, const std::string& name) {
        UnloadLevelScene(started);
        started = StartLevel(name);
    }
    /// Strokes across the tile's overlay.
    void Rub(const Platform::Camera& camera, const Game::WallBrushTile& tile) {
        const auto at = [&](float x, float y) { return tile.GetTransform().TransformPoint({x, y, 0.0f}); };
        for (float y : {-0.3f, 0.0f, 0.3f}) {
            Touch(camera, at(-0.4f, y), Platform::TouchPhase::Began);
            for (float x = -0.2f; x <= 0.41f; x += 0.2f) Touch(camera, at(x, y), Platform::TouchPhase::Moved);
            Touch(camera, at(0.4f, y), Platform::TouchPhase::Ended);
        }
        Wait(200);
    }
    /// The box lands where the floor has room and a finger taps it.
    void TapWhenLanded(const Started& started, Game::MaterialBox* box) {
        ASSERT_TRUE(box && box->Collider());
        for (int t = 0; t < 5000 && !box->IsInPlace; t += 20) Advance(20);
        ASSERT_TRUE(box->IsInPlace) << "the box drops in";
        Wait(200);
        Tap(Camera(started), box->Collider()->Bounds().center, 200);
    }
    /// The box of the panel's choice lands and is tapped.
    void ChooseAndTapBox(const Started& started, const std::shared_ptr<Game::RedecorLibraryObject>& chosen) {
        started.wall->StartOrContinueWallEdit(chosen);
        ASSERT_EQ(started.wall->PaintBoxes().size(), 1u);
        auto* box = started.wall->PaintBoxes().front().Get();
        TapWhenLanded(started, box);
        EXPECT_EQ(started.wall->SelectedBox(), box);
        EXPECT_GT(box->CapacityOnFinger, 0) << "the tap picked its paint";
    }
    static std::string Look(const Game::RedecorWall& wall, std::size_t tile) {
        auto* item = wall.WallTiles().at(tile).placeholder.Get();
        auto material = item ? item->CurrentMaterial() : nullptr;
        return material ? material->Name() : "";
    }
};

TEST_F(ShippedWallTest, Level2sWallPaintedByFingersComesBackTheSameAfterARestart) {
    Download("Level_2");
    auto level = StartLevel("Level_2");
    ASSERT_TRUE(level.level && level.wall);
    auto* wall = level.wall;
    ASSERT_EQ(wall->WallTiles().size(), 10u);
    const auto paint = Entry(*wall, "Wall_Paint");
    ASSERT_TRUE(paint && paint->IsPaint());
    const std::string worn = Look(*wall, 0);
    ASSERT_NE(worn, "wall_paint") << "the walls generator's worn skin over the authored material";

    // Every normal tile the finger reaches past the trash still in the room.
    ChooseAndTapBox(level, paint);
    for (std::size_t tile = 0; tile < 10; ++tile)
        if (!wall->WallTiles()[tile].hardToPaint) Rub(Camera(level), *wall->WallTiles()[tile].paintTile.Get());
    std::vector<bool> done;
    for (const auto& tile : wall->Tiles) done.push_back(tile.Object != nullptr);
    ASSERT_GE(wall->CompletedTilesCount(), 3);
    const std::string painted = Look(*wall, 0);
    ASSERT_TRUE(done[0]);
    EXPECT_NE(painted, worn);
    const auto capacity = wall->PaintBoxes().front()->CurrentCapacity;
    const auto place = wall->PaintBoxes().front()->GetTransform().Position();

    Restart(level, "Level_2");
    ASSERT_TRUE(level.level && level.wall);
    wall = level.wall;
    for (std::size_t tile = 0; tile < 10; ++tile) {
        SCOPED_TRACE(wall->WallTiles()[tile].placeholder->GetGameObject().Name());
        EXPECT_EQ(wall->Tiles[tile].Object != nullptr, done[tile]) << "the wall survives the restart";
        EXPECT_EQ(Look(*wall, tile), done[tile] ? painted : worn);
    }
    ASSERT_EQ(wall->PaintBoxes().size(), 1u);
    auto* box = wall->PaintBoxes().front().Get();
    EXPECT_FALSE(box->GetGameObject().ActiveSelf()) << "until the next edit";
    EXPECT_EQ(box->CurrentCapacity, capacity);
    EXPECT_EQ(box->GetTransform().Position(), place);

    // The next edit brings the box back where it stood, and the finger goes on with it.
    wall->StartOrContinueWallEdit(nullptr);
    Wait(300);
    EXPECT_TRUE(box->GetGameObject().ActiveSelf());
    EXPECT_EQ(wall->SelectedBox(), box);

    // The replay starts from the worn look the level began with, not the authored one.
    wall->PrepareForReplay();
    EXPECT_EQ(Look(*wall, 0), worn);
    AssetSystem::Release(level.load);
}

TEST_F(ShippedWallTest, Level3sWallpaperAndFloorLaidByFingersEndWithNextAndComeBackTheSameAfterARestart) {
    Download("Level_3");
    auto level = StartLevel("Level_3");
    ASSERT_TRUE(level.level && level.wall && level.floor);
    auto& camera = Camera(level);

    // The wall: its pin, a wallpaper chosen, its box tapped, then a tap on each column.
    auto* wall = level.wall;
    const auto wallpaper = Entry(*wall, "Wall_Wallpaper");
    ASSERT_TRUE(wallpaper && !wallpaper->IsPaint());
    // The stage's phase of the walls and floor, after the unpacking, lets their pins edit.
    wall->SetAllowEdit(true);
    level.floor->SetAllowEdit(true);
    wall->OnPinClicked();
    Wait(600);
    wall->OnSelectObject(nullptr, wallpaper);
    wall->OnCloseUIPanel();
    ASSERT_EQ(wall->PaintBoxes().size(), 1u);
    TapWhenLanded(level, wall->PaintBoxes().front().Get());
    ASSERT_EQ(wall->SelectedBox(), wall->PaintBoxes().front().Get());
    for (std::size_t i = 0; i < wall->WallTiles().size(); ++i) {
        const auto& tile = wall->WallTiles()[i];
        if (tile.hardToPaint || wall->Tiles[i].Object) continue;
        Tap(camera, tile.paintTile->GetTransform().Position(), 200);
        EXPECT_EQ(wall->Tiles[i].Object, wallpaper.get()) << "the finger reaches " << tile.placeholder->GetGameObject().Name();
    }
    Wait(600);  // the last plank passes
    ASSERT_TRUE(wall->IsCompleted());
    const std::string papered = Look(*wall, 0);
    int wallCompletions = 0;
    auto wallCompleted = wall->OnCompleted().Subscribe([&](auto&) { ++wallCompletions; });
    wall->FinishEdit();
    EXPECT_EQ(wallCompletions, 1) << "Next completes the wall";
    EXPECT_FALSE(wall->IsEditing());
    EXPECT_FALSE(wall->PaintBoxes().front()->GetGameObject().ActiveSelf()) << "sold";

    // The floor: its pin, a covering chosen, its box tapped, then one sweep over the tiles.
    auto* floor = level.floor;
    const auto& coverings = floor->GetAllPossiblePinObjects(Game::RedecorCategoryType::Floor, std::nullopt);
    ASSERT_FALSE(coverings.empty());
    const auto covering = coverings.front();
    floor->OnPinClick();
    Wait(600);
    floor->OnSelectObject(nullptr, covering);
    floor->OnCloseUIPanel();
    ASSERT_EQ(floor->FloorBoxes().size(), 1u);
    TapWhenLanded(level, floor->FloorBoxes().front().Get());
    ASSERT_EQ(floor->SelectedBox(), floor->FloorBoxes().front().Get());
    std::vector<Vector3> path;
    for (std::size_t i = 0; floor->TileAt(i); ++i)
        if (floor->IsCountedTile(i)) path.push_back(floor->TileAt(i)->GetTransform().Position());
    ASSERT_GE(path.size(), 2u);
    Touch(camera, path.front(), Platform::TouchPhase::Began);
    for (std::size_t i = 1; i < path.size(); ++i)
        for (int step = 1; step <= 4; ++step) Touch(camera, Vector3::Lerp(path[i - 1], path[i], step / 4.0f), Platform::TouchPhase::Moved);
    Touch(camera, path.back(), Platform::TouchPhase::Ended);
    Wait(1000);  // the planks pass
    for (std::size_t i = 0; floor->TileAt(i); ++i) {
        if (floor->IsCountedTile(i)) {
            EXPECT_EQ(floor->TileObjects[i], covering.get()) << "the sweep lays tile " << i;
        }
    }
    ASSERT_TRUE(floor->IsCompleted());
    floor->FinishEdit();
    std::vector<const Game::RedecorLibraryObject*> laid(floor->TileObjects.begin(), floor->TileObjects.end());
    for (const auto* entry : laid) EXPECT_EQ(entry, covering.get()) << "Next fills the tile that does not count";
    const auto floorLook = floor->TileAt(0)->placeholder->CurrentMaterial()->Name();

    Restart(level, "Level_3");
    ASSERT_TRUE(level.level && level.wall && level.floor);
    wall = level.wall;
    EXPECT_TRUE(wall->IsCompleted()) << "the wall survives the restart";
    for (std::size_t i = 0; i < wall->WallTiles().size(); ++i) {
        EXPECT_EQ(wall->Tiles[i].Object, wallpaper.get()) << i;
        EXPECT_EQ(Look(*wall, i), papered) << i;
    }
    floor = level.floor;
    EXPECT_TRUE(floor->IsCompleted()) << "the floor survives the restart";
    for (std::size_t i = 0; floor->TileAt(i); ++i) {
        EXPECT_EQ(floor->TileObjects[i], covering.get()) << i;
        EXPECT_EQ(floor->TileAt(i)->placeholder->CurrentMaterial()->Name(), floorLook) << i;
    }
    for (const auto& box : floor->FloorBoxes()) EXPECT_FALSE(box->GetGameObject().ActiveSelf()) << "sold boxes stay away";
    AssetSystem::Release(level.load);
}

}  // namespace
