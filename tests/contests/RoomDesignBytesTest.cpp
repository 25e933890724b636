// The room-design bytes over a room of the test's own: the exact bytes of a furnished room, its
// listing and its replay onto a fresh copy of the room; bytes that end early, lie about their
// counts, use other schemes or come wrapped from the server; schemes 1 and 3 of the items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "backend/publisher/RoomDesignRecords.h"
#include "contests/ContestsTestSupport.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/core/Console.h"
#include "platform/data/Base64.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Gzip.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"

namespace {

using ContestsTests::Hex;
using ContestsTests::HexText;
using Game::RedecorCategoryType;
using Platform::Vector3;

// The layout is the scheme number, then four sections, each led by its count: walls, floors, slots
// and items. A wall or floor is a path hash, a reference count and the references; a slot is a
// path hash and one reference; an item is a reference and six 16-bit numbers. Reference 0 stands
// for a bare tile or an empty slot. In all this makes 84 bytes.
constexpr const char* FurnishedRoom =
    "03000000 01000000 1dc07174 03000000 e04e500d 00000000 e04e500d 01000000 bc14e369 01000000 e83e3ae6 02000000 9afed6ff bb1ba7c0 "
    "2717dc0f 00000000 01000000 eb9bf987 19005800 c2ff0a00 c8005901";

/// The server's record of a design: its room and data text.
class ServerDesign final : public Galvora::IRoomDesignRecord {
public:
    explicit ServerDesign(std::string data) : _data(std::move(data)) {}
    std::int32_t AvatarId() const override { return 0; }
    const std::string& Data() const override { return _data; }
    const std::string& DesignId() const override { return _id; }
    const std::string& RoomId() const override { return _room; }
    std::int32_t TotalVotes() const override { return 0; }
    const std::string& Username() const override { return _id; }
    std::int32_t WinVotes() const override { return 0; }

private:
    // The design id and the user name are answered from the same text. The room joins a scene name
    // and a path with a slash, which the scene lookup has to split again.
    std::string _data, _id = "design-1", _room = "Living_M_Contest/Room";
};

// Builds rooms under the base fixture's stage and passes them through its rooms library. Furnish
// and BareRoom use the same four paths, which is what lets a design encoded from one be replayed
// onto the other.
class RoomDesignBytesTest : public ContestsTests::RoomTest {
protected:
    /// The furnished room: a wall of three tiles (the middle one bare), a floor of two, a sofa
    /// slot, an inactive empty lamp slot, a mug and three items the design must not keep.
    void Furnish() {
        Wall("Walls/Wall_N", {"paint_white", "", "paint_white"});
        // Both tiles carry the same entry, and a surface of one entry is written as a single
        // reference, so this floor takes one where the mixed wall takes three.
        Floor("Floor", {"parquet_oak", "parquet_oak"});
        Slot("Furniture/Sofa", RedecorCategoryType::Sofa, "sofa_green");
        // Inactive and empty, the slot still has to be written with reference 0, because the
        // replay needs that to clear the lamp in the other room.
        Slot("Furniture/Lamp", RedecorCategoryType::FloorLight, "").GetGameObject().SetActive(false);
        Item("mug", "mug_red", {2.25f, 0.875f, -3.625f}, {10.3f, 200, -15.2f});

        // The three items from here on reuse mug_red, so one kept by mistake would show as a
        // larger item count and a second mug_red in the listing.
        auto& box = Platform::GameObject::Create("PackBox").AddComponent<Game::PackBox>();
        Item("packed", "mug_red", {2, 1, -3}, {}).PackBox = &box;
        auto& drawer = Object("Dresser/Drawer");
        // The drawer stays inactive until its door, board, collider and shelf are in place, and is
        // then activated as a whole, so the shelf wakes inside a complete drawer.
        drawer.SetActive(false);
        drawer.AddComponent<Game::Door>();
        auto& board = Object("Board", &drawer);
        board.AddComponent<Platform::BoxCollider>().SetSize({0.5f, 0.02f, 0.5f});
        auto& shelf = board.AddComponent<Game::GridShelf>();
        drawer.SetActive(true);
        // Without this the item snapped to the shelf would not be testing the drawer case at all.
        ASSERT_TRUE(shelf.IsDrawerShelf());
        Game::SnapResult snap;
        snap.shelf = &shelf;
        Item("in drawer", "mug_red", {2, 0.5f, -3}, {}).SetCurrentSnap(snap);
        Item("inactive", "mug_red", {2, 0.5f, -3}, {}).GetGameObject().SetActive(false);
    }
    /// A second, bare copy of the room's surfaces and slots, as a freshly loaded room has them.
    void BareRoom() {
        // Each surface and slot starts with an entry the design does not use, so what the replay
        // changes and what it leaves alone can both be told apart. The lamp starts filled to show
        // that it gets emptied.
        Wall("Walls/Wall_N", {"wallpaper_rose", "wallpaper_rose", "wallpaper_rose"});
        Floor("Floor", {"tiles_grey", "tiles_grey"});
        Slot("Furniture/Sofa", RedecorCategoryType::Sofa, "sofa_red");
        Slot("Furniture/Lamp", RedecorCategoryType::FloorLight, "lamp_tall");
    }
    std::vector<std::string> Guids(const std::vector<Game::LibraryObject*>& entries) {
        std::vector<std::string> guids;
        for (const auto* entry : entries) guids.push_back(entry->GuidString());
        return guids;
    }
    // Replayed items are named ds_ followed by their index in the design; one that was not placed
    // gives null.
    Platform::GameObject* Placed(const std::string& name) { return _stage->GetGameObject().Find(name); }
};

TEST_F(RoomDesignBytesTest, AFurnishedRoomEncodesListsAndReplaysOntoABareCopy) {
    Furnish();
    const auto bytes = _rooms.EncodeRoomDesignBinary(*_stage);
    EXPECT_EQ(HexText(bytes), HexText(Hex(FurnishedRoom)));

    Game::RoomDesign design;
    design.data = bytes;
    EXPECT_EQ(design.ReadSchemeNumber(), 3);
    std::string statistics;
    // References of 0 are skipped, so neither the middle wall tile nor the lamp slot has an entry
    // here.
    EXPECT_EQ(Guids(_rooms.GetRoomDesignObjects(design, &statistics)),
              (std::vector<std::string>{"paint_white", "paint_white", "parquet_oak", "sofa_green", "mug_red"}));
    // The counts are of listed entries, not of surfaces: one wall with two painted tiles gives 2.
    // The bytes are of whole sections, so the slots take 4 + 2 x 8 = 20 although one is empty. The
    // walls' 28 is 24 for the section plus the 4 of the scheme number.
    EXPECT_EQ(statistics, "{ 2 walls : 28 bytes, 1 floors : 16 bytes, 1 placeholders : 20 bytes, 1 stuff : 20 bytes }");

    // Replayed onto another room with the same paths, its items gone.
    Platform::Object::DestroyImmediate(_stage->GetGameObject().Find("Walls"));
    Platform::Object::DestroyImmediate(_stage->GetGameObject().Find("Floor"));
    Platform::Object::DestroyImmediate(_stage->GetGameObject().Find("Furniture"));
    // The old surfaces must be gone at once, not at the end of a frame, or two objects would share
    // each path and the lookups below could find the old one.
    BareRoom();
    _rooms.DecodeAndApplyRoomDesign(*_stage, bytes);
    auto* wall = _stage->GetGameObject().Find("Walls/Wall_N")->GetComponent<Game::RedecorWall>();
    EXPECT_EQ(Tiles(wall->GetAllTilesObjects()), (std::vector<std::string>{"paint_white", "wallpaper_rose", "paint_white"}))
        << "a bare reference keeps the tile";
    EXPECT_EQ(wall->Tiles[0].Look, Game::RedecorWall::TileLook::Paint);
    // The single reference in the bytes covers both floor tiles: a tile left grey would make this
    // list longer.
    EXPECT_EQ(Tiles(_stage->GetGameObject().Find("Floor")->GetComponent<Game::RedecorFloor>()->GetAllTilesObjects()),
              (std::vector<std::string>{"parquet_oak"}));
    auto* sofa = _stage->GetGameObject().Find("Furniture/Sofa")->GetComponent<Game::RenovationPlaceholder>();
    auto* lamp = _stage->GetGameObject().Find("Furniture/Lamp")->GetComponent<Game::RenovationPlaceholder>();
    EXPECT_EQ(sofa->AppliedLibraryObject()->GuidString(), "sofa_green");
    EXPECT_EQ(lamp->AppliedLibraryObject(), nullptr) << "reference 0 empties the slot";

    auto* mug = Placed("ds_0");
    ASSERT_NE(mug, nullptr);
    EXPECT_EQ(mug->Parent(), &_stage->GetGameObject());
    // Offsets are whole centimetres from an origin at x 2 and z -3. A z of -3.625 is an offset of
    // -62.5, which rounds to the even -62 and comes back as -3.62, while an x of 2.25 is exactly
    // 25 and is unchanged.
    const auto at = mug->GetTransform().Position();
    EXPECT_NEAR(at.x, 2.25f, 1e-4f);
    EXPECT_NEAR(at.y, 0.88f, 1e-4f);
    EXPECT_NEAR(at.z, -3.62f, 1e-4f);
    // Angles keep whole degrees: 10.3 becomes 10, and -15.2 becomes -15, which reads back as 345.
    const auto angles = mug->GetTransform().EulerAngles();
    EXPECT_NEAR(angles.x, 10, 0.01f);
    EXPECT_NEAR(angles.y, 200, 0.01f);
    EXPECT_NEAR(angles.z, 345, 0.01f);
}

TEST_F(RoomDesignBytesTest, BytesThatEndEarlyOrOverstateACountFailBeforeTouchingTheRoom) {
    auto& wall = Wall("Walls/Wall_N", {"wallpaper_rose", "wallpaper_rose", "wallpaper_rose"});
    const auto full = Hex(FurnishedRoom);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Twenty bytes hold the scheme, the wall count, a path, a reference count of three and just
    // one reference. In the item case the count says two, but a single 16-byte item follows.
    const Case cases[] = {
        {"the first 20 bytes end inside the wall's references", {full.begin(), full.begin() + 20}},
        {"2^31 - 1 references", Hex("03000000 01000000 1dc07174 ffffff7f")},
        {"a negative reference count", Hex("03000000 01000000 1dc07174 ffffffff")},
        {"a negative wall count", Hex("03000000 ffffffff")},
        {"more items than bytes", Hex("03000000 00000000 00000000 00000000 02000000 eb9bf987 19005800 c2ff0a00 c8005901")},
        {"no scheme number", Hex("0300")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game::RoomDesign design;
        design.data = c.bytes;
        EXPECT_THROW(_rooms.DecodeAndApplyRoomDesign(*_stage, c.bytes), Platform::Exception);
        EXPECT_THROW(_rooms.GetRoomDesignObjects(design), Platform::Exception);
        // A wall of one entry lists it once, so a single changed tile would already alter this
        // result.
        EXPECT_EQ(Tiles(wall.GetAllTilesObjects()), (std::vector<std::string>{"wallpaper_rose"}));
        EXPECT_FALSE(Game::RoomsLibrary::CanReadDesignBytes(c.bytes, c.name));
    }
}

TEST_F(RoomDesignBytesTest, OtherSchemesApplyNothingAndTheEmptyRoomIsTwentyBytes) {
    // Five 4-byte numbers: the scheme and four section counts of zero.
    EXPECT_EQ(HexText(_rooms.EncodeRoomDesignBinary(*_stage)), "03000000 00000000 00000000 00000000 00000000");
    auto& wall = Wall("Walls/Wall_N", {"wallpaper_rose"});
    auto scheme2 = Hex(FurnishedRoom);
    // The numbers are little-endian, so the first byte alone turns scheme 3 into 2 and the rest
    // stays well formed. An unknown scheme is ignored, where a malformed known one throws.
    scheme2[0] = 2;
    _rooms.DecodeAndApplyRoomDesign(*_stage, scheme2);
    Game::RoomDesign design;
    design.data = scheme2;
    EXPECT_TRUE(_rooms.GetRoomDesignObjects(design).empty());
    EXPECT_TRUE(_rooms.GetRoomDesignObjects(Game::RoomDesign{}).empty()) << "a design without bytes";
    EXPECT_EQ(Tiles(wall.GetAllTilesObjects()), (std::vector<std::string>{"wallpaper_rose"}));
}

TEST_F(RoomDesignBytesTest, ServerDataIsGzipBase64AndPlainOrOversizedDataIsTakenAsItIs) {
    Game::RoomDesign design;
    design.data = Hex(FurnishedRoom);
    const auto upload = design.GetCompressedBase64Data();
    // Gzip data starts with the bytes 1f 8b 08, which are H4sI in Base64.
    EXPECT_EQ(upload.substr(0, 4), "H4sI");
    EXPECT_EQ(Game::RoomDesign::CreateFromServerData(ServerDesign(upload))->data, design.data);
    const auto fromServer = Game::RoomDesign::CreateFromServerData(ServerDesign(upload));
    EXPECT_EQ(fromServer->roomID, "Living_M_Contest/Room");
    EXPECT_EQ(fromServer->GetRoomScene(), "Living_M_Contest");

    Platform::ConsoleCapture console;
    // Base64 without gzip inside is accepted too, and the decoded bytes become the design as they
    // are.
    const auto plain = Game::RoomDesign::CreateFromServerData(ServerDesign("AwAAAAAAAAAAAAAAAAAAAAAAAAA="));
    EXPECT_EQ(HexText(plain->data), "03000000 00000000 00000000 00000000 00000000") << "the empty design";

    // Eight MiB of zeros inflate past the bound: the gzip bytes stay, an unknown scheme.
    const std::vector<std::uint8_t> zeros(8u << 20, 0);
    const auto bomb = Game::RoomDesign::CreateFromServerData(ServerDesign(Platform::Base64::Encode(Platform::Gzip::Compress(zeros))));
    // Zeros shrink to roughly a thousandth of their size, so a result under 64 KiB shows that the
    // packed bytes were kept and not the inflated ones.
    EXPECT_LT(bomb->data.size(), 64u * 1024u);
    auto& wall = Wall("Walls/Wall_N", {"wallpaper_rose"});
    _rooms.DecodeAndApplyRoomDesign(*_stage, bomb->data);
    EXPECT_TRUE(_rooms.GetRoomDesignObjects(*bomb).empty());
    EXPECT_EQ(Tiles(wall.GetAllTilesObjects()), (std::vector<std::string>{"wallpaper_rose"}));
    EXPECT_THROW(Game::RoomDesign::CreateFromServerData(ServerDesign("not base64!")), Platform::FormatException);
}

TEST_F(RoomDesignBytesTest, OffsetsAndAnglesRoundToEvenAndSchemeOneKeepsTheCatalogueScale) {
    // Exact halves go to the even neighbour: 12.5 and 90.5 go down, 91.5 goes up to 92.
    EXPECT_EQ(Game::RoomsDesignDataScheme3::ToInt16(12.5f), 12);
    EXPECT_EQ(Game::RoomsDesignDataScheme3::ToInt16(-12.5f), -12);
    EXPECT_EQ(Game::RoomsDesignDataScheme3::ToInt16(90.5f), 90);
    EXPECT_EQ(Game::RoomsDesignDataScheme3::ToInt16(91.5f), 92);
    EXPECT_EQ(Game::RoomsDesignDataScheme3::ToInt16(65536 + 7), 7) << "the low 16 bits";
    // Converting NaN to an integer is undefined in C++, so it needs a result of its own.
    EXPECT_EQ(Game::RoomsDesignDataScheme3::ToInt16(std::nanf("")), 0);

    // Scheme 1, in metres with a scale that is never applied: the entry that is not downloaded
    // and the one whose asset is missing are left out, and the placed items keep their indexes.
    Game::RoomDesignWriter writer;
    // Scheme 1 with no walls, floors or slots, and four items.
    for (std::int32_t v : {1, 0, 0, 0, 4}) writer.WriteInt32(v);
    for (const char* guid : {"mug_red", "mug_remote", "mug_red", "mug_broken"}) {
        writer.WriteInt32(Hash(guid));
        // Nine floats for each item: the offset, the scale of 3 and the angles.
        for (float v : {0.125f, 1.0f, -0.5f, 3.0f, 3.0f, 3.0f, 0.0f, 90.0f, 0.0f}) writer.WriteSingle(v);
    }
    _rooms.DecodeAndApplyRoomDesign(*_stage, writer.Bytes());
    // Items 1 and 3 are skipped, yet the third record is still ds_2: the name follows the record's
    // index, not the number placed so far.
    ASSERT_NE(Placed("ds_0"), nullptr);
    ASSERT_NE(Placed("ds_2"), nullptr);
    EXPECT_EQ(Placed("ds_1"), nullptr);
    EXPECT_EQ(Placed("ds_3"), nullptr);
    const auto& t = Placed("ds_2")->GetTransform();
    EXPECT_NEAR(t.Position().x, 2.125f, 1e-5f);
    EXPECT_NEAR(t.Position().z, -3.5f, 1e-5f);
    EXPECT_NEAR(t.EulerAngles().y, 90, 0.01f);
    EXPECT_EQ(t.LocalScale(), Vector3(1, 1, 1));
}

TEST_F(RoomDesignBytesTest, AtMost4096ItemsArePlaced) {
    Game::RoomDesignWriter writer;
    // One item more than the limit, so the last index placed is 4095.
    for (std::int32_t v : {3, 0, 0, 0, 4097}) writer.WriteInt32(v);
    for (int i = 0; i < 4097; ++i) {
        writer.WriteInt32(Hash("mug_red"));
        for (int k = 0; k < 6; ++k) writer.WriteInt16(0);
    }
    Platform::ConsoleCapture console;
    _rooms.DecodeAndApplyRoomDesign(*_stage, writer.Bytes());
    EXPECT_NE(Placed("ds_4095"), nullptr);
    EXPECT_EQ(Placed("ds_4096"), nullptr);
    // The stage has no other children in this test, so its child count is the number of items
    // placed.
    EXPECT_EQ(_stage->GetGameObject().ChildCount(), 4096u);
    const auto messages = console.Messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(), [](const std::string& m) { return m.find("more than 4096") != std::string::npos; }), 1);
}

}  // namespace
