// Old furniture removed part by part: which renderers are parts and in what order, the flights
// (sideways for doors and windows, up for the rest), the items dropped from a removed part, the
// single completion at the end of the last flight however many flights run, the save and the
// replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/Level.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/SkipMarker.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffView.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::RecycleFurniture;
using Platform::GameObject;
using Platform::Vector3;

// Gives any saveable that asks the same LevelData, so a test can plant a stored count through
// `data` before a load and read back what a piece saved.
class FurnitureLevel : public Game::Level {
public:
    Game::LevelData data;
    // The override is const but the caller needs a record it can write to, hence the cast. The
    // level is created as a mutable component, so writing through the pointer is valid.
    Game::LevelData* GetSaveData(const Game::ISaveable&) const override { return const_cast<Game::LevelData*>(&data); }
};

// Sets up a level root with a Room below it for each test. Pieces are made under the room, so the
// level that holds the save data is among their ancestors.
class RecycleFurnitureTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto& root = GameObject::Create("Level");
        level = &root.AddComponent<FurnitureLevel>();
        room = &root.CreateChild("Room");
    }
    // `at` is local to the parent. Both the filter and the renderer are added because a part is
    // found by its renderer.
    static GameObject& Part(GameObject& parent, const std::string& name, Vector3 at = {}) {
        auto& part = parent.CreateChild(name);
        part.GetTransform().SetLocalPosition(at);
        part.AddComponent<Platform::MeshFilter>();
        part.AddComponent<Platform::MeshRenderer>();
        return part;
    }
    /// A chair of the category: its own renderer, a seat and a back, and renderers that are no
    /// parts (under a shelf, a skip marker, an item, an item view, or switched off).
    RecycleFurniture& Chair(const std::string& category = "OldFurniture", const std::string& name = "old_chair") {
        auto& chair = room->CreateChild(name);
        // The chair's own renderer is added before the children exist, yet the tests expect it
        // last in Steps(), so creation order alone doesn't decide its place.
        chair.AddComponent<Platform::MeshFilter>();
        chair.AddComponent<Platform::MeshRenderer>();
        auto& model = chair.AddComponent<Game::RedecorModel>();
        model._categoryName = category;
        Part(chair, "seat", {0, 0.5f, 0});
        // The shelf object has no renderer itself; the mesh sits on a child. Leaving it out
        // therefore depends on looking up the ancestors, not just at the renderer's own object.
        // The item view below is built the same way.
        auto& shelf = chair.CreateChild("seat_shelf");
        shelf.AddComponent<Game::GridShelf>();
        Part(shelf, "shelf_view");
        Part(chair, "marked").AddComponent<Game::SkipMarker>();
        auto& viewed = chair.CreateChild("view");
        viewed.AddComponent<Game::StuffView>();
        Part(viewed, "view_mesh");
        // Only the renderer is switched off and the object stays active, so this part is left out
        // because of the renderer's own flag.
        Part(chair, "off").GetComponent<Platform::MeshRenderer>()->SetEnabled(false);
        // The back comes after the excluded renderers, so an expected list of seat, back,
        // old_chair also shows that skipped ones leave no gap in the order.
        Part(chair, "back", {0, 1.0f, 0.3f});
        // The piece is added and initialised last, when the category and the whole hierarchy are
        // in place.
        auto& piece = chair.AddComponent<RecycleFurniture>();
        piece.InitAfterGeneration();
        return piece;
    }
    // Names are read in step order, so comparing the list checks both which renderers are parts
    // and the order in which taps remove them.
    static std::vector<std::string> PartNames(const RecycleFurniture& piece) {
        std::vector<std::string> names;
        for (const auto& step : piece.Steps()) names.push_back(step->GetGameObject().Name());
        return names;
    }
    void Wait(int ms) { Loop().RunFor(static_cast<double>(ms)); }

    FurnitureLevel* level = nullptr;
    GameObject* room = nullptr;
};

TEST_F(RecycleFurnitureTest, ThePartsAreTheFreeRenderersInOrderWithThePiecesOwnLast) {
    auto& chair = Chair();
    EXPECT_EQ(PartNames(chair), (std::vector<std::string>{"seat", "back", "old_chair"}));
    EXPECT_EQ(chair.StepsCount(), 3);

    // A piece with only its own renderer has one part: one tap completes it.
    auto& stool = room->CreateChild("stool");
    stool.AddComponent<Platform::MeshFilter>();
    stool.AddComponent<Platform::MeshRenderer>();
    auto& single = stool.AddComponent<RecycleFurniture>();
    single.InitAfterGeneration();
    EXPECT_EQ(PartNames(single), (std::vector<std::string>{"stool"}));
    int completions = 0;
    auto subscription = single.OnCompleted().Subscribe([&](Game::IRenovationObject&) { ++completions; });
    // The step count changes inside OnClick, but the event waits for the flight. IsCompleted() is
    // therefore true while nobody has been told yet, and code that needs the part to be gone must
    // use OnCompleted.
    single.OnClick({}, {});
    EXPECT_TRUE(single.IsCompleted());
    EXPECT_EQ(completions, 0) << "not before the flight ends";
    Wait(250);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(stool.ActiveSelf());
}

TEST_F(RecycleFurnitureTest, DoorsAndWindowsSlideSidewaysAndOtherPartsRise) {
    struct Case {
        const char* name;
        const char* category;
        bool door, turned;
        Vector3 move;
    } cases[] = {
        {"a chair rises", "OldFurniture", false, false, {0, 20, 0}},
        {"a window slides along -x", "Window_Wood", false, false, {-10, 0, 0}},
        {"a turned window slides along -z", "Window_Wood", false, true, {0, 0, -10}},
        {"a door slides along -x", "OldFurniture", true, false, {-10, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& piece = Chair(c.category, c.name);
        // The turn is set on the model, not on the transform, and only after InitAfterGeneration.
        // It still counts, so the rotation is read when the target is worked out and not stored at
        // initialisation.
        if (c.turned) piece.RedecorModel()->_defaultRotation = {0, 90, 0};
        auto& seat = piece.Steps().front()->GetTransform();
        // The category here is still OldFurniture, which alone would make the seat rise. The Door
        // component on the part itself is what turns the move sideways.
        if (c.door) seat.GetGameObject().AddComponent<Game::Door>();
        // The start is taken before the tap, since the flight moves the seat. For the plain chair
        // the seat starts at height 0.5 and the target is 20 higher, at 20.5.
        const Vector3 from = seat.Position();
        EXPECT_EQ(piece.GetTargetMovePos(seat), from + c.move);
        piece.OnClick({}, {});
        Wait(250);
        EXPECT_LT(Vector3::Distance(seat.Position(), from + c.move), 1e-3f);
        EXPECT_FALSE(seat.GetGameObject().ActiveSelf()) << "gone when it arrives";
    }
}

TEST_F(RecycleFurnitureTest, ItemsOnARemovedPartDropLaterAsMisplacedPhysicsItems) {
    auto& chair = Chair();
    auto& seat = chair.Steps()[0]->GetGameObject();
    auto& back = chair.Steps()[1]->GetGameObject();
    // The items become children of the parts. If they stayed there, they would fly off with the
    // part and be switched off with it on arrival.
    auto& onSeat = ShelvesTest::MakeSizedItem("cup", {0.1f, 0.1f, 0.1f}, {}, &seat, {0, 0.6f, 0});
    auto& onBack = ShelvesTest::MakeSizedItem("book", {0.1f, 0.1f, 0.1f}, {}, &back, {0, 1.2f, 0.3f});
    ASSERT_EQ(PartNames(chair), (std::vector<std::string>{"seat", "back", "old_chair"})) << "items are no parts";
    chair.OnClick({}, {});
    // No frame has run since the tap, so the item is detached within OnClick itself, while the
    // change to a physics item comes later.
    EXPECT_EQ(onSeat.GetTransform().Parent(), nullptr) << "taken off the part (no stage: to the root)";
    EXPECT_EQ(onSeat.GetExtension<Game::PhysicsStuff>(), nullptr) << "not yet";
    Wait(120);
    EXPECT_NE(onSeat.GetExtension<Game::PhysicsStuff>(), nullptr);
    // One tap removes only the first step, so the back and the book on it must be as they were.
    EXPECT_EQ(onBack.GetTransform().Parent(), &back.GetTransform()) << "items on other parts stay";
    EXPECT_EQ(onBack.GetExtension<Game::PhysicsStuff>(), nullptr);
}

TEST_F(RecycleFurnitureTest, CompletionIsRaisedOnceAtTheEndOfTheLastFlightHoweverManyFly) {
    struct Case {
        const char* name;
        int tapGapMs;  // -1: the skip booster
    } cases[] = {{"a skip starts every flight at once", -1}, {"fast taps overlap their flights", 50}, {"slow taps", 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each chair is named after its case, so the chairs left in the room by earlier cases
        // don't share a name with it, and its saved count is its own.
        auto& chair = Chair("OldFurniture", c.name);
        int completions = 0, steps = 0;
        auto completed = chair.OnCompleted().Subscribe([&](Game::IRenovationObject&) { ++completions; });
        auto stepped = chair.StartRecyclingStep().Subscribe([&](Game::IRenovationObject&) { ++steps; });
        if (c.tapGapMs < 0) {
            ASSERT_TRUE(chair.CanSkip());
            chair.Skip();
            EXPECT_FALSE(chair.CanSkip());
        } else {
            for (int tap = 0; tap < 3; ++tap) {
                chair.OnClick({}, {});
                // With a gap of 50 the taps fall at 0, 50 and 100 ms and the flights overlap; with
                // 300 each flight has ended before the next tap. There is no wait after the third
                // tap, so the checks below see the last flight still under way.
                if (tap < 2) Wait(c.tapGapMs);
            }
        }
        // The step event is raised as each part starts, not as it lands, and a skip raises it once
        // per part too.
        EXPECT_EQ(steps, 3);
        EXPECT_TRUE(chair.IsCompleted());
        EXPECT_EQ(completions, 0) << "the last flight has not ended";
        // The last part is the chair's own object, the parent of the others. Switching it off
        // hides the whole piece, so it must stay active until its flight ends.
        EXPECT_TRUE(chair.GetGameObject().ActiveSelf());
        Wait(250);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(chair.GetGameObject().ActiveSelf());
        chair.OnClick({}, {});
        Wait(250);
        EXPECT_EQ(completions, 1) << "a tap on a finished piece does nothing";
        // The save holds the number of parts removed under the hash of the piece's ID. It is still
        // 3 after the extra tap, not 4.
        EXPECT_EQ(level->data.PlayData.IntDictionary.at(chair.ID().HashCode()), 3);
    }
}

TEST_F(RecycleFurnitureTest, AFlightOrReplayCutShortByTheLevelGoingTouchesNothingFreed) {
    // A tap (or the replay) and then a restart or leaving the level before the part lands: the
    // level's objects are freed while their tweens still have frames to run.
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "the replay" : "a tap");
        // This level is separate from the fixture's own, so it can be destroyed whole while the
        // fixture's objects stay alive.
        auto& root = GameObject::Create("Level");
        root.AddComponent<FurnitureLevel>();
        auto& stool = root.CreateChild("stool");
        stool.AddComponent<Platform::MeshFilter>();
        stool.AddComponent<Platform::MeshRenderer>();
        auto& piece = stool.AddComponent<RecycleFurniture>();
        piece.InitAfterGeneration();
        if (replay) {
            piece.MemorizeForReplay();
            piece.PrepareForReplay();
            auto routine = piece.Replay();
            // The first call of the routine starts the replay's flights; until then there would be
            // no tween to cut short.
            ASSERT_TRUE(routine());
        } else {
            piece.OnClick({}, {});
        }
        // A short step puts the flight under way but nowhere near its end, so the tween is still
        // running when the level goes.
        Advance(16);
        // The address is kept as a plain pointer and used only as a key to look up tweens. It must
        // not be dereferenced once the root is destroyed.
        const void* part = &stool.GetTransform();
        Platform::Object::Destroy(&root);
        // These frames let the destruction take effect and would tick a tween that had been left
        // behind.
        RunFrames(6);
        EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(part)) << "its tweens went with it";
    }
}

TEST_F(RecycleFurnitureTest, TheSavedCountIsLimitedToTheParts) {
    struct Case {
        const char* name;
        std::int32_t stored, loaded;
        std::vector<bool> partsShown;
        bool pieceShown;
    } cases[] = {
        {"one part removed", 1, 1, {false, true, true}, true},
        {"below zero", -4, 0, {true, true, true}, true},
        {"more than the parts", 9, 3, {false, false, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& chair = Chair("OldFurniture", c.name);
        // The record is planted once the chair exists, because its key comes from the chair's ID,
        // and before the load that reads it.
        level->data.PlayData.IntDictionary[chair.ID().HashCode()] = c.stored;
        ASSERT_TRUE(chair.TryLoadFromSaveData());
        // The count is also the index of the next part to go: with 1 loaded the seat is hidden and
        // the back is next. A stored 9 becomes 3 and a stored -4 becomes 0, so the index never
        // leaves the list.
        EXPECT_EQ(chair.CurrentStep(), c.loaded);
        // The last part is the piece's own renderer: the piece's flag below.
        for (std::size_t i = 0; i + 1 < c.partsShown.size(); ++i) EXPECT_EQ(chair.Steps()[i]->GetGameObject().ActiveSelf(), c.partsShown[i]) << i;
        // The piece's own object is hidden only when all three parts are gone. Hiding it earlier
        // would take the remaining parts with it.
        EXPECT_EQ(chair.GetGameObject().ActiveSelf(), c.pieceShown);
    }
}

TEST_F(RecycleFurnitureTest, TheReplayPutsThePartsBackAndFliesThemAllAtOnce) {
    auto& chair = Chair();
    std::vector<Vector3> start;
    for (const auto& step : chair.Steps()) start.push_back(step->GetTransform().Position());
    // The poses are memorised while the parts are still in place. After AutoComplete they have
    // flown off, and the replay would have the wrong start.
    chair.MemorizeForReplay();
    chair.AutoComplete(Platform::KeyCode::None);
    Wait(250);
    ASSERT_FALSE(chair.GetGameObject().ActiveSelf());
    // Preparing has to undo both effects of a flight: the changed position and the switched-off
    // object.
    chair.PrepareForReplay();
    EXPECT_TRUE(chair.GetGameObject().ActiveSelf());
    for (std::size_t i = 0; i < start.size(); ++i) {
        EXPECT_TRUE(chair.Steps()[i]->GetGameObject().ActiveSelf());
        EXPECT_EQ(chair.Steps()[i]->GetTransform().Position(), start[i]);
    }
    auto replay = chair.Replay();
    EXPECT_TRUE(replay()) << "the first frame starts every flight";
    // The routine ends while the parts are still in the air; the frame loop carries the tweens on,
    // which is why the test waits before looking at the parts.
    EXPECT_FALSE(replay()) << "then it ends";
    Wait(150);
    // Steps() can still be read here because removed parts are switched off, not destroyed. The
    // replay relies on that.
    for (const auto& step : chair.Steps()) EXPECT_FALSE(step->GetGameObject().ActiveSelf());
}

}  // namespace
