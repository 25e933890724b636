/*
 * Lays small JSON overlays over a Settings record and checks what changes and what stays. Each
 * test builds its own record, so expected values such as the title "authored" or a high limit of
 * 10 are its initial ones. The same plain call replaces one list, extends another and joins a
 * third, so the outcome depends on the member; some tests also pass a policy for the whole target.
 * Errors stop a merge part way, which makes the order of names in an overlay matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/DataErrors.h"
#include "platform/data/RecordSerializer.h"
#include "TestRecords.h"

using namespace DataTests;
using Platform::JsonValue;
using Platform::MergePolicy;
using Platform::RecordSerializer;

namespace {

// Passes no policy, so the members' own rules decide.
void Merge(Settings& target, const char* json) { RecordSerializer::Merge(JsonValue::parse(json), target); }

TEST(RecordMerge, ScalarMemberChangesAloneAndTheRestKeepsItsValues) {
    Settings s;
    Merge(s, R"({"speed":3})");
    EXPECT_EQ(s.speed, 3.0f);
    EXPECT_EQ(s.title, "authored");
    EXPECT_EQ(s.limits.high, 10);
    EXPECT_EQ(s.replaced.size(), 5u);
}

TEST(RecordMerge, NestedRecordsJoinMemberByMember) {
    Settings s;
    // Set to something other than its initial 1, so the check below tells a kept value from a
    // limits record that was made anew.
    s.limits.low = 4;
    Merge(s, R"({"limits":{"high":99}})");
    EXPECT_EQ(s.limits.high, 99);
    EXPECT_EQ(s.limits.low, 4);
    EXPECT_EQ(s.limits.steps, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(RecordMerge, ListsAreReplacedWhole) {
    // The initial list has five items. Overlays of three, seven and no items show that nothing is
    // left over, cut off or ignored.
    for (const char* json : {R"({"replaced":[9,8,7]})", R"({"replaced":[9,8,7,6,5,4,3]})", R"({"replaced":[]})"}) {
        SCOPED_TRACE(json);
        Settings s;
        Merge(s, json);
        EXPECT_EQ(JsonValue(s.replaced), JsonValue::parse(json)["replaced"]);
    }
    Settings s;
    Merge(s, R"({"limits":{"steps":[5]}})");
    EXPECT_EQ(s.limits.steps, (std::vector<std::int32_t>{5}));
}

TEST(RecordMerge, UnknownAndUndeclaredNamesAreIgnored) {
    Settings s;
    // Misspelled names are skipped at the top level and inside limits alike. buildNumber is
    // spelled correctly but still keeps its 42.
    Merge(s, R"({"titel":"typo","buildNumber":7,"limits":{"hihg":1}})");
    EXPECT_EQ(s.title, "authored");
    EXPECT_EQ(s.buildNumber, 42);
    EXPECT_EQ(s.limits.high, 10);
}

TEST(RecordMerge, WrongTypeStopsTheMergeAndKeepsEarlierMembers) {
    Settings s;
    try {
        // Members are applied in document order and nothing is rolled back: title and speed are
        // already changed when limits.low fails, and best is never reached. An applied best of 100
        // would show, since a larger value replaces the local 5.
        Merge(s, R"({"title":"remote","speed":2,"limits":{"low":"x"},"best":100})");
        ADD_FAILURE() << "no error";
    } catch (const Platform::SerializationException& e) {
        EXPECT_EQ(e.MemberPath(), "limits.low");
    }
    EXPECT_EQ(s.title, "remote");
    EXPECT_EQ(s.speed, 2.0f);
    EXPECT_EQ(s.limits.low, 1);
    EXPECT_EQ(s.best, 5);
}

TEST(RecordMerge, AppendAddsItemsAndEntries) {
    Settings s;
    // The list grows from 1, 2 to 1, 2, 3, 4. In the map x is overwritten where it stands and y is
    // added behind it, so x stays first.
    Merge(s, R"({"appended":[3,4],"extended":{"y":2,"x":5}})");
    EXPECT_EQ(s.appended, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(s.extended.at("x"), 5);
    EXPECT_EQ(s.extended.at("y"), 2);
    EXPECT_EQ(s.extended.begin()->first, "x");
}

TEST(RecordMerge, JoinMergesListItemsPairwise) {
    Settings s;
    s.joined[1].low = 3;
    // Items pair up by index. The first overlay item touches high and the second touches steps, so
    // the low of 3 set above survives.
    Merge(s, R"({"joined":[{"high":7},{"steps":[0]}]})");
    EXPECT_EQ(s.joined[0].high, 7);
    EXPECT_EQ(s.joined[0].low, 1);
    EXPECT_EQ(s.joined[1].low, 3);
    EXPECT_EQ(s.joined[1].steps, (std::vector<std::int32_t>{0}));
}

TEST(RecordMerge, JoinRefusesListsOfAnotherLength) {
    Settings s;
    try {
        // The lengths are compared before any item is merged, which is why high is still 10
        // afterwards.
        Merge(s, R"({"joined":[{"high":7}]})");
        ADD_FAILURE() << "no error";
    } catch (const Platform::SerializationException& e) {
        EXPECT_STREQ(e.what(), "Cannot read member 'joined': the remote array has 1 items but the local one has 2.");
    }
    EXPECT_EQ(s.joined[0].high, 10);
}

TEST(RecordMerge, JoinMergesMapEntriesAndAddsNewOnes) {
    Settings s;
    // Entry a keeps its high of 10 and takes the new low. Entry c does not exist yet, so it starts
    // from a fresh record with low 1, takes high 3 and goes to the end although the overlay lists
    // it first.
    Merge(s, R"({"byName":{"c":{"high":3},"a":{"low":9}}})");
    EXPECT_EQ(s.byName.at("a").low, 9);
    EXPECT_EQ(s.byName.at("a").high, 10);
    EXPECT_EQ(s.byName.at("b").low, 1);
    EXPECT_EQ(s.byName.at("c").high, 3);
    EXPECT_EQ(s.byName.at("c").low, 1);
    std::vector<std::string> keys;
    for (const auto& [key, value] : s.byName) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(RecordMerge, CustomMergeCombinesLocalAndRemote) {
    Settings s;
    // The larger of the two values wins: 3 against the local 5 leaves 5, and 8 then gives 8.
    Merge(s, R"({"best":3})");
    EXPECT_EQ(s.best, 5);
    Merge(s, R"({"best":8})");
    EXPECT_EQ(s.best, 8);
}

TEST(RecordMerge, OptionalRecordsAreCreatedOrCleared) {
    Settings s;
    // The first overlay creates the record, so high has its initial 10. The second merges into the
    // existing record and low stays 2. Null removes it.
    Merge(s, R"({"extraLimits":{"low":2}})");
    ASSERT_TRUE(s.extraLimits.has_value());
    EXPECT_EQ(s.extraLimits->low, 2);
    EXPECT_EQ(s.extraLimits->high, 10);
    Merge(s, R"({"extraLimits":{"high":4}})");
    EXPECT_EQ(s.extraLimits->low, 2);
    EXPECT_EQ(s.extraLimits->high, 4);
    Merge(s, R"({"extraLimits":null})");
    EXPECT_FALSE(s.extraLimits.has_value());
}

TEST(RecordMerge, ReplacePolicyStartsTheRecordAfresh) {
    Settings s;
    s.title = "changed";
    // Replace resets what the overlay does not name, so title goes back to its initial text.
    RecordSerializer::Merge(JsonValue::parse(R"({"speed":9})"), s, MergePolicy::Replace);
    EXPECT_EQ(s.title, "authored");
    EXPECT_EQ(s.speed, 9.0f);
}

TEST(RecordMerge, NullOverlayChangesNothing) {
    Settings s;
    s.title = "kept";
    // A default JsonValue is null. At the top level it means there is no overlay, whereas null for
    // an optional member clears that member.
    RecordSerializer::Merge(JsonValue(), s);
    EXPECT_EQ(s.title, "kept");
}

TEST(RecordMerge, CollectionTargets) {
    std::vector<int> list{1, 2};
    // A bare list can be a target too. Without a policy it is replaced, with Append it grows, and
    // an object cannot be merged into it.
    RecordSerializer::Merge(JsonValue::parse("[3]"), list);
    EXPECT_EQ(list, (std::vector<int>{3}));
    RecordSerializer::Merge(JsonValue::parse("[4]"), list, MergePolicy::Append);
    EXPECT_EQ(list, (std::vector<int>{3, 4}));
    EXPECT_THROW(RecordSerializer::Merge(JsonValue::parse(R"({"a":1})"), list), Platform::SerializationException);
}

}  // namespace
