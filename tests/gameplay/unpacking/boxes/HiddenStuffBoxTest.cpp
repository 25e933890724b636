// The hidden-object box: door keys are hinted before hidden items and the box shows one hint a
// level; a hinted hidden item stays highlighted on a valid shelf until it is boxed; only packing
// raises OneStuffPacked and a foreign item blocks the box; the last item closes the flaps and
// completes the box 1.25 s later, or at once while a reload packs everything back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/level/Level.h"
#include "game/level/LevelSaveLoading.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/items/KnownTags.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/ContainerShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::HiddenStuffBox;
using Game::Stuff;
using Platform::GameObject;
using Platform::Vector3;

class HiddenBoxLevel : public Game::Level {
public:
    Game::LevelData data;
    // Every object that asks gets the same record, held in memory, which is what lets a test carry
    // a save over to a rebuilt level. The cast is needed because the method is const but hands out
    // a writable record; the level object itself is not const.
    Game::LevelData* GetSaveData(const Game::ISaveable&) const override { return const_cast<Game::LevelData*>(&data); }
};

class HiddenStuffBoxTest : public TestSupport::FrameLoopTest {
protected:
    // The stage's content generators, as the game installs them (the hidden-item one readies the box).
    void SetUp() override {
        FrameLoopTest::SetUp();
        Game::RenovationLinks links;
        links.Generators = Game::RenovationGenerators::CreateAll;
        // The links must be in place before Build, whose stage relies on the generators. They are
        // set through a static call and outlast the fixture, which is why TearDown installs an
        // empty set again.
        Game::RenovationLinks::Install(std::move(links));
        Build();
    }
    void TearDown() override {
        Game::RenovationLinks::Install({});
        FrameLoopTest::TearDown();
    }

    /// A level whose stage holds a stand (a container with a slot for each of "vase", "clock" and
    /// "book"), a key hole (one "key" slot), the box (a unit cube at (5, 0.5, 5), its inside from y 0
    /// to 1, two flaps) and its two nodes: hidden "vase" and "clock", other "door_key" (tagged as
    /// a door key) and "book".
    void Build() {
        root = &GameObject::Create("Level");
        // The whole tree is built inactive and switched on once the box knows its flaps, its
        // inside and its two item nodes. InitStages follows after that.
        root->SetActive(false);
        level = &root->AddComponent<HiddenBoxLevel>();
        auto& stageObject = root->CreateChild("Stage");
        stage = &stageObject.AddComponent<Game::RenovationStage>();
        stage->_tasks = Game::RenovationTaskType::HiddenStuff;
        stand = &Container(stageObject, "stand", {2, 0, 0}, {"vase", "clock", "book"});

        keyHole = &Container(stageObject, "key_hole", {-3, 0, 0}, {"key"});

        auto& boxObject = stageObject.CreateChild("hidden_box");
        boxObject.GetTransform().SetPosition({5, 0.5f, 5});
        boxObject.AddComponent<Platform::BoxCollider>().SetSize({1, 1, 1});
        auto& inside = boxObject.CreateChild("inside");
        box = &boxObject.AddComponent<HiddenStuffBox>();
        box->openInside = &inside;
        // The range runs the other way round from an unpacking box: 0 is empty and 1 is full, so
        // the inside rises as items are packed. With two hidden items, one of them is worth 0.5.
        box->_insideMinY = 0.0f;
        box->_insideMaxY = 1.0f;
        for (const char* name : {"flap_left", "flap_right"}) box->covers.emplace_back(&boxObject.CreateChild(name));
        // One rotation for each flap, matched by position: covers[1] opens to 240 degrees. A
        // closed flap has no rotation at all.
        box->coversOpenRotation = {{0, 0, 120}, {0, 0, 240}};

        auto& hidden = stageObject.CreateChild("hidden_items");
        auto& others = stageObject.CreateChild("other_items");
        vase = &Item("vase", hidden, {1, 0, 1});
        clock = &Item("clock", hidden, {1.5f, 0, 1});
        // Unlike the other items, the key has a mesh name different from its own name. The mesh
        // "key" is what makes it fit the slot of the key hole, while the tag set below makes it a
        // door key for the hints.
        key = &ShelvesTest::MakeItem("door_key", "key", &others);
        key->SetGuid("door_key");
        key->SetTags({std::string(Game::KnownTags::Stuff_DoorKey)});
        book = &Item("book", others, {0.5f, 0, 1.5f});
        box->HiddenStuffContainer = &hidden;
        box->OtherStuffContainer = &others;
        root->SetActive(true);
        level->InitStages();
        // The record must carry the scene name of the level it belongs to, as the load is given
        // both.
        level->data.LevelSceneName = level->LevelSceneName();
    }
    /// A container of one slot per mesh name: a valid place for the item of that mesh.
    static Game::ContainerShelf& Container(GameObject& parent, const std::string& name, Vector3 at, const std::vector<std::string>& meshes) {
        auto& object = parent.CreateChild(name);
        object.SetActive(false);
        object.GetTransform().SetPosition(at);
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            auto& slot = object.CreateChild("slot_" + std::to_string(i));
            // Slots stand half a unit apart along x, so the stand's vase, clock and book places
            // are at 0, 0.5 and 1 from its origin.
            slot.GetTransform().SetLocalPosition({0.5f * static_cast<float>(i), 0, 0});
            slot.AddComponent<Platform::MeshFilter>().SetSharedMesh(ShelvesTest::BoxMesh(meshes[i], {-0.1f, 0, -0.1f}, {0.1f, 0.2f, 0.1f}));
        }
        auto& shelf = object.AddComponent<Game::ContainerShelf>();
        // Called once the slots exist as children, since they are the content the shelf is to be
        // filled from, and before the object is switched on.
        shelf.FillShelfContent();
        object.SetActive(true);
        return shelf;
    }
    Stuff& Item(const std::string& name, GameObject& parent, Vector3 at) {
        auto& item = ShelvesTest::MakeItem(name, name, &parent);
        // One string serves as name, mesh and guid. A reload creates new items, and the fixed guid
        // lets the saved state find the right one again.
        item.SetGuid(name);
        item.GetTransform().SetPosition(at);
        return item;
    }
    /// The stage's generation (the box takes its items) and its load, then the phase opens.
    void StartLevel() {
        Game::LevelSaveLoading::LoadLevelFromSave(level->data, level->LevelSceneName(), *stage, *root, level->ShelfIndex());
        // A box that was full in the save is already completed by the load, and its phase is not
        // opened again. Otherwise its flaps would open on a finished box.
        if (!box->IsCompleted()) box->Activate();
        packed.clear();
        // Subscribed after the load, with the list just cleared, so items packed back from the
        // save do not appear in packed. It holds what the test itself packs in this session.
        packedSubscription = box->OneStuffPacked.Subscribe([this](Stuff& item) { packed.push_back(item.Guid()); });
        completions = 0;
        completedSubscription = box->OnCompleted().Subscribe([this](Game::IRenovationObject&) { ++completions; });
    }
    void Reload() {
        // The record lives in the level component under root, so it has to be copied before root
        // is destroyed. It is put back after Build, which has written a scene name into a fresh
        // record.
        const Game::LevelData kept = level->data;
        Platform::Object::DestroyImmediate(root);
        // Sets all the fixture's pointers to new objects. After a reload, vase or box in a test
        // means the rebuilt one, and references taken earlier must not be used.
        Build();
        level->data = kept;
        StartLevel();
    }
    bool OnStand(Stuff& item) { return item.SnapToResult(stand->LookForSnap({}, item, Game::SnapSettings::LookForHint())); }
    // The search starts from where the item lies, while the stand and the key hole are searched
    // from the origin. All three helpers return whether the item was snapped, not whether it
    // belongs there: a foreign item gets true from the box as well.
    bool IntoBox(Stuff& item) { return item.SnapToResult(box->LookForSnap(item.GetTransform().Position(), item, Game::SnapSettings::LookForHint())); }
    bool IntoKeyHole(Stuff& item) { return item.SnapToResult(keyHole->LookForSnap({}, item, Game::SnapSettings::LookForHint())); }
    float InsideY() const { return box->openInside.Get()->GetTransform().LocalPosition().y; }
    /// Game time in frames of 20 ms.
    void Wait(int ms) {
        for (int t = 0; t < ms; t += 20) Advance(20);
    }

    GameObject* root = nullptr;
    HiddenBoxLevel* level = nullptr;
    Game::RenovationStage* stage = nullptr;
    Game::ContainerShelf* stand = nullptr;
    Game::ContainerShelf* keyHole = nullptr;
    HiddenStuffBox* box = nullptr;
    Stuff *vase = nullptr, *clock = nullptr, *key = nullptr, *book = nullptr;
    std::vector<std::string> packed;
    int completions = 0;
    Platform::Subscription packedSubscription, completedSubscription;
};

TEST_F(HiddenStuffBoxTest, TheBoxTakesItsItemsFromItsNodesAndOpensWithItsPhase) {
    StartLevel();
    EXPECT_EQ(box->TargetStuff(), (std::vector<Stuff*>{vase, clock}));
    EXPECT_EQ(box->OtherStuff(), (std::vector<Stuff*>{key, book}));
    // The items of both nodes are tied to the box, not just the hidden ones it wants, so a key or
    // a book also knows which box it belongs with.
    for (Stuff* item : {vase, clock, key, book}) {
        EXPECT_EQ(item->HiddenBox.Get(), box) << item->Guid();
        EXPECT_EQ(item->SearchSnapSettings.StuffVisibilityTolerance, 0.0f);
    }
    EXPECT_TRUE(box->IsBoxOpen());
    EXPECT_EQ(box->ClosedCovers(), 0);
    EXPECT_TRUE(box->covers[1].Get()->GetTransform().LocalRotation() == Platform::Quaternion::Euler({0, 0, 240}));
    EXPECT_EQ(box->GetGameObject().Layer(), Platform::LayerMask::NameToLayer("Box"));
}

TEST_F(HiddenStuffBoxTest, KeysAreHintedFirstAndTheBoxShowsOneHintALevel) {
    StartLevel();
    struct Step {
        const char* name;
        std::function<void()> act;
        Stuff* expected;
    };
    // The steps build on one another: the key stays in its hole and the vase in the box for the
    // rows that follow, so their order matters. The book lies loose throughout and is not
    // suggested, being neither hidden nor a door key.
    const Step steps[] = {
        {"a key outside its hole comes first", [] {}, key},
        {"a key in its hole is done", [&] { ASSERT_TRUE(IntoKeyHole(*key)); }, vase},
        {"a boxed hidden item is gone", [&] { ASSERT_TRUE(IntoBox(*vase)); Wait(600); }, clock},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(box->FindHintStuff(), step.expected);
    }
    ASSERT_TRUE(box->CanShowHint());
    // FindHintStuff has been called three times by now, yet no hint counts as shown. Looking for
    // an item is free; ShowHint is what uses up the level's one hint.
    EXPECT_FALSE(box->IsHintShown());
    box->ShowHint(false);
    EXPECT_EQ(box->HintedStuff(), clock);
    EXPECT_TRUE(box->IsHintShown());
    EXPECT_TRUE(clock->ShownAsInvalid()) << "the highlight";
    EXPECT_FALSE(box->CanShowHint()) << "one hint a level";
    ASSERT_TRUE(IntoBox(*clock));
    Wait(600);
    EXPECT_FALSE(box->CanShowHint()) << "also once the hinted item is boxed";
}

TEST_F(HiddenStuffBoxTest, AHintedItemStaysHighlightedOnAValidShelfUntilItIsBoxed) {
    StartLevel();
    // With the key out of the way the hint falls on the vase, the first hidden item.
    ASSERT_TRUE(IntoKeyHole(*key));
    box->ShowHint(true);
    ASSERT_EQ(box->HintedStuff(), vase);
    ASSERT_TRUE(OnStand(*vase));
    EXPECT_TRUE(vase->IsOnValidPlace());
    // The place is valid and the item is still drawn as invalid, so the look alone does not tell
    // where an item stands. The clock on the same stand shows the normal case.
    EXPECT_TRUE(vase->ShownAsInvalid()) << "still highlighted";
    ASSERT_TRUE(OnStand(*clock));
    EXPECT_TRUE(clock->IsOnValidPlace());
    EXPECT_FALSE(clock->ShownAsInvalid()) << "an item without the hint is shown as it stands";
    EXPECT_TRUE(packed.empty()) << "only packing counts";

    ASSERT_TRUE(IntoBox(*vase));
    // Checked without a wait: the item is reported as packed the moment it snaps to the box,
    // before its jump has ended and hidden it.
    EXPECT_EQ(packed, (std::vector<std::string>{"vase"}));
    EXPECT_TRUE(box->StuffPackedToThisBox(*vase));
    EXPECT_FALSE(box->StuffPackedToThisBox(*clock));
    Wait(600);
    EXPECT_FALSE(vase->GetGameObject().ActiveSelf()) << "the highlight goes with the boxed item";
}

TEST_F(HiddenStuffBoxTest, AHintedKeyPutInItsHoleIsShownAsValid) {
    StartLevel();
    box->ShowHint(true);
    ASSERT_EQ(box->HintedStuff(), key);
    EXPECT_TRUE(key->ShownAsInvalid()) << "highlighted";
    ASSERT_TRUE(IntoKeyHole(*key));
    EXPECT_TRUE(key->IsOnValidPlace());
    // A key loses its highlight on a valid place, whereas a hinted hidden item keeps it until it
    // is boxed, because a shelf is not where that item has to go.
    EXPECT_FALSE(key->ShownAsInvalid());
}

TEST_F(HiddenStuffBoxTest, AForeignItemStaysOnTheBoxAndBlocksItUntilItIsMoved) {
    StartLevel();
    // The snap itself succeeds, so the book really lies on the box. It is held as the invalid
    // item, is not reported as packed, and keeps the box from taking a hidden item until it is
    // moved away.
    ASSERT_TRUE(IntoBox(*book));
    EXPECT_TRUE(book->GetGameObject().ActiveSelf()) << "left on top";
    EXPECT_FALSE(book->IsOnValidPlace());
    EXPECT_TRUE(book->ShownAsInvalid());
    EXPECT_EQ(box->InvalidStuff(), book);
    EXPECT_FALSE(box->CanReceiveStuff(*vase));
    EXPECT_TRUE(packed.empty());
    ASSERT_TRUE(OnStand(*book));
    EXPECT_EQ(box->InvalidStuff(), nullptr);
    EXPECT_TRUE(box->CanReceiveStuff(*vase));
}

TEST_F(HiddenStuffBoxTest, TheLastItemClosesTheFlapsAndCompletesTheBoxLater) {
    StartLevel();
    ASSERT_TRUE(IntoBox(*vase));
    EXPECT_TRUE(vase->GetGameObject().ActiveSelf()) << "it jumps in first";
    Wait(600);
    EXPECT_FALSE(vase->GetGameObject().ActiveSelf());
    // The height lags one item behind the progress. It is worked out while the item is still
    // jumping in, so the vase leaves it at 0 although progress is 0.5, and the clock raises it to
    // 0.5, not to 1.
    EXPECT_FLOAT_EQ(InsideY(), 0.0f) << "read while the item was still out";
    EXPECT_NEAR(box->BoxProgress(), 0.5f, 1e-6f);

    ASSERT_TRUE(IntoBox(*clock));
    Wait(520);
    EXPECT_NEAR(InsideY(), 0.5f, 1e-4f);
    EXPECT_FALSE(box->IsBoxOpen());
    EXPECT_EQ(box->ClosedCovers(), 2);
    EXPECT_FALSE(box->IsCompleted());
    // This makes 1520 ms since the clock was snapped, and the box is still not completed; at 1820
    // ms it is. The 1.25 s thus run from the end of the item's jump, not from the snap.
    Wait(1000);
    EXPECT_FALSE(box->IsCompleted()) << "1.25 s after the last item went in";
    Wait(300);
    EXPECT_TRUE(box->IsCompleted());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(box->Enabled());
    for (auto& flap : box->covers) EXPECT_NEAR(flap.Get()->GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(packed, (std::vector<std::string>{"vase", "clock"}));
}

TEST_F(HiddenStuffBoxTest, AReloadRestoresThePackedItemsAndCompletesAFullBoxWhileLoading) {
    StartLevel();
    ASSERT_TRUE(IntoBox(*vase));
    Wait(600);
    Reload();
    EXPECT_FALSE(vase->GetGameObject().ActiveSelf()) << "packed again without animation";
    EXPECT_TRUE(clock->GetGameObject().ActiveSelf());
    // After a load the height matches the real progress, 1 of 2. Before the reload it was still 0,
    // since the animated way reads the progress too early.
    EXPECT_NEAR(InsideY(), 0.5f, 1e-4f);
    EXPECT_FALSE(box->IsCompleted());
    EXPECT_TRUE(box->IsBoxOpen());

    ASSERT_TRUE(IntoBox(*clock));
    // Long enough for the clock to be packed, but well before the delayed completion. The save
    // therefore holds a full box that had not yet completed, and the load itself has to finish it.
    Wait(600);
    Reload();
    EXPECT_TRUE(box->IsCompleted()) << "completed while the level loaded";
    EXPECT_EQ(box->ClosedCovers(), 2);
    EXPECT_FALSE(box->IsBoxOpen()) << "the completed box does not open with its phase";
    // Compared exactly, as the flaps are set shut during the load; after the animated closing the
    // other test allows a small difference.
    for (auto& flap : box->covers) EXPECT_TRUE(flap.Get()->GetTransform().LocalRotation() == Platform::Quaternion::identity);
    EXPECT_FALSE(vase->GetGameObject().ActiveSelf());
    EXPECT_FALSE(clock->GetGameObject().ActiveSelf());
}

TEST_F(HiddenStuffBoxTest, TheConsolesCompletionBoxesEveryHiddenItem) {
    StartLevel();
    // Both hidden items are reported within the call, and the key and the book are left alone.
    // Completion still takes its usual time, which the two seconds below cover.
    box->AutoComplete(Platform::KeyCode::None);
    EXPECT_EQ(packed, (std::vector<std::string>{"vase", "clock"}));
    Wait(2000);
    EXPECT_TRUE(box->IsCompleted());
}

}  // namespace
