// The game events' records: the settings block's id lookups with their overrides and repeated ids,
// the save record's stored form with its empty sub-records and claimed sets, and the shipped block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"
#include "state/GameEventsData.h"
#include "state/GameEventsSettings.h"
#include "support/ContentFile.h"

namespace {

using namespace Game;
using Platform::RecordSerializer;

// A block that cannot be read is a non-fatal failure that prints the JSON, and the caller gets a
// default block. The test then goes on with empty lists instead of dereferencing an empty
// optional.
GameEventsSettings Read(const std::string& json) {
    auto settings = RecordSerializer::FromJson<GameEventsSettings>(json);
    EXPECT_TRUE(settings) << json;
    return settings ? std::move(*settings) : GameEventsSettings{};
}

class GameEventsRecordsTest : public StateTests::StateTest {};

TEST_F(GameEventsRecordsTest, OverridesReplaceInPlaceOrAddAndARepeatedIdKeepsTheFirst) {
    Platform::ConsoleCapture log;
    // Id a is repeated with another duration and c comes after the repeat, so stopping at the
    // repeat would lose c. Among the overrides, b has a base entry to replace and x has none.
    const auto settings = Read(R"({
        "_events": [{"_id": "a", "_duration": 1}, {"_id": "b", "_duration": 2}, {"_id": "a", "_duration": 3}, {"_id": "c"}],
        "_eventsLevelsSettings": [{"eventId": "a", "levelScene": "house_a"}, {"eventId": "b", "levelScene": "house_b"}],
        "_overridedEventsLevelsSettings": [{"eventId": "b", "levelScene": "house_b2"}, {"eventId": "x", "levelScene": "house_x"}]})");
    const auto& events = settings.EventSettingsById();
    ASSERT_EQ(events.size(), 3u) << "the entries after a repeated id are indexed too";
    EXPECT_EQ(FindById(events, "a")->Duration(), 1.0f);
    EXPECT_NE(FindById(events, "c"), nullptr);
    EXPECT_EQ(log.Count("listed twice in _events"), 1u);

    // Two base entries and two overrides give three levels, not four: b takes the override's scene
    // but stays between a and x, and x is added.
    std::vector<std::pair<std::string, std::string>> levels;
    for (const auto& [id, level] : settings.EventLevelsSettingsById()) levels.emplace_back(id, level->levelScene);
    EXPECT_EQ(levels, (std::vector<std::pair<std::string, std::string>>{{"a", "house_a"}, {"b", "house_b2"}, {"x", "house_x"}}));
    EXPECT_EQ(FindById(settings.EventPremiumSettingsById(), "a"), nullptr) << "no side list: no feature";

    // The index points into the block's own lists. Had the copy kept the source's pointers, b
    // would lead to the source's override and dangle once the source is gone.
    const auto copy = settings;
    EXPECT_EQ(FindById(copy.EventLevelsSettingsById(), "b"), &copy._overridedEventsLevelsSettings[0]) << "a copy indexes its own lists";
}

TEST_F(GameEventsRecordsTest, ABadEntryIsLoggedAndLeftOut) {
    Platform::ConsoleCapture log;
    // The middle entry is an array where an object is expected. Only that entry is dropped, so c
    // moves from index 2 to index 1.
    const auto settings = Read(R"({"_events": [{"_id": "a"}, ["not", "an", "event"], {"_id": "c"}]})");
    ASSERT_EQ(settings._events.size(), 2u);
    EXPECT_EQ(settings._events[1].Id(), "c");
    EXPECT_GE(log.Count("_events"), 1u);
}

TEST_F(GameEventsRecordsTest, TheSaveRecordKeepsItsSubRecordsAndClaims) {
    GameEventsData data;
    GameEvent event;
    event.Id = "a";
    event.ActiveState = GameEvent::State::InProgress;
    event.StartDateTime = Platform::DateTime(2026, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc);
    // The sub-records are optional. Rewards are created here and the store is left empty, so the
    // stored form shows one of each: an object and a null.
    event.RewardsData.emplace();
    event.RewardsData->FreeRewardClaimed(1, GameEventRewardType::Premium);
    event.RewardsData->RewardClaimed(0, GameEventRewardType::Default);
    // Claiming the same reward a second time must not add to its set: the stored form stays
    // {"0":[0]}, not {"0":[0,0]}.
    event.RewardsData->RewardClaimed(0, GameEventRewardType::Default);
    data.ActiveEvents.push_back(event);
    data.CompletedEvents = {"old"};

    const auto json = RecordSerializer::ToJson(data);
    EXPECT_NE(json.find(R"("StoreData":null)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("ClaimedFreeRewards":{"1":[1]},"ClaimedRewards":{"0":[0]})"), std::string::npos) << json;
    auto back = RecordSerializer::FromJson<GameEventsData>(json);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->ActiveEvents.size(), 1u);
    const auto& read = back->ActiveEvents.front();
    EXPECT_FALSE(read.StoreData);
    EXPECT_TRUE(read.RewardsData->IsFreeRewardClaimed(1, GameEventRewardType::Premium));
    EXPECT_FALSE(read.RewardsData->IsFreeRewardClaimed(1, GameEventRewardType::Default));
    EXPECT_FALSE(read.RewardsData->IsRewardClaimed(4, GameEventRewardType::Default)) << "no entry: unclaimed";
    EXPECT_TRUE(back->IsCompleted("old"));
    // Writing the re-read record must give the same text and the same bytes, which also catches
    // members that the single checks above do not look at.
    EXPECT_EQ(RecordSerializer::ToJson(*back), json);
    EXPECT_EQ(RecordSerializer::ToBson(*back), RecordSerializer::ToBson(data));
}

TEST_F(GameEventsRecordsTest, TheShippedBlockConfiguresBothEvents) {
    Platform::ConsoleCapture log;
    const auto hub = Platform::JsonText::Parse(TestSupport::ContentFile("GameSettings.json"));
    auto block = RecordSerializer::FromDocument<GameEventsSettings>(hub["_gameEventsSettings"]);
    ASSERT_TRUE(block);
    // A repeated id or a dropped entry is logged with the list's name, so a zero count means the
    // shipped list has neither.
    EXPECT_EQ(log.Count("_events"), 0u);
    const auto* a = FindById(block->EventSettingsById(), "ev_a");
    const auto* b = FindById(block->EventSettingsById(), "ev_b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->StartDateTime().specificTime.GetDateTime(), Platform::DateTime(2026, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc));
    // The duration is in seconds: 730 days times 86400 is 63072000. That is a multiple of 256
    // small enough for a float to hold exactly, so plain equality works.
    EXPECT_EQ(a->Duration(), 730.0f * 86400);
    // 127 is 1+2+4+8+16+32+64, the seven lowest flags all set.
    EXPECT_EQ(a->SupportedElements(), static_cast<GameEventElementType>(127));
    ASSERT_TRUE(a->UnlockCondition());
    EXPECT_TRUE(a->ContainsDownloadableContent());
    EXPECT_EQ(FindById(block->EventPremiumSettingsById(), "ev_a")->dailyRewardsRefreshInterval, 86400);
    EXPECT_EQ(FindById(block->EventProgressSettingsById(), "ev_a")->predefinedLevels.size(), 5u);
    const auto* rewards = FindById(block->EventRewardsSettingsById(), "ev_a");
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->freeRewards.size(), 2u);
    EXPECT_NE(FindById(block->EventStoreSettingsById(), "ev_a"), nullptr);
    EXPECT_NE(FindById(block->EventLevelsSettingsById(), "ev_a"), nullptr);
    EXPECT_FALSE(b->ContainsDownloadableContent());
    // The three flags are joined and tested at once, so false means that b has none of them.
    EXPECT_FALSE(HasAnyFlag(b->SupportedElements(), GameEventElementType::StartScreen | GameEventElementType::PassScreen |
                                                          GameEventElementType::CompleteScreen));
}

TEST_F(GameEventsRecordsTest, AnImpossibleDateIsAnArgumentError) {
    // Month 2 and day 30 are each in range alone; only together do they name no day. Setting the
    // fields is accepted, and the error comes when they are turned into a date.
    SpecificDateTime date;
    date.year = 2026;
    date.month = 2;
    date.day = 30;
    EXPECT_THROW(date.GetDateTime(), Platform::ArgumentOutOfRangeException);
}

}  // namespace
