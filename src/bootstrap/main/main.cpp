// The game executable: builds the application host and runs the frame loop headless.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/storage/SaveWorker.h"
#include "bootstrap/AutoPlayer.h"
#include "bootstrap/Bootstrap.h"
#include "bootstrap/BootstrapScene.h"
#include "bootstrap/ScreenshotRecorder.h"
#include "bootstrap/main/GameOptions.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/frame/GameWindow.h"
#include "platform/nativesdk/NativeSdk.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/ZentrikAppSettings.h"
#include "services/time/GalvoraDateTimeProvider.h"
#include "services/time/NtpDateTimeProvider.h"

namespace {

volatile std::sig_atomic_t g_signalled = 0;

// The game ran and quit, but its last saves failed: the progress since the last good save is lost.
constexpr int UnsavedExitCode = 3;

extern "C" void OnSignal(int) {
    g_signalled = 1;
    Platform::FrameLoop::Instance().RequestQuit();
}

void ApplyLogLevel(const std::string& level) {
    using Platform::Console;
    using Platform::LogType;
    if (level == "none") Console::SetPrinting(false);
    else if (level == "error") Console::SetPrintThreshold(LogType::Error);
    else if (level == "warning") Console::SetPrintThreshold(LogType::Warning);
    else Console::SetPrintThreshold(LogType::Log);
    Console::SetDebugPrinting(level == "debug");
}

void ApplyEndpoints(const Game::GameOptions& options) {
    if (!options.ServerUrl.empty()) {
        Wendax::Timing::GalvoraDateTimeProvider::SetServerUrl(options.ServerUrl);
        Game::Bootstrap::SetServerUrl(options.ServerUrl);
        // The local server stands in for the publisher's promo and debug configuration servers too.
        auto sdk = ZentrikSdk::ZentrikAppSettings::Current();
        sdk.PromoEndpoint = options.ServerUrl;
        sdk.DebugEndpoint = options.ServerUrl;
        ZentrikSdk::ZentrikAppSettings::Set(std::move(sdk));
        // The native SDK downloads the publisher's configuration document from the same server.
        auto& native = Platform::NativeSdk::NativeSdk::Instance();
        auto settings = native.Settings();
        settings.RemoteConfigServer = options.ServerUrl;
        native.Reset(std::move(settings));
    }
    if (!options.SntpHost.empty()) {
        Wendax::Timing::NtpSettings ntp;
        ntp.GoogleNtpServer = ntp.CloudflareNtpServer = ntp.MicrosoftNtpServer = ntp.AppleNtpServer = options.SntpHost;
        ntp.Port = options.SntpPort;
        Wendax::Timing::NtpDateTimeProvider::SetSettings(ntp);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = Game::ParseGameOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), Game::GameUsage());
        return 2;
    }
    if (options->Help) {
        std::fputs(Game::GameUsage(), stdout);
        return 0;
    }
    // Before anything is written: without a display the game does not start.
    std::unique_ptr<Platform::GameWindow> window;
    if (options->Window) {
        window = Platform::GameWindow::Open("House Mover", error);
        if (!window) {
            std::fprintf(stderr, "game: --window: %s\n", error.c_str());
            return 2;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(options->DataDir, ec);
    if (ec) {
        std::fprintf(stderr, "game: cannot create data folder '%s': %s\n", options->DataDir.c_str(), ec.message().c_str());
        return 1;
    }
    Platform::Application::SetPersistentDataPath(std::filesystem::absolute(options->DataDir).string());
    ApplyLogLevel(options->LogLevel);
    ApplyEndpoints(*options);

    auto& loop = Platform::FrameLoop::Instance();
    Platform::FrameLoop::Reset(false);
    if (options->Fast) loop.UseFrameStepClock();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    auto& scene = Game::BootstrapScene::StartGame(options->Development);
    Platform::ObjectRef<Game::AutoPlayer> player;
    if (options->AutoplayLevels > 0)
        player = &Platform::GameObject::Create("AutoPlayer", scene)
                      .AddComponent<Game::AutoPlayer>(options->AutoplayLevels, true);
    Game::ScreenshotRecorder* screenshots = nullptr;
    if (!options->ScreenshotsDir.empty())
        screenshots = &Platform::GameObject::Create("ScreenshotRecorder", scene).AddComponent<Game::ScreenshotRecorder>(options->ScreenshotsDir);

    loop.RunRealTime(options->Frames, options->Seconds);
    // With the scripted player `--seconds` is only its hang guard: a play it ended fails the run.
    if (auto* scripted = player.Get(); scripted && !g_signalled) scripted->TimeIsUp();
    const bool playerFailed = player && player->Failed();

    // The quit path: the application goes to the background, then quits; the last frame frees
    // what quitting destroyed.
    loop.SetApplicationPaused(true);
    loop.Quit();
    loop.RunFrame();
    if (screenshots)
        std::printf("Screenshots: %zu written to %s\n", screenshots->Written().size(), screenshots->Folder().c_str());
    try {
        Platform::PlayerPrefs::Save();
    } catch (...) {
        Platform::Console::LogException(std::current_exception());
    }
    // Nothing quits before every save asked for is on disk.
    auto& saves = Vornis::Storage::SaveWorker::Instance();
    saves.Flush();
    const auto* run = Game::Bootstrap::HostRun();
    bool failed = !run || run->IsFaulted() || playerFailed;
    const auto unsaved = saves.FailingFiles();
    if (!unsaved.empty())
        Platform::Console::LogWarning("The last save of " + std::to_string(unsaved.size()) + " file(s) failed, '" + unsaved.front() +
                                      "' first: what it held since its last good save is lost.");
    Platform::FrameLoop::Reset(false);
    Vornis::AppHost::ResetForTests();
    return failed ? 1 : !unsaved.empty() ? UnsavedExitCode : 0;
}
