// The renovation stage over a small room of least-form objects: the task set and its keeping
// across a resume, the phases in order with Next and Complete, the sale's wait object, the
// trash auto-completion on resume; the tasks' counting and experience; room names.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"
#include "game/level/Level.h"
#include "gameplay/renovation/hud/RenovationTasksMenu.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/stage/CompletableRenovationObject.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/ActivateAfterFloorAndWalls.h"
#include "gameplay/renovation/stage/ObjectReplayState.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/renovation/stage/WaitAllFurnitureSold.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/scene/Transform.h"
#include "state/LevelData.h"
#include "state/RoomNames.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::RenovationStage;
using Game::RenovationTask;
using Type = Game::RenovationTaskType;
using Platform::GameObject;

// Real stages run here under a simulated frame loop, on rooms of a few objects each. A typical
// test hangs its objects under the stage node, calls Start to play the level's sequence of
// generation, load and run, then completes objects and reads the phase index, the confirm button
// and the task counts. The fixture shares one level, one stage, one generation record and one list
// of experience grants, so objects and their flags have to be in place before Start. Tests that
// install static hooks or links put them back at their end, because those outlive the fixture.
class RecordLevel : public Game::Level {};

/// A renovation object with the contract's defaults only.
class ContractObject final : public Game::CompletableRenovationObject {
protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ContractObject>(*this); }
};

class RenovationStageTest : public TestSupport::FrameLoopTest {
protected:
    // The base set-up comes first because objects are created right after it. The stage node is
    // hung under the level's node, but nothing is initialised yet: InitStages waits for Start,
    // which leaves the test time to fill the room.
    void SetUp() override {
        FrameLoopTest::SetUp();
        root = &GameObject::Create("Level");
        level = &root->AddComponent<RecordLevel>();
        auto& stageObject = GameObject::Create("Stage");
        stageObject.GetTransform().SetParent(&root->GetTransform());
        stage = &stageObject.AddComponent<RenovationStage>();
    }

    // The node is parented before the component is attached, so the component has the stage above
    // it from its first moment. The caller gets the component and reaches the node through
    // GetGameObject.
    template <class T>
    T& Add(const std::string& name) {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetParent(&stage->GetTransform());
        return object.AddComponent<T>();
    }

    /// A trash box whose packing box (no flaps, no animator) holds `items` items under its content node.
    Game::TrashBox& Trash(const std::string& name, int items) {
        auto& trash = Add<Game::TrashBox>(name);
        auto& object = trash.GetGameObject();
        object.AddComponent<Platform::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        auto& box = object.AddComponent<Game::PackBox>();
        // The content node is a sibling of the trash object, not a child, and is tied to the box
        // by the contentContainer pointer alone. Set that pointer before Start, or the box has no
        // items to count.
        auto& content = GameObject::Create(name + "_Content");
        content.GetTransform().SetParent(&stage->GetTransform());
        // The last argument steps x by 2.0 for each item: three items get 0, 2 and 4, far wider
        // apart than their 0.2 size. With zero items the node stays empty.
        for (int i = 0; i < items; ++i)
            ShelvesTest::MakeSizedItem(name + "_" + std::to_string(i), {0.2f, 0.2f, 0.2f}, {}, &content, {2.0f * static_cast<float>(i), 0.1f, 3});
        box.contentContainer = &content;
        return trash;
    }
    /// A dirty window over `tiles` tiles in one column.
    Game::DirtyWindow& Window(const std::string& name, int tiles) {
        auto& window = Add<Game::DirtyWindow>(name);
        // Tiles share x = 0 and differ in y alone (four tiles: 0, 1, 2, 3), which is what makes
        // them one column. A test can therefore address the first tile as TilesColumns()[0][0].
        for (int i = 0; i < tiles; ++i) {
            auto& tile = window.GetGameObject().CreateChild(name + "_tile_" + std::to_string(i));
            tile.GetTransform().SetLocalPosition({0.0f, static_cast<float>(i), 0.0f});
            tile.AddComponent<Game::DirtyWindowTile>();
        }
        return window;
    }
    /// A stain the save restored complete: the level's load after generation leaves it listed.
    static void RestoreCompleted(Game::RemovableStain& stain) {
        stain.AutoComplete(Platform::KeyCode::None);
        // Switched on after AutoComplete, so the node ends up active whatever completing did to
        // it. The stain then enters Start both complete and active.
        stain.GetGameObject().SetActive(true);
    }
    // Items already in the box are skipped, so a repeated call is harmless. A failed ASSERT leaves
    // this helper alone, not the calling test, which goes on to its own checks.
    static void PackAll(Game::TrashBox& trash) {
        for (auto* item : trash.PackBox()->TargetStuff())
            if (!trash.PackBox()->IsPacked(*item)) {
                ASSERT_TRUE(item->Debug_TryPackToTheBox(*trash.PackBox()));
            }
    }
    /// The tap on the full box and its slide away (no taping without an animator).
    void TapAndWait(Game::TrashBox& trash) {
        trash.PackBox()->OnClick({}, {});
        Wait(500);
    }
    // Time moves in frames of 20 ms and rounds up to a whole frame: 500 gives 25 frames, 30 gives
    // two frames and so 40 ms. Zero runs no frame.
    void Wait(int ms) {
        for (int t = 0; t < ms; t += 20) Advance(20);
    }

    /// Awake, generation or load over `gen`, after-load and run, as the level drives it.
    void Start(Game::LevelGenerationData& gen, Type tasks = Type::None) {
        // Set before InitStages because awake is where a set is rolled. None leaves the choice to
        // the stage, while a preset set stands.
        stage->_tasks = tasks;
        level->InitStages();
        stage->GenerateOrLoad(gen);
        // Handlers go on once GenerateOrLoad has built the tasks, and before the after-load step
        // and the run. A grant made during either of those would thus land in the list, which is
        // what gives the check for an empty list after a resume its force.
        for (auto& task : stage->RenovationTasks())
            task->ProgressHandler = [this](Game::ProgressSourceType source) { grants.push_back(source); };
        stage->WasLoadedFromSave(true);
        stage->RunStage();
    }
    // Uses the fixture's own record, so a test can read back what the stage stored in it, such as
    // SavedTasks.
    void Start(Type tasks = Type::None) { Start(gen, tasks); }

    GameObject* root = nullptr;
    RecordLevel* level = nullptr;
    RenovationStage* stage = nullptr;
    Game::LevelGenerationData gen;
    // Sources in the order the tasks reported them, across all tasks. It keeps growing until a
    // test clears it.
    std::vector<Game::ProgressSourceType> grants;
};

TEST(RenovationTaskFlags, KindsSetsAndCreationOrder) {
    // The numbers are pinned because a set is stored as a plain int in SavedTasks: a changed bit
    // would make a stored set read as another one. Combined sets are sums of the single bits, for
    // example HomeDefault = 2 + 4 + 8 + 32 + 128 = 174, and Default adds Unpacking to that, 174 +
    // 1024 = 1198.
    struct Case {
        Type type;
        int value;
    } cases[] = {{Type::Trash, 2}, {Type::Stains, 4}, {Type::Wall_Paint, 8}, {Type::Wall_Wallpaper, 16}, {Type::Floor, 32},
                 {Type::Sell_Furniture, 64}, {Type::Furniture, 128}, {Type::HiddenStuff, 512}, {Type::Unpacking, 1024},
                 {Type::HomeDefault, 174}, {Type::LiveOps_Paint, 1192}, {Type::LiveOps_Wallpapers, 1200}, {Type::Default, 1198},
                 {Type::Default_Wallpapers, 1206}};
    for (const auto& c : cases) EXPECT_EQ(static_cast<int>(c.type), c.value) << Game::RenovationTaskTypeInfo::Name(c.type);

    // Menu order, not bit order: hidden items come after unpacking.
    const auto tasks = RenovationTask::CreateAllTasks(Type::Default_Wallpapers | Type::Wall_Paint | Type::HiddenStuff);
    // The set asked for is 1206 | 8 | 512 = 1726, which holds eight bits and lacks Sell_Furniture
    // (64), hence eight tasks. Both wall kinds may stand side by side. Unpacking (1024) comes
    // before HiddenStuff (512), so sorting by value would fail here.
    std::vector<Type> order;
    for (const auto& task : tasks) order.push_back(task->TaskType());
    EXPECT_EQ(order, (std::vector<Type>{Type::Trash, Type::Stains, Type::Wall_Paint, Type::Wall_Wallpaper, Type::Floor, Type::Furniture,
                                        Type::Unpacking, Type::HiddenStuff}));
    // Default is 1198, which contains 32 for the floor but not 16 for wallpaper.
    EXPECT_TRUE(RenovationTask::HasTask(Type::Default, Type::Floor));
    EXPECT_FALSE(RenovationTask::HasTask(Type::Default, Type::Wall_Wallpaper));
}

TEST_F(RenovationStageTest, RolledTaskSetIsStoredAndKeptOnResume) {
    Start();
    const auto rolled = stage->Tasks();
    // The roll may give either set, so the test accepts both and then checks that the record holds
    // the very one the stage uses.
    EXPECT_TRUE(rolled == Type::Default || rolled == Type::Default_Wallpapers);
    EXPECT_EQ(gen.SavedTasks, static_cast<int>(rolled));

    // A resume rolls again at awake, then takes the stored set.
    Game::LevelGenerationData resumed;
    resumed.SavedTasks = static_cast<int>(Type::Default_Wallpapers);
    // This second stage is woken by hand with AwakeStage instead of through the level. The tasks
    // are checked as well as the set, since they must be built from the stored value and not from
    // the roll at awake.
    auto& other = GameObject::Create("Stage2").AddComponent<RenovationStage>();
    other.GetTransform().SetParent(&root->GetTransform());
    other.AwakeStage(level);
    other.GenerateOrLoad(resumed);
    EXPECT_EQ(other.Tasks(), Type::Default_Wallpapers);
    EXPECT_TRUE(other.GetTask(Type::Wall_Wallpaper));
    EXPECT_FALSE(other.GetTask(Type::Wall_Paint));
}

TEST_F(RenovationStageTest, PresetSetStandsAndEmptyTrashPhaseIsSkipped) {
    auto& wall = Add<Game::RedecorWall>("wall");
    auto& floor = Add<Game::RedecorFloor>("floor");
    auto& pin = Add<Game::RenovationPlaceholder>("pin");
    auto& box = Add<Game::UnpackingBox>("box");
    Start(Type::Floor | Type::Furniture);
    EXPECT_EQ(stage->Tasks(), Type::Floor | Type::Furniture);

    // Phases come from the objects in the room, not from the task set: 0 holds wall and floor, 1
    // the pin, 2 the box, though Unpacking was not asked for. With no trash or stain there is no
    // list for them, so the walls open at index 0.
    ASSERT_EQ(stage->UserControlObjects().size(), 3u);
    EXPECT_EQ(stage->CurrentUserControlObjectsList(), 0);
    EXPECT_TRUE(stage->IsControlledByUser(wall));
    EXPECT_FALSE(stage->IsActiveObject(pin));

    wall.Complete();
    EXPECT_EQ(stage->CurrentUserControlObjectsList(), 0) << "the floor is still open";
    floor.Complete();
    // Nothing waits for confirmation: the furniture phase opens without a button.
    EXPECT_EQ(stage->CurrentUserControlObjectsList(), 1);
    EXPECT_EQ(stage->ShownConfirmButton(), RenovationStage::ConfirmButton::None);
    EXPECT_TRUE(stage->IsControlledByUser(pin));

    pin.Complete();
    // A chosen piece waits for Next; walls and floor stay editable meanwhile.
    EXPECT_EQ(stage->ShownConfirmButton(), RenovationStage::ConfirmButton::Next);
    // The wall belongs to phase 0 while phase 1 is current, yet the walk must still reach it.
    // Counting instead of setting a flag also catches a wall visited twice.
    int editableWalls = 0;
    stage->ForeachCurrentActiveUserObject([&](Game::IRenovationObject& o) { editableWalls += &o == &wall; });
    EXPECT_EQ(editableWalls, 1);
    // Next does two things here: it confirms the chosen piece and opens the box phase. The empty
    // box completes as soon as it is activated, so the last phase is finished at once and the
    // button turns to Complete.
    stage->PressNext();
    EXPECT_TRUE(pin.UserConfirmed());
    EXPECT_EQ(stage->CurrentUserControlObjectsList(), 2);
    EXPECT_TRUE(box.IsActivated());
    EXPECT_TRUE(box.IsCompleted()) << "a box without items has nothing to unpack";

    EXPECT_EQ(stage->ShownConfirmButton(), RenovationStage::ConfirmButton::Complete);
    stage->CheckObjectsStateAndShowConfirmButton();
    EXPECT_EQ(stage->CurrentUserControlObjectsList(), 2) << "the index never passes the last phase";
}

TEST_F(RenovationStageTest, PhaseListsFollowKindOrderAndSalePinAddsWaitObject) {
    auto& pin = Add<Game::RenovationPlaceholder>("pin");
    // Set before Start because the wait object is added while the phase lists are built.
    pin.NeedToSell = true;
    auto& stain = Add<Game::RemovableStain>("stain");
    auto& trash = Trash("trash", 1);
    auto& after = Add<Game::ActivateAfterFloorAndWalls>("lamp");
    auto& authored = Add<Game::RedecorFloor>("authored");
    // A floor closed to editing is left out of the lists. Were it let in, it would form a phase of
    // its own between trash and furniture.
    authored.SetAllowEdit(false);
    Start(Type::Trash);

    const auto& lists = stage->UserControlObjects();
    ASSERT_EQ(lists.size(), 2u) << "trash phase, furniture phase; the authored floor joins none";
    ASSERT_EQ(lists[0].size(), 3u);
    // The pin was created first and the stain before the trash, so lists that simply followed
    // creation order would fail. The third entry is none of the test's objects and can be
    // recognised by its type alone.
    EXPECT_EQ(lists[0][0], &trash);
    EXPECT_EQ(lists[0][1], &stain);
    EXPECT_NE(dynamic_cast<Game::WaitAllFurnitureSold*>(lists[0][2]), nullptr);
    EXPECT_EQ(lists[1], (RenovationStage::ObjectList{&pin, &after}));
    EXPECT_FALSE(after.GetGameObject().ActiveSelf()) << "hidden from the run until its phase opens";

    // The three holders of phase 0 are finished one after another with the sale last, so the step
    // to index 1 can be put down to the sale. The wait covers the box's slide, before which the
    // trash is not complete.
    trash.AutoComplete(Platform::KeyCode::None);
    Wait(500);
    stain.AutoComplete(Platform::KeyCode::None);
    EXPECT_EQ(stage->CurrentUserControlObjectsList(), 0) << "the sale still holds the first phase";
    pin.SellFurniture(false, false);
    EXPECT_EQ(stage->CurrentUserControlObjectsList(), 1);
    EXPECT_TRUE(after.GetGameObject().ActiveSelf());
}

TEST_F(RenovationStageTest, ResumeWithWallsDoneCompletesLeftoverTrash) {
    auto& trash = Trash("trash", 2);
    auto& window = Window("window", 3);
    auto& wall = Add<Game::RedecorWall>("wall");
    wall.Complete();  // restored from the save before the after-load step
    Start(Type::Trash | Type::Stains);
    // Packing happens within Start itself, but the trash counts as complete after the box has
    // gone, so the two facts are checked on either side of the wait. The window needs no such wait
    // for its three tiles.
    EXPECT_EQ(trash.PackedStuffCount(), 2);
    Wait(500);
    EXPECT_TRUE(trash.IsCompleted()) << "once the box has slid away";
    EXPECT_EQ(window.CompletedTilesCount(), 3);
    EXPECT_EQ(stage->ShownConfirmButton(), RenovationStage::ConfirmButton::Complete);
}

TEST_F(RenovationStageTest, NothingToDoShowsCompleteAndCompletesOnDemand) {
    // A task is asked for, but the room has no object for it, so there are no phases at all. Zero
    // steps out of zero has no ratio, so the expected progress of 1.0 rests on treating an empty
    // task as done. A task whose box is still closed also has a total of 0 but must not be treated
    // so.
    Start(Type::Unpacking);
    EXPECT_TRUE(stage->UserControlObjects().empty());
    EXPECT_EQ(stage->ShownConfirmButton(), RenovationStage::ConfirmButton::Complete);
    EXPECT_FLOAT_EQ(stage->CalculateStageProgress(), 1.0f) << "an unpacking task with no box counts as complete";
    EXPECT_TRUE(level->TryCompleteOnDemand());
}

TEST_F(RenovationStageTest, TaskCountsFollowTheirObjects) {
    auto& trash = Trash("trash", 5);
    auto& window = Window("window", 4);
    auto& painted = Add<Game::RedecorWall>("painted");
    auto& thin = Add<Game::RedecorWall>("thin");
    using Look = Game::RedecorWall::TileLook;
    // The first wall has a look on both tiles whose first field is false; its third tile has the
    // field true and no look. The second wall has a look on one tile of three. Both are completed
    // below, and the first alone is counted.
    painted.Tiles = {{false, Look::Paint}, {false, Look::Paint}, {true, Look::None}};
    thin.Tiles = {{false, Look::Paint}, {false, Look::None}, {false, Look::None}};
    auto& pin = Add<Game::RenovationPlaceholder>("pin");
    Add<Game::UnpackingBox>("box");
    Start(Type::Trash | Type::Stains | Type::Wall_Paint | Type::Furniture);

    auto* trashTask = stage->GetTask(Type::Trash);
    // Packing five items brings the count to 5 of 6, and the tap on the full box supplies the
    // sixth step. A full box that is still standing therefore leaves the task open.
    EXPECT_EQ(trashTask->Total, 6) << "five items and the closing";
    PackAll(trash);
    EXPECT_EQ(trashTask->Completed, 5);
    EXPECT_FALSE(trashTask->IsCompleted());
    TapAndWait(trash);
    EXPECT_EQ(trashTask->Completed, 6);
    EXPECT_TRUE(trashTask->IsCompleted());

    auto* stains = stage->GetTask(Type::Stains);
    // Stains are counted by window tile, not by window, so one finished tile gives 1 of 4.
    EXPECT_EQ(stains->Total, 4);
    window.TilesColumns()[0][0]->Complete(true);
    EXPECT_EQ(stains->Completed, 1);
    // The rest of the window is finished so that the first phase can close. Once the walls are
    // done too, the furniture phase opens and PressNext has a pin to confirm.
    window.AutoComplete(Platform::KeyCode::None);

    auto* walls = stage->GetTask(Type::Wall_Paint);
    painted.Complete();
    thin.Complete();
    EXPECT_EQ(walls->Total, 2);
    EXPECT_EQ(walls->Completed, 1) << "a wall a third painted does not count";

    auto* furniture = stage->GetTask(Type::Furniture);
    pin.Complete();
    // For furniture, count and completion part ways: a chosen piece raises Completed at once,
    // while the task stays open until the choice is confirmed.
    EXPECT_EQ(furniture->Completed, 1);
    EXPECT_FALSE(furniture->IsCompleted()) << "waits for Next";
    stage->PressNext();
    // Recalculates explicitly, so the check does not depend on whether PressNext refreshed the
    // tasks.
    stage->UpdateTasksState(false);
    EXPECT_TRUE(furniture->IsCompleted());
}

TEST_F(RenovationStageTest, UnpackingTotalGrowsAsBoxesOpen) {
    auto& floor = Add<Game::RedecorFloor>("floor");
    auto& boxObject = Add<Game::Box>("box").GetGameObject();
    auto& unpacking = boxObject.AddComponent<Game::UnpackingBox>();
    auto& item = GameObject::Create("item").AddComponent<Game::Stuff>();
    boxObject.GetComponent<Game::Box>()->AddStuff(item);
    Start(Type::Floor | Type::Unpacking);

    auto* task = stage->GetTask(Type::Unpacking);
    // The item is in the box from the start but enters the total when the box opens. Until then
    // the total is 0 and HasNothingToCount tells this apart from a room without boxes; otherwise
    // progress would count the unopened box as done.
    EXPECT_EQ(task->Total, 0);
    EXPECT_FALSE(task->HasNothingToCount()) << "its box is still to open";
    EXPECT_LT(stage->CalculateStageProgress(), 0.5f);
    // Finishing the floor closes the first phase and opens the box's, which lifts the total from 0
    // to 1 and makes the unpacking task current.
    floor.Complete();
    EXPECT_TRUE(unpacking.IsActivated());
    EXPECT_EQ(task->Total, 1);
    EXPECT_TRUE(task->IsCurrent());
}

// The console's completion with a box whose item has nowhere to go: the box stays unfinished and
// the walk ends instead of calling it again for ever.
TEST_F(RenovationStageTest, TheConsolesCompletionEndsWhenABoxCannotBeFinished) {
    auto& boxObject = Add<Game::Box>("box").GetGameObject();
    auto& unpacking = boxObject.AddComponent<Game::UnpackingBox>();
    auto& item = GameObject::Create("item").AddComponent<Game::Stuff>();
    boxObject.GetComponent<Game::Box>()->AddStuff(item);
    Start(Type::Unpacking);
    // With no earlier phase the box opens on the run. This has to hold first, as the walk is meant
    // to meet an open box.
    ASSERT_TRUE(unpacking.IsActivated());
    // Coming back from this call is itself part of the check: a walk that kept retrying the box
    // would hang here, not fail. The box left unfinished must also keep the Complete button away.
    stage->ForDebugConsole_TryToAutoComplete("", false);
    EXPECT_FALSE(unpacking.IsCompleted());
    EXPECT_FALSE(item.GetGameObject().ActiveSelf()) << "the item nothing took is put away";
    EXPECT_NE(stage->ShownConfirmButton(), RenovationStage::ConfirmButton::Complete);
}

// Experience over one attempt and a resume: per-step kinds grant when the count rises, whole-task
// kinds once; the first recalculation after a load grants nothing for what was restored.
TEST_F(RenovationStageTest, ExperienceIsGrantedOnlyForNewWork) {
    auto& trash = Trash("trash", 1);
    auto& stainA = Add<Game::RemovableStain>("stainA");
    auto& stainB = Add<Game::RemovableStain>("stainB");
    // Has to come before Start, so that the first recalculation sees one stain already done and
    // takes it as the starting count.
    RestoreCompleted(stainA);
    Start(Type::Trash | Type::Stains);
    EXPECT_TRUE(grants.empty()) << "the restored stain earns nothing";

    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<Game::ProgressSourceType> expected;
    };
    using S = Game::ProgressSourceType;
    // The rows build on each other and cannot be reordered. The stain count goes from 1 to 2 and
    // grants once. The trash total is 2, one item and the closing: packing gives 1 of 2 and no
    // grant, the tap gives 2 of 2 and the single grant.
    const Step steps[] = {
        {"a refresh with nothing new", [&] { stage->UpdateTasksState(false); }, {}},
        {"a packed item does not finish the trash", [&] { PackAll(trash); }, {}},
        {"the second stain", [&] { stainB.AutoComplete(Platform::KeyCode::None); }, {S::Stain}},
        {"refreshing again", [&] { stage->UpdateTasksState(false); }, {}},
        {"the tap on the full box finishes the trash", [&] { TapAndWait(trash); }, {S::Trash}},
        {"after it is finished", [&] { stage->UpdateTasksState(false); }, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Cleared before the action, so a row is compared with its own grants and not with those
        // of earlier rows.
        grants.clear();
        step.act();
        EXPECT_EQ(grants, step.expected);
    }
}

// Targets the item library does not know are neither listed nor counted, so a box with such a
// target never writes a flag past the list.
TEST_F(RenovationStageTest, HiddenItemsWithoutLibraryEntryAreSkippedInBothWalks) {
    // The predicate is static and would carry over into later tests, hence the reset to null at
    // the end.
    Game::FindHiddenTask::HasLibraryEntry = [](const std::string& guid) { return guid != "unknown"; };
    std::map<std::string, Game::Stuff*> items;
    // The return type is spelled out because a deduced one would drop the reference and return a
    // copy of the box instead of the component in the scene.
    auto addBox = [&](const std::string& name, std::vector<std::string> guids) -> Game::HiddenStuffBox& {
        auto& box = Add<Game::HiddenStuffBox>(name);
        auto& node = GameObject::Create(name + "_hidden");
        node.GetTransform().SetParent(&stage->GetTransform());
        for (const auto& guid : guids) {
            auto& item = node.CreateChild(guid).AddComponent<Game::Stuff>();
            item.SetGuid(guid);
            item.PossibleRotations = {Game::PossibleRotation(0, Game::ShelfOrientation::Floor, {}, {0.25f, 0.25f, 0.25f}, Game::ShelfOrientation::None)};
            items[guid] = &item;
        }
        box.HiddenStuffContainer = &node;
        return box;
    };
    // The unknown target stands first on purpose. The list is vase = 0, cup = 1; a walk over the
    // boxes that counted the unknown one would put vase at 1 and cup at 2, past the end of a list
    // of two.
    auto& first = addBox("hidden1", {"unknown", "vase"});
    auto& second = addBox("hidden2", {"cup"});
    // The hidden-item generator gives the boxes their items.
    Game::RenovationLinks links;
    links.Generators = Game::RenovationGenerators::CreateAll;
    Game::RenovationLinks::Install(std::move(links));
    Start(Type::HiddenStuff);
    // The generators are needed during Start alone, so empty links replace them straight
    // afterwards.
    Game::RenovationLinks::Install({});
    auto* task = dynamic_cast<Game::FindHiddenTask*>(stage->GetTask(Type::HiddenStuff));
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->ListedGuids(), (std::vector<std::string>{"vase", "cup"}));
    EXPECT_EQ(task->Total, 2);

    // The item looks for a snap from where it stands and then takes the result, so packing goes
    // through the box's own search. An unlisted guid would make items.at throw.
    auto pack = [&](Game::HiddenStuffBox& box, const std::string& guid) {
        Game::Stuff& item = *items.at(guid);
        ASSERT_TRUE(item.SnapToResult(box.LookForSnap(item.GetTransform().Position(), item, Game::SnapSettings::LookForHint())));
    };
    // The box takes the unknown item like any other, but the count stays at 0 because the task
    // does not list it.
    pack(first, "unknown");
    EXPECT_EQ(task->Completed, 0);
    pack(second, "cup");
    EXPECT_EQ(task->Completed, 1);
    EXPECT_EQ(task->TaskObjectsCompletedState(), (std::vector<bool>{false, true}));
    pack(first, "vase");
    EXPECT_TRUE(task->IsCompleted());
    Game::FindHiddenTask::HasLibraryEntry = nullptr;
}

/// Records what the overlay was asked to show.
class RecordingTutorials : public Game::ITutorialFlow {
public:
    void HideAll() override { calls.push_back("hide"); }
    // Leaves no entry, so the expected "hide" can come from HideAll alone.
    void HideAllImmediate() override {}
    void SetGameCamera(Platform::Camera*) override {}
    Platform::Camera* GameCamera() const override { return nullptr; }
    void ShowClickHandAtWorld(const Platform::Vector3& position, const Platform::Vector3&, float) override {
        calls.push_back("hand");
        at = position;
    }
    std::vector<std::string> calls;
    // Holds the position of the latest hand; earlier ones are overwritten.
    Platform::Vector3 at;
};

TEST_F(RenovationStageTest, ObjectContractDefaults) {
    auto tutorials = std::make_shared<RecordingTutorials>();
    // The test keeps its own shared pointer to the recorder to read the calls later. The links are
    // static, so they are reset at the end.
    Game::GameFlowLinks::Install({.Tutorials = tutorials});
    auto& stain = Add<ContractObject>("stain");
    stain.GetTransform().SetPosition({1, 2, 3});

    int ends = 0;
    auto subscription = stain.OnEndEdit().Subscribe([&](Game::IRenovationObject&) { ++ends; });
    stain.ForceExit();
    EXPECT_EQ(ends, 1) << "raised also when it was not being edited";

    EXPECT_TRUE(stain.CanShowHint());
    stain.ShowHint(true);
    // The order matters: whatever was on screen is hidden before the hand appears, and the hand is
    // placed at the object's own position. IsHintShown stays false even so, since the default
    // contract does not report the hint as shown.
    EXPECT_EQ(tutorials->calls, (std::vector<std::string>{"hide", "hand"}));
    EXPECT_EQ(tutorials->at, (Platform::Vector3{1, 2, 3}));
    EXPECT_FALSE(stain.IsHintShown());
    stain.SetAllowEdit(false);
    EXPECT_FALSE(stain.CanShowHint()) << "not under the player's control";
    // Control is given back first, so that the next refusal of a hint can come from completion
    // alone.
    stain.SetAllowEdit(true);
    EXPECT_EQ(stain.CompletedStepsCount(), 0);
    stain.AutoComplete(Platform::KeyCode::None);
    EXPECT_FALSE(stain.CanShowHint()) << "complete";
    EXPECT_EQ(stain.CompletedStepsCount(), 1);
    EXPECT_EQ(tutorials->calls.back(), "hide") << "completion hides the hint";
    Game::GameFlowLinks::Reset();
}

TEST_F(RenovationStageTest, TaskRowClickMakesAPossibleTaskCurrent) {
    Add<Game::RemovableStain>("stain");
    auto& floor = Add<Game::RedecorFloor>("floor");
    auto& menuObject = GameObject::Create("menu");
    auto& menu = menuObject.AddComponent<Game::RenovationTasksMenu>();
    auto& rowTemplate = menuObject.CreateChild("row");
    rowTemplate.AddComponent<Game::RenovationTaskUI>().button = &rowTemplate.AddComponent<Platform::Button>();
    Start(Type::Stains | Type::Floor);
    // Plain pointers for the menu; the stage goes on owning the tasks, so it has to outlive the
    // rows.
    std::vector<RenovationTask*> tasks;
    for (auto& task : stage->RenovationTasks()) tasks.push_back(task.get());
    std::vector<Platform::Subscription> clicks;
    std::vector<Type> kinds;
    for (auto* row : menu.Init(tasks)) {
        kinds.push_back(row->Task()->TaskType());
        // The test joins menu and stage itself: a press on the button raises the row's click,
        // which hands the row's task to the stage.
        clicks.push_back(row->OnClick().Subscribe([this](RenovationTask& task) { stage->OnTaskRowClicked(task); }));
    }
    ASSERT_EQ(kinds, (std::vector<Type>{Type::Stains, Type::Floor}));

    auto* stains = stage->GetTask(Type::Stains);
    auto* floorTask = stage->GetTask(Type::Floor);
    EXPECT_TRUE(stains->IsCurrent()) << "the refresh made the open phase's task current";
    // Row 1 is the floor, as the check of the kinds has just shown. The unfinished stain keeps the
    // first phase open, so the click must change nothing: the task is not made current and the
    // floor is not completed.
    menu.Rows()[1]->button->OnClick().Raise();
    EXPECT_FALSE(floorTask->IsCurrent()) << "the floor's phase is not open yet";
    EXPECT_TRUE(floorTask->IsInactive);
    EXPECT_FALSE(floor.IsCompleted());
}

TEST_F(RenovationStageTest, ReplayStateRestoresParentBeforeLocalValues) {
    auto& home = GameObject::Create("home");
    home.GetTransform().SetPosition({10, 0, 0});
    auto& away = GameObject::Create("away");
    auto& object = GameObject::Create("object");
    object.GetTransform().SetParent(&home.GetTransform(), false);
    object.GetTransform().SetLocalPosition({1, 2, 3});
    // The snapshot is taken while the object is active under home; the parent, the local position
    // and the active flag are all changed afterwards.
    const Game::ObjectReplayState state(object.GetTransform());
    object.GetTransform().SetParent(&away.GetTransform(), true);
    object.GetTransform().SetLocalPosition({5, 5, 5});
    object.SetActive(false);
    // Home stands at x = 10, so the order shows in the numbers. If local (1, 2, 3) were set under
    // a parent at the origin and the object then moved to home with its world position kept, it
    // would end at local (-9, 2, 3).
    state.ApplyState();
    EXPECT_EQ(object.GetTransform().Parent(), &home.GetTransform());
    EXPECT_EQ(object.GetTransform().LocalPosition(), (Platform::Vector3{1, 2, 3}));
    EXPECT_TRUE(object.ActiveSelf());
}

TEST(RoomNames, TypeAndSizeFromSceneName) {
    // Letter case is ignored, and a size counts when it stands as a part of its own between
    // underscores or at the end: "x_XL_bar" is extra large, while the m in "music_hall" and the L
    // in "Level_1" say nothing. Without a size part the result is Small, and without a known room
    // word the type is Unknown.
    struct Case {
        const char* name;
        Game::RoomType type;
        Game::RoomSize size;
    } cases[] = {
        {"House1_Bathroom", Game::RoomType::Bathroom, Game::RoomSize::Small},
        {"h_M_BEDROOM", Game::RoomType::Bedroom, Game::RoomSize::Medium},
        {"childroom_l", Game::RoomType::Kids, Game::RoomSize::Large},
        {"x_XL_bar", Game::RoomType::Bar, Game::RoomSize::XLarge},
        {"music_hall", Game::RoomType::Hall, Game::RoomSize::Small},
        {"artist", Game::RoomType::Special, Game::RoomSize::Small},
        {"Level_1", Game::RoomType::Unknown, Game::RoomSize::Small},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Game::RoomNames::GetRoomTypeBySceneName(c.name), c.type);
        EXPECT_EQ(Game::RoomNames::GetRoomSizeBySceneName(c.name), c.size);
    }
}

}  // namespace
