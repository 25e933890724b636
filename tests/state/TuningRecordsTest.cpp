/*
 * Checks the tuning records: defaults where the content is silent, random draws within their
 * ranges, and lookups by room, level or project with their fallbacks. Most tests read a record
 * from a short JSON text or change its members and then ask its getters. The last ones go through
 * the shared instances, which take their content from registered text or from the shipped folder,
 * so the content has to be in place before `Instance` is called.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "StateTestSupport.h"
#include "platform/data/RecordSerializer.h"
#include "platform/storage/Resources.h"
#include "state/GameSettings.h"
#include "state/HouseDecorationSettings.h"
#include "state/LevelBudgetsSettings.h"
#include "state/OfficeSettings.h"
#include "state/RecycleSettings.h"
#include "state/RenovationProjects.h"
#include "state/UnpackingSettings.h"
#include "state/V4Settings.h"

using namespace Game;
using Platform::RecordSerializer;

namespace {

class TuningRecordsTest : public StateTests::StateTest {
protected:
    // Collects the distinct results of many draws. Comparing the set with an expected one checks
    // both directions: no value lies outside the range and each value inside it does come up. The
    // largest range here has six values, so 300 draws leave practically no chance of missing one.
    template <class F>
    static std::set<std::int32_t> Draws(F&& draw, int times = 300) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < times; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(TuningRecordsTest, StainAndTrashCountsStayInTheirRanges) {
    auto settings = *RecordSerializer::FromJson<RecycleSettings>(R"({"WallStainsCount":{"x":3,"y":3}})");
    EXPECT_EQ(Draws([&] { return settings.GetWallStainsCount(); }), (std::set<std::int32_t>{3}));
    // The upper end is left out here: 3 to 5 gives 3 or 4. Equal ends, as in 3 to 3 above, still
    // give that one value.
    settings.WallStainsCount = {3, 5};
    EXPECT_EQ(Draws([&] { return settings.GetWallStainsCount(); }), (std::set<std::int32_t>{3, 4}));
    EXPECT_EQ(Draws([&] { return settings.GetFloorStainsCount(); }), (std::set<std::int32_t>{1}));
    // Unlike the stain counts, this range includes its upper end: the default of 5 to 10 can give
    // 10.
    EXPECT_EQ(Draws([&] { return settings.GetTrashStuffPerBoxCount(); }), (std::set<std::int32_t>{5, 6, 7, 8, 9, 10}));
    // Ranges one unit wide leave only the lower end, which makes the random vector predictable. X
    // and Z both draw from the first range and Y from the second, hence (1, -4, 1).
    settings.TrashStuffImpulseXZ = {1, 2};
    settings.TrashStuffImpulseY = {-4, -3};
    EXPECT_EQ(settings.GetTrashStuffAwakeImpulse(), Platform::Vector3(1, -4, 1));
    settings.TrashStuffTorque = {7, 8};
    EXPECT_EQ(settings.GetTrashStuffAwakeTorque(), 7.0f);
}

TEST_F(TuningRecordsTest, RecycleDefaultsHoldWhereTheContentIsSilent) {
    // The rotation names only x, so y and z keep their defaults and the result is (1, 90, 0).
    auto settings = *RecordSerializer::FromJson<RecycleSettings>(R"({"DirtyWindowCameraEasing":"InQuad","DirtyWindowZYRotation":{"x":1}})");
    EXPECT_EQ(settings.WallpapersProbability, 75);
    EXPECT_EQ(settings.TrashStuffPerBox, (IntPair{5, 10}));
    EXPECT_EQ(settings.DirtyWindowCameraEasing, Platform::Tweening::Ease::InQuad);
    EXPECT_EQ(settings.DirtyWindowZYRotation, Platform::Vector3(1, 90, 0));
    EXPECT_EQ(settings.MaxFreeGems, 4);
}

TEST_F(TuningRecordsTest, FillPercentAndItemLimitsFollowCategoryAndRoom) {
    // Two entries for the same room type and size: the first one, 30, wins over 99.
    auto settings = *RecordSerializer::FromJson<UnpackingSettings>(R"({"StuffLimits":[
        {"RoomType":5,"RoomSize":1,"MaxStuffCount":30},{"RoomType":5,"RoomSize":1,"MaxStuffCount":99}]})");
    EXPECT_EQ(settings.GetFillPercent(UnpackingSettings::FloorCategory), 20);
    EXPECT_EQ(settings.GetFillPercent(UnpackingSettings::WallCategory), 40);
    // Any category besides the two named ones is expected to take the general percentage, here
    // tried with 7.
    EXPECT_EQ(settings.GetFillPercent(7), 70);
    struct Case {
        RoomType type;
        RoomSize size;
        std::int32_t limit;
    };
    // Rooms without an entry of their own fall back by size: 60 for Small, 80 for Medium and 100
    // for the other sizes tried.
    const Case cases[] = {{RoomType::Kitchen, RoomSize::Small, 30}, {RoomType::Kitchen, RoomSize::Large, 100},
                          {RoomType::Hall, RoomSize::Medium, 80},   {RoomType::Hall, RoomSize::Small, 60},
                          {RoomType::Hall, RoomSize::Unknown, 100}, {RoomType::Hall, RoomSize::XLarge, 100}};
    for (const auto& c : cases) {
        // Packs both values into one number for the trace: Kitchen and Small, 5 and 1, show as
        // 105.
        SCOPED_TRACE(static_cast<int>(c.size) * 100 + static_cast<int>(c.type));
        EXPECT_EQ(settings.GetMaxStuffCount(c.type, c.size), c.limit);
    }
}

TEST_F(TuningRecordsTest, TheFourthVariantStartsAtItsLevelOutsideTheBlackLists) {
    auto settings = *RecordSerializer::FromJson<V4Settings>(R"({"PinBlackList":[101],"ProjectsBlackList":[19]})");
    EXPECT_EQ(settings.V4Price, ResourceValue(Currency::Gems, 1));
    // The default start level is 4, and the level itself counts: 3 is refused, 4 is accepted.
    EXPECT_FALSE(settings.IsEnabledV4(7, ProjectType::Kitchen_S, 3));
    EXPECT_TRUE(settings.IsEnabledV4(7, ProjectType::Kitchen_S, 4));
    // Level 10 is well past the start, so only the lists can refuse this pin and the project
    // below.
    EXPECT_FALSE(settings.IsEnabledV4(101, ProjectType::Kitchen_S, 10));
    EXPECT_FALSE(settings.IsEnabledV4(7, ProjectType::Office_S, 10));
    settings.Enabled = false;
    EXPECT_FALSE(settings.IsEnabledV4(7, ProjectType::Kitchen_S, 10));
    settings.Enabled = true;
    // Without a save no level is completed yet.
    EXPECT_FALSE(settings.IsEnabledV4(7, ProjectType::Kitchen_S));
    // With the start lowered to 1 the same call succeeds, so a player without completed levels
    // counts as being on level 1.
    settings.StartLevel = 1;
    EXPECT_TRUE(settings.IsEnabledV4(7, ProjectType::Kitchen_S));
}

TEST_F(TuningRecordsTest, HouseDecorationSlotsRewardsAndExcludedRooms) {
    auto settings = *RecordSerializer::FromJson<HouseDecorationSettings>(
        R"({"_rewards":[{"_rewardType":1,"_id":"Gems","_value":5},{"_rewardType":1,"_id":"Bucks","_value":100}],
            "_disableExtraDecorRooms":["house_1/kitchen"]})");
    EXPECT_EQ(settings.GetDecorationBoxSlots(false), 10);
    EXPECT_EQ(settings.GetDecorationBoxSlots(true), 5);
    EXPECT_EQ(settings.MaxDecorationSlotsInRoom(), 30);
    std::map<std::string, int> drawn;
    // With 200 draws over two rewards, both ids are expected to turn up.
    for (int i = 0; i < 200; ++i) ++drawn[settings.GetRandomReward()->Id()];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(settings.ShouldDisableExtraDecor("house_1", "kitchen"));
    EXPECT_FALSE(settings.ShouldDisableExtraDecor("house_1", "Kitchen"));
    // House and room match as one text joined by a slash, case included. This pair would join to
    // "house_1/kitchen/", which is not in the list.
    EXPECT_FALSE(settings.ShouldDisableExtraDecor("house_1/kitchen", ""));
    // A missing list and an empty one both give null, so callers have to check the reward before
    // using it.
    EXPECT_EQ(HouseDecorationSettings{}.GetRandomReward(), nullptr);
    EXPECT_EQ(RecordSerializer::FromJson<HouseDecorationSettings>(R"({"_rewards":[]})")->GetRandomReward(), nullptr);
}

TEST_F(TuningRecordsTest, OfficeRoomsAndLevelBudgetsLookUpTheirLists) {
    OfficeSettings office;
    office.UserLevelToUnlockRoom = {0, 3, 6};
    EXPECT_EQ(office.GetUserLevelToUnlockRoom(2), 6);
    // Rooms index the list from 0; a number past the end or below 0 gives -1 instead of failing.
    EXPECT_EQ(office.GetUserLevelToUnlockRoom(3), -1);
    EXPECT_EQ(office.GetUserLevelToUnlockRoom(-1), -1);
    auto budgets = *RecordSerializer::FromJson<LevelBudgetsSettings>(
        R"({"levelBudgetExtraK":0.5,"overridedBudgetSettings":[{"levelName":"a","budgetExtraK":1.5},{"levelName":"a","budgetExtraK":2}]})");
    // The first entry for a level wins, 1.5 and not 2. A level without an entry takes the general
    // value, 0.5.
    EXPECT_EQ(budgets.GetLevelBudgetExtraK("a"), 1.5f);
    EXPECT_EQ(budgets.GetLevelBudgetExtraK("b"), 0.5f);
    EXPECT_EQ(LevelBudgetsSettings{}.GetLevelBudgetExtraK("a"), 0.0f);
}

TEST_F(TuningRecordsTest, RenovationProjectsComeFromTheContentAndSkipEmptyProjects) {
    // The first project of type 1 has no scenes and must not be drawn, or the result would be an
    // empty name. The scene "k2" stands in two projects, and the lookup by name answers with the
    // earlier one.
    Platform::Resources::RegisterText("RenovationProjects", R"({"Projects":[
        {"Type":1,"Scenes":[]},{"Type":1,"Scenes":["k1","k2"]},{"Type":4,"Scenes":["l1","k2"]}]})");
    auto* projects = RenovationProjects::Instance();
    ASSERT_NE(projects, nullptr);
    EXPECT_EQ(RenovationProjects::Instance(), projects);
    std::set<std::string> scenes;
    for (int i = 0; i < 100; ++i) scenes.insert(projects->GetRandomSceneForProject(ProjectType::Kitchen_S));
    EXPECT_EQ(scenes, (std::set<std::string>{"k1", "k2"}));
    EXPECT_EQ(projects->GetRandomSceneForProject(ProjectType::Bedroom_L), "");
    EXPECT_EQ(projects->GetProjectTypeByLevelName("k2"), ProjectType::Kitchen_S);
    EXPECT_EQ(projects->GetProjectTypeByLevelName("l1"), ProjectType::LivingRoom_S);
    EXPECT_EQ(projects->GetProjectTypeByLevelName("none"), ProjectType::None);
}

TEST_F(TuningRecordsTest, TheShippedProjectsAndTuningBlocksLoad) {
    UseShippedContent();
    auto* projects = RenovationProjects::Instance();
    ASSERT_NE(projects, nullptr);
    EXPECT_FALSE(projects->GetRandomSceneForProject(ProjectType::Kitchen_S).empty());
    auto* hub = GameSettings::Instance();
    // These values come from the shipped content, so retuning them there means changing them here
    // as well.
    EXPECT_EQ(hub->RecycleSettings().TrashStuffPerBox, (IntPair{5, 10}));
    EXPECT_EQ(hub->OfficeSettings().GetUserLevelToUnlockRoom(1), 3);
    EXPECT_TRUE(hub->HouseDecorationSettings().GetRandomReward() != nullptr);
    EXPECT_EQ(hub->GetLevelBudgetSettings().GetLevelBudgetExtraK("x"), 0.0f);
}

// The fixture leaves no content registered, so there is nothing to load and callers have to expect
// null.
TEST_F(TuningRecordsTest, NoProjectsAssetMeansNone) { EXPECT_EQ(RenovationProjects::Instance(), nullptr); }

}  // namespace
