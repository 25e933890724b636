/*
 * Checks the rules of the version check without any server traffic: how a record's text is parsed,
 * how two versions compare, and whether a record locks a given build and player. The last part
 * goes through Decide, which parses a record, hands it to a freshly configured service and turns
 * the outcome into the version shown on the lock screen, or nothing. Build version and player
 * level reach the service through the fixture, so they must be set before Decide is called.
 */
#include <gtest/gtest.h>

#include "ForcedUpdateTestSupport.h"
#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "platform/data/DataErrors.h"
#include "services/forcedupdate/GameVersionService.h"

namespace {

using namespace Wendax;

// Only for text known to parse, as the result is dereferenced without a check.
Version V(const char* text) { return *Version::TryParse(text); }

TEST(GameVersionServiceData, ReadsMembersWhateverTheirCase) {
    auto data = GameVersionServiceData::FromJson(
        R"({"platforms":{"android":{"actualversion":"1.5.0.7","MINVERSION":null,"Level":20},"*":{}},"Other":1})");
    ASSERT_TRUE(data && data->Platforms);
    const auto& android = data->Platforms->at("android");
    EXPECT_EQ(V("1.5.0.7"), android.ActualVersion);
    EXPECT_FALSE(android.MinVersion);
    EXPECT_EQ(20, android.Level);
    EXPECT_FALSE(data->Platforms->at("*").ActualVersion);

    EXPECT_FALSE(GameVersionServiceData::FromJson("null"));
    EXPECT_FALSE(GameVersionServiceData::FromJson(""));
    // An empty object is a record that merely lacks platforms, while the text null yields no
    // record at all. Callers have to handle both.
    auto empty = GameVersionServiceData::FromJson("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->Platforms);
}

TEST(GameVersionServiceData, TextThatIsNoVersionRecordFails) {
    // A version must be a string with at least two numeric parts, so "1" and the number 150 both
    // fail. Level must be a whole number that fits its type: 4294967296 is 2^32, one more than 32
    // bits can hold. The last text breaks off in the middle of a key.
    const char* texts[] = {
        R"({"Platforms":{"*":{"ActualVersion":"1.x"}}})",
        R"({"Platforms":{"*":{"ActualVersion":"1"}}})",
        R"({"Platforms":{"*":{"ActualVersion":150}}})",
        R"({"Platforms":{"*":{"Level":"20"}}})",
        R"({"Platforms":{"*":{"Level":1.5}}})",
        R"({"Platforms":{"*":{"Level":4294967296}}})",
        R"({"Platforms":{"*":"1.5.0"}})",
        R"({"Platforms":[]})",
        R"([1])",
        R"({"Platforms": {"*": {"ActualVer)",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(GameVersionServiceData::FromJson(text), Platform::SerializationException);
    }
}

TEST(GameVersionService, ComparesMajorMinorAndBuildButNotTheRevision) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    // The result is 1 when the second version is newer and -1 when the first is. Parts compare as
    // numbers, so 1.10.0 is newer than 1.9.0. A missing third part ranks below 0, which makes
    // 1.5.0 newer than 1.5.
    const Case cases[] = {
        {"1.4.2", "1.5.0", 1},   {"1.5.0", "1.4.2", -1}, {"1.5.0", "1.5.0", 0}, {"1.5.0.1", "1.5.0.9", 0},
        {"1.5.0", "1.5", -1},    {"1.5", "1.5.0", 1},    {"2.0", "1.9.9", -1},  {"1.10.0", "1.9.0", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(c.result, GameVersionService::CompareVersions(V(c.a), V(c.b)));
    }
}

class GameVersionRulesTest : public ForcedUpdateTests::ForcedUpdateTest {
protected:
    /// The decision for a record text, with the service configured but not started.
    std::optional<std::string> Decide(const char* record) {
        // A new service for each call keeps one decision from influencing the next.
        auto service = std::make_shared<GameVersionService>();
        auto bare = Vornis::AppHost::CreateDefault()->Build();
        service->Configure(*bare, Config());
        auto data = GameVersionServiceData::FromJson(record);
        std::optional<Version> actual;
        if (!service->ShouldEnableVersionLock(data ? &*data : nullptr, actual)) {
            // A version is handed back only together with a lock; without one the output must stay
            // empty.
            EXPECT_FALSE(actual);
            return std::nullopt;
        }
        return actual->ToString();
    }
};

TEST_F(GameVersionRulesTest, TheRecordLocksOlderBuildsOfPlayersFarEnough) {
    struct Case {
        const char* name;
        const char* record;
        const char* build;
        int playerLevel;
        std::optional<std::string> lockedShowing;
    };
    const char* withMin = ForcedUpdateTests::LockingRecord;
    const char* actualOnly = R"({"Platforms":{"*":{"ActualVersion":"1.5.0"}}})";
    const char* withLevel = R"({"Platforms":{"*":{"ActualVersion":"1.5.0","Level":20}}})";
    const char* both =
        R"({"Platforms":{"android":{"ActualVersion":"1.5.0","MinVersion":"1.0"},"*":{"ActualVersion":"9.0"}}})";
    // A minimum, when present, replaces the actual version as the limit: 1.4.2 is older than 1.5.0
    // but not than 1.3.0, so it stays unlocked. The lock screen still names the actual version,
    // 1.5.0. In the "both" record the android entry allows 1.4.2 from 1.0 on, and the 9.0 under
    // "*" is not consulted.
    const Case cases[] = {
        {"older than the minimum", withMin, "1.2.9", 1, "1.5.0"},
        {"between minimum and actual", withMin, "1.4.2", 1, std::nullopt},
        {"older than actual, no minimum", actualOnly, "1.4.2", 1, "1.5.0"},
        {"the actual build", actualOnly, "1.5.0", 1, std::nullopt},
        {"newer than actual", actualOnly, "1.6.0", 1, std::nullopt},
        {"a two-part version against a three-part build", R"({"Platforms":{"*":{"ActualVersion":"1.5"}}})", "1.5.0",
         1, std::nullopt},
        {"a player below the level", withLevel, "1.4.2", 19, std::nullopt},
        {"a player at the level", withLevel, "1.4.2", 20, "1.5.0"},
        {"the platform's own entry decides over \"*\"", both, "1.4.2", 1, std::nullopt},
        {"another platform's entry only", R"({"Platforms":{"ios":{"ActualVersion":"9.0"}}})", "1.4.2", 1, std::nullopt},
        {"no actual version", R"({"Platforms":{"*":{"MinVersion":"9.0"}}})", "1.4.2", 1, std::nullopt},
        {"no platforms", "{}", "1.4.2", 1, std::nullopt},
        {"no record", "null", "1.4.2", 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBuildVersion(c.build);
        level = c.playerLevel;
        EXPECT_EQ(c.lockedShowing, Decide(c.record));
    }
}

}  // namespace
