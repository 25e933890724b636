// The whole start-up composition on the virtual clock, against the local server and the native
// SDK stand-in: the order in which the host runs every step, the remote settings reaching the
// hub before the services that read them, and the hand-over to the game controller.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/storage/SaveWorker.h"
#include "bootstrap/Bootstrap.h"
#include "bootstrap/BootstrapScene.h"
#include "framework/BootstrapLogger.h"
#include "framework/records/WenGameSettings.h"
#include "game/AppSplash.h"
#include "game/GameManager.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/nativesdk/NativeSdk.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "sdk/ZentrikApp.h"
#include "sdk/ZentrikAppSettings.h"
#include "server/LocalServer.h"
#include "services/time/GalvoraDateTimeProvider.h"
#include "services/time/NtpDateTimeProvider.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using Platform::NativeSdk::NativeSdk;

/// "Layer/Queue/Service" of each step the host executed, from its start-up log; unnamed steps
/// show their function's name instead.
std::vector<std::string> ExecutedSteps(const std::vector<std::string>& messages) {
    static const std::regex step(R"(== Execute action (\S+) \[Layer: (\w+), Queue: (\w+)(?:, Service = ([^\]]+))?\])");
    std::vector<std::string> steps;
    for (const auto& message : messages) {
        for (std::sregex_iterator it(message.begin(), message.end(), step), end; it != end; ++it) {
            const auto& m = *it;
            steps.push_back(m[2].str() + "/" + m[3].str() + "/" + (m[4].matched ? m[4].str() : m[1].str()));
        }
    }
    return steps;
}

std::vector<std::string> Prefixed(const std::string& prefix, const std::vector<std::string>& names) {
    std::vector<std::string> steps;
    for (const auto& name : names) steps.push_back(prefix + name);
    return steps;
}

class CompositionTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(_folder / "native");
        ZentrikSdk::ZentrikAppSettings settings;
        settings.AppKey = "housemover";
        ZentrikSdk::ZentrikAppSettings::Set(settings);

        _server.Start();
        Wendax::Timing::GalvoraDateTimeProvider::SetServerUrl(_server.BaseUrl());
        Wendax::Timing::NtpSettings ntp;
        ntp.GoogleNtpServer = ntp.CloudflareNtpServer = ntp.MicrosoftNtpServer = ntp.AppleNtpServer = "127.0.0.1";
        ntp.Port = static_cast<std::uint16_t>(_server.SntpPort());
        Wendax::Timing::NtpDateTimeProvider::SetSettings(ntp);
        Game::Bootstrap::SetServerUrl(_server.BaseUrl());

        Platform::NativeSdk::NativeSdkSettings native;
        native.StateIntervalMs = native.AdCloseDelayMs = native.CallbackDelayMs = 0;
        native.DocumentFolder = (_folder / "native").string();
        native.RemoteConfigSource = WriteRemoteDocument();
        NativeSdk::Instance().Reset(std::move(native));
    }

    void TearDown() override {
        FrameLoopTest::TearDown();
        _server.Stop();
    }

    /// The content's SDK document with the game block's settings changed, so the test can see
    /// them reach the hub.
    std::string WriteRemoteDocument() {
        auto document = Platform::JsonText::Parse(Platform::Resources::LoadText("sdk/remote-config.json").value());
        auto& game = document["game_settings"];
        game["RemoteConfigJson"] = R"({"_showRateAppAfterLevel":9})";
        game["ShowInterstitialsAfterLevel"] = 4;
        game["UseDeferredInterstitials"] = 1;
        game["ShowInterstitialsAfterLevel2"] = 7;
        auto path = (_folder / "remote-config.json").string();
        std::ofstream(path) << Platform::JsonText::Write(document);
        return path;
    }

    /// The executable's start: the hub as the game's type, the start-up logger, the SDK, the
    /// first scene. Then frames until the host's run is over (bounded), a tenth of a second each.
    void StartAndRun() {
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Wendax::WenGameSettings<>::InstallBootstrapLoggerSettingsProvider();
        using Wendax::Loggers::EngineStartupStage;
        for (auto stage : {EngineStartupStage::SubsystemRegistration, EngineStartupStage::AfterCodeModulesLoaded,
                           EngineStartupStage::BeforeSplashScreen, EngineStartupStage::BeforeSceneLoad})
            Wendax::Loggers::BootstrapLogger::OnEngineStartupStage(stage);
        ZentrikSdk::ZentrikApp::init();
        Game::BootstrapScene::Load();
        for (int frame = 0; frame < 600 && !Done(); ++frame) {
            ASSERT_TRUE(NativeSdk::Instance().WaitIdle());
            Advance(100);
        }
        ASSERT_TRUE(Done()) << "the host's run did not end";
    }

    static bool Done() {
        const auto* run = Game::Bootstrap::HostRun();
        return run && run->IsCompleted();
    }

    TestSupport::TempDataFolder _data;
    std::filesystem::path _folder{_data.Path()};
    Server::LocalServer _server{Server::LocalServerOptions{0, {}, 0}};
    Platform::ConsoleCapture _console;
};

TEST_F(CompositionTest, StartsEveryServiceInOrderThenHandsOverToTheGame) {
    StartAndRun();
    const auto* run = Game::Bootstrap::HostRun();
    ASSERT_TRUE(run->IsCompletedSuccessfully()) << Platform::FullText(run->Exception());

    // Configure steps of every layer, highest first, then the run steps: the SDK layer's two
    // modules each configure, then each run.
    std::vector<std::string> expected = {"Core/Main/Dev Console", "Environment/Main/Storage Service",
                                         "CommonServiceModules/Main/Zentrik", "CommonServiceModules/Main/WenVibrations",
                                         "CommonServiceModules/Main/Zentrik", "CommonServiceModules/Main/WenVibrations"};
    auto add = [&](const std::string& prefix, const std::vector<std::string>& names) {
        auto steps = Prefixed(prefix, names);
        expected.insert(expected.end(), steps.begin(), steps.end());
    };
    add("CommonServices/Main/", {"Wendax", "RemoteConfig", "DateTimeService", "LocalizationService", "AdsService",
                                 "AppReviewService", "AddressableService", "GameSocialService", "GalvoraServicesClient",
                                 "GameVersionService", "Dev Console"});
    add("CommonServices/Backward/", {"AppReviewService", "LocalizationService", "HapticService", "AdsService",
                                     "AudioService", "AlertsService", "UserInputService"});
    add("CommonServices/Main/", {"Wendax", "AppSplash.ShowSupportButton", "TargetFrameRate", "DateTimeService",
                                 "LocalizationService", "LocalNotificationsService", "AdsService", "AppReviewService",
                                 "AddressableService", "GameSocialService", "GalvoraServicesClient", "CloudSaveService",
                                 "GameVersionService", "Dev Console", "Bootstrap.OnAppInitializeAsync"});
    add("CommonServices/Backward/", {"AppReviewService", "LocalizationService", "HapticService", "UserInputService", "Wendax"});
    EXPECT_EQ(ExecutedSteps(_console.Messages()), expected);

    // The hand-over ran inside the host's run, and the splash went only after it.
    auto* manager = Game::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsLaunched());
    EXPECT_NE(manager->GetLocalizationServiceHandler(), nullptr);
    EXPECT_TRUE(Game::AppSplash::IsSupportButtonRequested());
    std::string log;
    for (const auto& message : _console.Messages()) log += message + "\n";
    const auto begin = log.find("GameManager Begin Init."), completed = log.find("GameManager Init Completed.");
    const auto backward = log.find("== Execute action Wendax.WendaxModule.PostRun"), hide = log.find("== Hide splash");
    ASSERT_NE(completed, std::string::npos);
    EXPECT_LT(begin, completed);
    {
        // The game layer's steps, each once and in order, between the two lines.
        std::vector<std::string> steps;
        for (const auto& message : _console.Messages())
            if (message.starts_with(" - ") || message.starts_with(" > ") || message.starts_with(" < "))
                steps.push_back(message);
        EXPECT_EQ(steps, (std::vector<std::string>{
                             " - App launch pre-actions", " - Init TimeManager", " - Game init pre-actions",
                             " - Setup game save", " - Create HUD", " - Init ConditionsHelper", " - Init RedecorLibrary",
                             " - Init RecycleLibrary", " - Init StuffLibrary", " - Init RenovationUISettings",
                             " - Init RedecorFeedbacks", " - Init GlobalMissionsHandler", " - Init ProgressController",
                             " - Init GameEventsController", " - Init RecyclingController", " - Init EnergyController",
                             " - Init MapObjectsController", " - Init StoreOffersHandler", " - Init HouseOffersController",
                             " - Init NarrativeController", " - Init ProductsUnlockHandler", " - Init BundlesLibrary",
                             " - Init RedecorController", " - Register handlers", " - Init inventory",
                             " - Init LiveOpsManager", " > Load game scene", " < Load game scene",
                             " - Invoke DeferredBehaviour events.", " - App launch post-actions"}));
        EXPECT_NE(manager->HudManager(), nullptr) << "the HUD is made from the scene's template";
    }
    EXPECT_LT(completed, backward);
    ASSERT_NE(hide, std::string::npos);
    EXPECT_LT(backward, hide);
    EXPECT_NE(log.find("= AppHost Running Complete"), std::string::npos);
    // The splash fades out on its own once hidden.
    Advance(1000);
    EXPECT_EQ(Platform::SceneManager::FindFirstObjectByType<Game::AppSplash>(), nullptr) << "the splash is still up";

    // The SDK's game block reached the hub, and the player's record is on disk.
    auto* settings = Game::GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ShowRateAppAfterLevel(), 9);
    EXPECT_EQ(settings->ShowInterstitialsAfterLevel(), 4);
    EXPECT_TRUE(settings->UseDeferredInterstitials());
    Vornis::Storage::SaveWorker::Instance().WaitForAll();
    EXPECT_TRUE(std::filesystem::exists(_folder / "gamesave.json"));
    ASSERT_NE(Game::GameSaveData::Instance(), nullptr);
    EXPECT_GT(Game::GameSaveData::Instance()->GetGems(), 0);
    EXPECT_FALSE(NativeSdk::Instance().Calls("trackApplicationLoaded").empty());
}

}  // namespace

namespace {

TEST_F(CompositionTest, WithoutAStartupLoggerTheGameStillLaunches) {
    Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
    ZentrikSdk::ZentrikApp::init();
    Game::BootstrapScene::Load();
    for (int frame = 0; frame < 600 && !Done(); ++frame) {
        ASSERT_TRUE(NativeSdk::Instance().WaitIdle());
        Advance(100);
    }
    ASSERT_TRUE(Done());
    EXPECT_TRUE(Game::Bootstrap::HostRun()->IsCompletedSuccessfully());
    ASSERT_NE(Game::GameManager::Instance(), nullptr);
    EXPECT_TRUE(Game::GameManager::Instance()->IsLaunched());
    EXPECT_EQ(_console.Count("GameManager Begin Init."), 0u);
}

}  // namespace
