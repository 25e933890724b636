/*
 * Pins down what a remote JSON document does to a record, a list, a map or a settings hub passed
 * by pointer. A record is merged member by member following its Describe rules, while a list or
 * map target is replaced whole. Bad JSON is logged as a fixed error line followed by an exception
 * and is not thrown, whereas a null or unsupported target throws. Most checks therefore pair the
 * target's final value with what ConsoleCapture recorded, and the capture has to exist before the
 * merge is called.
 */
#include "framework/records/RemoteConfigUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "platform/core/Console.h"

using Platform::ConsoleCapture;
using Platform::LogType;
using Wendax::RemoteConfig::RemoteConfigUtils;
using namespace RecordsTests;

namespace {

constexpr const char* FailureLine = "Failed to apply remote config. See details below.";

// True when the fixed error line is directly followed by an exception entry; the two apart don't
// count. Writing the bound as i + 1 < size keeps the look-ahead inside the list and makes an empty
// log return false, where size - 1 would wrap around because the size is unsigned.
bool LoggedFailure(const ConsoleCapture& console) {
    auto entries = console.Entries();
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        if (entries[i].Type == LogType::Error && entries[i].Message == FailureLine &&
            entries[i + 1].Type == LogType::Exception)
            return true;
    }
    return false;
}

// One row of the merge table: json is applied to a fresh Section, check inspects the outcome, and
// logs says whether the failure pair must be in the console.
struct MergeCase {
    const char* name;
    const char* json;
    bool logs;
    std::function<void(const Section&)> check;
};

TEST(RemoteConfigUtils, MergesEachKindOfMemberByItsRule) {
    // Untouched defaults to compare with. Some checks capture it by reference, so it must outlive
    // the loop below.
    const Section authored;
    const MergeCase cases[] = {
        {"one scalar changes alone", R"({"speed":3.5})", false,
         [&](const Section& s) {
             EXPECT_EQ(s.speed, 3.5f);
             EXPECT_EQ(s.title, authored.title);
             EXPECT_EQ(s.limits, authored.limits);
             EXPECT_EQ(s.list, authored.list);
         }},
        {"a shorter list replaces the list", R"({"list":[9,8,7]})", false,
         [](const Section& s) { EXPECT_EQ(s.list, (std::vector<std::int32_t>{9, 8, 7})); }},
        {"a longer list replaces the list", R"({"list":[1,1,1,1,1,1,1]})", false,
         [](const Section& s) { EXPECT_EQ(s.list, std::vector<std::int32_t>(7, 1)); }},
        {"an empty member list empties the list", R"({"list":[]})", false,
         [](const Section& s) { EXPECT_TRUE(s.list.empty()); }},
        {"a nested object joins and keeps siblings", R"({"limits":{"high":99}})", false,
         [&](const Section& s) {
             // Only high is named, so the other members of the nested record keep their authored
             // values instead of the whole object being replaced.
             EXPECT_EQ(s.limits.high, 99);
             EXPECT_EQ(s.limits.low, authored.limits.low);
             EXPECT_EQ(s.limits.steps, authored.limits.steps);
         }},
        {"a nested list inside a joined object is replaced", R"({"limits":{"steps":[4]}})", false,
         [](const Section& s) { EXPECT_EQ(s.limits.steps, (std::vector<std::int32_t>{4})); }},
        {"a map is replaced whole", R"({"table":{"c":3}})", false,
         [](const Section& s) { EXPECT_EQ(s.table, (std::map<std::string, std::int32_t>{{"c", 3}})); }},
        {"an object for an absent member creates it", R"({"absent":{"low":4}})", false,
         [](const Section& s) {
             // Must stop here when the optional is empty, since the lines below dereference it.
             // The created object starts from the Limits defaults: low takes the 4 from the JSON
             // and high stays 10.
             ASSERT_TRUE(s.absent.has_value());
             EXPECT_EQ(s.absent->low, 4);
             EXPECT_EQ(s.absent->high, 10);
         }},
        {"misspelt and undeclared names are ignored", R"({"sped":9,"excluded":1,"limits":{"hihg":2}})", false,
         [&](const Section& s) {
             EXPECT_EQ(s.speed, authored.speed);
             // The struct has this member but Describe doesn't list it, so the 1 in the JSON is
             // skipped just like a misspelt name, with no error logged.
             EXPECT_EQ(s.excluded, 7);
             EXPECT_EQ(s.limits, authored.limits);
         }},
        {"a member asking for append adds items", R"({"appended":[3]})", false,
         [](const Section& s) { EXPECT_EQ(s.appended, (std::vector<std::int32_t>{1, 2, 3})); }},
        {"a member asking for join merges items pairwise", R"({"joined":[{"low":5},{"high":6}]})", false,
         [](const Section& s) {
             // Items pair up by position. Both start as low 1, high 10: {"low":5} gives 5 and 10,
             // {"high":6} gives 1 and 6.
             ASSERT_EQ(s.joined.size(), 2u);
             EXPECT_EQ(s.joined[0].low, 5);
             EXPECT_EQ(s.joined[0].high, 10);
             EXPECT_EQ(s.joined[1].high, 6);
             EXPECT_EQ(s.joined[1].low, 1);
         }},
        {"a join of arrays of another length fails", R"({"joined":[{"low":5}]})", true,
         [](const Section& s) { EXPECT_EQ(s.joined[0].low, 1); }},
        {"a member with a custom merge combines both values", R"({"best":3})", false,
         [](const Section& s) { EXPECT_EQ(s.best, 5); }},
        {"a wrong type in the third member keeps the first two", R"({"speed":2,"title":"remote","enabled":"yes","best":9})",
         true,
         [](const Section& s) {
             // A failure stops the merge without rolling back, so speed and title keep their
             // remote values.
             EXPECT_EQ(s.speed, 2.0f);
             EXPECT_EQ(s.title, "remote");
             EXPECT_TRUE(s.enabled);
             // Shows that the merge stopped at the failing member: had it gone on, the custom
             // merge would have given max(5, 9) = 9.
             EXPECT_EQ(s.best, 5);
         }},
        {"malformed text changes nothing", R"({"speed":2,)", true,
         [&](const Section& s) { EXPECT_EQ(s.speed, authored.speed); }},
        {"a document that is not an object changes nothing", R"([1,2])", true,
         [&](const Section& s) { EXPECT_EQ(s.list, authored.list); }},
        {"a huge number for an integer is refused", R"({"limits":{"low":1e300}})", true,
         [](const Section& s) { EXPECT_EQ(s.limits.low, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each row, as is the console, so a half-applied merge or a logged error can't
        // reach the next case.
        Section section;
        ConsoleCapture console;
        RemoteConfigUtils::ApplyRemoteConfig(&section, c.json);
        c.check(section);
        EXPECT_EQ(LoggedFailure(console), c.logs);
    }
}

TEST(RemoteConfigUtils, TheLoggedErrorNamesTheMemberThatFailed) {
    Section section;
    ConsoleCapture console;
    RemoteConfigUtils::ApplyRemoteConfig(&section, R"({"limits":{"low":"x"}})");
    auto entries = console.Entries();
    // One failure gives exactly two entries, the general line and then the exception. The
    // exception text must hold the dotted path limits.low, which tells the nested member from
    // others of the same name.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Type, LogType::Exception);
    EXPECT_NE(entries[1].Message.find("SerializationException"), std::string::npos) << entries[1].Message;
    EXPECT_NE(entries[1].Message.find("limits.low"), std::string::npos) << entries[1].Message;
}

TEST(RemoteConfigUtils, OnlyTheEmptyTextAndTheTwoEmptyLiteralsAreNothingToMerge) {
    // These texts end the call before any merge. That matters most for "[]": as the whole document
    // it leaves the list at {1, 2}, while as the value of a list member it empties that member. It
    // is also quiet for a record, which otherwise reports an array as an error.
    for (const char* json : {"", "{}", "[]"}) {
        SCOPED_TRACE(json);
        Section section;
        std::vector<std::int32_t> list{1, 2};
        std::map<std::string, std::int32_t> table{{"a", 1}};
        ConsoleCapture console;
        RemoteConfigUtils::ApplyRemoteConfig(&section, json);
        RemoteConfigUtils::ApplyRemoteConfig(&list, json);
        RemoteConfigUtils::ApplyRemoteConfig(&table, json);
        EXPECT_EQ(section.list, Section().list);
        EXPECT_EQ(list, (std::vector<std::int32_t>{1, 2}));
        EXPECT_EQ(table.size(), 1u);
        EXPECT_TRUE(console.Entries().empty());
    }
}

TEST(RemoteConfigUtils, OtherEmptyFormsAreMerged) {
    // A single space or newline is enough to miss the literal comparison. The text is then parsed,
    // and the empty array it holds replaces {1, 2}.
    for (const char* json : {"[ ]", " []", "[]\n"}) {
        SCOPED_TRACE(json);
        std::vector<std::int32_t> list{1, 2};
        ConsoleCapture console;
        RemoteConfigUtils::ApplyRemoteConfig(&list, json);
        EXPECT_TRUE(list.empty()) << "an empty array replaces the list";
        EXPECT_TRUE(console.Entries().empty());
    }
    std::map<std::string, std::int32_t> table{{"a", 1}};
    Section section;
    ConsoleCapture console;
    RemoteConfigUtils::ApplyRemoteConfig(&table, "{ }");
    RemoteConfigUtils::ApplyRemoteConfig(&section, "{ }");
    EXPECT_TRUE(table.empty()) << "an empty object replaces the map";
    EXPECT_EQ(section.list, Section().list) << "and names no member of a record";
    EXPECT_TRUE(console.Entries().empty());

    // Neither blank text nor a JSON null can be read into an object: logged, nothing changed.
    for (const char* json : {"   ", "null", "5"}) {
        SCOPED_TRACE(json);
        std::vector<std::int32_t> kept{1, 2};
        ConsoleCapture failures;
        RemoteConfigUtils::ApplyRemoteConfig(&kept, json);
        EXPECT_EQ(kept, (std::vector<std::int32_t>{1, 2}));
        EXPECT_EQ(failures.Count(FailureLine), 1u);
    }
}

TEST(RemoteConfigUtils, CollectionTargetsAreReplacedWhole) {
    std::vector<std::int32_t> list{1, 2, 3};
    RemoteConfigUtils::ApplyRemoteConfig(&list, "[7]");
    EXPECT_EQ(list, (std::vector<std::int32_t>{7}));

    std::map<std::string, std::int32_t> table{{"a", 1}};
    RemoteConfigUtils::ApplyRemoteConfig(&table, R"({"b":2})");
    EXPECT_EQ(table, (std::map<std::string, std::int32_t>{{"b", 2}}));
}

TEST(RemoteConfigUtils, ACollectionTargetThatDoesNotFitKeepsItsItems) {
    std::vector<std::int32_t> list{1, 2, 3};
    ConsoleCapture console;
    // The first item fits and only the second fails, so filling the list in place would already
    // have lost the old items. They must be kept until the whole array has been read.
    RemoteConfigUtils::ApplyRemoteConfig(&list, R"([4,"five"])");
    RemoteConfigUtils::ApplyRemoteConfig(&list, R"({"a":1})");
    EXPECT_EQ(list, (std::vector<std::int32_t>{1, 2, 3}));
    // One line for each of the two calls: the bad item and the object given to a list.
    EXPECT_EQ(console.Count(FailureLine), 2u);
}

TEST(RemoteConfigUtils, RefusesNullAndUnsupportedTargets) {
    try {
        // A wrong target is the caller's mistake and throws, even though the JSON itself is fine;
        // only problems with the document end up in the log.
        RemoteConfigUtils::ApplyRemoteConfig(static_cast<Section*>(nullptr), R"({"speed":1})");
        FAIL() << "expected an error";
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "target");
    }
    std::string text = "abc";
    try {
        RemoteConfigUtils::ApplyRemoteConfig(&text, R"("def")");
        FAIL() << "expected an error";
    } catch (const Platform::NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Type string cannot be used as a remote config target.");
    }
    EXPECT_EQ(text, "abc");
    std::array<std::int32_t, 2> fixed{1, 2};
    // A std::array has a fixed size and can't be emptied, so it is refused outright, while a
    // record passed to the same function is left alone without an error.
    EXPECT_THROW(RemoteConfigUtils::TryClearCollection(&fixed), Platform::NotSupportedException);
    EXPECT_THROW(RemoteConfigUtils::ApplyRemoteConfig(&fixed, "[3,4]"), Platform::NotSupportedException);
}

TEST(RemoteConfigUtils, TryClearCollectionEmptiesListsAndMapsOnly) {
    std::vector<std::int32_t> list{1, 2};
    std::map<std::string, std::int32_t> table{{"a", 1}};
    Section section;
    RemoteConfigUtils::TryClearCollection(&list);
    RemoteConfigUtils::TryClearCollection(&table);
    // A record is not a collection, so this does nothing and its inner list keeps all 5 items. The
    // null list on the next line is accepted quietly too.
    RemoteConfigUtils::TryClearCollection(&section);
    RemoteConfigUtils::TryClearCollection(static_cast<std::vector<std::int32_t>*>(nullptr));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(section.list.size(), 5u);
}

// Uses the settings fixture because these tests create hubs; the plain tests above work on local
// values only.
class RemoteConfigHubTest : public SettingsTest {};

TEST_F(RemoteConfigHubTest, TheHubMergesIntoItsRunTimeTypeAndNeverTouchesTheBase) {
    auto hub = Tovik::ScriptableAsset::CreateInstance<TestHub>();
    hub->SetBuildConfiguration(Wendax::BuildConfiguration::Staging);
    // Switched on so that the false in the JSON below would show if the merge reached the base
    // members.
    hub->DevelopmentBuildSettings().SetAdsSimulationEnabled(true);
    // Passed as the base type on purpose: Section and showRateAppAfterLevel are declared by
    // TestHub, so they change only if the merge goes by the object's run-time type.
    Wendax::WenGameSettings<>* asBase = hub.get();
    ConsoleCapture console;
    RemoteConfigUtils::ApplyRemoteConfig(asBase, R"({
        "BuildConfiguration": 0, "IsDevelopmentBuild": false,
        "DevelopmentBuildSettings": {"IsDevConsoleEnabled": false, "IsAdsSimulationEnabled": false},
        "BootstrapLoggerSettings": {"_devLoggingMode": 0},
        "Section": {"speed": 4}, "showRateAppAfterLevel": 12})");
    // Naming base members is no error: they are skipped without a log entry, and the members of
    // TestHub in the same document still merge.
    EXPECT_TRUE(console.Entries().empty());
    EXPECT_EQ(hub->section.speed, 4.0f);
    EXPECT_EQ(hub->showRateAppAfterLevel, 12);
    EXPECT_EQ(hub->BuildConfiguration(), Wendax::BuildConfiguration::Staging);
    EXPECT_TRUE(hub->DevelopmentBuildSettings().IsDevConsoleEnabled());
    EXPECT_TRUE(hub->DevelopmentBuildSettings().IsAdsSimulationEnabled());
    EXPECT_EQ(hub->BootstrapLoggerSettings().DevLoggingMode(), Vornis::BootstrapLoggingMode::Summary);
}

TEST_F(RemoteConfigHubTest, APlainHubIgnoresEveryMember) {
    Wendax::WenGameSettings<> hub;
    ConsoleCapture console;
    // With no derived type there is nothing to merge into, so both the base member and the unknown
    // section pass without effect or log entry.
    RemoteConfigUtils::ApplyRemoteConfig(&hub, R"({"BuildConfiguration": 2, "Section": {"speed": 4}})");
    EXPECT_TRUE(console.Entries().empty());
    EXPECT_FALSE(hub.IsDevelopmentBuild());
}

}  // namespace
