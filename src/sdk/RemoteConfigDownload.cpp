// Dormant: the SDK layer's own download of the configuration document, with its cache file.
#include <algorithm>
#include <chrono>
#include <functional>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>

#include "platform/core/Application.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/Awaitables.h"
#include "platform/storage/FileSystem.h"
#include "sdk/NetworkService.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTManager.h"
#include "sdk/ZTThreadService.h"
#include "sdk/ZentrikAppSettings.h"
#include "sdk/ZentrikDebug.h"

namespace ZentrikSdk {
namespace {

/// The two texts the network callback leaves for the routine (it may run on another thread).
struct DownloadResult {
    // Guards the three fields below while the callback may still write them.
    std::mutex mutex;
    bool done = false;
    std::string data;
    std::string error;
};

// A cheap test of the first byte only: an empty text, or one with a space before the brace, fails
// it. RemoteConfig::Parse still has to judge the rest.
bool IsDocument(const std::string& text) { return !text.empty() && text.front() == '{'; }

int CountDots(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '.')); }

}  // namespace

// Version "1.4.2" has two dots and adds "&embedded=1"; "1.4" does not. The key and the version are
// escaped because they are placed in the URL as data. The nine-digit number at the end makes
// repeated requests differ, so that a cache keyed by URL is unlikely to answer them.
std::string RemoteConfigManager::GetUrl(const std::string& endpoint, const std::string& appKey,
                                        const std::string& version) {
    static std::mt19937 random(std::random_device{}());
    auto escape = Platform::Http::HttpClient::EscapeUrl;
    auto url = endpoint + "/config/" + escape(appKey) + "?version=" + escape(version) +
               "&zentrik=" + std::to_string(ZTManager::Version);
    if (CountDots(version) == 2) url += "&embedded=1";
    std::uniform_int_distribution<int> breaker(100000000, 899999999);
    return url + "&_=" + std::to_string(breaker(random));
}

// Key "abc" and version "1.4.2" give the file "zentrik_abc_1.4.2" in the persistent data folder.
// Each app version thus has its own cache, and a new version does not read the document saved by
// the previous one.
std::string RemoteConfigManager::GetCachePath(const std::string& appKey, const std::string& version) {
    return Platform::Application::PersistentDataPath() + "/" + "zentrik_" + appKey + "_" + version;
}

// Tries the cache file first, then the text resource of the same base name. When neither holds a
// document, Config stays as it was.
void RemoteConfigManager::InitializeLocalConfig(const std::string& appKey, const std::string& version) {
    // Cleared before any work, so a failed attempt is not repeated by the next request.
    _shouldInitLocal = false;
    // Declared outside the try block because the handler logs it.
    std::string data;
    try {
        data = ZTUtils::ReadAllText(GetCachePath(appKey, version)).value_or("");
        if (!IsDocument(data)) data = ZTUtils::LoadTextResource("zentrik_" + appKey + "_" + version).value_or("");
        if (!IsDocument(data)) {
            ZentrikDebug::Log("Remote Config is not initialized: no data");
            return;
        }
        // Parse throws before the assignment happens, so a broken text leaves the previous Config
        // in place.
        Config = RemoteConfig::Parse(data);
        Config.InitLocalizations();
    } catch (...) {
        auto error = std::current_exception();
        ZentrikDebug::LogError("[RCM] InitializeLocalConfig data size: " + std::to_string(data.size()) +
                               ",  json: " + data);
        ZTThreadService::Instance().Report("[RCM] InitializeLocalConfig message: ", error);
    }
}

// Loads the local document if that is still due, fetches the new one, waits for the callback and
// then takes the answer into use and into the cache. On a network error or a wrong answer the
// present Config goes on being used.
Platform::Task<void> RemoteConfigManager::RequestRemoteConfigUpdate() {
    // Copies: the routine outlives frames in which the settings may be replaced.
    auto settings = ZentrikAppSettings::Current();
    auto version = Platform::ApplicationInfo::Version();
    // Done before the request so that a local configuration, if there is one, serves during the
    // wait and after a failed download.
    if (_shouldInitLocal) InitializeLocalConfig(settings.AppKey, version);
    // Shared with the callback, which may come after this routine has ended and must still find
    // live memory to write to.
    auto result = std::make_shared<DownloadResult>();
    auto started = std::chrono::steady_clock::now();
    NetworkService::GetAsString(GetUrl(settings.ConfigEndpoint, settings.AppKey, version), 5,
                                [result](const std::string& text, const std::string& error) {
                                    std::lock_guard lock(result->mutex);
                                    result->data = text;
                                    result->error = error;
                                    // Set under the same lock as the texts, so whoever sees it
                                    // true also sees both texts complete. That is why the code
                                    // after the wait reads them without locking.
                                    result->done = true;
                                });
    // A named predicate: a capturing lambda made inside the co_await expression does not survive
    // the suspension with this compiler.
    std::function<bool()> finished = [result] {
        std::lock_guard lock(result->mutex);
        return result->done;
    };
    co_await Platform::WaitUntil(finished);
    // Taken before parsing, so the tracked time covers the request and the wait but not the
    // reading of the document.
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    auto& service = ZTThreadService::Instance();
    if (!result->error.empty()) service.ReportText("[RemoteConfigManager] NetworkError: " + result->error);
    if (!result->data.empty()) NetworkService::SetInternetReachability(2);
    try {
        if (IsDocument(result->data)) {
            Config = RemoteConfig::Parse(result->data);
            Config.InitLocalizations();
            ZTBridgeManager::Instance().TrackEvent("config_loaded", Config.runtime.disable_rc_v2,
                                                   static_cast<int>(elapsed.count()), 0, 0, "network", "v1", "");
            // Reached only after the text has parsed, so a broken answer never overwrites the
            // cached document.
            auto cachePath = GetCachePath(settings.AppKey, version);
            ZentrikDebug::Log("Saving config to " + cachePath);
            // Never a half-written cache: the old file stays until the new one is complete. A
            // failure is reported like any other of this step; the configuration is already in use.
            Platform::FileSystem::WriteAllBytesAtomic(
                cachePath, std::span(reinterpret_cast<const std::uint8_t*>(result->data.data()), result->data.size()));
        } else if (result->error.empty()) {
            service.ReportText("[RemoteConfigManager] Wrong data: " + result->data);
        }
    } catch (...) {
        auto error = std::current_exception();
        ZentrikDebug::LogError("[RCM] initRoutine data size: " + std::to_string(result->data.size()) +
                               ",  json: " + result->data);
        ZentrikDebug::LogError(ZTUtils::DescribeError("[RCM] initRoutine message: ", error));
        service.ReportText(ZTUtils::DescribeError("[RemoteConfigManager] DownloadConfigV1 exception: ", error));
    }
}

}  // namespace ZentrikSdk
