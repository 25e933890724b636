/*
 * These tests drive the game settings hub through its static accessors. Each asset is put in place
 * as registered text or as a ready object, then the hub is asked for its instance and its values
 * are compared with the defaults or the document. The hub, the resource cache and the start-up
 * logger are static state, so the order of calls matters: the asset and its type come before the
 * first access. Two accessors run side by side: one answers null when nothing can be loaded, the
 * other puts an empty Release hub in its place, which both then return.
 */
#include "framework/records/WenGameSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "RecordsTestSupport.h"
#include "platform/storage/Resources.h"
#include "framework/BootstrapLogger.h"
#include "framework/Resources.h"
#include "framework/records/GameSettingsSectionAttribute.h"
#include "platform/core/Console.h"

using namespace RecordsTests;
using Vornis::BootstrapLoggingMode;
using Wendax::BuildConfiguration;
using Hub = Wendax::WenGameSettings<>;

namespace {

// The values differ from what an empty hub reports: the console is off where the default is on,
// ads simulation is on where the default is off. A hub that ignored the document would therefore
// fail. The configuration number 1 reads as Staging. The section carries no speed, so that field
// shows what happens to a missing key.
constexpr const char* HubDocument = R"({
    "BuildConfiguration": 1,
    "DevelopmentBuildSettings": {"IsDevConsoleEnabled": false, "IsAdsSimulationEnabled": true},
    "BootstrapLoggerSettings": {"_editorLoggingMode": 0, "_devLoggingMode": 2, "_releaseLoggingMode": 0},
    "Section": {"title": "from content"},
    "showRateAppAfterLevel": 6
})";

class WenGameSettingsTest : public SettingsTest {
protected:
};

TEST_F(WenGameSettingsTest, AMissingAssetGivesAnEmptyReleaseHubOrNull) {
    EXPECT_EQ(Hub::NullableInstance(), nullptr);
    auto* hub = Hub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->BuildConfiguration(), BuildConfiguration::Release);
    EXPECT_FALSE(hub->IsDevelopmentBuild());
    EXPECT_TRUE(hub->DevelopmentBuildSettings().IsDevConsoleEnabled());
    EXPECT_FALSE(hub->DevelopmentBuildSettings().IsAdsSimulationEnabled());
    EXPECT_EQ(hub->BootstrapLoggerSettings().LoggingMode(), BootstrapLoggingMode::Summary);
    EXPECT_EQ(Hub::NullableInstance(), hub);
}

// A miss must not be remembered: the same accessor finds an asset that is registered after it has
// already answered null.
TEST_F(WenGameSettingsTest, ANullableMissLooksAgainOnTheNextCall) {
    EXPECT_EQ(Hub::NullableInstance(), nullptr);
    Platform::Resources::RegisterText("GameSettings", "{}");
    EXPECT_NE(Hub::NullableInstance(), nullptr);
}

TEST_F(WenGameSettingsTest, LoadsTheContentAssetAsTheGamesHubType) {
    Platform::Resources::RegisterText("GameSettings", HubDocument);
    // The type is chosen before the first access, because the load decides which class is built
    // from the text. Without this call the same document gives a plain hub, and the typed accessor
    // answers null.
    Hub::SetAssetType<TestHub>();
    auto* hub = TestHub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->BuildConfiguration(), BuildConfiguration::Staging);
    EXPECT_TRUE(hub->IsDevelopmentBuild());
    EXPECT_FALSE(hub->DevelopmentBuildSettings().IsDevConsoleEnabled());
    EXPECT_TRUE(hub->DevelopmentBuildSettings().IsAdsSimulationEnabled());
    EXPECT_TRUE(hub->BootstrapLoggerSettings().IsDevelopmentBuild());
    // Staging counts as a development build, so the logger section picks its development mode, 2,
    // over the release mode, 0.
    EXPECT_EQ(hub->BootstrapLoggerSettings().LoggingMode(), BootstrapLoggingMode::InPlace);
    EXPECT_EQ(hub->section.title, "from content");
    EXPECT_EQ(hub->section.speed, 1.0f);
    EXPECT_EQ(hub->showRateAppAfterLevel, 6);
    // Loading by path returns the very object the hub holds, so an edit made through one route
    // shows through the other.
    EXPECT_EQ(Tovik::Resources::Load<TestHub>("GameSettings").get(), hub);
    EXPECT_EQ(hub->Name(), "GameSettings");
}

TEST_F(WenGameSettingsTest, TheTypedInstanceIsNullForAPlainHub) {
    Platform::Resources::RegisterText("GameSettings", HubDocument);
    ASSERT_NE(Hub::Instance(), nullptr);
    EXPECT_EQ(TestHub::Instance(), nullptr);
    EXPECT_EQ(TestHub::NullableInstance(), nullptr);
    // The failed typed lookups leave the loaded hub in place, with its content intact.
    EXPECT_EQ(Hub::Instance()->BuildConfiguration(), BuildConfiguration::Staging);
}

TEST_F(WenGameSettingsTest, ARegisteredAssetWinsOverTheContentAndIsHeldUntilDestroyed) {
    Platform::Resources::RegisterText("GameSettings", HubDocument);
    auto registered = Tovik::ScriptableAsset::CreateInstance<TestHub>();
    // 40 marks the registered object and 6 the one read from the document, so the number tells
    // which source answered.
    registered->showRateAppAfterLevel = 40;
    Tovik::Resources::Register("GameSettings", registered);
    EXPECT_EQ(TestHub::Instance(), registered.get());

    // The registered object already is a TestHub and needed no type. The reload from text does, so
    // the type is set before the held hub is destroyed and asked for again.
    Hub::SetAssetType<TestHub>();
    Tovik::ScriptableAsset::Destroy(registered.get());
    auto* reloaded = TestHub::Instance();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, registered.get());
    EXPECT_EQ(reloaded->showRateAppAfterLevel, 6);
}

TEST_F(WenGameSettingsTest, UnreadableContentIsLoggedAndAnEmptyHubStandsIn) {
    // Three ways to fail: JSON that breaks off, a string where a number belongs, and an array as
    // the root.
    const char* documents[] = {R"({"BuildConfiguration": )", R"({"BuildConfiguration": "dev"})", R"([1])"};
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        Hub::ResetForTests();
        Tovik::Resources::UnloadAll();
        Platform::Resources::RegisterText("GameSettings", document);
        // Capture starts before the first access, since the load and its error happen inside that
        // call.
        Platform::ConsoleCapture console;
        EXPECT_EQ(Hub::NullableInstance(), nullptr);
        auto entries = console.Entries();
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                [](const auto& entry) { return entry.Type == Platform::LogType::Error; }));
        auto* hub = Hub::Instance();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->BuildConfiguration(), BuildConfiguration::Release);
    }
}

TEST_F(WenGameSettingsTest, AnyConfigurationButReleaseIsADevelopmentBuild) {
    struct Case {
        BuildConfiguration configuration;
        bool development;
    };
    for (auto c : {Case{BuildConfiguration::Release, false}, Case{BuildConfiguration::Staging, true},
                   Case{BuildConfiguration::Development, true}}) {
        SCOPED_TRACE(static_cast<int>(c.configuration));
        Hub hub;
        hub.SetBuildConfiguration(c.configuration);
        EXPECT_EQ(hub.IsDevelopmentBuild(), c.development);
        // The logger section has its own view of the build kind, and setting the hub's
        // configuration has to carry over to it.
        EXPECT_EQ(hub.BootstrapLoggerSettings().IsDevelopmentBuild(), c.development);
    }
}

TEST_F(WenGameSettingsTest, ResetsRestoreTheReleaseDefaults) {
    for (bool fullReset : {false, true}) {
        SCOPED_TRACE(fullReset);
        Hub hub;
        hub.SetBuildConfiguration(BuildConfiguration::Development);
        hub.DevelopmentBuildSettings().SetDevConsoleEnabled(false);
        hub.DevelopmentBuildSettings().SetAdsSimulationEnabled(true);
        // The first pass takes the narrower reset, the second the full one. For the values checked
        // here both must end in the same state.
        fullReset ? hub.Reset() : hub.ResetDeveloperBuildSettings();
        EXPECT_EQ(hub.BuildConfiguration(), BuildConfiguration::Release);
        EXPECT_FALSE(hub.BootstrapLoggerSettings().IsDevelopmentBuild());
        EXPECT_TRUE(hub.DevelopmentBuildSettings().IsDevConsoleEnabled());
        EXPECT_FALSE(hub.DevelopmentBuildSettings().IsAdsSimulationEnabled());
    }
}

TEST_F(WenGameSettingsTest, TheStartUpLoggerReadsTheHubsSection) {
    // Configuration 0 is Release, so the release mode 0 applies and no logger is handed out,
    // although the development mode is 2.
    Platform::Resources::RegisterText("GameSettings", R"({"BuildConfiguration": 0, "BootstrapLoggerSettings": {"_devLoggingMode": 2, "_releaseLoggingMode": 0}})");
    Hub::InstallBootstrapLoggerSettingsProvider();
    EXPECT_EQ(Wendax::Loggers::BootstrapLogger::GetInstanceOrNull(), nullptr);

    // The second half starts over: the logger is reset, the provider installed again and the hub
    // switched to Development before the logger is asked for. Now mode 2 applies.
    Wendax::Loggers::BootstrapLogger::ResetForTests();
    Hub::InstallBootstrapLoggerSettingsProvider();
    Hub::Instance()->SetBuildConfiguration(BuildConfiguration::Development);
    auto logger = Wendax::Loggers::BootstrapLogger::GetInstanceOrNull();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(logger->LoggingMode(), BootstrapLoggingMode::InPlace);
}

TEST_F(WenGameSettingsTest, TheShippedContentIsAReleaseHub) {
    UseShippedContent();
    auto* hub = Hub::NullableInstance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->BuildConfiguration(), BuildConfiguration::Release);
    EXPECT_TRUE(hub->DevelopmentBuildSettings().IsDevConsoleEnabled());
}

TEST(GameSettingsSectionAttribute, NeedsANameWhenGivenOne) {
    EXPECT_FALSE(Wendax::GameSettingsSectionAttribute().Name().has_value());
    Wendax::GameSettingsSectionAttribute named("Energy");
    EXPECT_EQ(named.Name(), "Energy");
    EXPECT_EQ(named.SortingOrder(), 0);
    try {
        // Braces are needed here; with parentheses the line would declare a function instead of an
        // object.
        Wendax::GameSettingsSectionAttribute unnamed{std::string()};
        FAIL() << "expected an error";
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "name");
    }
}

}  // namespace
