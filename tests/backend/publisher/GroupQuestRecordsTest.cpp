// The records of the group, leaderboard, quest and resource-request calls.
#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "backend/publisher/BackendApiUtils.h"
#include "backend/publisher/GroupFilters.h"
#include "backend/publisher/GroupRecords.h"
#include "backend/publisher/LeaderboardRecords.h"
#include "backend/publisher/QuestRecords.h"
#include "backend/publisher/ResourceRequestRecords.h"
#include "platform/data/DataErrors.h"

namespace {

using namespace Galvora;
using PublisherTests::ReadRecord;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::JsonValue;

// Keys match whatever their case: "NAME" fills Name(). The "filters" object is keyed by slot
// number, so "1":4 lands in Filter1 and "5":"eu" in Filter5, and the slots between stay without a
// value.
TEST(GroupRecords, AGroupReadsItsMembersAndFilterSlots) {
    auto list = ReadRecord<ListGroupsResultModel>(R"({"groups":[
        {"id":"g1","NAME":"Movers","open":true,"edge_count":3,"max_count":10,"exp":1099511627776,"rating":-2,
         "metadata":"{\"k\":1}","filters":{"1":4,"5":"eu"}},
        {"id":"g2"}],"cursor":"c"})");
    ASSERT_EQ(list.Groups().size(), 2u);
    const IGroup& first = list.Groups()[0];
    EXPECT_EQ(first.Name(), "Movers");
    EXPECT_TRUE(first.Open());
    EXPECT_EQ(first.EdgeCount(), 3);
    // 1099511627776 is 2^40, so this line fails if experience is ever narrowed to 32 bits.
    EXPECT_EQ(first.Experience(), 1099511627776);
    EXPECT_EQ(first.Rating(), -2);
    // Metadata arrives as a JSON string that itself holds JSON. Reading undoes one level of
    // escaping and keeps the inner text unparsed, so the caller gets {"k":1} as characters.
    EXPECT_EQ(first.Metadata(), R"({"k":1})");
    EXPECT_EQ(first.Filters().Filter1, 4);
    EXPECT_EQ(first.Filters().Filter2, std::nullopt);
    EXPECT_EQ(first.Filters().Filter5, "eu");
    const auto& second = list.Groups()[1].Filters();
    // Each operand asks whether the slot holds a value, not whether the value is non-zero, so a
    // slot holding 0 would count as set.
    EXPECT_FALSE(second.Filter1 || second.Filter2 || second.Filter3 || second.Filter4 || second.Filter5)
        << "a group without filters has no filter values";
    // Empty slots are left out on writing, so filters that were never sent go back as an empty
    // object and not as five nulls.
    EXPECT_EQ(BackendApiUtils::SerializeObject(second), "{}");
    EXPECT_EQ(list.Cursor(), "c");

    // A user's group list nests the whole group beside the user's state in it. The state travels
    // as a number, and 3 reads as JoinRequest.
    auto mine = ReadRecord<ListUserGroupsModel>(R"({"user_groups":[{"group":{"id":"g1"},"state":3}]})");
    ASSERT_EQ(mine.UserGroups().size(), 1u);
    EXPECT_EQ(mine.UserGroups()[0].Group.Id(), "g1");
    EXPECT_EQ(mine.UserGroups()[0].State, GroupUserState::JoinRequest);
}

// Presence decides what is written: a member without a value is left out of the body altogether,
// never sent as null. An update with nothing set is therefore the valid body {}.
TEST(GroupRecords, WrittenBodiesLeaveOutWhatHasNoValue) {
    CreateGroupModel created{.Name = "G", .Size = 10};
    EXPECT_EQ(BackendApiUtils::SerializeObject(created), R"({"name":"G","max_count":10})");
    // False is a value like any other, so setting Open to false adds "open":false, while the unset
    // Open above wrote nothing.
    created.Open = false;
    // On the way out metadata is a nested JSON object. That differs from the group that is read,
    // whose metadata is a string.
    created.Metadata = JsonValue{{"Level", 2}};
    EXPECT_EQ(BackendApiUtils::SerializeObject(created), R"({"name":"G","max_count":10,"open":false,"metadata":{"Level":2}})");
    EXPECT_EQ(BackendApiUtils::SerializeObject(UpdateGroupRequestModel{}), "{}");
    // The same Size member has a different key in each record: creating writes "max_count",
    // updating writes "max_size". Sharing one key between the two would break one of the calls.
    EXPECT_EQ(BackendApiUtils::SerializeObject(UpdateGroupRequestModel{.Size = 20, .RemoveFilters = JsonValue::array({2})}),
              R"({"max_size":20,"remove_filters":[2]})");
    EXPECT_EQ(BackendApiUtils::SerializeObject(WriteGroupMetadataRequestModel{}), "{}");
    // Repeated ids are dropped and the first occurrence keeps its place: u2, u1, u2, u3, u1
    // becomes u2, u1, u3. Sorting the ids to remove the repeats would change the body and fail
    // here.
    EXPECT_EQ(BackendApiUtils::SerializeObject(AddGroupUsersModel({"u2", "u1", "u2", "u3", "u1"})),
              R"({"user_ids":["u2","u1","u3"]})");
    // The state change removes repeated ids in the same way and sends the state as its number, 1
    // for Admin.
    EXPECT_EQ(BackendApiUtils::SerializeObject(GroupUsersStateModel(GroupUserState::Admin, {"a", "a"})),
              R"({"state":1,"user_ids":["a"]})");
}

// The game defines no filter kinds: an implementation adds its own through the protected maps.
class LanguageFilters : public GroupFiltersModifier, public GroupFiltersQuery {
public:
    // One type serves both bases, which each declare an IFilter of their own. CreateJsonValue
    // gives the bare value for the modifier, and ToJsonValue gives the self-contained object for
    // the query, where the id has to travel inside.
    struct Language final : GroupFiltersModifier::IFilter, GroupFiltersQuery::IFilter {
        explicit Language(std::string tag) : tag(std::move(tag)) {}
        // The id is the key in both maps, and the modifier's JSON uses it as the member name "5".
        std::int32_t Id() const override { return 5; }
        JsonValue CreateJsonValue() const override { return tag; }
        JsonValue ToJsonValue() const override { return {{"id", 5}, {"value", tag}}; }
        std::string tag;
    };
    // A single shared filter goes into both maps. Both bases have a member called _filters, so
    // each use must name its base or the lookup is ambiguous.
    LanguageFilters() {
        auto language = std::make_shared<Language>("en");
        GroupFiltersModifier::_filters[language->Id()] = language;
        GroupFiltersQuery::_filters[language->Id()] = language;
        // Deliberately out of order, so that the test below can see that removed ids come back
        // ascending.
        _removedFilters = {3, 1};
    }
};

// The same filter shows its two forms: the modifier joins the filters into one object, {"5":"en"},
// while the query gives a list with one JSON text per filter, {"id":5,"value":"en"}.
TEST(GroupRecords, FiltersBecomeTheirJsonByTheirIds) {
    LanguageFilters filters;
    EXPECT_EQ(filters.GetFilters(), JsonValue::parse(R"({"5":"en"})"));
    EXPECT_EQ(filters.GetRemovedFilters(), JsonValue::parse("[1,3]"));
    EXPECT_EQ(filters.GetSerializedFilters(), std::vector<std::string>{R"({"id":5,"value":"en"})"});
    // With no filters the modifier gives an empty object and an empty array, not null, so callers
    // can put the results into a body without a check.
    EXPECT_EQ(GroupFiltersModifier().GetFilters(), JsonValue::object());
    EXPECT_EQ(GroupFiltersModifier().GetRemovedFilters(), JsonValue::array());
    EXPECT_TRUE(GroupFiltersQuery().GetSerializedFilters().empty());
}

// The outer keys are in snake case and the nested settings in Pascal case, and both fill their
// records. The "settings" array becomes Leagues(), while "reset" becomes ResetSettings().
TEST(LeaderboardRecords, ALeaderboardReadsItsLeaguesWhateverTheCaseOfTheirKeys) {
    auto response = ReadRecord<LeaderboardsResponse>(R"({"leaderboards":[{"id":"lb","name":"Weekly",
        "start_time":"2026-01-05T00:00:00Z","rewards":[{"gems":5}],
        "reset":{"Schedule":"0 0 * * 1","ResetScore":true,"PauseBeforeNewRun":30},
        "settings":[{"PromoteNumber":3,"RewardTopN":10,"Divisions":{"Number":2,"PlayersNumber":50},
                     "ScoreRewards":[{"score":100,"Rewards":{"gems":1}}],"PlaceRewards":[{"place":1,"Rewards":{"gems":9}}]}]}]})");
    ASSERT_EQ(response.Leaderboards.size(), 1u);
    const ILeaderboard& board = response.Leaderboards[0];
    EXPECT_EQ(board.StartTime(), DateTime(2026, 1, 5, DateTimeKind::Utc));
    EXPECT_EQ(board.EndTime(), std::nullopt);
    EXPECT_EQ(board.Rewards(), JsonValue::parse(R"([{"gems":5}])"));
    // Asserted, not expected, because the lines below go through the pointer, which is null when
    // the answer has no "reset".
    ASSERT_NE(board.ResetSettings(), nullptr);
    EXPECT_EQ(board.ResetSettings()->Schedule(), "0 0 * * 1");
    EXPECT_TRUE(board.ResetSettings()->ResetScore());
    EXPECT_EQ(board.ResetSettings()->PauseBeforeNewRun(), 30);
    const ILeague& league = board.Leagues()->at(0);
    EXPECT_EQ(league.PromoteNumber(), 3);
    EXPECT_EQ(league.RewardTop(), 10);
    EXPECT_EQ(league.Divisions().PlayersNumber(), 50);
    EXPECT_EQ(league.ScoreRewards().at(0).Reward(), JsonValue::parse(R"({"gems":1})"));
    EXPECT_EQ(league.PlaceRewards().at(0).Place(), 1);

    // Name is written even when it was never received, as an empty text. The absent optional
    // parts, such as times, rewards and reset, are left out.
    auto bare = ReadRecord<LeaderboardModel>(R"({"id":"lb2"})");
    EXPECT_EQ(bare.ResetSettings(), nullptr);
    EXPECT_EQ(BackendApiUtils::SerializeObject(bare), R"({"id":"lb2","name":""})");
}

// An item counts as modified exactly when it carries "data". Without it there is no leaderboard to
// take an id from, and Id() gives the item's name, here "weekly".
TEST(LeaderboardRecords, AByNamesItemWithoutDataIsNotModified) {
    auto items = BackendApiUtils::DeserializeObject<std::vector<LeaderboardResponseModel>>(
        R"([{"name":"weekly","etag":"e1"},{"name":"daily","etag":"e2","data":{"id":"daily","name":"Daily"}}])");
    ASSERT_EQ(items->size(), 2u);
    const ILeaderboardResponseItem& current = items->at(0);
    EXPECT_FALSE(current.Modified());
    EXPECT_EQ(current.Leaderboard(), nullptr);
    EXPECT_EQ(current.Id(), "weekly");
    EXPECT_EQ(current.ETag(), "e1");
    EXPECT_TRUE(items->at(1).Modified());
    EXPECT_EQ(items->at(1).Leaderboard()->Name(), "Daily");
}

// The tag's key differs by direction: requests write "eTag", while the answers above carry "etag".
// An item without a name cannot be written at all and throws.
TEST(LeaderboardRecords, RequestItemsNeedANameAndLeaveOutAMissingETag) {
    EXPECT_EQ(BackendApiUtils::SerializeObject(std::vector<LeaderboardRequestItem>{{"weekly", std::nullopt}, {"daily", "e2"}}),
              R"([{"name":"weekly"},{"name":"daily","eTag":"e2"}])");
    EXPECT_THROW(BackendApiUtils::SerializeObject(LeaderboardRequestItem{}), Platform::SerializationException);
}

// The first instant of year 1 stands for "no time" in the answer and reads as no value, so callers
// never see it as a real end time. A real date passes through unchanged.
TEST(LeaderboardRecords, AZeroNextTickIsNone) {
    auto state = ReadRecord<LeaderboardAndOwnerState>(
        R"({"running_state":2,"owner_league":1,"can_user_compete":true,"next_tick":"0001-01-01T00:00:00Z"})");
    EXPECT_EQ(state.RunningState(), LeaderboardRunningState::Running);
    EXPECT_TRUE(state.CanUserCompete());
    EXPECT_EQ(state.StateEndTime(), std::nullopt);
    EXPECT_EQ(ReadRecord<LeaderboardAndOwnerState>(R"({"next_tick":"2026-01-01T00:00:00Z"})").StateEndTime(),
              DateTime(2026, 1, 1, DateTimeKind::Utc));
}

// The -1 keeps "the answer does not say" apart from a true 0, which means that no quests are left.
TEST(QuestRecords, QuestsLeftAreMinusOneUnlessTheAnswerSays) {
    EXPECT_EQ(ReadRecord<QuestsInfoModel>("{}").QuestsLeft(), -1);
    EXPECT_EQ(ReadRecord<QuestsInfoModel>(R"({"quests_left":0})").QuestsLeft(), 0);
}

// One answer is read twice: QuestModel keeps task, reward and custom data as JSON, while
// QuestModelOf reads them into the types it is given. A type argument may itself be JsonValue, as
// for the custom data here.
TEST(QuestRecords, QuestsKeepTheirJsonOrReadItIntoTheCallersTypes) {
    const char* answer = R"({"id":"q1","subject_id":"u1","duration":60,"start_time":"2026-01-01T00:00:00Z",
        "task":{"target":5,"parameter":"boxes","room":"kitchen","steps":[1,2]},
        "reward":{"scores":10,"resources":{"gems":3}},"custom_data":{"tier":2}})";
    auto free = ReadRecord<QuestModel>(answer);
    const IQuest& quest = free;
    EXPECT_EQ(quest.Id(), "q1");
    EXPECT_EQ(quest.Duration(), 60);
    EXPECT_EQ(quest.Task()["room"], "kitchen");
    EXPECT_EQ(quest.CustomData(), JsonValue::parse(R"({"tier":2})"));

    using Typed = QuestModelOf<CommonQuestTask, CommonQuestReward<std::map<std::string, int>>, JsonValue>;
    auto typed = ReadRecord<Typed>(answer);
    // The interface takes the same three type arguments as the model; with others the reference
    // would not bind.
    const IQuestOf<CommonQuestTask, CommonQuestReward<std::map<std::string, int>>, JsonValue>& view = typed;
    EXPECT_EQ(view.SubjectId(), "u1");
    EXPECT_EQ(view.StartTime(), DateTime(2026, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(view.Task().Target(), 5);
    EXPECT_EQ(view.Task().Parameter(), "boxes");
    // The task has four members. Target and parameter have fields of their own, so "room" and
    // "steps" remain in Extra.
    EXPECT_EQ(view.Task().Extra().size(), 2u) << "every other member of the task is kept";
    EXPECT_EQ(view.Task().Extra().at("steps"), JsonValue::parse("[1,2]"));
    EXPECT_EQ(view.Reward().Scores, 10);
    EXPECT_EQ(view.Reward().Resources.at("gems"), 3);
    // The extra members are written back beside target and parameter, not under a key of their
    // own, so unknown task data survives a read and a write.
    EXPECT_EQ(BackendApiUtils::SerializeObject(view.Task()),
              R"({"target":5,"parameter":"boxes","room":"kitchen","steps":[1,2]})");
}

TEST(QuestRecords, AProfileReadsItsSettingsWhenItHasThem) {
    auto profile = ReadRecord<QuestsProfile>(R"({"id":"p","type":2,"settings":{"main_leaderboard":"lb","quest_cooldown":30,
        "secondary_leaderboards":["a","b"],"quest_league_restrictions":{"1":3,"2":5}}})");
    EXPECT_EQ(profile.Subject(), QuestSubjectType::User);
    ASSERT_NE(profile.Settings(), nullptr);
    EXPECT_EQ(profile.Settings()->QuestsCooldown(), 30);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(profile.Settings()->SecondaryLeaderboardIds(), (std::vector<std::string>{"a", "b"}));
    // JSON member names are texts, but the map's keys are integers: "2":5 is found under 2.
    EXPECT_EQ(profile.Settings()->QuestsRestrictions()->at(2), 5);
    EXPECT_EQ(ReadRecord<QuestsProfile>(R"({"id":"p"})").Settings(), nullptr);
    EXPECT_EQ(BackendApiUtils::SerializeObject(PeriodModel{.Hours = 24}), R"({"period":24})");
}

// The metadata alone decides IsEmpty: this message has an id and is closed, yet counts as empty.
// The members read from metadata fall back to 0 or no value, while IsClosed is still read from the
// outer object.
TEST(ResourceRequestRecords, ARequestWithoutMetadataIsEmpty) {
    auto empty = ReadRecord<ResourceRequestData>(R"({"messageId":"m","is_closed":true})");
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.Amount(), 0);
    EXPECT_EQ(empty.ChannelId(), std::nullopt);
    EXPECT_EQ(empty.NextRequestTime(), std::nullopt);
    EXPECT_TRUE(empty.IsClosed());

    // Two counts that are easy to swap: "requestItemCount" is Amount(), here 2, and
    // "requestItemMaxCount" is RequestedAmount(), here 5. The timestamp is in Unix seconds, and
    // 1767225600 is midnight UTC on 1 January 2026.
    auto open = ReadRecord<ResourceRequestData>(R"({"metadata":{"requestHelpChannelId":"c1","requestItemId":"saw",
        "requestItemCount":2,"requestItemMaxCount":5,"requestHelpNextTimestamp":1767225600}})");
    EXPECT_FALSE(open.IsEmpty());
    EXPECT_EQ(open.ChannelId(), "c1");
    EXPECT_EQ(open.ResourceId(), "saw");
    EXPECT_EQ(open.Amount(), 2);
    EXPECT_EQ(open.RequestedAmount(), 5);
    EXPECT_EQ(open.NextRequestTime(), DateTime(2026, 1, 1, DateTimeKind::Utc));

    auto config = ReadRecord<ResourceRequestConfig>(R"({"requestTimeLimit":3600,"resources":{"saw":{"maxCount":4}}})");
    EXPECT_EQ(config.Period(), 3600);
    EXPECT_EQ(config.Resources()->at("saw").MaxCount, 4);
    // The record is filled by position, so the order channel, item, count, user matters: three of
    // the four are texts, and the compiler would not notice two of them swapped.
    EXPECT_EQ(BackendApiUtils::SerializeObject(SendRequestedResourcesModel{"c1", "saw", 5, "u2"}),
              R"({"channelId":"c1","itemKey":"saw","itemCount":5,"userId":"u2"})");
    auto sent = ReadRecord<SendRequestedResourceResult>(R"({"itemsReturned":2})");
    EXPECT_EQ(sent.ReturnedAmount(), 2);
}

}  // namespace
