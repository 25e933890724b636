/*
 * Checks what adding Wendax to an app host does, mostly by running a host and then reading back
 * what its steps left behind: the step log, the service container, the static service instances
 * and the values in UIScreenLayout. Much of that state belongs to the process rather than to a
 * host, so tests that run several hosts reset it between runs. The last two tests run no host:
 * they call the extension methods on a capturing builder and look at the exception or the recorded
 * action.
 */
#include "bootstrap/WendaxModule.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/AppHostExtensions.h"
#include "app/HostModuleSteps.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "app/storage/DataProviderBase.h"
#include "bootstrap/WendaxModuleExtensions.h"
#include "framework/UserInputService.h"
#include "framework/host/HostSupport.h"
#include "platform/core/Console.h"
#include "platform/data/Members.h"
#include "services/ads/AdsService.h"
#include "services/audio/AudioService.h"
#include "services/audio/AudioServiceModule.h"
#include "services/audio/AudioServiceStub.h"
#include "services/haptics/CommonHapticService.h"
#include "services/haptics/HapticService.h"
#include "services/localization/LocalizationService.h"
#include "services/review/AppReviewService.h"
#include "ui/screens/AddressableScreenManager.h"
#include "ui/screens/AlertsService.h"
#include "ui/screens/CommonAlertsService.h"
#include "ui/screens/UIScreenLayout.h"

using namespace Wendax;
using Vornis::IAppHost;
using Vornis::Ioc::ServiceProviderExtensions::GetService;

namespace {

// The overrides do nothing and never call their callbacks; the tests compare only the identity of
// this object.
struct GameScreenManager : IUIScreenManager {
    void Load(const std::string&, LoadCallback, LoadFailedCallback) override {}
    void Unload(std::shared_ptr<IUIScreenHandle>, std::function<void()>) override {}
};

/// The game's record as the framework sees it.
class PlayerSave : public WenGameSaveData {
public:
    using DataRecordBase = WenGameSaveData;
    // Adds no members of its own, so the record is described entirely by its base.
    static void Describe(Platform::Members<PlayerSave>& m) { m.Base<WenGameSaveData>(); }
};

/// Holds a fresh record in memory; nothing is ever stored.
class MemoryProvider : public Vornis::Storage::DataProviderBase<PlayerSave> {
public:
    bool Exists() const override { return false; }
    void Load() override {}
    void Delete() override {}

protected:
    // Reports success without writing, so a save during a test does not count as failed and the
    // failure handler goes unused.
    bool WriteRecord(const Vornis::Storage::SaveFailureHandler&, bool) override { return true; }
    std::string LoadFailureMessage() const override { return "unused"; }
};

}  // namespace

// GoogleTest makes a new fixture for each TEST_F but not for each row of a case table, so a test
// that runs a second host calls AppHost::ResetForTests itself.
class WendaxModuleTest : public HostSupport::HostWorldTest {};

// Compares the whole log, so an added, missing or reordered step fails. Seven modules configure a
// fallback between Configure and PreRun, but only four of them also have a run step before
// PostRun: ads, audio and alerts have none.
TEST_F(WendaxModuleTest, StepsRunAroundTheFallbackModulesInHostOrder) {
    auto logger = std::make_shared<HostSupport::StepLogger>();
    RunHost([](auto& builder) { WendaxModuleExtensions::AddWendax(builder); }, logger);
    const std::string w = "Wendax.";
    EXPECT_EQ(logger->steps, (std::vector<std::string>{
                                 w + "WendaxModule.Configure",
                                 w + "AppReviewServiceModule.ConfigureFallback",
                                 w + "Localization.LocalizationServiceModule.ConfigureFallback",
                                 w + "HapticServiceModule.ConfigureFallback",
                                 w + "AdsServiceModule.ConfigureFallback",
                                 w + "AudioServiceModule.ConfigureFallback",
                                 w + "AlertsServiceModule.ConfigureFallback",
                                 w + "UserInputServiceModule.ConfigureFallback",
                                 w + "WendaxModule.PreRun",
                                 w + "AppReviewServiceModule.RunFallback",
                                 w + "Localization.LocalizationServiceModule.RunFallback",
                                 w + "HapticServiceModule.RunFallback",
                                 w + "UserInputServiceModule.RunFallback",
                                 w + "WendaxModule.PostRun",
                             }));
}

TEST_F(WendaxModuleTest, ConfigureHandsTheScreenLayoutToTheScreenFramework) {
    struct Case {
        const char* name;
        std::function<void(Vornis::IAppHostBuilder&)> add;
        int order;
        float planeDistance;
        float planeDistanceStep;
        bool unload;
    };
    // A field that a row does not change is expected at its default: order 0, distance 900, step
    // -10 and unloading on. The second row changes two fields through the callback and the third
    // changes two others on a configuration object, so both ways of passing settings are covered.
    const Case cases[] = {
        {"default configuration", [](auto& b) { WendaxModuleExtensions::AddWendax(b); }, 0, 900.0f, -10.0f, true},
        {"changed by a callback",
         [](auto& b) {
             WendaxModuleExtensions::AddWendax(b, [](WendaxConfig& config) {
                 config.UiScreen.PlaneDistance = 500.0f;
                 config.UiScreen.UnloadUnusedAssetsAfterClose = false;
             });
         },
         0, 500.0f, -10.0f, false},
        {"a given configuration",
         [](auto& b) {
             auto config = WendaxConfig::CreateDefault();
             config->UiScreen.Order = 7;
             config->UiScreen.PlaneDistanceStep = -5.0f;
             WendaxModuleExtensions::AddWendax(b, config);
         },
         7, 900.0f, -5.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vornis::AppHost::ResetForTests();
        // The layout is static and would keep the previous row's values. Each setting is therefore
        // seeded with something no row expects, such as order -1 against 0 or 7, so a check passes
        // only if this run wrote the value.
        UIScreenLayout::SetOrder(-1);
        UIScreenLayout::SetPlaneDistance(1.0f);
        UIScreenLayout::SetPlaneDistanceStep(1.0f);
        // A flag has only two values, so it is seeded with the opposite of what the row expects:
        // the second row expects false and starts from true.
        UIScreenLayout::SetUnloadUnusedAssetsAfterClose(!c.unload);
        RunHost(c.add);
        EXPECT_EQ(c.order, UIScreenLayout::Order());
        EXPECT_FLOAT_EQ(c.planeDistance, UIScreenLayout::PlaneDistance());
        EXPECT_FLOAT_EQ(c.planeDistanceStep, UIScreenLayout::PlaneDistanceStep());
        EXPECT_EQ(c.unload, UIScreenLayout::UnloadUnusedAssetsAfterClose());
    }
}

TEST_F(WendaxModuleTest, PreRunRegistersTheDefaultScreenManagerOnlyWhenThereIsNone) {
    auto host = RunHost([](auto& builder) { WendaxModuleExtensions::AddWendax(builder); });
    auto manager = GetService<IUIScreenManager>(host->ServiceContainer());
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<AddressableScreenManager>(manager));
    // The container and the layout must share one instance, not hold two managers of the same
    // type.
    EXPECT_EQ(manager, UIScreenLayout::ScreenManager());

    Vornis::AppHost::ResetForTests();
    auto own = std::make_shared<GameScreenManager>();
    host = RunHost([&](auto& builder) {
        // The game's manager is registered in a configure step, so it is already in the container
        // when the module's PreRun step looks for one.
        Vornis::AppHostActionExtensions::AddConfigureAction(builder, "Screens", [&](IAppHost& h) {
            Vornis::HostModuleSteps::RegisterInstance<IUIScreenManager>(h, own);
        });
        WendaxModuleExtensions::AddWendax(builder);
    });
    EXPECT_EQ(own, GetService<IUIScreenManager>(host->ServiceContainer()));
    EXPECT_EQ(own, UIScreenLayout::ScreenManager());
}

TEST_F(WendaxModuleTest, EveryFallbackServiceExistsWithoutOtherModules) {
    // Must exist before the host runs, or the warning counted below would not be captured.
    Platform::ConsoleCapture console;
    auto host = RunHost([](auto& builder) { WendaxModuleExtensions::AddWendax(builder); });
    auto& container = host->ServiceContainer();

    ASSERT_NE(nullptr, UserInputService::Instance());
    EXPECT_TRUE(UserInputService::Instance()->IsEnabled());
    // Instance gives a reference here; casting its address yields null for another type, where a
    // reference cast would throw.
    EXPECT_NE(nullptr, dynamic_cast<CommonAlertsService*>(&AlertsService::Instance()));
    EXPECT_NE(nullptr, dynamic_cast<AudioServiceStub*>(&AudioService::Instance()));
    // Exactly one: the missing sound manager is reported, but not repeated.
    EXPECT_EQ(1u, console.Count(AudioServiceModule::MissingSoundManagerWarning));
    ASSERT_NE(nullptr, AdsService::Instance());
    EXPECT_FALSE(AdsService::Instance()->IsRewardedVideoAvailable("any"));
    EXPECT_NE(nullptr, dynamic_cast<CommonHapticService*>(&HapticService::Instance()));
    EXPECT_EQ(&Localization::LocalizationService::Instance(), GetService<Localization::ILocalizationService>(container).get());
    EXPECT_TRUE(Localization::LocalizationService::Instance().IsReady());
    EXPECT_EQ(AppReviewService::Instance(), GetService<IAppReviewService>(container));
    EXPECT_TRUE(AppReviewService::Instance()->IsReady());
}

// The first two rows use opposite values for all three switches, so mixing up music and effects,
// or ignoring haptics, fails at least one of them. Without a record the services must stay unmuted
// with haptics off.
TEST_F(WendaxModuleTest, PostRunAppliesTheSavedSwitchesOnceTheGameHasLaunched) {
    struct Case {
        const char* name;
        bool hasRecord;
        bool muteMusic;
        bool muteSfx;
        bool haptics;
    };
    const Case cases[] = {
        {"music muted, haptics on", true, true, false, true},
        {"effects muted, haptics off", true, false, true, false},
        {"no record leaves the start-up state", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WenGameSaveData::ResetForTests();
        Vornis::AppHost::ResetForTests();
        if (c.hasRecord) {
            auto provider = std::make_shared<MemoryProvider>();
            // The record is filled in before the host runs, so that the PostRun step finds the
            // switches already saved.
            WenGameSaveData::SetDataProvider(provider);
            auto* record = WenGameSaveData::Instance();
            record->SetMuteMusic(c.muteMusic);
            record->SetMuteSfx(c.muteSfx);
            record->SetHapticEnabled(c.haptics);
        }
        // Starts as true so that the check below also fails if the launch action never runs.
        bool hapticsAtLaunch = true;
        RunHost([&](auto& builder) {
            WendaxModuleExtensions::AddWendax(builder);
            // The game's launch is the last main run step of the layer.
            Vornis::AppHostActionExtensions::AddRunAction(
                builder, "Launch", [&](IAppHost&) { hapticsAtLaunch = HapticService::Instance().IsEnabled(); });
        });
        // In the first row haptics are off at launch and on after the run, which shows that the
        // switch is applied after the launch action.
        EXPECT_FALSE(hapticsAtLaunch) << "haptics stay off until the switches are applied";
        EXPECT_EQ(c.muteMusic, AudioService::Instance().MuteMusic());
        EXPECT_EQ(c.muteSfx, AudioService::Instance().MuteSfx());
        EXPECT_EQ(c.haptics, HapticService::Instance().IsEnabled());
    }
}

TEST_F(WendaxModuleTest, ANullConfigurationIsRefused) {
    HostSupport::CapturingBuilder builder;
    // The null is typed so that the call picks the overload taking a configuration, not the one
    // taking a callback.
    EXPECT_THROW(WendaxModuleExtensions::AddWendax(builder, std::shared_ptr<WendaxConfig>()),
                 Platform::ArgumentNullException);
}

namespace Game {
// Sits in a namespace to show that the scene name drops the qualifier: Game::RateAppScreen gives
// "RateAppScreen".
struct RateAppScreen {};
}  // namespace Game

TEST_F(WendaxModuleTest, LoadSceneNamesTheSceneAfterTheScreenType) {
    HostSupport::CapturingBuilder builder;
    WendaxModuleExtensions::LoadScene<Game::RateAppScreen>(builder, true);
    // An assertion rather than an expectation, because the next line indexes the first action.
    ASSERT_EQ(1u, builder.configureActions.size());
    auto action = std::dynamic_pointer_cast<Vornis::EngineLoadSceneAction>(builder.configureActions[0]);
    ASSERT_NE(nullptr, action);
    EXPECT_EQ("RateAppScreen", action->SceneName());
}
