// A wall of scene tiles in a level with the shipped canvas and a stage, its entries from a library
// of material assets: the edit (the panel and its preview column, boxes, wallpapered columns behind
// the plank, hard tiles, outlines, Next, hints, the automatic completion), the saved record and
// its reload, the design data and the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "CustomisationTestSupport.h"
#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "decor/RedecorController.h"
#include "economy/PrefabTemplates.h"
#include "framework/records/WenGameSaveData.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "gameplay/GameplaySceneTypes.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/WallBrushTile.h"
#include "gameplay/customisation/WallPlaceholder.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/animation/Animation.h"
#include "platform/assets/AssetSystemTestSupport.h"
#include "platform/data/RecordSerializer.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/GameSaveData.h"
#include "state/RedecorWallData.h"

namespace {

using Game::MaterialBox;
using Game::RedecorCategoryType;
using Game::RedecorWall;
using Platform::GameObject;
using Platform::Vector3;

// The guid doubles as the asset reference, so it has to match the last field of a material asset
// built in SetUp ("blue", "green", "roses"). The single tag is the only thing that differs between
// a paint entry and a wallpaper entry.
std::string WallEntry(const std::string& guid, const std::string& tag) {
    return R"({"_assetRef": ")" + guid + R"(", "_guidString": ")" + guid + R"(", "_bundleID": 1, "_categoryType": 101, "_tier": 0, "_tags": [")" +
           tag + R"("]})";
}

/// The wall "walls" below the stage: four columns of three tiles at z = 5, x = 0 … 3, y = 0 … 2;
/// the top tiles of the first and last columns are hard to paint (tiles 2 and 11 of 12). Paints
/// "blue" and "green" and the wallpaper "roses" are material assets; the box, plank and outline
/// templates are plain objects.
class WallEditTest : public CustomisationTests::RoomWithHudTest {
protected:
    // Everything a wall looks up is put in place before a test makes one: materials, library,
    // feedback names, templates and stage. Walls are left to the tests, because some of them
    // change the templates or the library first.
    void SetUp() override {
        RoomWithHudTest::SetUp();
        Game::WallBrushTile::RegisterShaders();
        Platform::MaterialAsset::RegisterAssetType();
        Build({{"Local",
                false,
                {{"mat_blue", "Material", R"({"Name": "blue", "Color": [0, 0, 1, 1]})", {}, {}, "blue"},
                 {"mat_green", "Material", R"({"Name": "green", "Color": [0, 1, 0, 1]})", {}, {}, "green"},
                 {"mat_roses", "Material", R"({"Name": "roses", "Color": [1, 0, 0, 1]})", {}, {}, "roses"}}}});
        Initialize();
        library = &CustomisationTests::UseFurniture({CustomisationTests::Category(
            "Wall", RedecorCategoryType::Wall, {WallEntry("blue", "Wall_Paint"), WallEntry("green", "Wall_Paint"), WallEntry("roses", "Wall_Wallpaper")})});
        GameObject::Create("GameManager").AddComponent<Game::GameManager>();
        auto& feedbacks = Game::RedecorFeedbacks::Instance();
        // A copy of the shared instance, taken before the lines below overwrite three of its
        // fields; TearDown puts it back so that other tests don't see this fixture's names and
        // speed.
        _savedFeedbacks = feedbacks;
        feedbacks.WallPlank = "fx_wall_plank";
        feedbacks.WallAnimation = "anim_wall_tiles";
        // With the plank clip's length of 7.5 in MakeTemplates this gives 7.5 / 15 = 0.5 s per
        // plank run, which is why the tests wait 520 ms for a plank to finish. Change the speed or
        // the clip and those waits must change too.
        feedbacks.WallAnimationSpeed = 15.0f;
        MakeTemplates(true);
        stage = &level->GetGameObject().CreateChild("Room").AddComponent<Game::RenovationStage>();
        stage->AwakeStage(level);
        // The fixture keeps its own pointer next to the one given to the links, so a test can read
        // how often and where a hint was shown.
        hands = std::make_shared<CustomisationTests::Hands>();
        Game::GameFlowLinks::Subsystems links;
        links.Tutorials = hands;
        Game::GameFlowLinks::Install(links);
    }
    // The links, feedbacks and library are reached through static calls and outlive a test, so
    // each is reset here, before the base class takes down the room.
    void TearDown() override {
        Game::GameFlowLinks::Install({});
        Game::RedecorFeedbacks::Instance() = _savedFeedbacks;
        Game::RedecorLibrary::SetInstance(nullptr);
        RoomWithHudTest::TearDown();
    }

    // May be called again within a test: the former set is destroyed first, so two sets never
    // stand side by side. Call it before making the wall that should see the new set.
    void MakeTemplates(bool withPlank) {
        if (auto* old = _templates.Get()) Platform::Object::DestroyImmediate(old);
        auto& templates = GameObject::Create("PrefabTemplates");
        auto& paint = templates.CreateChild(Game::PaintBox::TemplateName);
        paint.AddComponent<Platform::BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
        paint.AddComponent<Game::PaintBox>();
        auto& wallpaper = templates.CreateChild(Game::WallpaperBox::TemplateName);
        wallpaper.AddComponent<Platform::BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
        wallpaper.AddComponent<Game::WallpaperBox>();
        // Leaving the plank out doesn't clear the feedback's WallPlank name, so the wall then
        // looks for a template that isn't there.
        if (withPlank) {
            auto& plank = templates.CreateChild("fx_wall_plank");
            plank.AddComponent<Platform::Animation>().AddClip({"anim_wall_tiles", 7.5f});
            auto& board = plank.CreateChild("board");
            board.AddComponent<Platform::MeshFilter>();
            board.AddComponent<Platform::MeshRenderer>();
        }
        auto& outline = templates.CreateChild(Game::ObjectOutline::Green_Outline_Transparent);
        outline.AddComponent<Platform::MeshFilter>();
        outline.AddComponent<Platform::MeshRenderer>();
        // Added after the children, so the set is complete by the time the component exists.
        templates.AddComponent<Game::PrefabTemplates>();
        _templates = &templates;
    }

    /// Columns at `xs` of `rows` tiles each; `hard` lists (column, row) pairs.
    RedecorWall& MakeWall(const std::string& name, const std::vector<float>& xs, const std::vector<int>& rows,
                          const std::vector<std::pair<int, int>>& hard) {
        // The stage is the parent of each wall, and the name has to be unique among the walls of
        // one test, as Restart relies on the same name leading to the same saved record.
        auto& wallObject = stage->GetGameObject().CreateChild(name);
        auto quad = std::make_shared<Platform::Mesh>("quad");
        // A unit square around the tile's centre, facing −z. Tiles are one unit apart in height,
        // so neighbours in a column meet without a gap: row 0 spans y = −0.5 to 0.5, row 1 spans
        // 0.5 to 1.5.
        quad->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        quad->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        quad->SetTriangles({0, 1, 2, 0, 2, 3});
        // Tiles are made column by column from the bottom up. On the usual wall of four columns by
        // three rows the index is column * 3 + row: tile 5 is column 1, row 2, and tile 9 is the
        // foot of column 3.
        for (int c = 0; c < static_cast<int>(xs.size()); ++c)
            for (int r = 0; r < rows[static_cast<std::size_t>(c)]; ++r) {
                auto& tile = wallObject.CreateChild("tile_" + std::to_string(c) + "_" + std::to_string(r));
                tile.GetTransform().SetPosition({xs[static_cast<std::size_t>(c)], static_cast<float>(r), 5.0f});
                tile.AddComponent<Platform::MeshFilter>().SetSharedMesh(quad);
                // All tiles share the one "worn" material, and its name is how the tests recognise
                // a tile that shows no entry.
                tile.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(worn);
                tile.AddComponent<Game::RedecorMaterial>();
                const bool isHard = std::find(hard.begin(), hard.end(), std::pair{c, r}) != hard.end();
                // A hard tile still gets an overlay and can hold an entry, but it is left out of
                // the unfinished count: the usual wall counts 12 − 2 = 10 tiles.
                tile.AddComponent<Game::WallPlaceholder>().DoNotCountForCompletion = isHard;
                auto& overlay = tile.CreateChild("paint");
                // The overlay lies just in front of its tile on the −z side. Its centre is at z =
                // 4.99 and the collider is 0.02 deep, so it spans 4.98 to 5.00 and ends at the
                // tile's face.
                overlay.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.01f});
                overlay.AddComponent<Platform::MeshFilter>();
                overlay.AddComponent<Platform::BoxCollider>().SetSize({1, 1, 0.02f});
                overlay.AddComponent<Game::WallBrushTile>();
            }
        auto& wall = wallObject.AddComponent<RedecorWall>();
        // Has to follow the loop, since the wall is built from the children that exist at this
        // point. The stage and the permission to edit come next, so callers get a wall that is
        // ready for a pin click.
        wall.BuildWallTiles();
        wall.SetStage(stage);
        wall.SetAllowEdit(true);
        return wall;
    }
    RedecorWall& Wall(const std::string& name = "walls") { return MakeWall(name, {0, 1, 2, 3}, {3, 3, 3, 3}, {{0, 2}, {3, 2}}); }
    /// The wall made again as a restart makes it, and loaded.
    RedecorWall& Restart(RedecorWall& wall, bool expectRecord = true) {
        // Copied by value because the object that owns the name is destroyed on the next line. The
        // caller's reference to the old wall is dead afterwards, so go on with the returned one.
        // The new wall always has the usual four columns, so use this only for walls made by
        // Wall().
        const std::string name = wall.GetGameObject().Name();
        Platform::Object::DestroyImmediate(&wall.GetGameObject());
        auto& again = Wall(name);
        EXPECT_EQ(again.TryLoadFromSaveData(), expectRecord);
        return again;
    }

    Game::RedecorLibraryObject* Object(const std::string& guid) { return library->GetObject(guid, false); }
    // The entry must exist: a guid missing from the library would be dereferenced here as a null
    // pointer.
    std::shared_ptr<Game::RedecorLibraryObject> Shared(const std::string& guid) { return Object(guid)->shared_from_this(); }
    // Gives what the tile shows, which can differ from the entry it holds (TileGuids) while a
    // preview is up or a plank is still running. Empty for a spacer tile without a placeholder.
    std::string MaterialName(const RedecorWall& wall, std::size_t tile) {
        auto* item = wall.WallTiles().at(tile).placeholder.Get();
        auto material = item ? item->CurrentMaterial() : nullptr;
        return material ? material->Name() : "";
    }
    // Writes a tile without an entry as an empty string, the same form as the record's Tiles, so
    // the two can be compared with the same lists.
    std::vector<std::string> TileGuids(const RedecorWall& wall) {
        std::vector<std::string> guids;
        for (const auto& tile : wall.Tiles) guids.push_back(tile.Object ? tile.Object->GuidString() : "");
        return guids;
    }
    // Returns a reference into the level's play data, not a copy: a test can plant a record by
    // writing to it and then call Restart to load it.
    Game::RedecorWallData& Record(const RedecorWall& wall) { return level->record.PlayData.WallsOrFloors[wall.ID().HashCode()]; }
    Game::WallBrushTile& Overlay(RedecorWall& wall, std::size_t tile) { return *wall.WallTiles().at(tile).paintTile.Get(); }
    /// Three touches in the middle of a tile complete it.
    void Rub(RedecorWall& wall, std::size_t tile) {
        // Calls the overlay directly and advances no time, so timers that a finished tile starts
        // begin at the moment of the call.
        for (int i = 0; i < 3; ++i) Overlay(wall, tile).OnTouchStart({}, Overlay(wall, tile).GetTransform().Position(), {0, 0, -1});
    }
    void Wait(int ms) {
        // Advances in steps of 10 ms rather than one jump, so delays and animations run through
        // their frames in between. A time that isn't a multiple of 10 is rounded up.
        for (int t = 0; t < ms; t += 10) Advance(10);
    }
    /// Frames until `done` (the outlines' normals come from a worker); a minute is the hang guard.
    template <class Predicate>
    bool FramesUntil(Predicate done) {
        // Measured in real time, because the worker doesn't follow the time that Wait advances.
        const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done() && std::chrono::steady_clock::now() < guard) RunFrames(1);
        // Asked once more after the loop, so a condition met in the very last frame still counts.
        // The predicate must therefore be free of side effects.
        return done();
    }
    /// The pin's edit with `guid` chosen in the panel it opens; the box selected after it landed.
    void PinAndChoose(RedecorWall& wall, const std::string& guid) {
        // Goes through the panel as a player does, whereas EditWith hands the entry straight to
        // the wall. A failed ASSERT in here leaves only this helper, and the calling test runs on.
        wall.OnPinClicked();
        ASSERT_TRUE(RedecorWall::PanelOpened());
        wall.OnSelectObject(nullptr, Shared(guid));
        // The test hides the selector itself and then reports the closing to the wall on the next
        // line.
        if (auto* selector = Game::ObjectWithPinAndV3Selector::LevelSelector()) selector->GetGameObject().SetActive(false);
        wall.OnCloseUIPanel();
        Wait(600);
        ASSERT_TRUE(wall.SelectedBox());
    }
    bool NextShown() {
        auto* next = hud->NextButton();
        return next && next->GetGameObject().ActiveSelf();
    }
    /// A box of the entry made for the wall and selected after it landed.
    MaterialBox& EditWith(RedecorWall& wall, const std::string& guid) {
        // Each call adds another box, even for an entry that already has one. The 600 ms outlast
        // the landing, after which a box is picked at 0.5 s.
        wall.StartOrContinueWallEdit(Shared(guid));
        Wait(600);
        EXPECT_TRUE(wall.SelectedBox());
        return *wall.SelectedBox();
    }

    // Not owned, and set only in SetUp: a test that calls UseFurniture again leaves this pointer,
    // and with it Object and Shared, on the former library.
    Game::RedecorLibrary* library = nullptr;
    Game::RenovationStage* stage = nullptr;
    std::shared_ptr<CustomisationTests::Hands> hands;
    std::shared_ptr<Platform::Material> worn = std::make_shared<Platform::Material>("worn");
    Game::RedecorFeedbacks _savedFeedbacks;
    Platform::ObjectRef<GameObject> _templates;
};

// --- the save ---

TEST_F(WallEditTest, AHalfPaintedWallWithItsBoxComesBackTheSameAfterARestart) {
    auto& wall = Wall();
    auto& box = EditWith(wall, "blue");
    // An arbitrary place away from where the box landed, so that the position check after the
    // restart can't pass by a default.
    box.GetTransform().SetPosition({1.25f, 0.0f, 2.5f});
    Rub(wall, 3);
    ASSERT_EQ(TileGuids(wall)[3], "blue");
    EXPECT_EQ(Record(wall).Tiles, (std::vector<std::string>{"", "", "", "blue", "", "", "", "", "", "", "", ""}))
        << "saved with the tile: entries before it empty";
    ASSERT_EQ(Record(wall).Boxes.size(), 1u);
    EXPECT_EQ(Record(wall).Boxes[0].Guid(), "blue");
    // Read before the restart, since that destroys the wall this box was made for. Painting tile 3
    // has already used some of it, so a box restored as new would show.
    const auto capacity = box.CurrentCapacity;

    auto& again = Restart(wall);
    EXPECT_EQ(TileGuids(again), (std::vector<std::string>{"", "", "", "blue", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(MaterialName(again, 3), "blue");
    EXPECT_EQ(MaterialName(again, 4), "worn");
    EXPECT_EQ(Overlay(again, 3).CompletedObject(), Object("blue")) << "its overlay is done too";
    EXPECT_FALSE(again.IsCompleted());
    ASSERT_EQ(again.PaintBoxes().size(), 1u);
    auto* restored = again.PaintBoxes()[0].Get();
    ASSERT_TRUE(restored);
    EXPECT_FALSE(restored->GetGameObject().ActiveSelf()) << "boxes wait for the next edit";
    EXPECT_EQ(restored->LibraryObject.get(), Object("blue"));
    EXPECT_EQ(restored->CurrentCapacity, capacity);
    EXPECT_EQ(restored->GetTransform().Position(), Vector3(1.25f, 0.0f, 2.5f));
    EXPECT_TRUE(restored->IsInPlace);

    // Null asks for no new box: the edit goes on with those the wall has. 200 ms would be too
    // short for a new box to land, so the pick shows that the restored one counts as in place.
    again.StartOrContinueWallEdit(nullptr);
    Wait(200);
    EXPECT_TRUE(restored->GetGameObject().ActiveSelf());
    EXPECT_EQ(again.SelectedBox(), restored) << "the box left from before is picked";
}

TEST_F(WallEditTest, ACompletedWallOfOneEntrySavesOneTileAndShortListsFillFromTheFirstTile) {
    struct Case {
        const char* name;
        std::vector<std::string> saved;
        std::vector<std::string> expected;  // per tile after loading
    };
    const std::vector<std::string> allBlue(12, "blue");
    // A list shorter than the wall is read tile by tile and the rest take the first entry:
    // {"green", "blue"} gives green on tile 0, blue on tile 1 and green on tiles 2 to 11.
    std::vector<std::string> twoThenFirst(12, "green");
    twoThenFirst[1] = "blue";
    const Case cases[] = {
        {"one entry", {"blue"}, allBlue},
        {"a wall that gained tiles since", {"green", "blue"}, twoThenFirst},
        {"an unknown guid", {"gone"}, allBlue},
    };
    // A pointer, because each pass of the loop replaces the wall with the one that Restart
    // returns.
    auto* wall = &Wall();
    wall->ApplyLibraryObject(Object("blue"));
    ASSERT_TRUE(wall->IsCompleted());
    wall->SaveToSaveData();
    EXPECT_TRUE(Record(*wall).IsCompleted);
    EXPECT_EQ(Record(*wall).Tiles, (std::vector<std::string>{"blue"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& record = Record(*wall);
        // Set in every pass along with the tiles, so each case loads as a finished wall whatever
        // the pass before left in the record.
        record.IsCompleted = true;
        record.Tiles = c.saved;
        wall = &Restart(*wall);
        EXPECT_EQ(TileGuids(*wall), c.expected) << "the first downloaded wall entry stands in for an unknown one";
        EXPECT_EQ(MaterialName(*wall, 11), c.expected[11]) << "hard tiles too";
        EXPECT_TRUE(wall->IsCompleted());
    }
}

TEST_F(WallEditTest, SoldBoxesAreSavedEmptyAndStayHiddenAtTheNextEdit) {
    auto& wall = Wall();
    EditWith(wall, "green");
    wall.AutoSellMaterialBoxes();
    // The sold box keeps its place in the record with capacity 0 instead of being removed, so it
    // is still there after the restart but can be neither shown nor selected.
    ASSERT_EQ(Record(wall).Boxes.size(), 1u);
    EXPECT_EQ(Record(wall).Boxes[0].Capacity(), 0);
    auto& again = Restart(wall);
    ASSERT_EQ(again.PaintBoxes().size(), 1u);
    again.StartOrContinueWallEdit(nullptr);
    Wait(200);
    EXPECT_FALSE(again.PaintBoxes()[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(again.SelectedBox());
    EXPECT_TRUE(again.NoMoreMaterialBoxes());
}

TEST_F(WallEditTest, AShortVariantRecordReadsZerosAndIsReplacedAtTheNextSave) {
    auto& wall = Wall();
    const auto blue = Object("blue")->GuidHash();
    // Four values stand where a full record has ten, and that is what makes it a short one. Index
    // 0 holds a real hash and index 3 holds 77, which tells a value that is read from one that is
    // skipped.
    Record(wall) = *Platform::RecordSerializer::FromJson<Game::RedecorWallData>(
        R"({"IsCompleted": false, "Tiles": ["", "green", "", "stale"], "Boxes": [], "v": [)" + std::to_string(blue) + R"(, 0, 0, 77]})");
    ASSERT_TRUE(Record(wall).NeedToRecreateData());
    auto& again = Restart(wall);
    EXPECT_EQ(again.GetVariant(0), blue);
    EXPECT_EQ(again.GetVariant(3), 0) << "entry 3 of a short record is not read";
    EXPECT_EQ(TileGuids(again)[1], "green");
    again.ApplyObjectToTile(0, nullptr);
    // Tile 3 loaded from a guid the library doesn't know. Its overlay goes as well as the tile's
    // entry below, so neither holds anything for that tile when the wall is saved.
    Platform::Object::DestroyImmediate(again.WallTiles()[3].placeholder->GetGameObject().GetComponentInChildren<Game::WallBrushTile>(true));
    again.Tiles[3] = {};  // the tile no longer holds the stale entry
    again.SaveToSaveData();
    const auto& saved = Record(again);
    EXPECT_FALSE(saved.NeedToRecreateData());
    // The save writes the full ten values and keeps the variant that was read at index 0. The tile
    // list grows from the old four to one entry for each of the twelve tiles.
    EXPECT_EQ(saved.Values().size(), 10u);
    EXPECT_EQ(saved.Values()[0], blue);
    EXPECT_EQ(saved.Tiles, (std::vector<std::string>{"", "green", "", "", "", "", "", "", "", "", "", ""}))
        << "rebuilt from the wall, not kept from the old record";
}

TEST_F(WallEditTest, ARecordWithoutTilesOrBoxesCountsAsNone) {
    auto& wall = Wall();
    // With the boxes empty too, the record holds nothing to restore, and the load reports false
    // instead of bringing back a blank wall.
    Record(wall).Tiles.clear();
    Restart(wall, false);
}

// --- design data ---

TEST_F(WallEditTest, DesignDataIsOneHashForAUniformWallAndHashesApplyTileByTile) {
    auto& wall = Wall();
    // A single hash fills all twelve tiles, hard ones included, and reading the wall back folds
    // twelve equal entries into one.
    wall.ApplyAllTiles({Object("roses")->GuidHash()});
    EXPECT_EQ(wall.GetAllTilesObjects(), (Game::RedecorSurfaceTiles::Entries{Object("roses")}));
    EXPECT_EQ(MaterialName(wall, 11), "roses");
    EXPECT_TRUE(wall.IsCompleted());
    EXPECT_TRUE(wall.TilesAreWallpaped());

    auto& other = MakeWall("other", {0, 1, 2, 3}, {3, 3, 3, 3}, {});
    EXPECT_EQ(other.GetAllTilesObjects(), (Game::RedecorSurfaceTiles::Entries{nullptr})) << "twelve tiles of none are one entry";
    // Three hashes for twelve tiles: tile 0 is blue, tile 1 gets none, tile 2 falls back to blue,
    // and tiles 3 to 11 repeat tile 2. As tile 1 differs, the list read back isn't folded and has
    // all twelve entries.
    other.ApplyAllTiles({Object("blue")->GuidHash(), 0, 12345});
    const auto entries = other.GetAllTilesObjects();
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries[0], Object("blue"));
    EXPECT_EQ(entries[1], nullptr) << "hash 0 is none";
    EXPECT_EQ(entries[2], Object("blue")) << "an unknown hash: the first downloaded wall entry";
    EXPECT_EQ(entries[11], entries[2]) << "the rest take the last one";
    EXPECT_EQ(MaterialName(other, 1), "worn");
    EXPECT_EQ(Overlay(other, 5).CompletedObject(), Object("blue"));
}

// --- wallpapering and hard tiles ---

TEST_F(WallEditTest, ATapWallpapersItsColumnBehindThePlankHardTileIncluded) {
    auto& wall = Wall();
    EditWith(wall, "roses");
    // Planks are indexed by column, and tile 9 below belongs to column 9 / 3 = 3.
    auto* plank = wall.WallpaperPlanks().at(3).Get();
    ASSERT_TRUE(plank);
    EXPECT_FALSE(plank->ActiveSelf());
    // The tap sets the entries of the whole column at once, while the materials change only as the
    // plank runs. The checks before and after the wait tell the two apart.
    Overlay(wall, 9).OnClick({}, {});
    EXPECT_EQ(TileGuids(wall)[9], "roses");
    EXPECT_EQ(TileGuids(wall)[10], "roses");
    EXPECT_EQ(TileGuids(wall)[11], "roses") << "the column's hard tile";
    EXPECT_EQ(TileGuids(wall)[6], "") << "only that column";
    EXPECT_TRUE(plank->ActiveSelf());
    EXPECT_EQ(MaterialName(wall, 10), "worn") << "the wallpaper shows as the plank passes";
    Wait(520);
    EXPECT_FALSE(plank->ActiveSelf());
    for (std::size_t tile : {9u, 10u, 11u}) EXPECT_EQ(MaterialName(wall, tile), "roses") << tile;
}

TEST_F(WallEditTest, NextPressedWhileTheLastPlankRunsFinishesThePlankFirst) {
    auto& wall = Wall();
    EditWith(wall, "roses");
    // Taps the foot of columns 0, 1 and 2 and lets their planks finish, so that only the plank of
    // column 3 is still running when Next is pressed.
    for (std::size_t tile : {0u, 3u, 6u}) Overlay(wall, tile).OnClick({}, {});
    Wait(520);
    Overlay(wall, 9).OnClick({}, {});
    auto* plank = wall.WallpaperPlanks().at(3).Get();
    ASSERT_TRUE(plank && plank->ActiveSelf());
    ASSERT_TRUE(NextShown()) << "every tile has its wallpaper as soon as its column is tapped";
    hud->NextButton()->Button()->Press();
    EXPECT_FALSE(wall.IsEditing());
    EXPECT_FALSE(plank->ActiveSelf()) << "the plank does not stay up";
    for (std::size_t tile : {9u, 10u, 11u}) EXPECT_EQ(MaterialName(wall, tile), "roses") << tile;
    // Longer than a full plank run: nothing left over from the cut-short animation may change the
    // column afterwards.
    Wait(600);
    for (std::size_t tile : {9u, 10u, 11u}) EXPECT_EQ(MaterialName(wall, tile), "roses") << tile;
}

TEST_F(WallEditTest, WithoutThePlankTemplateAColumnTakesItsWallpaperAtOnce) {
    // Comes before Wall() so that this wall never meets the set with a plank. There is no wait
    // after the tap below, because the materials have to be there at once.
    MakeTemplates(false);
    auto& wall = Wall();
    EXPECT_FALSE(wall.WallpaperPlanks().at(0).Get());
    EditWith(wall, "roses");
    Overlay(wall, 0).OnClick({}, {});
    for (std::size_t tile : {0u, 1u, 2u}) EXPECT_EQ(MaterialName(wall, tile), "roses") << tile;
}

TEST_F(WallEditTest, AHardTileCopiesItsNearestNormalTileOnceThatOneIsFinished) {
    auto& wall = Wall();
    EditWith(wall, "blue");
    Rub(wall, 4);  // column 1, row 1: as near to hard tile 2 as tile 1, which comes first
    EXPECT_EQ(TileGuids(wall)[2], "") << "its nearest normal tile (1) is not finished";
    Rub(wall, 1);
    EXPECT_EQ(TileGuids(wall)[2], "blue");
    EXPECT_EQ(MaterialName(wall, 2), "blue");
    // The other hard tile stays empty, since nothing in columns 2 and 3 has been painted. Each
    // hard tile follows its own neighbour, not the wall as a whole.
    EXPECT_EQ(TileGuids(wall)[11], "");
}

// --- the edit ---

TEST_F(WallEditTest, APanelOpenIgnoresAnotherWallsPinAndAPreviewShowsOnTheBestColumnOnly) {
    // Columns at x = −3 (six tiles), 0 (six, one hard), 0.6 (five) and 2 (six); a spacer after the
    // first; the camera looks at x = 0.
    auto& wall = MakeWall("tall", {-3.0f, 0.0f, 0.6f, 2.0f}, {6, 6, 5, 6}, {{1, 5}});
    auto& second = Wall();
    ASSERT_EQ(wall.BuiltColumns().size(), 5u);
    // Indices count the spacer: 0 is x = −3, 1 the spacer, 2 is x = 0, 3 is x = 0.6 and 4 is x =
    // 2. The column at x = 0 has the hard tile and the one at 0.6 only five tiles, which leaves 2
    // against −3.
    EXPECT_EQ(wall.FindBestPreviewCollumn(), 4) << "the column at x = 2: nearer the middle than x = -3, the others are out";

    wall.OnPinClicked();
    ASSERT_TRUE(RedecorWall::PanelOpened()) << "no box yet: the panel opens";
    EXPECT_TRUE(wall.IsEditing());
    // The open panel is tracked for all walls together, not per wall, so the second wall has to
    // stay out even though it has no edit of its own.
    second.OnPinClicked();
    EXPECT_FALSE(second.IsEditing()) << "ignored while a panel is open";

    wall.OnPreviewObject(Shared("green"));
    for (std::size_t i = 0; i < wall.WallTiles().size(); ++i) {
        const auto& tile = wall.WallTiles()[i];
        // The spacer's tiles are in the list but have no placeholder, so they have no material to
        // compare.
        if (!tile.placeholder) continue;
        EXPECT_EQ(MaterialName(wall, i), tile.columnIndex == 4 ? "green" : "worn") << i;
    }
    wall.OnSelectObject(nullptr, Shared("green"));
    if (auto* selector = Game::ObjectWithPinAndV3Selector::LevelSelector()) selector->GetGameObject().SetActive(false);
    wall.OnCloseUIPanel();
    EXPECT_FALSE(RedecorWall::PanelOpened());
    EXPECT_EQ(wall.PreviewColumn(), -1);
    for (std::size_t i = 0; i < wall.WallTiles().size(); ++i)
        if (wall.WallTiles()[i].placeholder) {
            EXPECT_EQ(MaterialName(wall, i), "worn") << "the preview is undone: " << i;
        }
    ASSERT_EQ(wall.PaintBoxes().size(), 1u) << "the choice comes in a box";
    Wait(600);
    EXPECT_EQ(wall.SelectedBox(), wall.PaintBoxes()[0].Get());
    EXPECT_TRUE(wall.IsPainting());
}

TEST_F(WallEditTest, AnEditEndedWhileThePanelIsOpenTakesNoChoiceWhenThePanelCloses) {
    auto& wall = Wall();
    wall.OnPinClicked();
    ASSERT_TRUE(RedecorWall::PanelOpened());
    // From here on the wall isn't editing, but the panel is still open and can still report a
    // choice. Closing it must clear the shared panel state without making a box or turning the
    // overlays on.
    wall.ForceExit();  // the stage leaves the edit, as a task row's tap does
    wall.OnSelectObject(nullptr, Shared("blue"));
    if (auto* selector = Game::ObjectWithPinAndV3Selector::LevelSelector()) selector->GetGameObject().SetActive(false);
    wall.OnCloseUIPanel();
    Wait(600);
    EXPECT_FALSE(RedecorWall::PanelOpened());
    EXPECT_TRUE(wall.PaintBoxes().empty());
    EXPECT_FALSE(wall.IsPainting());
    EXPECT_FALSE(Overlay(wall, 0).GetGameObject().ActiveSelf());
}

TEST_F(WallEditTest, TheLastSixTilesShowTheirOutlinesAndNextEndsTheEditAndCompletes) {
    auto& wall = Wall();
    int completed = 0, ended = 0;
    const auto onCompleted = wall.OnCompleted().Subscribe([&](auto&) { ++completed; });
    const auto onEnded = wall.OnEndEdit().Subscribe([&](auto&) { ++ended; });
    PinAndChoose(wall, "blue");
    // Lists the tiles whose outline object is active, in index order. An outline can exist and be
    // ready while it is hidden, so being made isn't enough.
    const auto shown = [&] {
        std::vector<std::size_t> tiles;
        for (std::size_t i = 0; i < wall.WallTiles().size(); ++i) {
            auto* go = wall.WallTiles()[i].outline ? wall.WallTiles()[i].outline->GO() : nullptr;
            if (go && go->ActiveSelf()) tiles.push_back(i);
        }
        return tiles;
    };
    // Without this wait the checks on shown() could pass or fail on how fast the worker is: an
    // outline that isn't ready would look the same as one kept hidden.
    ASSERT_TRUE(FramesUntil([&] {
        for (const auto& tile : wall.WallTiles())
            if (!tile.outline || !tile.outline->IsReady()) return false;
        return true;
    })) << "every tile without an entry gets its outline";
    for (std::size_t tile : {0u, 1u, 3u}) Rub(wall, tile);
    // Ten counted tiles minus the three just painted. Tile 2 is skipped above because it is hard
    // and wouldn't lower the count.
    EXPECT_EQ(wall.UnfinishedTilesCount(), 7);
    EXPECT_TRUE(shown().empty()) << "seven left: the outlines stay as they were made, hidden";
    EXPECT_FALSE(NextShown());
    Rub(wall, 4);
    // Painting tile 4 brings the count from 7 to 6, the limit at which outlines appear. Hard tile
    // 11 isn't among them, though it has no entry yet.
    EXPECT_EQ(shown(), (std::vector<std::size_t>{5, 6, 7, 8, 9, 10})) << "six left: exactly theirs";
    for (std::size_t tile : {5u, 6u, 7u, 8u, 9u}) Rub(wall, tile);
    EXPECT_EQ(shown(), (std::vector<std::size_t>{10}));
    Rub(wall, 10);
    EXPECT_TRUE(wall.IsCompleted());
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(TileGuids(wall)[11], "blue") << "the hard tiles copied theirs";
    EXPECT_TRUE(NextShown());
    // The wall is complete as soon as its last counted tile is painted, but the event is held back
    // until Next ends the edit.
    EXPECT_EQ(completed, 0) << "the wall waits for Next";
    EXPECT_TRUE(wall.IsEditing());
    EXPECT_FALSE(wall.PaintBoxes()[0]->GetGameObject().ActiveSelf()) << "the variant flow sells the boxes once done";
    hud->NextButton()->Button()->Press();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(wall.IsEditing());
    EXPECT_FALSE(Overlay(wall, 0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(Record(wall).IsCompleted);
    EXPECT_EQ(Record(wall).Tiles, (std::vector<std::string>{"blue"}));
}

TEST_F(WallEditTest, TheFirstTwoHintsWaitThreeSecondsAndLaterOnesFive) {
    auto& wall = Wall();
    wall.OnPinClicked();
    wall.OnSelectObject(nullptr, Shared("blue"));
    if (auto* selector = Game::ObjectWithPinAndV3Selector::LevelSelector()) selector->GetGameObject().SetActive(false);
    wall.OnCloseUIPanel();
    // Brackets the 1.0 s of the first hint: none at 0.9 s, one at 1.1 s.
    Wait(900);
    EXPECT_EQ(hands->shown, 0) << "the box is picked at 0.5 s";
    Wait(200);
    EXPECT_EQ(hands->shown, 1) << "the only box: forced at 1.0 s";
    EXPECT_TRUE(hands->rub);
    // The middle of the whole wall, hard tiles included: x = (0 + 1 + 2 + 3) / 4 = 1.5 and y = (0
    // + 1 + 2) / 3 = 1.
    EXPECT_NEAR(hands->at.x, 1.5f, 1e-4f) << "the tiles' average";
    EXPECT_NEAR(hands->at.y, 1.0f, 1e-4f);

    // Each finished tile restarts the delay. The checks fall 200 ms before and 200 ms after it, so
    // for 3000 ms at 2800 and 3200. Tile 3 follows tile 1 because tile 2 is hard.
    for (const auto& [tile, delay] : {std::pair{0u, 3000}, std::pair{1u, 5000}, std::pair{3u, 5000}}) {
        const int before = hands->shown;
        Rub(wall, tile);
        EXPECT_FALSE(hands->visible) << "a finished tile hides the hint";
        Wait(delay - 200);
        EXPECT_EQ(hands->shown, before) << "hint " << before + 1 << " not before " << delay << " ms";
        Wait(400);
        EXPECT_EQ(hands->shown, before + 1) << "hint " << before + 1 << " after " << delay << " ms";
    }
    EXPECT_EQ(wall.TutorialsShownCount(), 4);
}

TEST_F(WallEditTest, AnEmptiedBoxPoofsAndHandsOverToABoxOfItsPaintThenToAnyThenToTheCatalogue) {
    const CustomisationTests::PoofEffects poofs;

    auto& wall = Wall();
    // A braced list is evaluated from left to right, so the boxes are made in the order blue,
    // green, blue. The last one made ends up selected, hence the SelectBox call for the first one
    // below.
    MaterialBox* boxes[] = {&EditWith(wall, "blue"), &EditWith(wall, "green"), &EditWith(wall, "blue")};
    CustomisationTests::OneUnitEach({boxes[0], boxes[1], boxes[2]}, 2.0f);
    wall.SelectBox(boxes[0]);
    // Each emptied box: its poof where it stood, hidden, the next one picked.
    const CustomisationTests::EmptiedBox steps[] = {{0, boxes[0], boxes[2], "the later box of the same paint before the other paint"},
                 {1, boxes[2], boxes[1], "no blue left: any box with paint"},
                 {3, boxes[1], boxes[1], "none left: the selection stays"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        ASSERT_FALSE(RedecorWall::PanelOpened());
        // Taken before the touches, because the selection moves on as soon as the box is empty.
        // The tile must hold the paint of the box that was emptied, not of the next one.
        const auto* paint = step.emptied->LibraryObject.get();
        // Stops once the tile has its entry, so no further touch draws on the box picked next.
        // Five is only an upper limit for a tile that never finishes.
        for (int touch = 0; touch < 5 && !wall.Tiles[step.tile].Object; ++touch)
            Overlay(wall, step.tile).OnTouchStart({}, Overlay(wall, step.tile).GetTransform().Position(), {0, 0, -1});
        ASSERT_EQ(wall.Tiles[step.tile].Object, paint);
        EXPECT_EQ(step.emptied->CurrentCapacity, 0);
        EXPECT_FALSE(step.emptied->GetGameObject().ActiveSelf());
        EXPECT_TRUE(poofs.PlayedAt(step.emptied->GetTransform().Position()));
        EXPECT_EQ(wall.SelectedBox(), step.next);
    }
    EXPECT_TRUE(wall.NoMoreMaterialBoxes());
    EXPECT_TRUE(RedecorWall::PanelOpened()) << "the wall is unfinished and no box has paint: the catalogue opens";

    // Closed without a choice while no box has paint: the edit ends, no hint waits.
    if (auto* selector = Game::ObjectWithPinAndV3Selector::LevelSelector()) selector->GetGameObject().SetActive(false);
    wall.OnCloseUIPanel();
    EXPECT_FALSE(wall.IsEditing());
    // Longer than 5 s, the longest hint delay, so a hint still waiting from the edit would have
    // shown by now.
    Wait(5200);
    EXPECT_EQ(hands->shown, 0);
}

TEST_F(WallEditTest, TheAutomaticCompletionTakesAVariantAndWithoutAnyEntryChangesNothing) {
    auto& wall = Wall();
    // Running the stage is what gives the wall its variants, and Alpha1 below picks the first of
    // them.
    wall.OnRunRenovationStage();
    ASSERT_FALSE(wall.Variants().empty());
    int completed = 0;
    const auto onCompleted = wall.OnCompleted().Subscribe([&](auto&) { ++completed; });
    wall.AutoComplete(Platform::KeyCode::Alpha1);
    EXPECT_EQ(TileGuids(wall), std::vector<std::string>(12, wall.Variants()[0]->GuidString()));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Record(wall).Tiles.size(), 1u);

    // Nothing downloaded of the category: a logged error, no change, no event.
    level->selectorFrom3 = false;
    CustomisationTests::UseFurniture({CustomisationTests::Category("Wall", RedecorCategoryType::Wall, {})});
    // A new name gives this wall a record of its own, so it doesn't pick up the completed one of
    // "walls".
    auto& bare = Wall("bare");
    int bareCompleted = 0;
    const auto onBareCompleted = bare.OnCompleted().Subscribe([&](auto&) { ++bareCompleted; });
    bare.AutoComplete(Platform::KeyCode::None);
    EXPECT_EQ(TileGuids(bare), std::vector<std::string>(12, ""));
    EXPECT_EQ(MaterialName(bare, 0), "worn");
    EXPECT_EQ(bareCompleted, 0);
    EXPECT_FALSE(bare.IsCompleted());
}

// --- the level-start look and the replay ---

TEST_F(WallEditTest, TheReplayShowsTheWornLookThenWallpaperColumnsAFrameApartThenPaintColumnByColumn) {
    auto& wall = Wall();
    // Columns 0 and 2 wallpapered, 1 and 3 painted.
    for (std::size_t i = 0; i < 12; ++i) wall.ApplyObjectToTile(i, Object(i / 3 % 2 == 0 ? "roses" : i < 6 ? "blue" : "green"));
    wall.PrepareForReplay();
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(MaterialName(wall, i), "worn") << "the level-start look first: " << i;
    auto replay = wall.Replay();
    ASSERT_TRUE(replay);
    std::vector<std::string> frames;
    // One letter per tile, the first of its material's name: w for worn, r for roses, b for blue,
    // g for green.
    const auto look = [&] {
        std::string row;
        for (std::size_t i = 0; i < 12; ++i) row += MaterialName(wall, i).substr(0, 1);
        return row;
    };
    std::vector<bool> planks;
    bool running = true;
    // The limit of 12 only stops a replay that never ends; six calls are expected, two for the
    // planks and four for the columns.
    for (int frame = 0; frame < 12 && running; ++frame) {
        // Each call is one step of the replay and returns false on the last. No time is advanced
        // between calls, so the planks stay at their start and no wallpaper shows until the wait
        // at the end.
        running = replay();
        frames.push_back(look());
        planks.push_back(wall.WallpaperPlanks()[2]->ActiveSelf());
    }
    EXPECT_FALSE(running) << "two planks and four columns";
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_TRUE(planks[1]) << "the second column's plank starts on the second frame";
    EXPECT_FALSE(planks[0]);
    EXPECT_EQ(frames[2], "wwwwwwwwwwww") << "then paint from the first column on, whose wallpaper is left to its plank";
    // The fourth call paints column 1. The fifth reaches column 2, which is wallpapered and so
    // changes nothing, and the sixth paints column 3.
    EXPECT_EQ(frames[3], "wwwbbbwwwwww");
    EXPECT_EQ(frames[4], "wwwbbbwwwwww");
    EXPECT_EQ(frames[5], "wwwbbbwwwggg");
    Wait(600);
    EXPECT_EQ(look(), "rrrbbbrrrggg") << "the planks finished";
}

}  // namespace
