// The rooms library over content of the test's own: its document (designs that do not read are
// left out), the built-in rooms' designs and the picks for voting pages, the predefined voting
// queue with its saved counter, the bundles a design needs, and a loaded room made ready for a
// design's picture (windows, trash) or furnished at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/BundlesLibrary.h"
#include "contests/ContestsTestSupport.h"
#include "framework/Random.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/generators/RecyclePlaceholder.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "platform/core/Console.h"
#include "platform/data/Base64.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace {

using ContestsTests::Hex;
using Game::RedecorCategoryType;
using Game::RoomsLibrary;

using ContestsTests::Design;
using ContestsTests::Library;

// Adds a bundle list to the room fixture: Kitchen, Bath and Hall are scenes of the local bundle,
// while the Remote room of the tests is in none and so does not count as built in.
class RoomsLibraryTest : public ContestsTests::RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        Platform::Resources::RegisterText(Game::BundlesLibrary::ResourceName,
                                          R"({"_bundles": [{"BundleID": 1, "AddressableGroup": "Local_Content", "AddressableTag": "Local",
                                              "Scenes": ["Kitchen", "Bath", "Hall"]}]})");
    }
    static std::vector<int> Numbers(const RoomsLibrary::Designs& designs) {
        std::vector<int> numbers;
        for (const auto& d : designs) numbers.push_back(d->designN);
        return numbers;
    }
};

TEST_F(RoomsLibraryTest, DesignsThatDoNotReadAreLeftOutAndOnlyBuiltInRoomsArePicked) {
    Platform::ConsoleCapture console;
    // Valid Base64 around bytes that claim 2^31 - 1 references, so this design passes the text
    // decoding and fails on the bytes.
    const auto bad = Platform::Base64::Encode(Hex("03000000 01000000 1dc07174 ffffff7f"));
    // Three of the six drop out: a room id of the wrong type, text that is not Base64, and the
    // overstated count. The Kitchen, Remote and Bath designs that stay all have number 1.
    auto library = Library({Design("Kitchen/Room", 1), R"({"roomID": 5})", Design("Kitchen/Room", 2, "%%%"), Design("Kitchen/Room", 3, bad),
                            Design("Remote/Room", 1), Design("Bath/Room", 1)});
    EXPECT_EQ(Numbers(library->GetAllRoomDesigns()), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(console.Count("is left out"), 3u) << "one line for each design left out";

    // The remote design was read and is in the library; it is the pick that leaves it out.
    EXPECT_TRUE(library->GetRoomRandomDesigns("Remote/Room", 1).empty()) << "a room not built in";
    EXPECT_EQ(library->GetRoomRandomDesigns("Bath/Room", 1).size(), 1u);
}

TEST_F(RoomsLibraryTest, PicksOfOneRoomAreDistinctAndARandomRoomsRepeatToTheCount) {
    auto library = Library({Design("Kitchen/Room", 1), Design("Kitchen/Room", 2), Design("Bath/Room", 7)});
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        // Fixed seeds make each round repeatable, and five of them show that the result does not
        // hang on one lucky draw.
        Tovik::Random::InitState(seed);
        auto kitchen = Numbers(library->GetRoomRandomDesigns("Kitchen/Room", 3));
        // The order of the picks depends on the seed, so they are sorted before comparing.
        std::sort(kitchen.begin(), kitchen.end());
        EXPECT_EQ(kitchen, (std::vector<int>{1, 2})) << "two designs for three after the hundred draws";
        // With the kitchen avoided only the bath is left, and its one design fills all three
        // places.
        EXPECT_EQ(Numbers(library->GetRandomRoomDesigns(3, {"Kitchen/Room"})), (std::vector<int>{7, 7, 7}));
        const auto avoided = library->GetRandomRoomDesigns(2, {"Kitchen/Room", "Bath/Room"});
        EXPECT_EQ(avoided.size(), 2u) << "every room avoided: the last pick stands";
    }
    EXPECT_TRUE(Library({Design("Remote/Room", 1)})->GetRandomRoomDesigns(3, {}).empty()) << "no built-in room, no designs";
}

TEST_F(RoomsLibraryTest, TheVotingQueueStopsAtTwiceThePairsAndCountsMissingEntries) {
    // Ten pairs put the limit of the queue at 20 designs.
    Platform::Resources::RegisterText("GameSettings", R"({"_liveOpsSettings": {"NumberOfPredefinedRoomsPairsForVoting": 10}})");
    std::vector<std::string> designs, queue;
    for (int i = 0; i < 30; ++i) {
        designs.push_back(Design("Kitchen/Room", i));
        // Entry i names design i, so the numbers returned below are also positions in the queue.
        queue.push_back("Kitchen/Room:" + std::to_string(i));
    }
    // Positions 1 and 2 are spoiled: a room that is not built in, and a number that no design has.
    queue[1] = "Remote/Room:1";
    queue[2] = "Kitchen/Room:99";
    auto library = Library(designs, queue);
    auto& save = Save();
    ASSERT_EQ(Game::GameSettings::Instance()->LiveOpsSettings().NumberOfPredefinedRoomsPairsForVoting, 10);
    // 18 + 2 lands exactly on the limit of 20, so both designs are still given. The next call
    // starts at 20, gives none and leaves the counter alone.
    save.ShownPredefinedDesigns = 18;
    EXPECT_EQ(Numbers(library->GetPredefinedVotingRoomDesigns(2)), (std::vector<int>{18, 19}));
    EXPECT_EQ(save.ShownPredefinedDesigns, 20);
    EXPECT_TRUE(library->GetPredefinedVotingRoomDesigns(2).empty()) << "past twice the pairs";
    EXPECT_EQ(save.ShownPredefinedDesigns, 20);

    save.ShownPredefinedDesigns = 0;
    // Three entries are taken from position 0 and two of them are missing, so one design comes
    // back while the counter still moves by three. Otherwise the same gaps would be met again on
    // the next call.
    EXPECT_EQ(Numbers(library->GetPredefinedVotingRoomDesigns(3)), (std::vector<int>{0})) << "a room not built in, a number not there";
    EXPECT_EQ(save.ShownPredefinedDesigns, 3) << "missing entries count as shown";
    // Kitchen/Room:3 is already queued and is not added twice; Hall/Room:4 is new, which takes the
    // queue from 30 to 31.
    library->AddToPredefinedQueue(*library->GetAllRoomDesigns()[3]);
    library->AddToPredefinedQueue(Game::RoomDesign{"Hall/Room", 4, false, {}});
    EXPECT_EQ(library->PredefinedQueue().size(), 31u);
    EXPECT_EQ(library->PredefinedQueue().back(), "Hall/Room:4");
}

TEST_F(RoomsLibraryTest, ANewDesignCarriesTheRoomIdAndItsBundles) {
    auto rooms = std::make_shared<RoomsLibrary>();
    RoomsLibrary::SetInstance(rooms);
    Wall("Walls/Wall_N", {"paint_white"});
    const auto bare = rooms->NewRoomDesign(*_stage);
    EXPECT_TRUE(bare->HasNoWindows());
    Slot("Window", RedecorCategoryType::Windows1, "window_remote");
    // Starts after the first design was made, so the list holds the second one's message alone.
    Platform::ConsoleCapture console;
    const auto design = rooms->NewRoomDesign(*_stage);
    // 4 for the scheme, 16 for the wall section with one reference, 4 for no floors, 12 for one
    // slot and 4 for no items make 40.
    EXPECT_EQ(console.Messages(), (std::vector<std::string>{"new design data size = 40 bytes"}));
    EXPECT_EQ(design->designN, 0);
    EXPECT_EQ(design->roomID, _stage->RoomAddressableID());
    // The bundles are worked out from the entries in the design's bytes; the remote window adds a
    // second one to the local bundle.
    EXPECT_EQ(rooms->DecodeRoomDesignBundles(*design), (std::set<Game::BundleID>{Game::BundleID::Local, Game::BundleID::Redecor_1}));
    EXPECT_FALSE(design->HasNoWindows());
}

// Each test builds a room with Room, makes a design with WindowDesign and applies it with Prepare.
// Room has to come first, because the design is written for the window slot it creates.
class RoomPictureTest : public RoomsLibraryTest {
protected:
    /// A window slot, a trash box, a dirty window with one dirt tile when asked, a loose item.
    void Room(bool withDirtyWindow) {
        window = &Slot("Window", RedecorCategoryType::Windows1, "");
        trash = &Add<Game::TrashBox>("Trash");
        if (withDirtyWindow) {
            dirty = &Add<Game::DirtyWindow>("DirtyWindow");
            tile = &Add<Game::DirtyWindowTile>("DirtyWindow/Tile");
        }
        Item("loose", "mug_red", {2, 0, -3}, {});
    }
    void Prepare(const std::vector<std::uint8_t>& bytes) {
        // The test adds its objects after the stage was made, so the stage gathers them before the
        // design is applied.
        _stage->BuildUserControlledObjects();
        Game::RoomDesign design;
        design.data = bytes;
        _rooms.ApplyRoomDesignForScreenshot(*_stage, design);
    }
    std::vector<std::uint8_t> WindowDesign(const std::string& guid) {
        Game::RoomDesignWriter writer;
        // Scheme 3, no walls, no floors and one slot; the slot's path and reference follow, then
        // an item count of zero.
        for (std::int32_t v : {3, 0, 0, 1}) writer.WriteInt32(v);
        writer.WriteInt32(Hash(Game::RoomsDesignDataScheme1::GetObjectPathForDesign(window->GetGameObject())));
        // An empty guid is written as reference 0, the mark of an empty slot, and not as the hash
        // of an empty text.
        writer.WriteInt32(guid.empty() ? 0 : Hash(guid));
        writer.WriteInt32(0);
        // Bytes gives access to the writer's own buffer, so without the move the vector would be
        // copied.
        return std::move(writer.Bytes());
    }
    // These point into the scene and are not owned. The dirty window and its tile stay null when
    // Room is called without one.
    Game::RenovationPlaceholder* window = nullptr;
    Game::TrashBox* trash = nullptr;
    Game::DirtyWindow* dirty = nullptr;
    Game::DirtyWindowTile* tile = nullptr;
};

TEST_F(RoomPictureTest, AFilledWindowSlotHidesTheTrashAndTheDirtyWindow) {
    Room(true);
    auto& spot = Add<Game::RecyclePlaceholder>("OldSofaSpot");
    Prepare(WindowDesign("window_white"));
    EXPECT_FALSE(spot.GetGameObject().ActiveSelf()) << "no old furniture where it would be made";
    EXPECT_EQ(window->AppliedLibraryObject()->GuidString(), "window_white");
    EXPECT_FALSE(trash->GetGameObject().ActiveSelf());
    EXPECT_FALSE(dirty->GetGameObject().ActiveSelf());
    // Inactive objects are searched too, so the loose item must be removed and not merely hidden.
    EXPECT_EQ(_level->GetComponentsInChildren<Game::Stuff>(true).size(), 0u) << "the loose items are gone";
}

TEST_F(RoomPictureTest, WithoutAFilledWindowTheDirtyFrameStaysClean) {
    Room(true);
    Prepare(WindowDesign(""));
    EXPECT_EQ(window->AppliedLibraryObject(), nullptr);
    EXPECT_FALSE(trash->GetGameObject().ActiveSelf());
    EXPECT_TRUE(dirty->GetGameObject().ActiveSelf()) << "the frame stays";
    EXPECT_FALSE(tile->GetGameObject().ActiveSelf()) << "its dirt goes";
}

TEST_F(RoomPictureTest, WithNeitherAFilledWindowNorADirtyOneTheSlotGetsTheFirstDownloadedWindow) {
    Room(false);
    Prepare(WindowDesign(""));
    // The design leaves the slot empty and the room has no dirty window to show in its place, so
    // the slot is filled although the design does not say so.
    ASSERT_NE(window->AppliedLibraryObject(), nullptr);
    EXPECT_EQ(window->AppliedLibraryObject()->GuidString(), "window_white") << "the remote window is not on the device";
}

TEST_F(RoomPictureTest, ADesignWithoutBytesFurnishesEverySurfaceAndSlotFromTheBuiltInBundle) {
    Room(false);
    auto& wall = Wall("Walls/Wall_N", {"", ""});
    auto& floor = Floor("Floor", {""});
    auto& sofa = Slot("Sofa", RedecorCategoryType::Sofa, "");
    // No bytes at all means furnishing at random, unlike a design with bytes that lists nothing.
    Prepare({});
    // Both tiles of the wall get the same entry, which is why two tiles list as one.
    EXPECT_EQ(wall.GetAllTilesObjects().size(), 1u);
    ASSERT_NE(wall.GetAllTilesObjects()[0], nullptr);
    EXPECT_EQ(wall.GetAllTilesObjects()[0]->CategoryType(), RedecorCategoryType::Wall);
    ASSERT_NE(floor.GetAllTilesObjects()[0], nullptr);
    ASSERT_NE(sofa.AppliedLibraryObject(), nullptr);
    EXPECT_EQ(window->AppliedLibraryObject()->GuidString(), "window_white") << "only built-in entries";
}

}  // namespace

namespace {

TEST_F(RoomsLibraryTest, TheDebugRowShowsTheNumberAndItsSelection) {
    auto& row = Object("Row").AddComponent<Game::RoomDesignDebugUIItem>();
    // The text and background are set by hand before Init, which writes the number into one and
    // the colour into the other.
    row._text = &Object("Row/Text").AddComponent<Platform::Text>();
    row._background = &Object("Row").AddComponent<Platform::Image>();
    row.Init(std::make_shared<Game::RoomDesign>(Game::RoomDesign{"Kitchen/Room", 3, false, {}}));
    EXPECT_EQ(row._text->GetText(), "3");
    EXPECT_EQ(row.RoomDesign->designN, 3);
    EXPECT_EQ(row._background->GetColor(), Game::RoomDesignDebugUIItem::Normal);
    row.SetSelected(true);
    EXPECT_EQ(row._background->GetColor(), Game::RoomDesignDebugUIItem::Selected);
    row.SetSelected(false);
    EXPECT_EQ(row._background->GetColor(), Game::RoomDesignDebugUIItem::Normal);
    EXPECT_FALSE(Game::RoomsLibraryDebugUI::Enabled());
}

}  // namespace
