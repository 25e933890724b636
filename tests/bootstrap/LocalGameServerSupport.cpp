/*
 * These two helpers let a test run the game's start-up against a server of its own. The first
 * builds the game's assets and returns server options that serve the result. The test starts a
 * server with those options and hands it to the second helper, which writes its address and SNTP
 * port into process-wide settings. That call has to come before the start-up reads them.
 */
#include "bootstrap/LocalGameServerSupport.h"

#include <cstdint>
#include <utility>

#include "bootstrap/Bootstrap.h"
#include "platform/assets/CatalogBuilder.h"
#include "platform/core/Application.h"
#include "platform/nativesdk/NativeSdk.h"
#include "sdk/ZentrikAppSettings.h"
#include "server/ServerKeySetting.h"
#include "services/time/GalvoraDateTimeProvider.h"
#include "services/time/NtpDateTimeProvider.h"

namespace TestSupport {

Server::LocalServerOptions GameContentServerOptions(const std::filesystem::path& folder) {
    const auto built = folder / "built";
    // The build comes first because `contentDir` in the options names the `remote` folder under
    // its output.
    Platform::Assets::CatalogBuilder::Build((std::filesystem::path(Platform::Application::ContentPath()) / "assets").string(), built.string());
    // The game's own server key, so the game signs in as it does against `make run`'s server.
    return {.port = 0, .dataDir = {}, .sntpPort = 0, .contentDir = built / "remote", .backend = {.ServerKey = Server::ServerKeySetting::Default()}};
}

void PointTheGameAt(const Server::LocalServer& server, const std::filesystem::path& folder, const std::string& remoteConfig) {
    std::filesystem::create_directories(folder / "native");
    ZentrikSdk::ZentrikAppSettings settings;
    settings.AppKey = "housemover";
    settings.DebugEndpoint = server.BaseUrl();
    ZentrikSdk::ZentrikAppSettings::Set(settings);
    Wendax::Timing::GalvoraDateTimeProvider::SetServerUrl(server.BaseUrl());
    Wendax::Timing::NtpSettings ntp;
    // With all four hosts on the loopback address, it makes no difference which one is asked.
    ntp.GoogleNtpServer = ntp.CloudflareNtpServer = ntp.MicrosoftNtpServer = ntp.AppleNtpServer = "127.0.0.1";
    ntp.Port = static_cast<std::uint16_t>(server.SntpPort());
    Wendax::Timing::NtpDateTimeProvider::SetSettings(ntp);
    Game::Bootstrap::SetServerUrl(server.BaseUrl());
    Platform::NativeSdk::NativeSdkSettings native;
    // Zero delays keep tests from waiting on simulated native steps.
    native.StateIntervalMs = native.AdCloseDelayMs = native.CallbackDelayMs = 0;
    native.DocumentFolder = (folder / "native").string();
    native.RemoteConfigSource = remoteConfig;
    Platform::NativeSdk::NativeSdk::Instance().Reset(std::move(native));
}

}  // namespace TestSupport
