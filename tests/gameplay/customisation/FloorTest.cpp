// The floor in a level with the shipped canvas: its grid, a floor without tiles, laying by a
// touch and a sweep from a floor box with the plank, the taps that lay nothing, the selector's
// preview undone on close, Next with the outlines, the idle hints, boxes that run out, the fill of the tiles that do not count and
// the sale of the boxes, the saved record and its reload, the room-design data, the price and the
// replay.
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
#include "game/camera/ObjectOutline.h"
#include "gameplay/GameplaySceneTypes.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/animation/Animation.h"
#include "platform/assets/AssetSystemTestSupport.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/Transform.h"
#include "state/GameSaveData.h"
#include "state/RedecorSaveData.h"
#include "state/RedecorSettings.h"
#include "state/RedecorWallData.h"

namespace {

using Game::FloorTile;
using Game::MaterialBox;
using Game::RedecorCategoryType;
using Game::RedecorFloor;
using Platform::GameObject;
using Platform::Vector3;

// In seconds. Tests wait 0.4 * 1000 + 20 = 420 ms, two 10 ms steps past the end of a plank's clip.
constexpr float ClipLength = 0.4f;

// Works on bare floor objects with the frame loop alone: the grid and the completion rule need no
// level, canvas or assets.
class FloorGridTest : public TestSupport::FrameLoopTest {};

TEST_F(FloorGridTest, TilesWithinATenthInXShareAColumnAndAFloorWithoutTilesNeverCompletes) {
    // The limit is exclusive: a tile 0.09 away in x joins the first tile's column, one 0.1 away
    // opens a second.
    for (const auto& [dx, columns] : {std::pair{0.09f, 1u}, std::pair{0.1f, 2u}}) {
        auto& object = GameObject::Create("floor");
        // The tile at z = 1 is created before the one at z = 0, so finding z = 0 first in the
        // column shows that the grid sorts and does not just keep the order of creation.
        for (const auto& [x, z] : {std::pair{0.0f, 1.0f}, std::pair{dx, 0.0f}}) {
            auto& tile = object.CreateChild("tile");
            tile.GetTransform().SetPosition({x, 0, z});
            tile.AddComponent<Game::RedecorMaterial>();
        }
        auto& floor = object.AddComponent<RedecorFloor>();
        const auto& grid = floor.FloorGrid();
        ASSERT_EQ(grid.size(), columns) << dx;
        if (columns == 1) {
            EXPECT_EQ(grid[0][0]->GetTransform().Position().z, 0.0f) << "by ascending z";
        }
        Platform::Object::DestroyImmediate(&object);
    }
    auto& bare = GameObject::Create("bare").AddComponent<RedecorFloor>();
    // Without tiles the count is a fixed 100, not 0, so an empty floor does not pass for a
    // finished one.
    EXPECT_EQ(bare.UnfinishedTilesCount(), 100);
    EXPECT_FALSE(bare.IsCompleted());
    // The fill copies from tiles already covered, and here there are none, so it must neither fail
    // nor complete the floor.
    bare.FillNotCountedTiles();
    EXPECT_FALSE(bare.IsCompleted());
}

// The guid serves as both the asset reference and the library's id, so the library object loads
// the material asset built under the same guid in SetUp.
std::string Entry(const std::string& guid, int price) {
    return R"({"_assetRef": ")" + guid + R"(", "_guidString": ")" + guid + R"(", "_bundleID": 1, "_categoryType": 100, "_tier": 0, "_price": )" +
           std::to_string(price) + "}";
}

// Fixture for a floor in a full room, with three coverings at 50 each. A test usually makes a
// floor with Floor, picks a covering through the selector, lays tiles by touch, lets time pass
// with Wait, and then reads the tiles, planks, boxes, hints or saved record.
class FloorTest : public CustomisationTests::RoomWithHudTest {
protected:
    void SetUp() override {
        RoomWithHudTest::SetUp();
        std::vector<AssetTests::SourceAsset> local;
        std::vector<std::string> entries;
        // Each guid becomes both a material asset and a library entry, and the material carries
        // the guid as its name, so a test can tell a tile's covering from the name of its
        // material.
        for (const char* guid : {"oak", "tile", "marble"}) {
            local.push_back({guid, "Material", std::string(R"({"Name": ")") + guid + R"(", "Color": [0.5, 0.4, 0.3]})"});
            entries.push_back(Entry(guid, 50));
        }
        Build({{"Local", false, local}});
        Initialize();
        // The outlines' creation runs on the game controller, which counts the coverings used.
        GameObject::Create("GameManager").AddComponent<Game::GameManager>().DecorObjectsController().Initialize(_decorSettings, _decorSave);
        library = &CustomisationTests::UseFurniture({CustomisationTests::Category("Floor", RedecorCategoryType::Floor, entries)});
        // The level's deferred awake is empty here, so the stage is woken by hand and given its
        // level.
        stage = &level->GetGameObject().CreateChild("Room").AddComponent<Game::RenovationStage>();
        stage->AwakeStage(level);

        auto& templates = GameObject::Create("PrefabTemplates");
        auto& box = templates.CreateChild(Game::FloorBox::TemplateName);
        // The tests read the box's collider to see that a touch on the tiles switches it off, so
        // the template has to carry one.
        box.AddComponent<Platform::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        box.AddComponent<Game::FloorBox>();
        // Named as FloorPlank below, which is how the floor finds it. The animation sits on the
        // root and the skinned mesh on the child that it moves.
        auto& plank = templates.CreateChild("plank_template");
        plank.AddComponent<Platform::Animation>();
        plank.CreateChild("plank").AddComponent<Platform::SkinnedMeshRenderer>();
        auto& outline = templates.CreateChild(Game::ObjectOutline::Green_Outline);
        outline.AddComponent<Platform::MeshFilter>();
        outline.AddComponent<Platform::MeshRenderer>();
        // Added once all the templates are in place as children, so the component finds the whole
        // set.
        templates.AddComponent<Game::PrefabTemplates>();
        _templates = &templates;
        hands = std::make_shared<CustomisationTests::Hands>();
        Game::GameFlowLinks::Subsystems links;
        links.Tutorials = hands;
        Game::GameFlowLinks::Install(links);
        auto& feedbacks = Game::RedecorFeedbacks::Instance();
        // Copied before the fields below are changed: the feedbacks are one shared instance, and
        // TearDown writes this copy back so that later tests see the old values.
        _feedbacks = feedbacks;
        feedbacks.FloorPlank = "plank_template";
        feedbacks.FloorAnimation = "floor_clip";
        feedbacks.FloorAnimationSpeed = 1.0f;
        // Registered under the name given to FloorAnimation above. At a speed of 1 a plank plays
        // for exactly ClipLength.
        Platform::SceneResources::Register("AnimationClip", "floor_clip",
                                           std::make_shared<Platform::AnimationClip>(Platform::AnimationClip{"floor_clip", ClipLength}));
    }
    // Takes back what would outlive the test: the installed links, the shared feedbacks, the
    // templates and the library instance. The base goes last, as these still stand on its scene
    // and host.
    void TearDown() override {
        Game::GameFlowLinks::Install({});
        Game::RedecorFeedbacks::Instance() = _feedbacks;
        Platform::Object::DestroyImmediate(_templates);
        Game::RedecorLibrary::SetInstance(nullptr);
        RoomWithHudTest::TearDown();
    }

    /// A floor of the stage with a tile at each x along z = 0 (1 apart: one row), the ones named
    /// in `notCounted` left out of completion.
    RedecorFloor& Floor(const std::string& name, std::size_t tiles, const std::vector<std::size_t>& notCounted = {}) {
        auto& object = stage->GetGameObject().CreateChild(name);
        for (std::size_t i = 0; i < tiles; ++i) {
            auto& tile = object.CreateChild("tile_" + std::to_string(i));
            tile.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
            tile.AddComponent<Platform::MeshFilter>().SetSharedMesh(quad);
            tile.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(worn);
            tile.AddComponent<Platform::BoxCollider>();
            tile.AddComponent<Game::RedecorMaterial>();
            // The numbers are tile indices: Floor("floor", 2, {1}) makes two tiles of which tile 0
            // alone decides completion.
            if (std::find(notCounted.begin(), notCounted.end(), i) != notCounted.end())
                tile.AddComponent<Game::FloorPlaceholder>().DoNotCountForCompletion = true;
            tile.AddComponent<FloorTile>();
        }
        // The floor is added after its tiles, and each FloorTile after the material, collider and
        // placeholder on its object, so each component finds what it works with already there.
        auto& floor = object.AddComponent<RedecorFloor>();
        floor.SetStage(stage);
        floor.SetAllowEdit(true);
        return floor;
    }
    Game::RedecorLibraryObject* Object(const std::string& guid) { return library->GetObject(guid, false); }
    // The guid must be one of the library's, because the result of the lookup is used without a
    // check.
    std::shared_ptr<Game::RedecorLibraryObject> Shared(const std::string& guid) { return Object(guid)->shared_from_this(); }
    // What the tile shows at this moment. TileObjects holds the covering it has been given, and
    // the two differ while a plank is still playing over the tile.
    std::shared_ptr<Platform::Material> MaterialOn(RedecorFloor& floor, std::size_t tile) { return floor.TileAt(tile)->placeholder->CurrentMaterial(); }
    /// The pin tapped, `guid` chosen in the selector and the selector closed; the new box selected.
    MaterialBox* ChooseCovering(RedecorFloor& floor, const std::string& guid) {
        floor.OnPinClick();
        EXPECT_TRUE(RedecorFloor::PanelOpened()) << "no box yet: the selector opens";
        // The choice comes before the close: a selector closed with nothing chosen and no box on
        // the floor ends the edit, and SelectedBox would have nothing to return.
        floor.OnSelectObject(nullptr, Shared(guid));
        floor.OnCloseUIPanel();
        Wait(600);
        return floor.SelectedBox();
    }
    // The entry is keyed by the hash of the floor's ID. It is null until something has been stored
    // for this floor, so tests check it before reading.
    const Game::RedecorWallData* Record(RedecorFloor& floor) { return level->record.PlayData.WallsOrFloors.TryGetValue(floor.ID().HashCode()); }
    void Wait(int ms) {
        // Time moves in 10 ms frames, rounded up: Wait(420) runs 42 frames, Wait(405) runs 41.
        for (int t = 0; t < ms; t += 10) Advance(10);
    }
    /// A press on the tile and the finger lifted.
    static void Lay(RedecorFloor& floor, std::size_t tile) {
        // The press alone lays the tile. The lift ends the touch, which gives the boxes their
        // colliders back.
        floor.TileAt(tile)->OnTouchStart({}, {}, {});
        floor.TileAt(tile)->OnTouchStop();
    }
    /// Another covering chosen through the open catalogue; its box selected once it landed.
    MaterialBox* ChooseAnother(RedecorFloor& floor, const std::string& guid) {
        // Opened directly, not through the pin, because the floor already has a box and the
        // selector opens from the pin in these tests while there is none.
        floor.OpenUIPanel();
        floor.OnSelectObject(nullptr, Shared(guid));
        floor.OnCloseUIPanel();
        Wait(600);
        return floor.SelectedBox();
    }

    Game::RedecorLibrary* library = nullptr;
    Game::RenovationStage* stage = nullptr;
    std::shared_ptr<CustomisationTests::Hands> hands;
    std::shared_ptr<Platform::Material> worn = std::make_shared<Platform::Material>("worn");
    /// A tile's mesh: a flat square, as the outlines need one.
    std::shared_ptr<Platform::Mesh> quad = [] {
        auto mesh = std::make_shared<Platform::Mesh>("quad");
        mesh->SetVertices({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}});
        mesh->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
        // Two triangles that share the diagonal from vertex 0 to vertex 2 and together cover the
        // square of one unit.
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }();
    GameObject* _templates = nullptr;
    Game::RedecorFeedbacks _feedbacks;
    Game::RedecorSettings _decorSettings;
    Game::RedecorSaveData _decorSave;
};

// Laying happens in two stages. The covering and the saved record change at the touch, while the
// material waits until the plank's clip has ended. The test looks at both sides, before and after
// that wait.
TEST_F(FloorTest, APressAndAMoveOverTwoTilesLayThreeWithTheirPlanksAndTapsThatChangeNothingLayNothing) {
    auto& floor = Floor("floor", 5);
    int starts = 0;
    auto started = floor.OnStartEdit().Subscribe([&](auto&) { ++starts; });
    auto* box = ChooseCovering(floor, "oak");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->LibraryObject.get(), Object("oak"));
    EXPECT_TRUE(box->EndlessBox);
    ASSERT_TRUE(floor.TileAt(1)->CanBeTouched());

    floor.TileAt(1)->OnTouchStart({}, {}, {});
    EXPECT_FALSE(box->Collider()->Enabled()) << "a touch on the tiles turns the boxes' colliders off";
    // A move lays the tile it reaches just as a press does, without a lift in between, so one
    // sweep covers tiles 1, 2 and 3.
    floor.TileAt(2)->OnTouchMove({}, {}, {});
    floor.TileAt(3)->OnTouchMove({}, {}, {});
    floor.TileAt(3)->OnTouchStop();
    EXPECT_TRUE(box->Collider()->Enabled());
    for (std::size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(floor.TileObjects[i], Object("oak")) << i;
        EXPECT_TRUE(floor.PlankAt(i)->ActiveSelf()) << "the plank plays over tile " << i;
        EXPECT_EQ(MaterialOn(floor, i), worn) << "the tile changes as its plank ends";
    }
    const auto* record = Record(floor);
    ASSERT_TRUE(record);
    // An unfinished floor saves one entry per tile in tile order, the bare tiles 0 and 4 included,
    // so the index of an entry is the index of its tile.
    EXPECT_EQ(record->Tiles, (std::vector<std::string>{"", "oak", "oak", "oak", ""}));
    Wait(static_cast<int>(ClipLength * 1000) + 20);
    for (std::size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(MaterialOn(floor, i), box->PaintColorMaterial) << i;
        EXPECT_FALSE(floor.PlankAt(i)->ActiveSelf()) << i;
    }

    // The tile's own covering, or nothing on the finger: nothing changes.
    EXPECT_FALSE(floor.TileAt(1)->CanBeTouched());
    floor.OnFloorTileClick(*floor.TileAt(1));
    EXPECT_FALSE(floor.PlankAt(1)->ActiveSelf());
    // Tile 0 is still bare and would take the covering, so the empty finger is the only thing that
    // stops this tap.
    box->CapacityOnFinger = 0;
    floor.OnFloorTileClick(*floor.TileAt(0));
    EXPECT_EQ(floor.TileObjects[0], nullptr);

    // A second covering through the catalogue: a tap on the pin while the selector is open is ignored.
    floor.OpenUIPanel();
    floor.OnPinClick();
    // The edit began with the first tap on the pin. Neither opening the panel again nor the tap on
    // the pin while it is open may announce another start.
    EXPECT_EQ(starts, 1);
    floor.OnSelectObject(nullptr, Shared("tile"));
    floor.OnCloseUIPanel();
    Wait(600);
    ASSERT_EQ(floor.FloorBoxes().size(), 2u);
    EXPECT_EQ(floor.SelectedBox()->LibraryObject.get(), Object("tile"));
    floor.TileAt(1)->OnTouchStart({}, {}, {});
    EXPECT_EQ(floor.TileObjects[1], Object("tile")) << "another covering replaces the tile's";
}

TEST_F(FloorTest, ClosingTheSelectorAfterAPreviewGivesThePreviewedTileBackItsMaterial) {
    auto& floor = Floor("floor", 3);
    // Tile 0 gets a material other than the one it started with. If the close restored the level's
    // first look instead of what the tile wore before the preview, this tile would show it.
    auto earlier = std::make_shared<Platform::Material>("earlier");
    floor.TileAt(0)->placeholder->ApplyMaterial(earlier);
    floor.OnPinClick();
    ASSERT_TRUE(RedecorFloor::PanelOpened());
    floor.OnPreviewObject(Shared("marble"));
    // The floor picks the tile that wears the preview, so the loop after the close checks all
    // three instead of assuming which one it was.
    auto* preview = floor.PreviewTile();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->placeholder->CurrentMaterial()->Name(), "marble");
    // A second preview without a close in between. What has to come back is the material from
    // before the first preview, not the marble that the first one put on.
    floor.OnPreviewObject(Shared("tile"));
    floor.OnCloseUIPanel();
    EXPECT_FALSE(RedecorFloor::PanelOpened());
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(MaterialOn(floor, i), i == 0 ? earlier : worn) << i;
    EXPECT_TRUE(floor.FloorBoxes().empty()) << "nothing chosen, no box";
    EXPECT_FALSE(floor.IsLaying()) << "without a box the edit ends";
}

TEST_F(FloorTest, NextFillsTheTilesThatDoNotCountSellsTheBoxesAndSavesOneEntry) {
    level->selectorFrom3 = false;
    auto& floor = Floor("floor", 2, {1});
    auto* box = ChooseCovering(floor, "oak");
    ASSERT_TRUE(box);
    EXPECT_FALSE(hud->NextButton()->GetGameObject().ActiveSelf());
    floor.TileAt(0)->OnTouchStart({}, {}, {});
    ASSERT_TRUE(floor.IsCompleted()) << "tile 1 does not count";
    EXPECT_TRUE(box->GetGameObject().ActiveSelf()) << "not a one-of-three level: the boxes wait for Next";
    ASSERT_TRUE(hud->NextButton()->GetGameObject().ActiveSelf());
    int completions = 0;
    auto completed = floor.OnCompleted().Subscribe([&](auto&) { ++completions; });
    // Called straight after the press, while the plank over tile 0 has its whole 400 ms to run.
    // The edit closes at once, yet the clip must still finish, change the material and hide its
    // plank.
    floor.FinishEdit();
    EXPECT_EQ(floor.TileObjects[1], Object("oak")) << "the neighbour's covering";
    EXPECT_FALSE(box->GetGameObject().ActiveSelf()) << "sold";
    EXPECT_EQ(box->CurrentCapacity, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(floor.TileAt(0)->Enabled()) << "the edit is over";
    Wait(static_cast<int>(ClipLength * 1000) + 20);
    EXPECT_EQ(MaterialOn(floor, 0), box->PaintColorMaterial) << "Next during the plank's clip: the tile still changes";
    EXPECT_FALSE(floor.PlankAt(0)->ActiveSelf());
    const auto* record = Record(floor);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->IsCompleted);
    // After the fill both tiles are oak, and a completed floor with a single covering is stored as
    // one entry instead of one per tile.
    EXPECT_EQ(record->Tiles, std::vector<std::string>{"oak"});
}

TEST_F(FloorTest, OnAOneOfThreeLevelTheLastCountedTileSellsTheBoxes) {
    level->selectorFrom3 = true;
    auto& floor = Floor("floor", 2);
    auto* box = ChooseCovering(floor, "marble");
    ASSERT_TRUE(box);
    floor.TileAt(0)->OnTouchStart({}, {}, {});
    EXPECT_TRUE(box->GetGameObject().ActiveSelf());
    // The second of two counted tiles completes the floor. On such a level that alone sells the
    // box, without FinishEdit, and the Next button is still offered.
    floor.TileAt(1)->OnTouchStart({}, {}, {});
    EXPECT_FALSE(box->GetGameObject().ActiveSelf());
    EXPECT_TRUE(hud->NextButton()->GetGameObject().ActiveSelf());
}

TEST_F(FloorTest, TheFillTakesTheNearestCoveredTileAfterThenBeforeAndReachesTheFarthest) {
    // Both lists run in tile order, with null for a bare tile: `before` is laid on a fresh floor,
    // `after` is what the fill must leave.
    struct Case {
        const char* what;
        std::vector<const char*> before;
        std::vector<const char*> after;
    };
    // In the third case tile 1 has a covered neighbour on each side and takes the one after it,
    // tile 2. In the fourth, tile 0 finds nothing one step away and takes the covering two steps
    // away. In the last, tile 1 takes oak from tile 0, and tile 2 then gets oak as well.
    for (const Case& c : {Case{"two tiles, the second bare", {"oak", nullptr}, {"oak", "oak"}},
                          Case{"one bare tile", {nullptr}, {nullptr}},
                          Case{"after before before", {"oak", nullptr, "tile"}, {"oak", "tile", "tile"}},
                          Case{"the farthest tile", {nullptr, nullptr, "tile"}, {"tile", "tile", "tile"}},
                          Case{"a tile filled earlier counts", {"oak", nullptr, nullptr}, {"oak", "oak", "oak"}}}) {
        SCOPED_TRACE(c.what);
        auto& floor = Floor(c.what, c.before.size());
        for (std::size_t i = 0; i < c.before.size(); ++i)
            if (c.before[i]) floor.ApplyToFloorTile(i, Object(c.before[i]));
        // None of these floors marks a tile as not counted, so the fill works on bare tiles
        // whether they count or not. It changes the material at once, without a plank, which is
        // why nothing waits before the checks.
        floor.FillNotCountedTiles();
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(floor.TileObjects[i], c.after[i] ? Object(c.after[i]) : nullptr) << i;
            if (c.after[i]) {
                EXPECT_EQ(MaterialOn(floor, i)->Name(), c.after[i]) << "the material too, tile " << i;
            }
        }
    }
}

TEST_F(FloorTest, ACompletedUniformFloorLoadsOnEveryTileAlsoOnesAddedLaterAndBoxesAloneLoadHidden) {
    auto& floor = Floor("floor", 3);
    floor.ApplyLibraryObject(Object("tile"));
    floor.SaveToSaveData();
    EXPECT_EQ(Record(floor)->Tiles, std::vector<std::string>{"tile"});
    // A copy, taken before the floor is destroyed and its successor made. Both use the level's one
    // record, so putting the copy back afterwards means that the load sees exactly what was saved.
    const auto saved = level->record;
    Platform::Object::DestroyImmediate(&floor.GetGameObject());

    // It has the same name under the same stage, so the saved entry is found under its ID. The
    // entry came from three tiles, but a lone covering stands for the whole floor and so reaches
    // tiles 3 and 4 too.
    auto& bigger = Floor("floor", 5);
    level->record = saved;
    ASSERT_TRUE(bigger.TryLoadFromSaveData());
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(bigger.TileObjects[i], Object("tile")) << i;
        EXPECT_EQ(MaterialOn(bigger, i)->Name(), "tile") << i;
    }
    EXPECT_TRUE(bigger.IsCompleted());

    // Only boxes: they come back endless and hidden at their places.
    auto& other = Floor("other", 2);
    Game::RedecorWallData boxes;
    // One box with its covering, its units and its place. The record has no tiles, so this load
    // has to succeed on the boxes alone.
    boxes.SaveBoxes({{"marble", 7, {1.0f, 0.0f, 2.0f}}});
    level->record.PlayData.WallsOrFloors[other.ID().HashCode()] = boxes;
    ASSERT_TRUE(other.TryLoadFromSaveData());
    ASSERT_EQ(other.FloorBoxes().size(), 1u);
    auto* box = other.FloorBoxes().front().Get();
    EXPECT_EQ(box->LibraryObject.get(), Object("marble"));
    EXPECT_EQ(box->CurrentCapacity, 7);
    // The box is endless although the record gives it 7 units: the count is restored as it was
    // saved but does not limit the box.
    EXPECT_TRUE(box->EndlessBox);
    EXPECT_FALSE(box->GetGameObject().ActiveSelf());
    EXPECT_EQ(box->GetTransform().Position(), (Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_FALSE(other.IsCompleted());

    auto& none = Floor("none", 2);
    // An entry does exist for this floor but is empty. The load must report failure for that as
    // well, so that the caller does not take the floor as restored.
    level->record.PlayData.WallsOrFloors[none.ID().HashCode()] = Game::RedecorWallData();
    EXPECT_FALSE(none.TryLoadFromSaveData()) << "neither tiles nor boxes";
}

TEST_F(FloorTest, DesignDataAndPrice) {
    auto& floor = Floor("floor", 10, {9});
    EXPECT_EQ(floor.GetAllTilesObjects(), (Game::RedecorSurfaceTiles::Entries{nullptr})) << "all bare: one element, none";
    // Three hashes for ten tiles: the first two go to tiles 0 and 1, and the last one repeats for
    // tile 2 and all tiles after it.
    floor.ApplyAllTiles({Object("oak")->GuidHash(), Object("tile")->GuidHash(), Object("marble")->GuidHash()});
    EXPECT_EQ(floor.TileObjects[0], Object("oak"));
    EXPECT_EQ(floor.TileObjects[1], Object("tile"));
    for (std::size_t i = 2; i < 10; ++i) EXPECT_EQ(floor.TileObjects[i], Object("marble")) << i;
    // With mixed coverings the list has one element per tile, tile 9 included, although that tile
    // does not count for completion.
    EXPECT_EQ(floor.GetAllTilesObjects().size(), 10u);
    floor.ApplyAllTiles({});
    EXPECT_EQ(floor.TileObjects[0], Object("oak")) << "no hashes change nothing";

    // Four counted tiles of a covering bought at 50 here; the tile that does not count adds nothing.
    const auto bought = [](const std::string& guid) { return guid == "marble"; };
    auto& priced = Floor("priced", 5, {4});
    priced.ApplyLibraryObject(Object("marble"));
    EXPECT_EQ(priced.PriceWith(bought), 200);
    // Oak is not a covering that `bought` accepts, so tile 0 drops out of the price and three
    // marble tiles remain: 3 * 50 = 150.
    priced.ApplyToFloorTile(0, Object("oak"));
    EXPECT_EQ(priced.PriceWith(bought), 150);
}

TEST_F(FloorTest, TheReplayShowsTheLevelStartLookAndLaysOneTileAFrameWithItsPlank) {
    auto& floor = Floor("floor", 3);
    floor.ApplyLibraryObject(Object("oak"));
    // Kept from before the replay is prepared, so the end can be compared with the very material
    // that the floor wore and not just with its name.
    const auto oak = MaterialOn(floor, 0);
    ASSERT_EQ(oak->Name(), "oak");
    floor.PrepareForReplay();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(MaterialOn(floor, i), worn) << i;
    auto step = floor.Replay();
    ASSERT_TRUE(step);
    std::vector<bool> more;
    for (int frame = 0; frame < 3; ++frame) {
        // Each call lays one tile and tells whether more are left, which gives true, true, false
        // for three tiles. No time passes between the calls, so the earlier planks are still
        // playing and the number of active ones grows from 1 to 3.
        more.push_back(step());
        int active = 0;
        for (std::size_t i = 0; i < 3; ++i) active += floor.PlankAt(i)->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, frame + 1) << "one more plank each frame";
    }
    EXPECT_EQ(more, (std::vector<bool>{true, true, false}));
    Wait(static_cast<int>(ClipLength * 1000) + 20);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(MaterialOn(floor, i), oak) << i;
}

TEST_F(FloorTest, OnlyTheLastThreeBareCountedTilesShowTheirOutlines) {
    level->selectorFrom3 = false;
    auto& floor = Floor("floor", 6, {5});
    ASSERT_TRUE(ChooseCovering(floor, "oak"));
    // The outlines are created over a number of frames, so the test runs frames until all six are
    // ready. The limit is in real time, not in the test's own clock, and turns a wait without end
    // into a failed check.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    const auto ready = [&] {
        for (std::size_t i = 0; i < 6; ++i)
            if (!floor.TileAt(i)->outline || !floor.TileAt(i)->outline->IsReady()) return false;
        return true;
    };
    while (!ready() && std::chrono::steady_clock::now() < guard) RunFrames(1);
    ASSERT_TRUE(ready()) << "every bare tile gets its outline at the edit's start";
    const auto outlined = [&] {
        std::vector<std::size_t> shown;
        // Tile 5 is looked at as well: it stays bare throughout but does not count, so its outline
        // must not appear even when few tiles are left.
        for (std::size_t i = 0; i < 6; ++i)
            if (floor.TileAt(i)->outline->GO()->ActiveSelf()) shown.push_back(i);
        return shown;
    };
    // The steps build on each other. Five of the six tiles count, so laying tile 0 leaves four,
    // one too many for outlines. Tile 1 leaves three and brings up 2, 3 and 4; after that each
    // laid tile only takes its own outline away.
    const struct {
        std::size_t laid;
        std::vector<std::size_t> shown;
        const char* why;
    } steps[] = {{0, {}, "four counted tiles left"},
                 {1, {2, 3, 4}, "three left: theirs, not the one that does not count"},
                 {3, {2, 4}, "a laid tile's outline goes"},
                 {2, {4}, ""},
                 {4, {}, "none left"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        Lay(floor, step.laid);
        EXPECT_EQ(outlined(), step.shown);
    }
    EXPECT_TRUE(hud->NextButton()->GetGameObject().ActiveSelf());
}

TEST_F(FloorTest, TheFirstTwoHintsWaitThreeSecondsLaterOnesFiveEachOnTheBareTileNearestTheMiddle) {
    auto& floor = Floor("floor", 5, {2});
    // Done step by step instead of through ChooseCovering, because the waits here bracket the
    // first hint: none may have come after 900 ms, and one must have come after 1100 ms.
    floor.OnPinClick();
    floor.OnSelectObject(nullptr, Shared("tile"));
    floor.OnCloseUIPanel();
    Wait(900);
    // This room has no bounds: after the pin's zoom the view is put back, centred on the last tile.
    camera->SetOrthographicSize(10);
    camera->GetTransform().SetPosition({4, 0, -10});
    EXPECT_EQ(hands->shown, 0);
    Wait(200);
    EXPECT_EQ(hands->shown, 1) << "the only box: forced 0.5 s after it was picked";
    EXPECT_EQ(hands->at, Vector3(4, 0, 0)) << "the camera looks at tile 4";

    // Tile 2 does not count: the hint skips it.
    for (const auto& [tile, delay, next] : {std::tuple{4u, 3000, 3.0f}, std::tuple{3u, 5000, 1.0f}, std::tuple{1u, 5000, 0.0f}}) {
        // The view stays centred on x = 4, so the nearest bare tile moves away step by step: tile
        // 3 once 4 is laid, tile 1 once 3 is laid, and tile 0 once 1 is laid.
        const int before = hands->shown;
        Lay(floor, tile);
        EXPECT_FALSE(hands->visible) << "a laid tile hides the hint";
        // Each delay is checked from both sides. For 3000 ms there must be no new hint at 2800 ms
        // and exactly one more at 3200 ms; for 5000 ms the marks are 4800 and 5200.
        Wait(delay - 200);
        EXPECT_EQ(hands->shown, before) << "hint " << before + 1 << " not before " << delay << " ms";
        Wait(400);
        ASSERT_EQ(hands->shown, before + 1) << "hint " << before + 1 << " after " << delay << " ms";
        EXPECT_FALSE(hands->rub);
        EXPECT_EQ(hands->at, Vector3(next, 0, 0));
    }
    Lay(floor, 0);
    ASSERT_TRUE(floor.IsCompleted());
    // Longer than the longest delay of 5000 ms, so a hint still pending after the last tile would
    // have shown by now.
    Wait(6000);
    EXPECT_FALSE(hands->visible) << "no hint on a finished floor";
}

TEST_F(FloorTest, AnEmptiedBoxPoofsHandsOverToABoxOfItsCoveringThenToAnyAndBringsTheCatalogueBack) {
    // Made before any box can empty, so the effects manager is in the scene when the first poof is
    // asked for.
    const CustomisationTests::PoofEffects poofs;

    auto& floor = Floor("floor", 5);
    // A braced list is evaluated from left to right, so the first choice goes through the pin
    // while no box exists and the other two through the open panel. Choosing oak twice gives two
    // separate boxes.
    MaterialBox* boxes[] = {ChooseCovering(floor, "oak"), ChooseAnother(floor, "tile"), ChooseAnother(floor, "oak")};
    for (auto* box : boxes) ASSERT_TRUE(box);
    // Done after all three are chosen, because a box comes out of the selector endless.
    CustomisationTests::OneUnitEach({boxes[0], boxes[1], boxes[2]}, -2.0f);
    EXPECT_FALSE(hud->OpenRedecorCatalogButtonIsVisible()) << "a one-of-three level offers no catalogue while boxes stand";
    floor.SelectBox(boxes[0]);
    // Box 0 is oak, box 1 is tile and box 2 is oak. When box 0 runs out, box 2 is picked although
    // box 1 was made earlier; when box 2 runs out, box 1 is the only one left.
    const CustomisationTests::EmptiedBox steps[] = {{0, boxes[0], boxes[2], "the later box of the same covering before the other covering"},
                 {1, boxes[2], boxes[1], "no oak left: any box with tiles"},
                 {2, boxes[1], boxes[1], "none left: the selection stays"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        ASSERT_FALSE(RedecorFloor::PanelOpened());
        // Read before the tile is laid, since laying it uses up the box's last unit and hides the
        // box.
        const auto* covering = step.emptied->LibraryObject.get();
        Lay(floor, step.tile);
        ASSERT_EQ(floor.TileObjects[step.tile], covering);
        EXPECT_FALSE(step.emptied->GetGameObject().ActiveSelf());
        EXPECT_TRUE(poofs.PlayedAt(step.emptied->GetTransform().Position()));
        EXPECT_EQ(floor.SelectedBox(), step.next);
        // The last step empties the last box and opens the panel, so the button is checked after
        // the first two steps only.
        if (!RedecorFloor::PanelOpened()) {
            EXPECT_TRUE(hud->OpenRedecorCatalogButtonIsVisible()) << "fewer boxes than the most the floor shows";
        }
    }
    EXPECT_TRUE(floor.NoMoreMaterialBoxes());
    EXPECT_TRUE(RedecorFloor::PanelOpened()) << "the floor is unfinished and no box has tiles: the catalogue opens";
    // The same rule as for a selector closed after a preview: with no box that has tiles and
    // nothing chosen, there is nothing left to lay, even though tiles 3 and 4 are bare.
    floor.OnCloseUIPanel();
    EXPECT_FALSE(floor.IsLaying()) << "closed without a choice and no box left: the edit ends";
}

}  // namespace
