// The house room on its stage: its play time and chunk time in the level save, its type and size
// tables, its bounds from the wall and floor surfaces, its pin's lock; the room decoration's
// progress formulas, its buttons and its place in the unpacking phase.
#include <gtest/gtest.h>

#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/DecorationBox.h"
#include "map/HomeRoom.h"
#include "map/HouseRoomDecoration.h"
#include "map/houses/HomeRoomPin.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::HomeRoom;
using Game::HouseRoomDecoration;
using Platform::GameObject;
using Platform::Vector3;

// The suite for tests that build game objects; the name tables, progress formulas and button
// choice are static functions, so their tests use plain TEST and need no frame loop.
class HomeRoomTest : public TestSupport::FrameLoopTest {};

TEST_F(HomeRoomTest, PlayTimeGoesToTheRoomAndItsChunkAndTheChunkIsReadHalfToEven) {
    auto& object = GameObject::Create("Kitchen");
    auto& stage = object.AddComponent<Game::RenovationStage>();
    auto& room = object.AddComponent<HomeRoom>();
    // The stage is added before the room and must still find it. Its type has to come from the
    // room, since the type is set here only on the room.
    room._roomType = Game::RoomType::Kitchen;
    EXPECT_EQ(stage.HomeRoom(), &room);
    EXPECT_EQ(stage.GetRoomType(), Game::RoomType::Kitchen);
    EXPECT_EQ(room.ChunkID().String(), room.ID().String() + "_ct");

    Game::LevelData save;
    EXPECT_EQ(room.GetCurentChunkTime(save), 0) << "no entry yet";
    // Two calls of 1.25 s must add up to 2.5 s, so a version that overwrote the entry would leave
    // 1.25. Both numbers are exact as floats.
    room.TrackPlayTime(save, 1.25f);
    room.TrackPlayTime(save, 1.25f);
    EXPECT_FLOAT_EQ(save.PlayData.FloatDictionary[room.ID().HashCode()], 2.5f);
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves up would
    // give 3 for the first, cutting off the fraction would give 3 for the second, and 7.4 shows
    // the plain case.
    struct Case {
        float seconds;
        int expected;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {7.4f, 7}};
    for (const auto& c : cases) {
        // Writing the entry under the chunk's hash replaces the 2.5 s tracked above, so each case
        // starts from its own value and not from a sum.
        save.PlayData.FloatDictionary[room.ChunkID().HashCode()] = c.seconds;
        EXPECT_EQ(room.GetCurentChunkTime(save), c.expected) << c.seconds;
    }
    room.ClearCurrentChunkTime(save);
    EXPECT_EQ(room.GetCurentChunkTime(save), 0);
    EXPECT_FLOAT_EQ(save.PlayData.FloatDictionary[room.ID().HashCode()], 2.5f) << "the room's own time stays";
}

TEST(HomeRoomNames, TypesByIconAndSceneNameAndSizesBySceneName) {
    // The order of the checks matters: "kids_bedroom" holds both words and must be a bedroom,
    // while "kids_01" falls through to Kids. "Bath" alone is too short to count as a bathroom.
    const std::pair<const char*, Game::RoomType> icons[] = {
        {"icon_bathroom", Game::RoomType::Bathroom}, {"Bath", Game::RoomType::Unknown}, {"kids_bedroom", Game::RoomType::Bedroom},
        {"kids_01", Game::RoomType::Kids},           {"working_room", Game::RoomType::Office}, {"", Game::RoomType::Unknown}};
    for (const auto& [name, type] : icons) EXPECT_EQ(HomeRoom::GetRoomTypeByIconName(name), type) << name;
    // Scene names have their own order: "KIDS_bar" is Kids and "Bar_Office" is Bar, so kids goes
    // before bar and bar before office. The upper-case "KIDS" shows that case does not matter.
    const std::pair<const char*, Game::RoomType> scenes[] = {
        {"KIDS_bar", Game::RoomType::Kids},  {"ChildBedroom", Game::RoomType::Bedroom}, {"Music_Hall", Game::RoomType::Hall},
        {"Bar_Office", Game::RoomType::Bar}, {"Bath_01", Game::RoomType::Unknown}};
    for (const auto& [name, type] : scenes) EXPECT_EQ(HomeRoom::GetRoomTypeBySceneName(name), type) << name;
    // The size comes from the suffix: "_m1" is Medium despite its digit and "_xl" is XLarge. No
    // suffix, or an unknown one such as "_x", falls back to Small.
    const std::pair<const char*, Game::RoomSize> sizes[] = {
        {"K", Game::RoomSize::Small}, {"K_m1", Game::RoomSize::Medium}, {"K_xl", Game::RoomSize::XLarge}, {"K_x", Game::RoomSize::Small}};
    for (const auto& [name, size] : sizes) EXPECT_EQ(HomeRoom::GetRoomSizeBySceneName(name), size) << name;
}

/// A surface of kind T with a box mesh of half extents `extents` at `center`.
template <class T>
void AddSurface(GameObject& parent, Vector3 center, Vector3 extents) {
    auto& object = GameObject::Create("surface");
    object.SetParent(&parent, false);
    object.GetTransform().SetLocalPosition(center);
    // The built-in cube has edges of length 1, so half extents are doubled to become a scale: {2,
    // 0.05, 2} turns into {4, 0.1, 4}, which reaches from -2 to 2 in x.
    object.GetTransform().SetLocalScale(extents * 2.0f);
    object.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    object.AddComponent<Platform::MeshRenderer>();
    object.AddComponent<T>();
}

TEST_F(HomeRoomTest, BoundsTakeEveryWallAndFloorOrOnlyTheBackSidesDownToTheCorner) {
    auto& object = GameObject::Create("Room");
    auto& stage = object.AddComponent<Game::RenovationStage>();
    // The floor spans x and z from -2 to 2 and y from -0.05 to 0.05. The first two walls are flat,
    // at x = -2.4 and z = -2, and the third is a block over x 2..3, y 0..3, z 1..2. Together they
    // give (-2.4, -0.05, -2) to (3, 3, 2).
    AddSurface<Game::RedecorFloor>(object, {0, 0, 0}, {2, 0.05f, 2});
    AddSurface<Game::RedecorWall>(object, {-2.4f, 1.5f, 0}, {0, 1.5f, 2});
    AddSurface<Game::RedecorWall>(object, {0, 1.5f, -2}, {2, 1.5f, 0});
    AddSurface<Game::RedecorWall>(object, {2.5f, 1.5f, 1.5f}, {0.5f, 1.5f, 0.5f});
    const auto near = [](Vector3 a, Vector3 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f; };

    const auto whole = HomeRoom::CalculateRoomBounds(stage, false);
    EXPECT_TRUE(near(whole.min(), {-2.4f, -0.05f, -2})) << whole.min().x << " " << whole.min().y << " " << whole.min().z;
    EXPECT_TRUE(near(whole.max(), {3, 3, 2})) << whole.max().x << " " << whole.max().y << " " << whole.max().z;
    // With the flag set the block at x 2..3 no longer counts, so the far side falls from 3 to the
    // floor's 2. The near side moves from -2.4 out to -3, past every surface, so the cropped
    // bounds are not simply a part of the whole ones.
    const auto cropped = HomeRoom::CalculateRoomBounds(stage, true);
    EXPECT_TRUE(near(cropped.min(), {-3, -0.05f, -2})) << cropped.min().x << " " << cropped.min().y << " " << cropped.min().z;
    EXPECT_TRUE(near(cropped.max(), {2, 3, 2})) << cropped.max().x << " " << cropped.max().y << " " << cropped.max().z;

    auto& room = object.AddComponent<HomeRoom>();
    // The pin is placed from the uncropped bounds: their centre is (0.3, 1.475, 0), and the pin
    // stands PinHeight above it. Using the cropped bounds would shift it in x to -0.5.
    room.Init();
    EXPECT_TRUE(near(room.PinPosition, whole.center + Vector3(0, HomeRoom::PinHeight, 0)));
    EXPECT_EQ(room.Pin()->GetGameObject().Name(), "Room_pin");
}

TEST_F(HomeRoomTest, APinShownTwiceAlikeIsNotShownAgainAndAStartedRoomShowsNoLock) {
    auto& object = GameObject::Create("Room");
    object.AddComponent<Game::RenovationStage>();
    auto& wall = GameObject::Create("wall").AddComponent<Game::RedecorWall>();
    wall.GetGameObject().SetParent(&object, false);
    auto& room = object.AddComponent<HomeRoom>();
    room.Init();
    auto& pin = *room.Pin();
    EXPECT_FALSE(pin.IsShown()) << "hidden until the house shows it";

    room.SetShowRoomOptions(true, true, true, -1);
    EXPECT_TRUE(pin.IsShown());
    EXPECT_TRUE(room.IsLocked());
    // The same arguments again must change nothing. IsShown would be true either way, so the test
    // looks at the count of showings.
    room.SetShowRoomOptions(true, true, true, -1);
    EXPECT_EQ(pin.TimesShown(), 1) << "no re-show";
    room.SetShowRoomOptions(false, false, true, -1);
    EXPECT_FALSE(pin.IsShown());
}

TEST(HouseRoomDecorationProgress, BaseSlotsThenExtraDecorationOverTheBigBoxes) {
    using Box = HouseRoomDecoration::BoxCounts;
    // Each box lists its slots, the items out, the items it held and whether it is done. With 10
    // base slots, 4 out gives 0.4, and 8 out gives 0.8 even when the box held no more. Items past
    // the base count as extra: 15 out of a first 20-slot box gives (15 - 10) / 10 = 0.5, and 5 out
    // of a second 20-slot box gives 5 / 20 = 0.25.
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        float progress, extra;
    } cases[] = {
        {"no box", {}, 0.0f, 0.0f},
        {"20-slot first box, 10 out", {{20, 10, 20, false}}, 1.0f, 0.0f},
        {"20-slot first box, 15 out", {{20, 15, 20, false}}, 1.0f, 0.5f},
        {"20-slot first box, 4 out", {{20, 4, 20, false}}, 0.4f, 0.0f},
        {"10 then 20 with 5 out", {{10, 10, 10, true}, {20, 5, 20, false}}, 1.0f, 0.25f},
        {"20-slot first box holding 8 items", {{20, 8, 8, true}}, 0.8f, 0.0f},
        {"a small second box is no extra", {{10, 10, 10, true}, {10, 5, 10, false}}, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(HouseRoomDecoration::DecorationProgressOf(c.boxes, 10), c.progress) << c.name;
        EXPECT_FLOAT_EQ(HouseRoomDecoration::DecorationExtraProgressOf(c.boxes, 10, 10, true), c.extra) << c.name;
    }
    // The same box gives 0.5 in the table above, so the 0 here comes from the last argument alone.
    EXPECT_FLOAT_EQ(HouseRoomDecoration::DecorationExtraProgressOf({{20, 15, 20, false}}, 10, 10, false), 0.0f) << "extra not allowed";
}

TEST(HouseRoomDecorationButtons, DecorationThenFinishWithTheDelayedExtraUntilTheRoomIsFull) {
    using Box = HouseRoomDecoration::BoxCounts;
    using Buttons = HouseRoomDecoration::Buttons;
    // Only the boxes are filled in and the other inputs keep their defaults, so each case below
    // differs from the plain one by a single flag.
    const auto with = [](std::vector<Box> boxes) {
        HouseRoomDecoration::ButtonsInput input;
        input.Boxes = std::move(boxes);
        return input;
    };
    auto waiting = with({{10, 10, 10, true}});
    waiting.FinishTutorialPending = true;
    auto roomDone = with({{10, 10, 10, true}});
    roomDone.RoomCompleted = true;
    auto houseDone = with({{10, 10, 10, true}});
    houseDone.HouseEditable = false;
    auto office = with({{10, 10, 10, true}, {20, 20, 20, true}});
    office.IsOffice = true;
    // Fields left out of an expected value stay at their defaults, so {} means no button at all.
    // The office case uses the same 10 + 20 boxes as the row that offers Finish; only IsOffice
    // takes the button away.
    struct Case {
        const char* name;
        HouseRoomDecoration::ButtonsInput input;
        Buttons expected;
    } cases[] = {
        {"no box", with({}), {.Decoration = true}},
        {"10 slots unpacked", with({{10, 10, 10, true}}), {.Finish = true, .Extra = true, .ExtraDelay = 0.25f}},
        {"the finish tutorial waits", waiting, {.Finish = true, .ExtraDelay = 0.25f, .FinishTutorial = true}},
        {"10 + 20 slots", with({{10, 10, 10, true}, {20, 20, 20, true}}), {.Finish = true, .ExtraDelay = 0.25f}},
        {"a box still packed", with({{10, 3, 10, false}}), {}},
        {"completed room", roomDone, {.Extra = true}},
        {"completed house", houseDone, {}},
        {"office with 30 slots", office, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(HouseRoomDecoration::ChooseButtons(c.input), c.expected) << c.name;
}

TEST_F(HomeRoomTest, DecorationCountsItsUnpackedBoxesAndJoinsTheUnpackingPhase) {
    // The stage makes its decoration through this installed factory, so the link must be in place
    // before AddHouseRoomDecorationObject is called.
    Game::RenovationLinks::Install({.HouseRoomDecoration = [](GameObject& o) -> Game::AbstractRenovationObject* {
        return &o.AddComponent<HouseRoomDecoration>();
    }});
    auto& stage = GameObject::Create("Room").AddComponent<Game::RenovationStage>();
    auto* decoration = dynamic_cast<HouseRoomDecoration*>(stage.AddHouseRoomDecorationObject());
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(stage.UnpackingObjects().back(), decoration);
    EXPECT_FALSE(decoration->IsCompleted()) << "a room ends through its finish button";
    EXPECT_FLOAT_EQ(decoration->DecorationProgress(), 0.0f);
    EXPECT_EQ(decoration->BoxSlots(), 10);

    auto& done = GameObject::Create("dbox_0");
    done.AddComponent<Game::Box>();
    auto& doneBox = done.AddComponent<Game::DecorationBox>();
    // Ten slots equal the decoration's BoxSlots, so this box brings no extra ones; the 20 slots of
    // the second box do.
    doneBox.DecorSlotsCount = 10;
    done.GetComponent<Game::Box>()->OpenWithoutAnimation();
    auto& open = GameObject::Create("dbox_1");
    open.AddComponent<Game::Box>();
    // Despite its name this box is not opened in the test, which is why it is the one returned as
    // uncompleted.
    auto& openBox = open.AddComponent<Game::DecorationBox>();
    openBox.DecorSlotsCount = 20;
    decoration->AddBox(doneBox);
    decoration->AddBox(openBox);
    EXPECT_EQ(decoration->GetCompletedBoxesCount(), 1) << "an opened empty box is unpacked";
    EXPECT_TRUE(decoration->DoWeHaveBoxWithExtraSlots());
    EXPECT_EQ(decoration->GetUncompletedBox(), &openBox);
    // The links are shared state, so the factory is taken out again before another test runs.
    Game::RenovationLinks::Install({});
}

}  // namespace
