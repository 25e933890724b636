// The trash box over its packing box in the trash phase: progress per packed item, completion only
// once the taped box is tapped and gone, completion by code (also while a resumed level loads),
// the skip booster, hints and the replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackingRoomSupport.h"
#include "gameplay/GameplaySceneTypes.h"
#include "platform/assets/Asset.h"
#include "platform/data/JsonText.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/UiPin.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "gameplay/unpacking/items/StuffHint.h"
#include "platform/scene/Object.h"
#include "state/HashedString.h"

namespace {

using Game::PackBox;
using Game::Stuff;
using Game::TrashBox;
using Platform::Vector3;

// Runs a trash box inside a started renovation stage and checks how packing steps turn into task
// progress, completion and a saved flag. StartWith builds the box, loads and runs the level, then
// keeps the trash box, its packing box and a count of completions in the fixture for the helpers
// and tests. Packing items moves the task forward, but its last step comes when the packing box
// has been taped and has slid away, so most checks pair a drop or a tap with a Wait. The document
// tests at the end replace the built stage with one created from JSON.
class TrashBoxTest : public PackingTest::PackingRoomTest {
protected:
    // The subscription is made after the load, so completions counts what happens once the level
    // runs. It is held in a member so that it outlives this call.
    TrashBox& StartWith(int items, Game::RenovationTaskType tasks = Game::RenovationTaskType::Trash) {
        MakeTrashBox("trash_0", items);
        LoadAndRun(tasks);
        auto boxes = stage->GetLevelObjects<TrashBox>();
        EXPECT_EQ(boxes.size(), 1u);
        trash = boxes.front();
        box = trash->PackBox();
        completions = 0;
        onCompleted = trash->OnCompleted().Subscribe([this](Game::IRenovationObject&) { ++completions; });
        return *trash;
    }
    // Drops into the fixture's current box, so box must be set first, by StartWith or by the test
    // itself after a rebuild.
    void Pack(Stuff& item) { ASSERT_TRUE(item.Debug_TryPackToTheBox(*box)); }
    std::int32_t SavedFlag() const {
        const auto& ints = level->data.PlayData.IntDictionary;
        const auto found = ints.find(box->ID().HashCode());
        return found == ints.end() ? -1 : found->second;
    }

    TrashBox* trash = nullptr;
    PackBox* box = nullptr;
    int completions = 0;
    Platform::Subscription onCompleted;
};

TEST_F(TrashBoxTest, PackingCountsStepsButOnlyTheTapOnTheTapedBoxCompletesIt) {
    StartWith(3);
    int packedEvents = 0, progress = 0;
    auto onPacked = trash->OneStuffPacked.Subscribe([&](Game::IRenovationObject&) { ++packedEvents; });
    auto onProgress = trash->OnProgressChanged().Subscribe([&](Game::IRenovationObject&) { ++progress; });
    auto* task = stage->GetTask(Game::RenovationTaskType::Trash);
    ASSERT_NE(task, nullptr);
    // The task counts one step more than the trash box itself: three items plus the closing make
    // 4, while StepsCount stays 3.
    EXPECT_EQ(task->Total, 4) << "three items and the closing";
    EXPECT_EQ(trash->StepsCount(), 3);

    for (Stuff* item : box->TargetStuff()) Pack(*item);
    EXPECT_EQ(packedEvents, 3);
    // Read without any Wait: the events and counts follow the drop itself, not the end of the
    // item's animation.
    EXPECT_EQ(progress, 3);
    EXPECT_EQ(trash->CompletedStepsCount(), 3);
    EXPECT_EQ(task->Completed, 3);
    Wait(2000);
    EXPECT_FALSE(trash->IsCompleted()) << "the last item in does not complete it";
    // The stage stays on its first list of objects, since a full box that is still there keeps the
    // phase open.
    EXPECT_EQ(stage->CurrentUserControlObjectsList(), 0);

    trash->AutoComplete(Platform::KeyCode::None);
    // Longer than the taping and slide together, so a removal started by the call above would have
    // completed the box by now.
    Wait(3000);
    EXPECT_FALSE(trash->IsCompleted()) << "completion by code leaves a full box waiting for its tap";

    ASSERT_TRUE(box->CanBeClicked());
    box->OnClick({}, {});
    // Equals the length of the Packing state; the slide that follows ends within the next 600 ms,
    // and completion is raised then.
    Wait(1700);
    EXPECT_EQ(completions, 0) << "not before the slide away";
    Wait(600);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(trash->IsCompleted());
    EXPECT_EQ(task->Completed, 4);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(SavedFlag(), 1);
}

TEST_F(TrashBoxTest, AWrongDropIsAGoodActionButNoProgress) {
    StartWith(2);
    auto& other = *MakeTrashBox("trash_1", 1, {5, 0, 5}).PackBox();
    // This box is built after the level has loaded, so it is initialised by hand.
    other.InitBox();
    int packedEvents = 0, goodActions = 0;
    auto onPacked = trash->OneStuffPacked.Subscribe([&](Game::IRenovationObject&) { ++packedEvents; });
    auto onGood = trash->OnAnyGoodUserAction().Subscribe([&](Game::IRenovationObject&) { ++goodActions; });
    Stuff& item = *box->TargetStuff()[0];
    // The item belongs to the first box but is dropped on the second. Its own trash box reports a
    // good user action, yet no step is counted and the item stays visible.
    ASSERT_TRUE(item.Debug_TryPackToTheBox(other));
    EXPECT_EQ(packedEvents, 0);
    EXPECT_EQ(goodActions, 1);
    EXPECT_EQ(trash->PackedStuffCount(), 0);
    EXPECT_TRUE(item.GetGameObject().ActiveSelf());
}

TEST_F(TrashBoxTest, AutoCompletionPacksWhatIsLeftAndCompletesAfterTheSlideAway) {
    StartWith(3);
    Pack(*box->TargetStuff()[0]);
    // With items still out, completion by code packs the rest and starts the removal in the same
    // call, unlike on a box the player has already filled.
    trash->AutoComplete(Platform::KeyCode::None);
    EXPECT_TRUE(box->IsAllTargetStuffPacked());
    EXPECT_TRUE(box->IsStartRemoving);
    Wait(300);
    EXPECT_EQ(completions, 0);
    // Completion comes between 300 and 700 ms after the call, well short of the 1.7 s Packing
    // state, so this path does not wait for the taping.
    Wait(400);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SavedFlag(), 1);
}

// A level resumed past its trash phase completes the half-packed box while it loads: the items
// left go in without animation and the box slides away once the run has started.
TEST_F(TrashBoxTest, ResumingPastTheTrashPhaseWithAHalfPackedBoxMovesThePhaseOnAndSavesIt) {
    // The task set is rolled at the first start and kept by the record.
    const auto tasks = Game::RenovationTaskType::Trash | Game::RenovationTaskType::Wall_Paint;
    // The same task set is passed to both loads, so the walls form the second phase in both rooms.
    StartWith(3, tasks);
    Pack(*box->TargetStuff()[0]);
    Wait(600);

    Rebuild();
    MakeTrashBox("trash_0", 3);
    // The wall has to be there and complete before LoadAndRun: finished work of a later phase is
    // what tells the stage that the trash phase is already past.
    auto& wall = root->Find("Stage")->CreateChild("wall").AddComponent<Game::RedecorWall>();
    wall.Complete();  // restored before the after-load step
    LoadAndRun(tasks);
    // The old trash box died with its room, so both pointers are taken again. onCompleted was
    // bound to the old one, which is why this test asks IsCompleted and does not count
    // completions.
    trash = stage->GetLevelObjects<TrashBox>().front();
    box = trash->PackBox();
    const auto items = box->TargetStuff();
    ASSERT_EQ(items.size(), 3u);
    for (Stuff* item : items) EXPECT_FALSE(item->GetGameObject().ActiveSelf()) << "packed at once, as the load asks";
    EXPECT_TRUE(box->IsStartRemoving);
    EXPECT_FALSE(trash->IsCompleted());
    // The removal has begun but the box has not completed, so the stage still stands on list 0; it
    // moves to list 1 after the slide.
    EXPECT_EQ(stage->CurrentUserControlObjectsList(), 0);

    Wait(600);
    EXPECT_TRUE(trash->IsCompleted());
    EXPECT_EQ(stage->CurrentUserControlObjectsList(), 1) << "the walls' phase";
    EXPECT_EQ(SavedFlag(), 1);
}

TEST_F(TrashBoxTest, SkipPoofsOnlyTheItemsStillOutAndRunsOnce) {
    StartWith(3);
    const auto items = box->TargetStuff();
    Pack(*items[0]);
    Wait(600);
    ASSERT_TRUE(trash->CanSkip());
    trash->Skip();
    EXPECT_FALSE(trash->CanSkip());
    // A repeated call has to be ignored; a second run would show as a second completion at the end
    // of the test.
    trash->Skip();
    // Two items poof 0.1 s apart (each goes in as the next poofs), then the box 0.1 s later.
    const double start = Loop().Time();
    // -1 means not seen yet, so each time is taken once, on the first frame where the change
    // shows.
    double secondIn = -1, thirdIn = -1, completed = -1;
    // 40 frames of 20 ms give 0.8 s, ample for a sequence that needs about 0.3 s. Times are seen
    // in steps of 0.02 s, which the tolerance of 0.03 allows for.
    for (int frame = 0; frame < 40; ++frame) {
        Advance(20);
        const double t = Loop().Time() - start;
        if (secondIn < 0 && !items[1]->GetGameObject().ActiveSelf()) secondIn = t;
        if (thirdIn < 0 && !items[2]->GetGameObject().ActiveSelf()) thirdIn = t;
        if (completed < 0 && completions > 0) completed = t;
    }
    ASSERT_GT(secondIn, 0.0);
    EXPECT_LT(secondIn, 0.16);
    EXPECT_NEAR(thirdIn - secondIn, 0.1, 0.03);
    EXPECT_NEAR(completed - thirdIn, 0.1, 0.03);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(box->IsPackedAndRemoved);
    EXPECT_FALSE(box->GetGameObject().ActiveSelf());
    // The whole list is compared: the item packed by hand comes first and the skipped ones follow
    // in target order.
    EXPECT_EQ(box->PackedStuff(), items);
    // Skipped items become children of the box, and the saved record must name the box as parent
    // too, or a reload would find them outside it.
    EXPECT_EQ(&box->GetTransform(), items[2]->GetTransform().Parent());
    EXPECT_EQ(SavedFlag(), 1);
    const auto& records = level->data.PlayData.Stuff;
    ASSERT_TRUE(records.count(items[2]->ID().HashCode()));
    EXPECT_EQ(records.at(items[2]->ID().HashCode()).ParentIDHash(), box->ID().HashCode()) << "saved into the box";
    Wait(500);
    EXPECT_EQ(completions, 1) << "once";
}

TEST_F(TrashBoxTest, TheHintGoesToTheLatestPlacedItemStillOutUntilItIsPacked) {
    StartWith(3);
    const auto items = box->TargetStuff();
    ASSERT_TRUE(items[2]->SnapToResult(floor->LookForSnap({6, 0, 6}, *items[2], Game::SnapSettings::LookForPredefinedSnap())));
    // Lets time pass between the two placements so that one is clearly the later. The later one is
    // items[1], which is not the last in the list, so choosing by list order would fail.
    Advance(100);
    ASSERT_TRUE(items[1]->SnapToResult(floor->LookForSnap({7, 0, 7}, *items[1], Game::SnapSettings::LookForPredefinedSnap())));
    Pack(*items[0]);
    ASSERT_TRUE(trash->CanShowHint());
    trash->ShowHint(true);
    EXPECT_EQ(trash->ShownHintStuff(), items[1]) << "the one placed last";
    EXPECT_TRUE(trash->IsHintShown());
    EXPECT_FALSE(trash->CanShowHint()) << "one hint at a time";
    // Packing the hinted item clears the hint at once and leaves items[2] as the only one still
    // out, so the next hint must go there.
    Pack(*items[1]);
    EXPECT_FALSE(trash->IsHintShown()) << "forgotten once packed";
    ASSERT_TRUE(trash->CanShowHint());
    trash->ShowHint(true);
    EXPECT_EQ(trash->ShownHintStuff(), items[2]);
}

TEST_F(TrashBoxTest, TheReplayPutsTheTrashBackAndShrinksItAway) {
    StartWith(2);
    const auto items = box->TargetStuff();
    // Taken after the load and before any drop, as this is the place the replay has to restore.
    const Vector3 start = items[0]->GetTransform().Position();
    for (Stuff* item : items) Pack(*item);
    Wait(600);
    trash->PrepareForReplay();
    for (Stuff* item : items) EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    EXPECT_LT(Vector3::Distance(items[0]->GetTransform().Position(), start), 1e-4f) << "where the level generated it";
    auto routine = trash->Replay();
    // The routine is advanced by hand, one resume per frame, until it reports that it is done; the
    // limit of 100 frames turns a routine that never ends into a failure instead of a hang.
    ASSERT_TRUE(routine);
    int frames = 0;
    while (routine() && frames < 100) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_LT(frames, 100);
    // Gives half a second more after the routine has ended before the items are expected to be
    // hidden and at zero scale.
    Wait(500);
    for (Stuff* item : items) {
        EXPECT_FALSE(item->GetGameObject().ActiveSelf());
        EXPECT_EQ(item->GetTransform().LocalScale(), Vector3::zero);
    }
}

// --- a trash box authored in a level document ---

/// The stage of a room document: a trash box as the template holds it (collider, packing box with
/// its inside, flaps and label text, the trash box) and its content node of two items.
constexpr const char* TrashStageDocument = R"({
  "Name": "Stage",
  "Components": [{"Type": "RenovationStage", "_tasks": 2}],
  "Children": [
    {
      "Name": "trash_0",
      "Position": [1, 0, 1],
      "Components": [
        {"Type": "BoxCollider", "Center": [0, 0.25, 0], "Size": [0.6, 0.5, 0.6]},
        {"Type": "PackBox", "_labelID": 4, "_insideMaxY": 0.45, "_insideMinY": 0.075, "openInside": "Stage/trash_0/inside",
          "contentContainer": "Stage/trash_0_Content", "_labelTexts": ["Stage/trash_0/label"],
          "covers": ["Stage/trash_0/flap_0", "Stage/trash_0/flap_1"], "coversOpenRotation": [[240, 0, 0], [120, 0, 0]]},
        {"Type": "TrashBox"}
      ],
      "Children": [
        {"Name": "model", "Components": [{"Type": "Animator", "States": [{"Name": "box_open", "Length": 0}, {"Name": "Packing", "Length": 1.7}]}]},
        {"Name": "inside", "Position": [0, 0.45, 0]},
        {"Name": "flap_0", "Rotation": [240, 0, 0]},
        {"Name": "flap_1", "Rotation": [120, 0, 0]},
        {"Name": "label", "Components": [{"Type": "Text", "Text": "Authored"}]}
      ]
    },
    {
      "Name": "trash_0_Content",
      "Children": [
        {"Name": "can_01", "Position": [2, 0.1, 1], "Components": [
          {"Type": "MeshFilter", "Mesh": "Cube"}, {"Type": "MeshRenderer"}, {"Type": "BoxCollider", "Size": [0.2, 0.2, 0.2]},
          {"Type": "Stuff", "_guid": "can_01", "_bundleID": 1, "_tags": ["Metal"], "_tier": 0, "UseColliderForVisibleBounds": true}]},
        {"Name": "can_02", "Position": [3, 0.1, 1], "Components": [
          {"Type": "MeshFilter", "Mesh": "Cube"}, {"Type": "MeshRenderer"}, {"Type": "BoxCollider", "Size": [0.2, 0.2, 0.2]},
          {"Type": "Stuff", "_guid": "can_02", "_bundleID": 1, "_tags": ["Metal"], "_tier": 0, "UseColliderForVisibleBounds": true}]}
      ]
    }
  ]
})";

class TrashBoxDocumentTest : public TrashBoxTest {
protected:
    void LoadStageDocument() {
        // The component types have to be registered before the tree is created, because the
        // document names them by string.
        Game::GameplaySceneTypes::RegisterWithLowerLayers();
        // Builds the room without a stage, since the document brings its own. Until the assignment
        // below, stage still points into the destroyed room.
        Rebuild(false);
        const auto tree = Platform::Assets::ObjectTree::FromDocument(Platform::JsonText::Parse(TrashStageDocument), "TrashRoom");
        stage = tree.Create(nullptr, root, "TrashRoom").GetComponent<Game::RenovationStage>();
        ASSERT_NE(stage, nullptr);
    }
    // Hides the base class's Rebuild() and, unlike it, does not carry the old record over: the
    // document's level starts with a fresh one.
    void Rebuild(bool withStage) {
        Platform::GameObject::DestroyImmediate(root);
        BuildRoom(withStage);
    }
};

TEST_F(TrashBoxDocumentTest, ATrashBoxFromALevelDocumentIsPackedTappedAndCompletesTheTrashTask) {
    LoadStageDocument();
    // The value matches _tasks in the document; LoadAndRun writes it to the stage again before the
    // stages are initialised.
    LoadAndRun(static_cast<Game::RenovationTaskType>(2));
    const auto boxes = stage->GetLevelObjects<TrashBox>();
    ASSERT_EQ(boxes.size(), 1u);
    trash = boxes.front();
    box = trash->PackBox();
    ASSERT_NE(box, nullptr);
    // The document's _labelID of 4 is read as Metal, and the label's text replaces the "Authored"
    // text although the object holds a plain Text.
    EXPECT_EQ(box->BoxLabel(), Game::PackBoxLabels::LabelID::Metal);
    EXPECT_EQ(box->_labelTexts.front().Get()->GetText(), "Metal") << "the shipped label";
    ASSERT_EQ(stage->UserControlObjects().size(), 1u);
    // With trash as the single task there is one list of objects, holding just this box.
    EXPECT_EQ(stage->UserControlObjects()[0], (Game::RenovationStage::ObjectList{trash}));
    auto* task = stage->GetTask(Game::RenovationTaskType::Trash);
    ASSERT_NE(task, nullptr);
    // Two items and the closing make 3, so the task stands at 2 until the box is gone.
    EXPECT_EQ(task->Total, 3);

    for (Stuff* item : box->TargetStuff()) Pack(*item);
    Wait(1500);
    EXPECT_EQ(task->Completed, 2);
    ASSERT_NE(box->SkotchPin(), nullptr);
    box->SkotchPin()->Clicked.Raise();
    // Long enough for the 1.7 s taping and the slide after it. With no further phase left, the
    // stage then offers its Complete button.
    Wait(2500);
    EXPECT_TRUE(trash->IsCompleted());
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(stage->ShownConfirmButton(), Game::RenovationStage::ConfirmButton::Complete);
    EXPECT_EQ(SavedFlag(), 1);
}

}  // namespace
