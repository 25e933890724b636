// One process reset puts the state of every layer back to its start: a test changing any of it
// cannot leak into the next one.
#include "platform/core/ProcessState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "bootstrap/Bootstrap.h"
#include "framework/DeferredBehaviour.h"
#include "framework/Random.h"
#include "framework/Resources.h"
#include "framework/ScriptableAsset.h"
#include "game/AppSplash.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/device/Network.h"
#include "platform/device/QuitRequest.h"
#include "platform/device/Screen.h"
#include "platform/device/UrlLauncher.h"
#include "platform/http/HttpClient.h"
#include "platform/input/Input.h"
#include "platform/mobile/AppStore.h"
#include "platform/mobile/VibrationManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Resources.h"
#include "platform/render/Material.h"
#include "sdk/NetworkService.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZentrikApp.h"
#include "sdk/ZentrikDebug.h"
#include "services/time/GalvoraDateTimeProvider.h"
#include "services/time/NtpDateTimeProvider.h"
#include "ui/screens/BuiltInScreenManager.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using namespace Platform;

// An empty asset type of this test's own. The "assets" row registers an instance and looks it up
// by this type, so it cannot match an asset of the game.
struct LeftoverAsset : Tovik::ScriptableAsset {};

// One row of the table: a piece of process-wide state, a way to move it off its start, and a check
// for the start. `atStart` has to be false after `change` and true after the reset, so a row that
// watches several values joins them with "and".
struct Owner {
    const char* name;
    // Takes no arguments and captures nothing in the rows below: the state it changes is reached
    // through statics and singletons.
    std::function<void()> change;
    std::function<bool()> atStart;
};

// To cover a new piece of process state, add a row. The loop at the end takes each row alone
// through change, check, reset and check, so rows do not depend on their order.
TEST(ProcessReset, PutsTheStateOfEveryLayerBackToItsStart) {
    const std::vector<Owner> owners = {
        {"application facts", [] { Application::SetPersistentDataPath("/elsewhere"); },
         [] { return Application::PersistentDataPath().empty(); }},
        {"console settings", [] { Console::SetStackTraceLogType(LogType::Log, StackTraceLogType::Full); },
         [] { return Console::GetStackTraceLogType(LogType::Log) == StackTraceLogType::ScriptOnly; }},
        {"clock", [] { Clock::SetLocalUtcOffset(TimeSpan::FromHours(3)); },
         [] { return Clock::IsManual() && Clock::LocalUtcOffset() == TimeSpan::Zero(); }},
        {"frame loop",
         [] {
             // Two values are moved here, the scale from 1 to 0.5 and the frame count from 0 to 2.
             // The first check passes once either differs, but after the reset both have to be
             // back.
             FrameLoop::Instance().SetTimeScale(0.5f);
             FrameLoop::Instance().RunFrames(2);
         },
         [] { return FrameLoop::Instance().FrameCount() == 0 && FrameLoop::Instance().TimeScale() == 1.0f; }},
        {"scenes", [] { SceneManager::CreateScene("Leftover"); },
         [] { return SceneManager::GetSceneByName("Leftover") == nullptr; }},
        {"device",
         [] {
             // Each call touches a different device class, and the check has a condition for each
             // of them. A new setting needs a line in both lambdas, or its reset goes untested.
             Network::SetInternetReachability(NetworkReachability::NotReachable);
             ApplicationInfo::SetVersion("9.9");
             Screen::SetCurrentResolution({640, 480, {30, 1}});
             // The area starts 40 pixels up and is 400 high, so it leaves 40 pixels free at the
             // bottom and, as 480 - 440 = 40, another 40 at the top. That makes it differ from the
             // full screen.
             Screen::SetSafeArea(Rect(0, 40, 640, 400));
             UrlLauncher::OpenURL("https://example.com");
             QuitRequest::Quit();
         },
         [] {
             // The safe area is compared with the screen's size at the time of the check, not with
             // fixed numbers, so the row still holds if the default resolution changes.
             return Network::InternetReachability() == NetworkReachability::ReachableViaLocalAreaNetwork &&
                    ApplicationInfo::Version() == ApplicationInfo::DefaultVersion &&
                    Screen::CurrentResolution() == Screen::DefaultResolution &&
                    Screen::SafeArea() == Rect(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) &&
                    UrlLauncher::OpenedUrls().empty() &&
                    !QuitRequest::IsQuitRequested();
         }},
        {"input", [] { Input::PressKey(KeyCode::D); }, [] { return !Input::GetKey(KeyCode::D); }},
        {"ui materials", [] { Material::Default()->SetFloat(Material::PropertyToID("_Fade"), 1.0f); },
         [] { return !Material::Default()->HasProperty(Material::PropertyToID("_Fade")); }},
        {"mobile",
         [] {
             // Both classes keep a list of the calls made to them, and the check wants both lists
             // empty again.
             Mobile::AppStore::OpenUrl("https://example.com");
             Mobile::VibrationManager::PlayVibration(1, 2, true);
         },
         [] { return Mobile::AppStore::OpenedUrls().empty() && Mobile::VibrationManager::Calls().empty(); }},
        {"audio listener", [] { AudioListener::SetPaused(true); }, [] { return !AudioListener::IsPaused(); }},
        {"content and preferences",
         [] {
             // Text content and preferences live in separate stores, so each gets an entry under
             // its own leftover name.
             Resources::RegisterText("Leftover", "{}");
             PlayerPrefs::SetInt("leftover", 1);
         },
         [] { return !Resources::LoadText("Leftover") && !PlayerPrefs::HasKey("leftover"); }},
        {"cultures", [] { CultureCatalog::SetDefaultCulture(&CultureCatalog::GetCulture("de-DE")); },
         [] { return CultureCatalog::DefaultCulture() == nullptr; }},
        {"http proxy", [] { Http::HttpClient::SetProxy("127.0.0.1:9"); },
         [] { return Http::HttpClient::Proxy().empty(); }},
        {"application host", [] { Vornis::AppHost::AttachAppHost(Vornis::AppHost::CreateDefault()->Build()); },
         [] { return Vornis::AppHost::Instance() == nullptr; }},
        {"random", [] { Tovik::Random::InitState(99); },
         [] {
             auto state = Tovik::Random::GetState();
             Tovik::Random::InitState(0);
             auto seeded = Tovik::Random::GetState();
             return state.s0 == seeded.s0 && state.s3 == seeded.s3;
         }},
        {"assets",
         [] { Tovik::Resources::Register("Leftover", Tovik::ScriptableAsset::CreateInstance<LeftoverAsset>()); },
         [] { return Tovik::Resources::Load<LeftoverAsset>("Leftover") == nullptr; }},
        {"deferred start", [] { Wendax::DeferredBehaviour::InvokeDeferredEvents(); },
         [] { return Wendax::DeferredBehaviour::IsDeferred(); }},
        {"screen layout",
         [] {
             // The check only asks that the order is no longer 42, so it does not pin the starting
             // value. The manager has to be null again, which also drops the layout's reference to
             // it.
             Wendax::UIScreenLayout::SetOrder(42);
             Wendax::UIScreenLayout::SetScreenManager(std::make_shared<Wendax::BuiltInScreenManager>());
         },
         [] { return Wendax::UIScreenLayout::Order() != 42 && !Wendax::UIScreenLayout::ScreenManager(); }},
        {"sdk",
         [] {
             // Four separate SDK classes are changed. The reachability is set to 2 because its
             // start is 0, and the three flags start as false.
             ZentrikSdk::ZentrikDebug::InitDebugLogs(true);
             ZentrikSdk::NetworkService::SetInternetReachability(2);
             ZentrikSdk::ZentrikApp::ApplyRemoteConfigRequired = true;
             ZentrikSdk::RemoteConfigManager::Instance().Initialized = true;
         },
         [] {
             return !ZentrikSdk::ZentrikDebug::IsDebugEnabled() &&
                    ZentrikSdk::NetworkService::InternetReachability() == 0 &&
                    !ZentrikSdk::ZentrikApp::ApplyRemoteConfigRequired &&
                    !ZentrikSdk::RemoteConfigManager::Instance().Initialized;
         }},
        {"clock providers",
         [] {
             // The start address is not pinned, only that the one set here is gone. The port is
             // pinned: it has to return from 9 to 123, the standard NTP port.
             Wendax::Timing::GalvoraDateTimeProvider::SetServerUrl("http://127.0.0.1:9");
             Wendax::Timing::NtpSettings settings;
             settings.Port = 9;
             Wendax::Timing::NtpDateTimeProvider::SetSettings(settings);
         },
         [] {
             return Wendax::Timing::GalvoraDateTimeProvider::ServerUrl() != "http://127.0.0.1:9" &&
                    Wendax::Timing::NtpDateTimeProvider::Settings().Port == 123;
         }},
        {"splash", [] { Game::AppSplash::ShowSupportButton(); },
         [] { return !Game::AppSplash::IsSupportButtonRequested(); }},
    };
    for (const auto& owner : owners) {
        // The assertions below are the same lines for every row, so a failure message needs the
        // row's name to say which state was at fault.
        SCOPED_TRACE(owner.name);
        owner.change();
        // Without this, a `change` that did nothing would let the row pass after the reset without
        // testing it. Being an ASSERT, it ends the whole test at the first such row.
        ASSERT_FALSE(owner.atStart()) << "the change must show";
        // Resetting within the loop also gives the next row a fresh process state to start from.
        ProcessState::ResetForTests();
        // An EXPECT, so one state that fails to return is reported and the remaining rows still
        // run.
        EXPECT_TRUE(owner.atStart());
    }
}

}  // namespace
