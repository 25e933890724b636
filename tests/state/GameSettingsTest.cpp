/*
 * Checks how the settings hub is filled from a JSON document, what it logs about values that do
 * not fit, and how ApplyRemoteConfig lays remote documents over the values already read. A test
 * gets its hub from the shipped content, from a small inline document through Hub, or with no
 * content at all. Messages are counted through a ConsoleCapture, and its place matters: made
 * before the hub is read it also holds the load messages, made after it only those of the remote
 * step. Queries on the same hub then show which values were replaced, kept or refused.
 */
#include "state/GameSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"

using namespace Game;

namespace {

class GameSettingsTest : public StateTests::StateTest {
protected:
    /// A hub read from the document, without the shipped content.
    static GameSettings& Hub(const std::string& json) {
        RegisterSettings(json);
        auto* hub = GameSettings::Instance();
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and so do
        // not compile in a function that returns a reference.
        EXPECT_NE(hub, nullptr);
        return *hub;
    }
    // Gives the members a block was handed but has no field for, so a test can show that a refused
    // document left nothing behind in the block.
    static const Platform::JsonValue& Kept(const OpenRecordBase& block) { return block.UnknownMembers(); }
};

TEST_F(GameSettingsTest, TheShippedHubHasEveryBlockAndLoadsCleanly) {
    UseShippedContent();
    // Capturing starts before Instance is asked for, so an error logged from there on fails the
    // test and prints its own text.
    Platform::ConsoleCapture console;
    auto* hub = GameSettings::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->MissingBlocks().empty());
    for (const auto& entry : console.Entries()) EXPECT_NE(entry.Type, Platform::LogType::Error) << entry.Message;
    EXPECT_GT(hub->StartingGems(), 0);
    EXPECT_GT(hub->StartingBucks(), 0);
    EXPECT_EQ(hub->FreeSkipsCount(), 2);
    EXPECT_EQ(hub->FreeHintsCount(), 1);
    EXPECT_EQ(hub->UnpackingSettings().GetMaxStuffCount(RoomType::Bathroom, RoomSize::Small), 40);
    EXPECT_EQ(hub->EnergySettings().EnergyMaxCount(), 5);
    EXPECT_FALSE(hub->ProgressSettings().PredefinedLevels().empty());
    EXPECT_TRUE(hub->ResourcesSettings().FindResourceSettings(Currency::Gems));
    EXPECT_TRUE(hub->RewardsSettings().FindSequence("contest_winner"));
    EXPECT_EQ(hub->StuffTake_Easing, Platform::Tweening::Ease::OutQuad);
    EXPECT_EQ(hub->StuffPut_Scale, Platform::Vector3(1.2f, 0.6f, 1.2f));
    // The framework's own keys are still there.
    EXPECT_TRUE(hub->DevelopmentBuildSettings().IsDevConsoleEnabled());
}

TEST_F(GameSettingsTest, TheShippedMissionsStartWithTheTutorialLevelOnTheDefaultObject) {
    UseShippedContent();
    const auto& missions = GameSettings::Instance()->MissionsSettings();
    // The size is asserted first because front() on an empty vector is undefined behaviour.
    ASSERT_GE(missions.PredefinedMissions().size(), 1u);
    const auto& first = missions.PredefinedMissions().front();
    EXPECT_EQ(first.missionType, MissionType::CompleteLevel);
    EXPECT_EQ(first.config.levelSettings.PredefinedScene, "Level_Tutorial");
    EXPECT_EQ(first.config.mapObjectId, missions.DefaultObject());
    // The index is the mission's position in the predefined list, so these two checks also fix the
    // order: the tutorial at 0, Level_2 right after it at 1.
    EXPECT_EQ(missions.GetMissionIndexBySceneName("Level_Tutorial"), 0);
    EXPECT_EQ(missions.GetMissionIndexBySceneName("Level_2"), 1);
}

TEST_F(GameSettingsTest, TheShippedCurrencyPackDeliveriesHaveSettingsForBucksAndGems) {
    UseShippedContent();
    const auto& transfers = GameSettings::Instance()->CurrencyPackTransfersSettings();
    for (const auto currency : {Currency::Bucks, Currency::Gems}) {
        const auto* entry = transfers.GetCurrencyPackTransferSettings(currency);
        // A missing entry ends the whole test here, before the pointer is used; if Bucks has none,
        // Gems is not looked at.
        ASSERT_NE(entry, nullptr) << CurrencyInfo::Name(currency);
        EXPECT_GT(entry->_currencyTransferSkipValue, 0.0f);
        EXPECT_GT(entry->_currencyTransferDuration, 0.0f);
    }
}

// Having no content is not an error by itself: the hub exists, plain values read as their
// defaults, and only access to a block throws.
TEST_F(GameSettingsTest, AHubWithoutContentHasTheDefaultsAndNoBlocks) {
    auto* hub = GameSettings::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->ShowRateAppAfterLevel(), 1);
    EXPECT_EQ(hub->DailyBonusReward(), 1000);
    EXPECT_EQ(hub->FreeSkipsCount(), 2);
    EXPECT_TRUE(hub->IsGameVersionServiceEnabled());
    EXPECT_EQ(hub->TargetFrameRateMode(), Wendax::TargetFrameRateMode::ClosedTo90Hz);
    // The number of blocks the hub expects. Adding a block to the hub or removing one changes it,
    // so this has to be updated along with the hub.
    EXPECT_EQ(hub->MissingBlocks().size(), 32u);
    // Written out instead of EXPECT_THROW because the message is compared too: it has to name the
    // block by its JSON key. ADD_FAILURE is reached only if nothing was thrown.
    try {
        (void)hub->EnergySettings();
        ADD_FAILURE() << "a missing block must be refused";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "The settings block '_energySettings' is missing from GameSettings.");
    }
}

TEST_F(GameSettingsTest, ContentThatDoesNotFitCostsOnlyTheMemberAndIsNamed) {
    Platform::ConsoleCapture console;
    // Bad values sit between good ones on purpose: _startingBucks comes after two that fail and
    // must still be read. For _unpackingSettings the unit lost is the whole block, so its valid
    // FillPercent of 60 goes with the bad WallsFillPercent.
    auto& hub = Hub(R"({"_startingGems": 5, "_unpackingSettings": {"FillPercent": 60, "WallsFillPercent": "x"},
                        "_freeHintsCount": "three", "_v4Settings": {"StartLevel": 3}, "_startingBucks": 9})");
    EXPECT_EQ(hub.StartingGems(), 5);
    EXPECT_EQ(hub.StartingBucks(), 9);
    EXPECT_EQ(hub.FreeHintsCount(), 1);
    EXPECT_EQ(hub.V4Settings().StartLevel, 3);
    EXPECT_THROW((void)hub.UnpackingSettings(), Platform::InvalidOperationException);
    EXPECT_EQ(console.Count("_unpackingSettings.WallsFillPercent"), 1u);
    EXPECT_EQ(console.Count("_freeHintsCount"), 1u);
    // Still one entry although the accessor above threw for the same block: the message comes from
    // loading, as it does for _energySettings, which is never accessed here.
    EXPECT_EQ(console.Count("The settings block '_unpackingSettings' is missing from GameSettings."), 1u);
    EXPECT_EQ(console.Count("The settings block '_energySettings' is missing from GameSettings."), 1u);
    EXPECT_EQ(console.Count("The settings block '_v4Settings' is missing"), 0u);
}

// The backend blocks keep the rest of themselves: a member of the wrong type is named with its
// path and keeps its default.
TEST_F(GameSettingsTest, ABackendBlockMemberThatDoesNotFitKeepsItsDefaultAndTheRestOfTheBlock) {
    Platform::ConsoleCapture console;
    // In both blocks a good member follows the bad one, to show that reading goes on: _timer falls
    // back to 15 while _autoLoginAfterLevel still becomes 4.
    auto& hub = Hub(R"({"_cloudSaveSettings": {"_isEnabled": true, "_timer": "soon", "_autoLoginAfterLevel": 4},
                        "_backendSettings": {"_startupConnectionMode": [2], "_dependsOnCloudSave": false}})");
    const auto& cloud = hub.CloudSaveSettings();
    EXPECT_TRUE(cloud.IsEnabled());
    EXPECT_EQ(cloud.Timer(), 15);
    EXPECT_EQ(cloud.AutoLoginAfterLevel(), 4);
    const auto& backend = hub.BackendSettings();
    EXPECT_EQ(backend.StartupConnectionMode(), 1);
    EXPECT_FALSE(backend.DependsOnCloudSave());
    EXPECT_EQ(console.Count("_cloudSaveSettings._timer"), 2u) << "the member's path, once by the hub and once by the block";
    // Counts the path together with its wording, so another message that names the same path in
    // different words is not included.
    EXPECT_EQ(console.Count("_backendSettings._startupConnectionMode does not fit its type"), 1u);
}

TEST_F(GameSettingsTest, RemoteConfigurationOverlaysTheHubInOrder) {
    UseShippedContent();
    auto& hub = *GameSettings::Instance();
    RemoteGameConfig config;
    // FillPercent is given twice to show the order: 50 from this general document, then 60 from
    // the block's own document, which wins. MinBoxesCount is only here and stays 3, and
    // WallsFillPercent is in neither and keeps 40.
    config.RemoteConfigJson = R"({"_startingGems": 99, "_unpackingSettings": {"FillPercent": 50, "MinBoxesCount": 3},
                                 "_energySettings": {"_energyMaxCount": 8}, "StuffPut_Scale": {"y": 0.5}})";
    config.UnpackingSettings = R"({"FillPercent": 60})";
    config.EnergySettings = R"({"_levelEnergyCost": 2, "_tutorials": [{"_tutorialAfterLevel": 3}]})";
    config.V4Settings = R"({"PinBlackList": []})";
    config.ShowInterstitialsAfterLevel = 11;
    config.UseDeferredInterstitials = 1;
    config.ShowInterstitialsAfterLevel2 = 12;
    hub.ApplyRemoteConfig(config);
    EXPECT_EQ(hub.StartingGems(), 99);
    EXPECT_EQ(hub.UnpackingSettings().FillPercent, 60);
    EXPECT_EQ(hub.UnpackingSettings().MinBoxesCount, 3);
    EXPECT_EQ(hub.UnpackingSettings().WallsFillPercent, 40);
    // Both documents touch this block and merge: 8 comes from the general one and 2 from the
    // block's own, while the restore interval, named by neither, keeps 1200.
    EXPECT_EQ(hub.EnergySettings().EnergyMaxCount(), 8);
    EXPECT_EQ(hub.EnergySettings().LevelEnergyCost(), 2);
    ASSERT_EQ(hub.EnergySettings()._tutorials.size(), 1u) << "lists are replaced whole";
    EXPECT_EQ(hub.EnergySettings()._tutorials[0].TutorialAfterLevel(), 3);
    EXPECT_EQ(hub.EnergySettings().RestoreIntervalSeconds(), 1200);
    EXPECT_TRUE(hub.V4Settings().PinBlackList.empty());
    // Objects merge member by member, unlike lists: only y was sent, so x and z keep 1.2.
    EXPECT_EQ(hub.StuffPut_Scale, Platform::Vector3(1.2f, 0.5f, 1.2f));
    EXPECT_EQ(hub.ShowInterstitialsAfterLevel(), 11);
    EXPECT_TRUE(hub.UseDeferredInterstitials());
    EXPECT_EQ(hub.ShowInterstitialsAfterLevel2(), 12);
    // Compares addresses: the editing accessor must hand out the very object that readers see,
    // since changes to a copy would be lost.
    EXPECT_EQ(&hub.EditUnpackingSettings(), &hub.UnpackingSettings());
}

TEST_F(GameSettingsTest, RemoteDocumentsThatDoNotFitAreLoggedAndNeverStopStartUp) {
    // The two empty objects make these blocks present so their remote documents have a target;
    // _v4Settings is left out to reach the other message.
    auto& hub = Hub(R"({"_unpackingSettings": {}, "_energySettings": {}, "_startingGems": 1})");
    RemoteGameConfig config;
    config.RemoteConfigJson = "{not json";
    config.UnpackingSettings = R"({"FillPercent": 55, "WallsFillPercent": "lots", "FloorFillPercent": 33})";
    config.EnergySettings = "[1, 2]";
    config.V4Settings = R"({"Enabled": false})";
    config.IAPSettings = "";
    // Made after the hub was read, so load messages about absent blocks do not enter the counts
    // below.
    Platform::ConsoleCapture console;
    EXPECT_NO_THROW(hub.ApplyRemoteConfig(config));
    EXPECT_EQ(hub.StartingGems(), 1);
    // A failing document is not rolled back: FillPercent was already set to 55 and stays, while
    // WallsFillPercent and FloorFillPercent keep 40 and 20.
    EXPECT_EQ(hub.UnpackingSettings().FillPercent, 55);
    EXPECT_EQ(hub.UnpackingSettings().WallsFillPercent, 40);
    EXPECT_EQ(hub.UnpackingSettings().FloorFillPercent, 20);
    EXPECT_TRUE(Kept(hub.EnergySettings()).empty());
    // The three are the malformed general document, the unpacking document with its text value,
    // and the energy document that is a list instead of an object.
    EXPECT_EQ(console.Count("Failed to apply remote config"), 3u);
    EXPECT_EQ(console.Count("The settings block '_v4Settings' is missing from GameSettings; its remote document is not applied."), 1u);
}

TEST_F(GameSettingsTest, RemoteConfigurationReachesNothingOutsideTheHubsMembers) {
    auto& hub = Hub(R"({"BuildConfiguration": 2})");
    RemoteGameConfig config;
    // _freeSkipsCount is the control: it moves from its default of 2 to 4, which proves the
    // document was applied and the other keys were passed over. The scroll limit is tried with and
    // without the underscore.
    config.RemoteConfigJson = R"({"BuildConfiguration": 0, "_scrollLimit": 9, "ScrollLimit": 9, "_freeSkipsCount": 4})";
    hub.ApplyRemoteConfig(config);
    EXPECT_EQ(hub.BuildConfiguration(), Wendax::BuildConfiguration::Development);
    EXPECT_EQ(hub.ScrollLimit(), 0.3f);
    EXPECT_EQ(hub.FreeSkipsCount(), 4);
}

TEST_F(GameSettingsTest, TheInterstitialSettersFollowTheirFlag) {
    auto& hub = Hub("{}");
    // The first argument is a number used as a flag: 0 is off, and 2 shows that it need not be
    // exactly 1 to be on. The level is stored even when the flag is off.
    hub.SetShowInterstitialsAfterLevel2(0, 7);
    EXPECT_FALSE(hub.UseDeferredInterstitials());
    EXPECT_EQ(hub.ShowInterstitialsAfterLevel2(), 7);
    hub.SetShowInterstitialsAfterLevel2(2, 3);
    EXPECT_TRUE(hub.UseDeferredInterstitials());
}

TEST_F(GameSettingsTest, RemovalAmountsAreDrawnBelowTheUpperBound) {
    auto& hub = Hub(R"({"_removeTrashAmount": {"x": 3, "y": 7}, "_removeOldFurnitureAmount": {"x": 2, "y": 3}})");
    std::set<int> seen;
    // Four values are possible, so with even draws the chance that 400 of them miss one is
    // practically nil.
    for (int i = 0; i < 400; ++i) seen.insert(hub.RemoveTrashAmount());
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // 5 is the midpoint of the bounds 3 and 7, not of the drawable values 3 to 6, whose mean is
    // 4.5. For the bounds 2 and 3 the midpoint 2.5 comes out as 2.
    EXPECT_EQ(hub.RemoveTrashAmountAverage(), 5);
    EXPECT_EQ(hub.RemoveOlfFurnitureAmount(), 2);
    EXPECT_EQ(hub.RemoveOlfFurnitureAmountAverage(), 2);
}

TEST_F(GameSettingsTest, ExclusionListsMatchLevelPrefixesWithOneSlash) {
    // For L1, the entry L10/b counts because the level is compared as a plain prefix, and the part
    // after the slash is returned. L2/c has another prefix, L1 has no slash and L1/x/y has two, so
    // these are dropped.
    auto& hub = Hub(R"({"_excludedBoxes": ["L1/a", "L10/b", "L2/c", "L1", "L1/x/y"], "_excludedStages": ["L1/trash"]})");
    EXPECT_EQ(hub.GetLevelExcludedBoxes("L1"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(hub.GetLevelExcludedStages("L1"), (std::vector<std::string>{"trash"}));
    EXPECT_TRUE(hub.GetLevelExcludedStuff("L1").empty());
}

TEST_F(GameSettingsTest, VariantOrdersArePermutationsOfOneTwoThree) {
    auto& hub = Hub(R"({"_reorderVariants": ["a:231", "a:123", "b:12", "c:124", "d:321", "e:1:2", "f:113"]})");
    struct Case {
        const char* id;
        std::array<std::int32_t, 3> order;
    };
    // The first entry for an id wins, so a is 2, 3, 1. Refused are b (two digits), c (a 4), e (two
    // colons) and f (1 twice); they give the same three -1 as an id that is not listed.
    const Case cases[] = {{"a", {2, 3, 1}}, {"b", {-1, -1, -1}}, {"c", {-1, -1, -1}}, {"d", {3, 2, 1}},
                          {"e", {-1, -1, -1}}, {"f", {-1, -1, -1}}, {"unlisted", {-1, -1, -1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(hub.GetNewVariantsOrder(c.id), c.order);
    }
    // Read once per hub.
    RemoteGameConfig config;
    // z:132 is a valid order, yet z stays unknown: the queries above had already made the hub read
    // its list.
    config.RemoteConfigJson = R"({"_reorderVariants": ["z:132"]})";
    hub.ApplyRemoteConfig(config);
    EXPECT_EQ(hub.GetNewVariantsOrder("z"), (std::array<std::int32_t, 3>{-1, -1, -1}));
}

TEST_F(GameSettingsTest, AutoReorderNeedsTheSwitchAndTheLevel) {
    auto& hub = Hub(R"({"_autoReorderBoxLevels": ["L1"]})");
    // The document does not set the switch, so this also shows that it is on by default.
    EXPECT_TRUE(hub.IsAutoReorderEnabled("L1"));
    EXPECT_FALSE(hub.IsAutoReorderEnabled("L2"));
    RemoteGameConfig config;
    config.RemoteConfigJson = R"({"_enableAutoReorderBox": false})";
    hub.ApplyRemoteConfig(config);
    // Unlike the variant orders, the switch is looked at again on a later query, so turning it off
    // remotely takes effect even after an earlier answer.
    EXPECT_FALSE(hub.IsAutoReorderEnabled("L1"));
}

TEST_F(GameSettingsTest, EasingCurvesAreReadByNameOrNumber) {
    auto& hub = Hub(R"({"StuffTake_Easing": "InOutBack", "StuffPut_Easing": 4})");
    EXPECT_EQ(hub.StuffTake_Easing, Platform::Tweening::Ease::InOutBack);
    EXPECT_EQ(hub.StuffPut_Easing, Platform::Tweening::Ease::InQuad);
    Platform::ConsoleCapture console;
    RemoteGameConfig config;
    config.RemoteConfigJson = R"({"StuffPack_Easing": "Wobbly"})";
    hub.ApplyRemoteConfig(config);
    // An unknown curve name is logged once and does not stop the hub; the curve reads as Linear.
    EXPECT_EQ(hub.StuffPack_Easing, Platform::Tweening::Ease::Linear);
    EXPECT_EQ(console.Count("is not an easing curve"), 1u);
}

}  // namespace
