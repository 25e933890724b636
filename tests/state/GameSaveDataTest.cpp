/*
 * Exercises the player's save record: migration from older data versions, currency changes and
 * their events, saving through a data provider, and the house, level, product and tutorial data
 * inside it. Migration tests pass JSON through LoadSave, which fills a record and runs the version
 * steps; saving tests install a provider with SetDataProvider and then work on the shared
 * GameSaveData::Instance(). Settings must be registered before a record is migrated or granted its
 * starting currencies. Some helpers keep pending counts outside the record, so tests that raise
 * them clear them again. Time moves only when a test advances the clock.
 */
#include "state/GameSaveData.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "app/AppHost.h"
#include "app/storage/DataProviderBase.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveMetadata.h"
#include "state/GameSettings.h"
#include "state/MissionsHelper.h"
#include "state/RecyclingHelper.h"

using namespace Game;
using StateTests::CurrencyEvent;
using Platform::JsonText;

namespace {

// The skip and hint counts serve two purposes: the migration subtracts the ones already used from
// them, and a first launch grants them whole as boosters.
constexpr const char* MigrationSettings = R"({"_freeSkipsCount": 2, "_freeHintsCount": 1, "_startingGems": 20, "_startingBucks": 500})";

// Each member feeds one migration step: level 7 with no completed levels, one used skip, a
// one-entry currency list, an unlocked product, and a house with an outfit but no completed mark.
// Other tests edit this text by matching exact fragments such as "LevelNumber":7, so a changed
// space or value here would make their replacements do nothing.
constexpr const char* VersionFourSave = R"({"DataVersion":4,"LevelNumber":7,"CompletedLevelsCount":0,"FreeSkipsUsed":1,
    "_currencies":[5],"_iapProductsData":{"p1":{"isLocked":false}},"_houseLevels":{"x":{"OutfitVariant":1}}})";

class GameSaveDataTest : public StateTests::StateTest {
protected:
    // The migration needs the free skip and hint counts, so the settings are registered before a
    // test loads its record.
    void SetUp() override {
        StateTest::SetUp();
        RegisterSettings(MigrationSettings);
    }
    static std::string WithVersion(std::int32_t version) {
        return std::regex_replace(VersionFourSave, std::regex(R"("DataVersion":4)"), "\"DataVersion\":" + std::to_string(version));
    }
};

TEST_F(GameSaveDataTest, AVersionFourRecordMigratesToVersionSix) {
    auto save = LoadSave(VersionFourSave);
    // The count is rebuilt from the level number: at level 7, the 6 levels before it are complete.
    EXPECT_EQ(save->CompletedLevelsCount, 6);
    // The hint booster has index 51, so storing it stretches the one-entry list to 52.
    ASSERT_EQ(save->Currencies().size(), 52u);
    EXPECT_EQ(save->GetCurrency(0), 5);
    // Two free skips less the one already used leaves 1; no used hints are recorded, so the one
    // free hint is kept whole.
    EXPECT_EQ(save->GetCurrency(Currency::SkipBooster), 1);
    EXPECT_EQ(save->GetCurrency(Currency::HintBooster), 1);
    EXPECT_TRUE(save->GetIAPProductData("p1")->isLocked);
    EXPECT_TRUE(save->GetHouseData("x")->IsCompleted);
    EXPECT_EQ(save->GetDataVersion(), 6);
    EXPECT_FALSE(save->IsFirstLaunch());
    // A loaded record is not a first launch, so the grant is refused and the gems stay at 5
    // instead of becoming 25.
    EXPECT_FALSE(save->GrantStartingCurrencies(*GameSettings::Instance()));
    EXPECT_EQ(save->GetGems(), 5);
}

// The version 4 data stamped as 6: the completed levels are still recounted, but no boosters are
// added, the product stays unlocked and the house stays unfinished.
TEST_F(GameSaveDataTest, AVersionSixRecordOnlyRepairsItsCompletedLevels) {
    auto save = LoadSave(WithVersion(6));
    EXPECT_EQ(save->CompletedLevelsCount, 6);
    EXPECT_EQ(save->Currencies(), (std::vector<std::int32_t>{5}));
    EXPECT_FALSE(save->GetIAPProductData("p1")->isLocked);
    EXPECT_FALSE(save->GetHouseData("x")->IsCompleted);
}

TEST_F(GameSaveDataTest, EachVersionRunsTheStepsItStillNeeds) {
    struct Case {
        const char* name;
        std::string json;
        std::int32_t skipBoosters;
        bool productLocked;
        bool houseCompleted;
        std::int32_t completedLevels;
    };
    // The steps do not share one version limit. Boosters come only to version 4, product locks to
    // 4 and 5, and the house step runs for 4, 5 and 7 but not for 6. With 5 skips used, 2 - 5 is
    // negative and the balance stays at 0; at level 1 the recount gives 1 - 1 = 0.
    const Case cases[] = {
        {"version 5: no boosters, products locked", WithVersion(5), 0, true, true, 6},
        {"version 7 is stamped 6 after the house step", WithVersion(7), 0, false, true, 6},
        {"no version keeps the constructor's 6", std::regex_replace(VersionFourSave, std::regex(R"("DataVersion":4,)"), ""), 0, false,
         false, 6},
        {"boosters are never taken away", std::regex_replace(VersionFourSave, std::regex(R"("FreeSkipsUsed":1)"), R"("FreeSkipsUsed":5)"),
         0, true, true, 6},
        {"level 1 has no completed levels", std::regex_replace(VersionFourSave, std::regex(R"("LevelNumber":7)"), R"("LevelNumber":1)"),
         1, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto save = LoadSave(c.json);
        EXPECT_EQ(save->GetCurrency(Currency::SkipBooster), c.skipBoosters);
        EXPECT_EQ(save->GetIAPProductData("p1")->isLocked, c.productLocked);
        EXPECT_EQ(save->GetHouseData("x")->IsCompleted, c.houseCompleted);
        EXPECT_EQ(save->CompletedLevelsCount, c.completedLevels);
        EXPECT_EQ(save->GetDataVersion(), 6);
    }
}

TEST_F(GameSaveDataTest, TheBoosterMigrationIsReportedWithItsPlacement) {
    // The record is filled and migrated by hand instead of through LoadSave, because the recorder
    // has to be attached between the two steps. Attached any later, it would miss the events the
    // migration raises.
    auto save = std::make_unique<GameSaveData>();
    Platform::RecordSerializer::Populate(JsonText::Parse(VersionFourSave), *save);
    std::vector<CurrencyEvent> events;
    Record(*save, events);
    save->OnAfterLoad();
    // An event holds the currency index, the new balance, the change and the placement. Both
    // boosters start from 0, so balance and change are equal here.
    EXPECT_EQ(events, (std::vector<CurrencyEvent>{{50, 1, 1, "migration"}, {51, 1, 1, "migration"}}));
}

// A version 1 record passes through the later steps as well, so the values checked are the result
// of the whole chain and not of the first step alone.
TEST_F(GameSaveDataTest, VersionOneRecordsLoseTheirLevelAndOldMissions) {
    auto save = LoadSave(R"({"DataVersion":1,"LevelName":"kitchen_s_01","LevelRewardAmount":40,
        "_level":{"LevelSceneName":"kitchen_s_01"},
        "MissionsData":{"Missions":[
            {"IsNew":false,"Settings":{"MapObjectId":"w0_house_5","NameKey":"m1","LevelsSettings":[{"PredefinedScene":"a"}]}},
            {"Settings":{"MapObjectId":"w0_house_2","Owner":3,"LevelsSettings":[{"PredefinedScene":"b","Tasks":1198}],
                         "Rewards":[{"_rewardType":1,"_id":"Gems","_value":5}]}}],
            "ActiveMapObjects":["w0_house_5","w0_house_2"]},
        "MapData":{"Objects":{"w0_house_5":{"StateType":2},"w1":{"StateType":3}},"CompletedObjects":["w0_house_5","w2"]},
        "RecyclingData":{"RecyclingObjects":{"recycling_object_0":{"State":2}},"OrderNumber":4,"CompletedRecyclingCount":3,
                         "PredefinedSettingsIndex":2}})");
    EXPECT_FALSE(save->LevelName.has_value());
    EXPECT_EQ(save->LevelRewardAmount, 0);
    EXPECT_FALSE(save->GetLevelSave(LevelType::Default).LevelSceneName.has_value());
    // The old missions become one mission; version 2 then keeps only the first, for the office.
    ASSERT_EQ(save->MissionsData.Missions.size(), 1u);
    // The mission left carries scene b and the single reward of the second old mission. Its map
    // object w0_house_2 has become map_office, and its stored tasks value 1198 has given way to
    // Default.
    const auto& mission = save->MissionsData.Missions.front();
    EXPECT_EQ(mission.MissionType, MissionType::CompleteLevel);
    EXPECT_EQ(mission.Goal.source, "b");
    EXPECT_EQ(mission.Goal.value, 1);
    EXPECT_EQ(mission.Config->mapObjectId, "map_office");
    EXPECT_EQ(mission.Config->owner, CharacterType::Maria);
    EXPECT_EQ(mission.Config->levelSettings.Tasks, RenovationTaskType::Default);
    ASSERT_EQ(mission.Rewards.size(), 1u);
    EXPECT_TRUE(mission.IsNew);
    EXPECT_TRUE(save->MissionsData.MissionsOld.empty());
    EXPECT_EQ(save->MissionsData.ActiveMapObjects.Items(), (std::vector<std::string>{"map_office"}));
    // This count lives in the helper and outlasts the record. It is cleared so that the test at
    // the end of the file, which expects 0, does not see this one.
    EXPECT_EQ(MissionsHelper::ReplacedMissionsCount(), 1);
    MissionsHelper::ClearReplacedMissionsCount();
    // The w0_ house is removed both from the objects and from the completed list, while w1 and w2
    // stay.
    EXPECT_FALSE(save->MapData.Objects.contains("w0_house_5"));
    EXPECT_TRUE(save->MapData.Objects.contains("w1"));
    EXPECT_EQ(save->MapData.CompletedObjects.Items(), (std::vector<std::string>{"w2"}));
    // Recycling restarts, then counts its predefined and completed orders again.
    EXPECT_TRUE(save->RecyclingData.RecyclingObjects.empty());
    // The pending unlock is also held outside the record, so it is read once and then cleared.
    EXPECT_TRUE(RecyclingHelper::UnlockRecyclingObjectPending());
    RecyclingHelper::ClearUnlockRecyclingObject();
    EXPECT_EQ(save->RecyclingData.CompletedOrders, 0);
    // The stored order number 4 is not kept; it becomes 2, and the completed orders are 0 although
    // the old record had counted 3.
    EXPECT_EQ(save->RecyclingData.OrderNumber, 2);
}

TEST_F(GameSaveDataTest, VersionThreeRecordsGetTheirObsoleteHouseBucksBack) {
    struct Case {
        const char* name;
        int state;
        bool hasSaleHouse;
        std::int32_t bucks;
    };
    // Bucks start at 100, and the sale house has 30 spent on it. They come back as 130 only when
    // the building's state is 1 or 2 and the sale house record exists; state 32 or a missing house
    // leaves 100.
    const Case cases[] = {{"renovating, with its sale house", 1, true, 130},
                          {"renovated, with its sale house", 2, true, 130},
                          {"completed state is not paid back", 32, true, 100},
                          {"no sale house, nothing to pay back", 1, false, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fragment brings its own trailing comma, so the JSON stays valid when it is left out.
        std::string houses = c.hasSaleHouse ? R"("_houseLevels":{"sale_house_01":{"BucksSpent":30}},)" : "";
        auto save = LoadSave(R"({"DataVersion":3,"_currencies":[0,0,0,100],)" + houses +
                             R"("MapData":{"Buildings":{"map_house_0":{"StateType":)" + std::to_string(c.state) + R"(}},
                               "DeferredStateChangedBuildings":[{"Id":"b"},{"Id":"map_house_0"},{"Id":"map_house_0"}],
                               "CompletedBuildings":["map_house_0","c"]}})");
        EXPECT_EQ(save->GetBucks(), c.bucks);
        // The building ends as Renovating in all four cases, whether or not bucks were paid back.
        EXPECT_EQ(save->MapData.Buildings.at("map_house_0").StateType, MapBuildingStateType::Renovating);
        // Two of the three deferred entries remain. Only one of the three was b, so at least one
        // map_house_0 entry is kept, while the completed list loses its own.
        EXPECT_EQ(save->MapData.DeferredStateChangedBuildings.size(), 2u);
        EXPECT_EQ(save->MapData.CompletedBuildings.Items(), (std::vector<std::string>{"c"}));
    }
}

TEST_F(GameSaveDataTest, CurrencyIndicesOutsideTheEnumerationAreRefused) {
    struct Case {
        const char* name;
        std::int32_t index;
        bool stored;
        std::size_t logged;
    };
    // An index must be a value of the enumeration, not merely lie below the largest one: 7 is
    // refused although 50 and 51 are accepted.
    const Case cases[] = {{"skip booster", 50, true, 0}, {"hint booster, the largest", 51, true, 0}, {"in a gap", 7, false, 1},
                          {"just past the largest", 52, false, 1}, {"far beyond", 1000, false, 1}, {"negative", -1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSaveData save;
        std::vector<CurrencyEvent> events;
        Record(save, events);
        Platform::ConsoleCapture console;
        EXPECT_EQ(save.SetCurrency(c.index, 3, "content"), c.stored);
        // The result alone does not show whether the change was stored. An accepted index gives 3
        // + 4 = 7; a refused one reads as 0 and returns 0 + 4 = 4, with nothing kept and no event
        // raised.
        EXPECT_EQ(save.ChangeCurrency(c.index, 4, "content"), c.stored ? 7 : 4);
        EXPECT_EQ(events.size(), c.stored ? 2u : 0u);
        // The list grows just far enough for the index, so 50 gives 51 entries. A refused index
        // must not grow it at all.
        EXPECT_EQ(save.Currencies().size(), c.stored ? static_cast<std::size_t>(c.index) + 1 : 0u);
        // The set and the change each log their refusal, hence two lines per case. A negative
        // index is refused without a line.
        EXPECT_EQ(console.Count("is not a currency"), 2 * c.logged);
        // The framework's base applies the same rule.
        Wendax::WenGameSaveData& base = save;
        EXPECT_EQ(base.SetCurrency(c.index, 5, "content"), c.stored);
    }
}

TEST_F(GameSaveDataTest, ALongerCurrencyListFromADocumentIsKept) {
    // Sixty entries reach past the largest currency, 51. Setting index 55 would be refused, but a
    // stored balance there can still be read, and changing the gems must not cut the list when it
    // is written back.
    std::vector<std::int32_t> stored(60, 0);
    stored[55] = 9;
    auto save = LoadSave(R"({"_currencies":)" + JsonText::Write(Platform::JsonValue(stored)) + "}");
    EXPECT_EQ(save->Currencies().size(), 60u);
    EXPECT_EQ(save->GetCurrency(55), 9);
    EXPECT_TRUE(save->SetCurrency(Currency::Gems, 1, "p"));
    EXPECT_EQ(ToDocument(*save)["_currencies"].size(), 60u);
}

// The balances have no floor: taking a ticket from an empty balance gives -1. The expected events
// also fix the order of the list: gems 0, keys 1, tickets 2, bucks 3.
TEST_F(GameSaveDataTest, SpendingAndEarningRaiseTheChangeWithTheirPlacement) {
    GameSaveData save;
    std::vector<CurrencyEvent> events;
    Record(save, events);
    save.SetGems(10, "starting_gems");
    EXPECT_EQ(save.ChangeGems(-4, "used_in_level"), 6);
    EXPECT_EQ(save.ChangeBucks(250, "result_reward"), 250);
    save.SetKes(2, "p");
    EXPECT_EQ(save.ChangeTickets(-1, "p"), -1);
    EXPECT_EQ(events, (std::vector<CurrencyEvent>{
                          {0, 10, 10, "starting_gems"}, {0, 6, -4, "used_in_level"}, {3, 250, 250, "result_reward"}, {1, 2, 2, "p"}, {2, -1, -1, "p"}}));
    EXPECT_EQ(save.GetKeys(), 2);
    EXPECT_EQ(save.GetTickets(), -1);
}

TEST_F(GameSaveDataTest, AFreshRecordGrantsTheStartingCurrenciesOnce) {
    auto* settings = GameSettings::Instance();
    // Installing the provider is what creates the shared record. With no file in the data folder
    // it is a fresh one, so this counts as the first launch.
    Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
    auto* save = GameSaveData::Instance();
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->IsFirstLaunch());
    std::vector<CurrencyEvent> events;
    Record(*save, events);
    EXPECT_TRUE(save->GrantStartingCurrencies(*settings));
    // The second call in the same session is refused as well, before anything has been saved; the
    // four events below all come from the first call.
    EXPECT_FALSE(save->GrantStartingCurrencies(*settings));
    EXPECT_EQ(events, (std::vector<CurrencyEvent>{{0, 20, 20, "starting_gems"},
                                                  {3, 500, 500, "starting_bucks"},
                                                  {50, 2, 2, "starting_skip_boosters"},
                                                  {51, 1, 1, "starting_hint_boosters"}}));
    ASSERT_TRUE(GameSaveData::SaveSafely(true));

    // Both resets drop what is held in memory, so the next provider has to read the file just
    // written. Without them the checks below could pass on the old record.
    Wendax::WenGameSaveData::ResetForTests();
    Vornis::AppHost::ResetForTests();
    Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
    auto* loaded = GameSaveData::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->IsFirstLaunch());
    EXPECT_FALSE(loaded->GrantStartingCurrencies(*settings));
    EXPECT_EQ(loaded->GetGems(), 20);
    EXPECT_EQ(loaded->GetBucks(), 500);
    EXPECT_EQ(loaded->GetCurrency(Currency::HintBooster), 1);
}

TEST_F(GameSaveDataTest, AnUnreadableSaveIsKeptAsideAndTheFreshRecordStartsOver) {
    // The bad file has to be there before the provider is installed, because that is when loading
    // happens and the failure is logged. There is no backup, so a fresh record takes its place.
    WriteFile("gamesave.json", "not a save");
    Platform::ConsoleCapture console;
    Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
    EXPECT_EQ(console.Count("Failed to load file 'gamesave.json'. Create new instead."), 1u);
    auto* save = GameSaveData::Instance();
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->IsFirstLaunch());
    EXPECT_TRUE(save->GrantStartingCurrencies(*GameSettings::Instance()));
    ASSERT_TRUE(GameSaveData::SaveSafely(true));
    // The bad file is not overwritten by the first save: its content moves to a numbered name, and
    // gamesave.json then holds the new record with the granted 20 gems.
    EXPECT_EQ(ReadFile("gamesave.unreadable-1.json"), "not a save");
    auto bytes = ReadFile("gamesave.json");
    auto written = Platform::Bson::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(written["_currencies"][0], 20);
}

TEST_F(GameSaveDataTest, TheSaveFileIsBinaryInPlayerBuilds) {
    Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
    GameSaveData::Instance()->LevelNumber = 12;
    ASSERT_TRUE(GameSaveData::SaveSafely(true));
    auto bytes = ReadFile("gamesave.json");
    ASSERT_GT(bytes.size(), 4u);
    // A text save would begin with a brace. BSON begins with a four-byte length, which is also why
    // more than four bytes are required above.
    EXPECT_NE(bytes.front(), '{');
    auto document = Platform::Bson::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(document["LevelNumber"], 12);
    EXPECT_EQ(document["DataVersion"], 6);
}

/// A provider whose writes fail or are counted.
class ScriptedProvider : public Vornis::Storage::DataProviderBase<GameSaveData> {
public:
    // Reporting no stored data and loading nothing leaves the game with a fresh record, so these
    // tests touch no files.
    bool Exists() const override { return false; }
    void Load() override {}
    void Delete() override {}
    bool fail = false;
    int writes = 0;

protected:
    // The failure is thrown before the counter moves, so `writes` counts only the writes that
    // succeeded.
    bool WriteRecord(const Vornis::Storage::SaveFailureHandler&, bool) override {
        if (fail) throw Platform::IOException("disk full");
        ++writes;
        return true;
    }
    std::string LoadFailureMessage() const override { return "unused"; }
};

TEST_F(GameSaveDataTest, AFailedSaveIsReportedLoggedAndKeepsTheRecord) {
    auto provider = std::make_shared<ScriptedProvider>();
    provider->fail = true;
    Wendax::WenGameSaveData::SetDataProvider(provider);
    GameSaveData::Instance()->SetGems(3, "p");
    std::vector<std::string> reports;
    GameSaveData::SetSaveFailedHandler([&](const std::string& message, const std::string& fullText) {
        reports.push_back(message);
        EXPECT_NE(fullText.find("disk full"), std::string::npos);
    });
    Platform::ConsoleCapture console;
    // The provider's exception does not escape: it becomes a false result, one call to the handler
    // and one log entry with its text.
    EXPECT_FALSE(GameSaveData::SaveSafely(true));
    EXPECT_EQ(reports, (std::vector<std::string>{"disk full"}));
    const auto entries = console.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().Message, "GameSaveData.SaveSafely");
    EXPECT_TRUE(entries.front().Debug) << "a debug line, not printed at the default level";
    EXPECT_EQ(console.Count("disk full"), 1u);
    EXPECT_EQ(GameSaveData::Instance()->GetGems(), 3);
    // The record is still in memory after the failure, so a retry needs no reload. The count of 1
    // shows that the failed attempt wrote nothing.
    provider->fail = false;
    EXPECT_TRUE(GameSaveData::SaveSafely(true));
    EXPECT_EQ(provider->writes, 1);
}

TEST_F(GameSaveDataTest, SavesWithoutAProviderOrWithinASecondWriteNothing) {
    EXPECT_FALSE(GameSaveData::SaveSafely(true));
    auto provider = std::make_shared<ScriptedProvider>();
    Wendax::WenGameSaveData::SetDataProvider(provider);
    // The argument of SaveSafely decides whether the one-second limit applies. The save at 1500 ms
    // is written, the one 500 ms later is refused, and the forced one at the same moment goes
    // through, which makes two writes.
    Advance(1500);
    EXPECT_TRUE(GameSaveData::SaveSafely(false));
    Advance(500);
    EXPECT_FALSE(GameSaveData::SaveSafely(false));
    EXPECT_TRUE(GameSaveData::SaveSafely(true));
    EXPECT_EQ(provider->writes, 2);
}

TEST_F(GameSaveDataTest, ADeferredSaveWaitsItsDelayInRealTime) {
    auto provider = std::make_shared<ScriptedProvider>();
    Wendax::WenGameSaveData::SetDataProvider(provider);
    // The delay is 500 ms: nothing is written after 300 ms, and the write has happened by 600 ms.
    GameSaveData::DeferredSaveSafely(0.5f, true);
    Advance(300);
    EXPECT_EQ(provider->writes, 0);
    Advance(300);
    EXPECT_EQ(provider->writes, 1);
    // A delay of zero writes within the call; the clock is not advanced before the check.
    GameSaveData::DeferredSaveSafely(0.0f, true);
    EXPECT_EQ(provider->writes, 2);
    // 0.7 s is 700 ms, although 0.7 is a little less in single precision.
    GameSaveData::DeferredSaveSafely(0.7f, true);
    // Cut down to whole milliseconds the delay would be 699, and the write would come one step too
    // early.
    Advance(699);
    EXPECT_EQ(provider->writes, 2);
    Advance(1);
    EXPECT_EQ(provider->writes, 3);
}

TEST_F(GameSaveDataTest, HouseRecordsAreFoundCreatedAndCounted) {
    GameSaveData save;
    // Two sale houses and two office records, one of each marked completed. The office records
    // count neither as completed nor as unfinished houses, so each result below has exactly one
    // entry.
    auto& a = save.GetOrCreateHouseData("sale_house_new");
    EXPECT_EQ(a.Name, "sale_house_new");
    a.IsCompleted = true;
    save.GetOrCreateHouseData("map_office").IsCompleted = true;
    save.GetOrCreateHouseData("sale_house_2");
    save.GetOrCreateHouseData("office_hub");
    EXPECT_EQ(save.GetCompletedHousesCount(), 1);
    const auto& unfinished = save.GetUnfinishedHousesData();
    ASSERT_EQ(unfinished.size(), 1u);
    EXPECT_EQ(unfinished[0]->Name, "sale_house_2");
    // The same list object is returned each time, so a reference kept from one call also shows
    // what a later call puts there.
    EXPECT_EQ(&save.GetUnfinishedHousesData(), &unfinished);

    // Unknown houses share a single empty record that takes the name last asked for: after the
    // second call `emptyA` is called B too. It is not stored, so GetHouseData still finds nothing,
    // and a kept reference must not be taken for a particular house.
    auto& emptyA = save.GetHouseDataOrEmptyData("A");
    auto& emptyB = save.GetHouseDataOrEmptyData("B");
    EXPECT_EQ(&emptyA, &emptyB);
    EXPECT_EQ(emptyB.Name, "B");
    EXPECT_EQ(save.GetHouseData("B"), nullptr);
    EXPECT_EQ(&save.GetHouseDataOrEmptyData("sale_house_2"), save.GetHouseData("sale_house_2"));
    save.RemoveHomeSave("sale_house_2");
    EXPECT_EQ(save.GetHouseData("sale_house_2"), nullptr);
}

TEST_F(GameSaveDataTest, ContestLevelsAreKeptPerSlot) {
    GameSaveData save;
    save.GetOrCreateLiveOpsLevelSave("slot1").LevelSceneName = "contest_room";
    EXPECT_EQ(save.GetLiveOpsLevelSave("slot1")->LevelSceneName, "contest_room");
    EXPECT_EQ(save.GetLiveOpsLevelSave("slot2"), nullptr);
    save.RemoveLiveOpsLevelSave("slot1");
    EXPECT_EQ(save.GetLiveOpsLevelSave("slot1"), nullptr);
    save.GetOrCreateLiveOpsLevelSave("slot3");
    save.ClearLiveOpsLevels();
    EXPECT_EQ(save.GetLiveOpsLevelSave("slot3"), nullptr);
    save.GetLevelSave(LevelType::House).LevelSceneName = "x";
    // Default, House and Sorting levels share one save, so clearing it as Sorting also removes the
    // scene set as House.
    EXPECT_EQ(&save.GetLevelSave(LevelType::Default), &save.GetLevelSave(LevelType::House));
    save.ClearLevelSave(LevelType::Sorting);
    EXPECT_FALSE(save.GetLevelSave(LevelType::Default).LevelSceneName.has_value());
}

TEST_F(GameSaveDataTest, ProductsAreLockedOnlyUntilTheirLockTimePasses) {
    GameSaveData save;
    auto now = Platform::DateTime::UtcNow();
    // A product is locked only while its flag is set and its lock time lies ahead. "passed" has
    // the flag but an old time, and "open" has a future time but no flag.
    auto& active = save.CreateIAPProductData("active");
    active.isLocked = true;
    active.lockDateTime = now.AddMinutes(10);
    auto& passed = save.CreateIAPProductData("passed");
    passed.isLocked = true;
    passed.lockDateTime = now.AddMinutes(-1);
    save.CreateIAPProductData("open").lockDateTime = now.AddMinutes(10);
    EXPECT_TRUE(save.IsProductLocked("active"));
    EXPECT_FALSE(save.IsProductLocked("passed"));
    EXPECT_FALSE(save.IsProductLocked("open"));
    EXPECT_FALSE(save.IsProductLocked("unknown"));
    // Creating a product under an existing id throws instead of replacing or returning the entry,
    // so callers have to look it up first.
    EXPECT_THROW(save.CreateIAPProductData("open"), Platform::DuplicateKeyException);
    // Eleven minutes pass the ten-minute lock. The lock ends by time alone; nobody clears the
    // flag.
    Platform::Clock::Advance(Platform::TimeSpan::FromMinutes(11));
    EXPECT_FALSE(save.IsProductLocked("active"));
}

TEST_F(GameSaveDataTest, TheCloudSaveIdIsMadeOnceAndSurvivesASave) {
    GameSaveData save;
    auto id = save.CloudSaveInstanceId();
    // The shape is that of a random UUID: the third group starts with 4 and the fourth with 8, 9,
    // a or b, all in lower case.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    // The id is made when first asked for and then kept in the record. A new id on each call would
    // break the link with a cloud save made earlier.
    EXPECT_EQ(save.CloudSaveInstanceId(), id);
    auto loaded = LoadSave(JsonText::Write(ToDocument(save)));
    EXPECT_EQ(loaded->CloudSaveInstanceId(), id);
    EXPECT_NE(GameSaveData().CloudSaveInstanceId(), id);
}

TEST_F(GameSaveDataTest, TheMetadataDescribesTheRecord) {
    // The level and the player level come from different members, LevelNumber and ProgressData,
    // and are given different values so that a mix-up shows. Likewise money is currency 3 and gems
    // currency 0.
    auto save = LoadSave(R"({"LevelNumber":9,"_currencies":[15,0,0,700],"ProgressData":{"Level":4}})");
    auto metadata = GameSaveMetadata::Create(*save);
    EXPECT_EQ(metadata.CloudSaveInstanceId, save->CloudSaveInstanceId());
    EXPECT_EQ(metadata.Level, 9);
    EXPECT_EQ(metadata.PlayerLevel, 4);
    EXPECT_EQ(metadata.Money, 700);
    EXPECT_EQ(metadata.Gems, 15);
    EXPECT_EQ(metadata.GameVersion.substr(0, 1), "v");
    // Create leaves the cloud save time at its default and does not stamp the current time.
    EXPECT_EQ(metadata.CloudSaveTime, Platform::DateTime());
}

TEST_F(GameSaveDataTest, TutorialsStartAllPendingAndSeedTheOutfitSet) {
    GameSaveData save;
    EXPECT_TRUE(save.Tutorials().ShowZoomTutorial);
    EXPECT_TRUE(save.Tutorials().ShowedHouseOutfitTutorials().empty());
    // Records with only the two old button flags have them turned into set entries: a false flag
    // means the tutorial was already shown, so its scene is added.
    auto loaded = LoadSave(R"({"_tutorials":{"ShowHouseOutfitButton":false,"ShowEventHouseOutfitButton":false,"PaintPopup":false}})");
    EXPECT_FALSE(loaded->Tutorials().PaintPopup);
    EXPECT_TRUE(loaded->Tutorials().StainTutorial);
    EXPECT_EQ(loaded->Tutorials().ShowedHouseOutfitTutorials().Items(),
              (std::vector<std::string>{TutorialsData::SaleHouseScene, TutorialsData::EventSaleHouseScene}));
    // Once the record has a set of its own, the old flag is ignored. Seeding again would add the
    // sale house scene next to h1.
    auto withSet = LoadSave(R"({"_tutorials":{"ShowHouseOutfitButton":false,"_showedHouseOutfitTutorials":["h1"]}})");
    EXPECT_EQ(withSet->Tutorials().ShowedHouseOutfitTutorials().Items(), (std::vector<std::string>{"h1"}));
}

TEST_F(GameSaveDataTest, DormantCountersAndSetsKeepWhatTheyAreGiven) {
    GameSaveData save;
    save.SaveCompletedLevel("any", LevelType::Vip);
    EXPECT_EQ(save.CompletedLevelsCount, 1);
    save.SaveLevelStars("l1", 3);
    EXPECT_EQ(save.GetLevelStars("l1"), 3);
    EXPECT_EQ(save.GetLevelStars("l2"), 0);
    save.AddLevelRewardObjects(LevelType::Vip, {"a"});
    // The second list for the same level type is ignored, neither appended nor swapped in.
    // RemoveLevelRewardObjects has to come first if new objects are to be stored.
    save.AddLevelRewardObjects(LevelType::Vip, {"b"});
    EXPECT_EQ(*save.GetLevelRewardObjects(LevelType::Vip), (std::vector<std::string>{"a"}));
    EXPECT_EQ(JsonText::Write(ToDocument(save)["_levelRewardObjects"]), R"({"Vip":["a"]})");
    save.RemoveLevelRewardObjects(LevelType::Vip);
    EXPECT_EQ(save.GetLevelRewardObjects(LevelType::Vip), nullptr);
    save.SaveCustomizeRewardedWasShown("k");
    EXPECT_TRUE(save.IsCustomizeRewardedWasShown("k"));
    // Packing pays by default, so an unknown level answers true and only a refusal has to be
    // remembered.
    EXPECT_TRUE(save.ShouldGiveMoneyForPacking("l1"));
    save.AllowMoneyForPacking("l1", false);
    EXPECT_FALSE(save.ShouldGiveMoneyForPacking("l1"));
    save.AllowMoneyForPacking("l1", true);
    EXPECT_TRUE(save.ShouldGiveMoneyForPacking("l1"));
}

TEST_F(GameSaveDataTest, SSAOFollowsTheDefaultUnlessThePlayerChose) {
    // These settings take the place of the ones from SetUp, so the reference is fetched only
    // afterwards.
    RegisterSettings(R"({"_SSAOEnabledByDefault": true})");
    const auto& settings = *GameSettings::Instance();
    GameSaveData save;
    save.ApplySSAODefault(settings);
    EXPECT_TRUE(save.IsSSAOEnabled);
    save.IsSSAOEnabled = false;
    // The flag marks the value as the player's own. Without it, applying the default again would
    // switch SSAO back on.
    save.IsUserChooseSSAO = true;
    save.ApplySSAODefault(settings);
    EXPECT_FALSE(save.IsSSAOEnabled);
}

// Sub-records of features not built yet keep every element, in both stored forms and across
// them (the cloud save uploads the text form of a record read from the binary file).
TEST_F(GameSaveDataTest, SubRecordsOfLaterFeaturesPassThroughUnchanged) {
    // Extra and futureFlag are members that should survive although the record may have no field
    // for them. UnlimitedTimeEnded is too large for 32 bits, so it also shows that the full number
    // is kept.
    const char* json = R"({"EnergySaveData":{"EnergyCount":3,"UnlimitedTimeEnded":638000000000000000,"Extra":{"a":[1,2]}},
        "VotingSaveData":{"GlobalCyclesCount":4,"Votes":[1]},"HouseOffersData":{"Furniture":[11,12]},
        "GameEventsData":{"LastPassCompletionTime":"2026-01-02T03:04:05.0000000Z"},
        "MissionsData":{"MissionsNew":[{"MissionType":1,"Config":{"$type":"MapObjectMissionConfig","mapObjectId":"m"}}]},
        "_iapProductsData":{"p":{"purchasesCount":2,"futureFlag":true}}})";
    auto save = LoadSave(json);
    auto text = ToDocument(*save);
    EXPECT_EQ(save->EnergySaveData.EnergyCount, 3);
    EXPECT_EQ(save->EnergySaveData.UnlimitedTimeEnded, 638000000000000000);
    EXPECT_EQ(text["EnergySaveData"]["EnergyCount"], 3);
    EXPECT_EQ(text["EnergySaveData"]["Extra"], JsonText::Parse(R"({"a":[1,2]})"));
    EXPECT_EQ(text["VotingSaveData"]["Votes"], JsonText::Parse("[1]"));
    EXPECT_EQ(text["HouseOffersData"]["Furniture"], JsonText::Parse("[11,12]"));
    EXPECT_EQ(text["MissionsData"]["MissionsNew"][0]["Config"]["$type"], "MapObjectMissionConfig");
    EXPECT_EQ(text["_iapProductsData"]["p"]["futureFlag"], true);

    auto binary = Platform::RecordSerializer::ToBson(*save);
    auto fromBinary = std::make_unique<GameSaveData>();
    // The reader is told that the document came from the binary form. The result is then written
    // as text and compared with the first text, which covers the way from text to binary and back.
    Platform::RecordSerializer::Populate(Platform::Bson::Decode(binary), *fromBinary, Platform::DataFormat::Binary);
    auto again = ToDocument(*fromBinary);
    for (const char* element : {"EnergySaveData", "VotingSaveData", "HouseOffersData", "GameEventsData", "MissionsData"}) {
        SCOPED_TRACE(element);
        EXPECT_EQ(again[element], text[element]);
    }
    EXPECT_EQ(again["_iapProductsData"]["p"]["futureFlag"], true);
    EXPECT_EQ(GameSaveData().VotingSaveData.GlobalCyclesCount, 1);
}

}  // namespace

namespace {

TEST_F(GameSaveDataTest, OldMissionsWithoutASceneDrawOneFromTheirProject) {
    // The project offers a single scene, so the draw can have only one result and the test does
    // not depend on chance.
    Platform::Resources::RegisterText("RenovationProjects", R"({"Projects":[{"Type":7,"Scenes":["bedroom_s_01"]}]})");
    MissionsData missions;
    missions.MissionsOld.resize(1);
    missions.MissionsOld[0].Settings.MapObjectId = "w1";
    missions.MissionsOld[0].Settings.LevelsSettings.resize(1);
    missions.MissionsOld[0].Settings.LevelsSettings[0].GenerationTemplate = ProjectType::Bedroom_S;
    MissionsHelper::MigrateFromDataV1(missions);
    ASSERT_EQ(missions.Missions.size(), 1u);
    // The drawn scene has to reach both the goal and the level settings; with the two apart, the
    // mission would wait for a different level from the one it describes.
    EXPECT_EQ(missions.Missions.front().Goal.source, "bedroom_s_01");
    EXPECT_EQ(missions.Missions.front().Config->levelSettings.PredefinedScene, "bedroom_s_01");
    // The map object here is w1, not one of the w0_ houses of the version 1 test, and no mission
    // is counted as replaced.
    EXPECT_EQ(MissionsHelper::ReplacedMissionsCount(), 0);
}

}  // namespace
