/*
 * Gives debug devices a menu opened by turning the phone, a choice of configuration versions and a
 * periodic reload of the remote configuration, and reports engine exceptions as analytics events.
 * Requests follow one pattern: a callback fills a shared Reply under its mutex, and a coroutine
 * polls it once a frame before it reads the outcome. A version change made by hand sets a flag
 * that pauses the reload loop until its answer is in. Failures are mostly logged and leave the
 * current data in place.
 */
#include "sdk/DebugService.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <random>

#include "app/TaskExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/data/RecordSerializer.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/FileSystem.h"
#include "sdk/NetworkService.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTManager.h"
#include "sdk/ZTThreadService.h"
#include "sdk/ZTUtils.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikAppSettings.h"
#include "sdk/ZentrikDebug.h"

namespace ZentrikSdk {
namespace {

// Handlers installed from outside the service. Either may be empty, so each is tested before it is
// called.
struct Links {
    std::function<void()> openMenu;
    std::function<void(bool)> configUpdated;
};

// Created on first use, so a handler can be installed however early the caller runs.
Links& Installed() {
    static Links links;
    return links;
}

// Read from the current configuration on each call, so a freshly loaded one can switch the debug
// features on or off while the program runs.
bool IsDebugDevice() { return RemoteConfigManager::Instance().Config.runtime.debug == 1; }

/// What a request's callback leaves for the routine that waits on it.
struct Reply {
    // Guards all the fields below, since the callback may fill them on another thread than the one
    // that waits.
    std::mutex mutex;
    bool done = false;
    std::string text;
    // Empty means that the request itself went through. Only a POST fills the status; after a GET
    // it stays 0.
    std::string error;
    int status = 0;
};

/// Waits, a check a frame, until the callback filled the reply.
Platform::Task<void> WaitFor(std::shared_ptr<Reply> reply) {
    // A named predicate: a capturing lambda made inside the co_await expression does not survive
    // the suspension with this compiler.
    std::function<bool()> finished = [reply] {
        std::lock_guard lock(reply->mutex);
        return reply->done;
    };
    co_await Platform::WaitUntil(finished);
}

// Returns before the answer is there. The callback and the caller share ownership, so the reply
// lives until the later of the two is finished with it.
std::shared_ptr<Reply> GetText(const std::string& url, int timeout) {
    auto reply = std::make_shared<Reply>();
    NetworkService::GetAsString(url, timeout, [reply](const std::string& text, const std::string& error) {
        std::lock_guard lock(reply->mutex);
        reply->text = text;
        reply->error = error;
        reply->done = true;
    });
    return reply;
}

/// The debug server's host, without a trailing "/"; empty when none is configured.
std::string DebugHost() {
    // The paths added later begin with a slash, so the host must not end in one; a host with two
    // at the end loses both.
    auto host = ZentrikAppSettings::Current().DebugEndpoint;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

std::string Escape(const std::string& value) { return Platform::Http::HttpClient::EscapeUrl(value); }

/// The device's query: every raw value escaped as URL data.
std::string DeviceQuery(const RuntimeInfo& info) {
    // Escaping keeps a value from breaking the query: an "&" inside one becomes "%26" and no
    // longer ends the parameter. The SDK version is a plain number and needs none; an unknown
    // language is sent as an empty "lng".
    return "?version=" + Escape(info.version) + "&device_id=" + Escape(info.idfv) + "&idfa=" + Escape(info.idfa) +
           "&zentrik=" + std::to_string(ZTManager::Version) +
           "&lng=" + Escape(ZTBridgeManager::Instance().GetSystemLanguage().value_or(""));
}

// Gives a nine-digit number that makes one request's URL differ from the next, so that a cache on
// the way doesn't answer with an old configuration.
int CacheBreaker() {
    static std::mt19937 random(std::random_device{}());
    return std::uniform_int_distribution<int>(100000000, 899999999)(random);
}

std::string ActiveSceneName() {
    auto* scene = Platform::SceneManager::GetActiveScene();
    // Without an active scene the name is empty and the exception report still goes out.
    return scene ? scene->Name() : std::string();
}

void Report(const std::string& extra1, const std::string& extra2) {
    ZTBridgeManager::Instance().TrackEvent("zt_engine_exception", 0, 0, 0, 0, extra1, extra2, "");
}

}  // namespace

// Text put in front of each exception report to tell what the program was doing; while it is
// empty, nothing is added.
std::string DebugService::EngineExceptionContext;

DebugService& DebugService::Instance() {
    static DebugService service;
    // Registered together with the service on first access, so there is nothing to reset before
    // the service has been used.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { service.ResetForTests(); });
    return service;
}

void DebugService::ResetForTests() {
    // Comes before the assignment, which replaces the token source; after that a running reload
    // loop could no longer be told to stop.
    _reload.Cancel();
    *this = DebugService();
    EngineExceptionContext.clear();
    // The handlers live outside the object, so the assignment above doesn't clear them.
    Installed() = Links();
}

void DebugService::SetDebugMenuOpener(std::function<void()> opener) { Installed().openMenu = std::move(opener); }

void DebugService::SetConfigUpdatedHandler(std::function<void(bool)> handler) {
    Installed().configUpdated = std::move(handler);
}

// ---- Shake

void DebugService::InitDebugService() {
    // On other devices the gyroscope is never switched on here and the pointer stays null, which
    // Update tests.
    if (!IsDebugDevice()) return;
    _gyroscope = &Platform::Gyroscope::Device();
    _gyroscope->SetEnabled(true);
}

void DebugService::Update() {
    // Both tests count: a configuration that arrives later can turn debugging on although
    // InitDebugService left the gyroscope unset.
    if (!IsDebugDevice() || !_gyroscope) return;
    const auto now = ZTUtils::currentTimestampMs();
    // Keeps the checks apart in time, since the turn is measured between two checks and would be
    // tiny from one frame to the next.
    if (now - _lastGyroscopeCheckTimestampMs < GyroscopeCheckIntervalMs) return;
    _lastGyroscopeCheckTimestampMs = now;
    CheckGyroscopeRotate();
}

void DebugService::CheckGyroscopeRotate() {
    const auto attitude = _gyroscope->Attitude();
    // Adds up the changes of x and y in size, ignoring their sign: x from 0.2 to 0.5 and y from
    // 0.1 to 0.3 gives 0.5, while x from 0.5 to -0.5 adds nothing.
    const float moved = std::abs(std::abs(attitude.x) - std::abs(_prevGyroscopeAttitude.x)) +
                        std::abs(std::abs(attitude.y) - std::abs(_prevGyroscopeAttitude.y));
    // Counts strong turns that follow each other closely. Strong, quiet, strong makes 2; strong,
    // quiet, quiet falls back to 0, because the second quiet check finds the mistake already used.
    if (moved > StrongRotation) {
        _gyroscopeRotateMistake = false;
        ++_gyroscopeRotateCount;
    } else if (_gyroscopeRotateMistake) {
        _gyroscopeRotateCount = 0;
    } else {
        // One quiet check between two turns is forgiven.
        _gyroscopeRotateMistake = true;
    }
    if (_gyroscopeRotateCount >= RotationsToOpen) {
        if (const auto& open = Installed().openMenu) open();
        // Starts over even when no opener is installed, so the next opening needs the full number
        // of turns again.
        _gyroscopeRotateCount = 0;
    }
    _prevGyroscopeAttitude = attitude;
}

// ---- Exceptions

void DebugService::OnConsoleEntry(const Platform::ConsoleEntry& entry) {
    // Filtered before anything is queued, so ordinary log entries cost the main thread nothing.
    if (entry.Type != Platform::LogType::Exception) return;
    // The texts are copied because the entry may be gone when the main thread gets to it. The
    // report belongs there since it reads the active scene and the service's unguarded state.
    ZTThreadService::Instance().RunOnMainThread([message = entry.Message, trace = entry.StackTrace, type = entry.Type] {
        Instance().LogExceptionCallback(message, trace, type);
    });
}

void DebugService::LogExceptionCallback(const std::string& condition, const std::string& stackTrace,
                                        Platform::LogType type) {
    LogExceptionCallbackBase(condition, stackTrace, type, "");
}

void DebugService::LogExceptionCallbackBase(const std::string& condition, const std::string& stackTrace,
                                            Platform::LogType type, const std::string& extra) {
    // Reporting must not throw into the code that delivers console entries, so a failure ends here
    // as a log line.
    try {
        if (type != Platform::LogType::Exception) return;
        const auto now = ZTUtils::currentTimestamp();
        // Exceptions inside the interval are dropped, not kept for later, so one that repeats
        // every frame can't flood the analytics.
        if (now - _lastExceptionEventTimestamp < ExceptionReportIntervalSeconds) return;
        // Set before the report is built, so a failed attempt uses up the interval as well.
        _lastExceptionEventTimestamp = now;
        const auto json = Platform::RecordSerializer::ToJson(ZentrikEngineException{ActiveSceneName(), condition});
        const auto prefix =
            EngineExceptionContext.empty() ? std::string() : "EngineExceptionContext: " + EngineExceptionContext + " \n";
        // The event has two text fields. Normally the second holds the stack trace; when there is
        // an extra text, the trace moves to the end of the first and the trimmed extra takes the
        // second.
        if (extra.empty())
            Report(prefix + "[DebugService]: exception: " + json, stackTrace);
        else
            Report(prefix + "[DebugService]: exception: " + json + ", stackTrace: " + stackTrace, TrimExtraString(extra));
    } catch (...) {
        const auto error = std::current_exception();
        ZentrikDebug::LogError("[AdsManager] LogExceptionCallbackBase message: " + Platform::ErrorMessage(error) +
                               ", stacktrace: " + Platform::StackTraceOf(error));
    }
}

// A text shorter than the limit, even an empty one, comes back whole.
std::string DebugService::TrimExtraString(const std::string& extra) { return extra.substr(0, ExtraLimit); }

void DebugService::AddAdInfo(std::string adTime, std::string adType, std::string adNetwork, std::string creativeId) {
    ZentrikAdsInfoBuffer.Add({std::move(adTime), std::move(adType), std::move(adNetwork), std::move(creativeId)});
}

// ---- Versions

Platform::Task<void> DebugService::DownloadVersionList() {
    // The outcome is left in VersionList. A missing host, a network error, an empty answer and
    // unreadable data all keep the list that was there before.
    const auto host = DebugHost();
    if (host.empty()) {
        ZentrikDebug::LogError("DebugService.DownloadVersionList: no debug server is configured.");
        co_return;
    }
    const auto url = host + "/debug/configs/" + Escape(ZentrikAppSettings::Current().AppKey) +
                     DeviceQuery(Zentrik::runtimeInfo());
    auto reply = GetText(url, _requestTimeout);
    co_await WaitFor(reply);
    // Held to the end of the routine, which is possible because nothing is awaited from here on.
    std::lock_guard lock(reply->mutex);
    if (!reply->error.empty()) {
        ZentrikDebug::LogError("Zentrik: GetVersionList NetworkError: " + reply->error);
        ZentrikDebug::LogError("DebugService.DownloadVersionList: " + reply->error);
        co_return;
    }
    if (reply->text.empty()) {
        ZentrikDebug::LogError("DebugService.DownloadVersionList: empty data");
        co_return;
    }
    // A record's JSON starts with a brace; other text, such as an error page, is passed over
    // without a log entry.
    if (reply->text.front() != '{') co_return;
    try {
        auto list = Platform::RecordSerializer::FromJson<ZentrikVersionsDTO>(reply->text);
        // Assigned only after parsing has succeeded. A result without a record empties the list,
        // while an exception leaves it alone.
        VersionList = list ? std::move(list->versions) : std::vector<ZentrikVersionDTO>();
    } catch (...) {
        const auto error = std::current_exception();
        ZentrikDebug::LogError("[DebugService] GetVersionList message: " + Platform::ErrorMessage(error) +
                               ", stacktrace: " + Platform::StackTraceOf(error));
    }
}

void DebugService::ChangeConfigVersion(const std::string& version) {
    _selectedDebugVersion = version;
    // Set before the request starts: it holds back the reload loop and tells CheckConfigVersion to
    // report the outcome to the installed handler.
    _manualRequestCall = true;
    Vornis::Threading::TaskExtensions::Forget(CheckConfigVersion());
}

std::string DebugService::GetVersion() const {
    // Until a version has been picked by hand, the build's own version is sent.
    return _selectedDebugVersion.empty() ? Zentrik::BuildVersion() : _selectedDebugVersion;
}

Platform::Task<void> DebugService::CheckConfigVersion() {
    const auto host = DebugHost();
    auto reply = std::make_shared<Reply>();
    if (host.empty()) {
        // Puts the missing host into an already finished reply, so it takes the same way as a
        // failed request: the wait ends, the error is logged, and a manual caller hears false.
        reply->error = "no debug server is configured.";
        reply->done = true;
    } else {
        const auto info = Zentrik::runtimeInfo();
        const NetworkService::Form form = {{"idfa", info.idfa},
                                           {"device_id", info.idfv},
                                           {"version", GetVersion()},
                                           {"zentrik", std::to_string(ZTManager::Version)},
                                           {"hash", RemoteConfigManager::Instance().Config.runtime.hash}};
        NetworkService::Post(host + "/debug/bind-config/" + Escape(ZentrikAppSettings::Current().AppKey), _requestTimeout,
                             form, [reply](int status, const std::string& error) {
                                 std::lock_guard lock(reply->mutex);
                                 reply->status = status;
                                 reply->error = error;
                                 reply->done = true;
                             });
    }
    co_await WaitFor(reply);
    bool success = false;
    {
        // The lock covers only the reading of the reply and is released before the bridge and the
        // handler run foreign code.
        std::lock_guard lock(reply->mutex);
        // Both parts are needed: an answer of 404 may come without an error text, and is then
        // logged as "status 404".
        success = reply->error.empty() && reply->status == 200;
        if (!success)
            ZentrikDebug::LogError("Zentrik: CheckConfigVersion: " +
                                   (reply->error.empty() ? "status " + std::to_string(reply->status) : reply->error));
    }
    // The new binding takes effect through a fresh configuration, which the bridge is asked for
    // here; the answer to the POST itself carries none.
    if (success) ZTBridgeManager::Instance().RequestRemoteConfigUpdate();
    if (_manualRequestCall) {
        if (const auto& updated = Installed().configUpdated) updated(success);
        // Cleared after the handler has returned, so the reload loop doesn't fetch in between.
        _manualRequestCall = false;
    }
}

// ---- Reload

void DebugService::StartReload() {
    ReloadConfigEnabled = true;
    // A loop that is still running picks up the flag set above, so a second one is never started
    // beside it.
    if (_reloadRunning) return;
    // A cancelled source stays cancelled, so each new loop gets its own.
    _reload = Platform::CancellationTokenSource();
    Vornis::Threading::TaskExtensions::Forget(ReloadRemoteConfig(_reload.Token()));
}

void DebugService::StopReload() {
    ReloadConfigEnabled = false;
    _reload.Cancel();
}

Platform::Task<void> DebugService::ReloadRemoteConfig(Platform::CancellationToken token) {
    _reloadRunning = true;
    // Clears the running flag however the coroutine ends, also by an exception; a flag left set
    // would block later calls of StartReload.
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{_reloadRunning};
    // The debug flag is asked again on each turn, because the configuration just fetched may have
    // switched it off.
    while (IsDebugDevice() && !token.IsCancellationRequested()) {
        // A turn that is held back still waits out the interval below and then looks again.
        if (ReloadConfigEnabled && !_manualRequestCall) {
            ZentrikDebug::Log("Zentrik: Reload remote config.");
            co_await RemoteConfigInitRoutine();
        }
        // The token goes into the wait as well, so a stop doesn't have to sit out the whole
        // interval.
        auto wait = Platform::DelayRealtime(Platform::TimeSpan::FromSeconds(ReloadIntervalSeconds), token);
        co_await wait;
    }
}

Platform::Task<void> DebugService::RemoteConfigInitRoutine() {
    const auto host = DebugHost();
    if (host.empty()) {
        ZentrikDebug::LogError("DebugService.RemoteConfigInitRoutine: no debug server is configured.");
        co_return;
    }
    const auto appKey = ZentrikAppSettings::Current().AppKey;
    const auto info = Zentrik::runtimeInfo();
    // Refers into the live configuration, which may be replaced during the wait below, so it is
    // used only to build the URL.
    const auto& runtime = RemoteConfigManager::Instance().Config.runtime;
    const auto url = host + "/config/" + Escape(appKey) + DeviceQuery(info) + "&_=" + std::to_string(CacheBreaker()) +
                     "&hash=" + Escape(runtime.hash) + "&device_name=" + Escape(info.deviceModel);
    auto reply = GetText(url, _requestTimeout);
    co_await WaitFor(reply);
    // Also keeps the text in place for `data`, which refers into the reply until the file is
    // written.
    std::lock_guard lock(reply->mutex);
    if (!reply->error.empty()) {
        ZentrikDebug::LogError("DebugService.RemoteConfigInitRoutine: " + reply->error);
        co_return;
    }
    if (reply->text.empty()) {
        ZentrikDebug::LogError("DebugService.RemoteConfigInitRoutine: empty data");
        co_return;
    }
    if (reply->text.front() != '{') co_return;
    const auto& data = reply->text;
    try {
        // Parsed into a local first: if this throws, the configuration in use is untouched.
        auto config = RemoteConfig::Parse(data);
        auto& manager = RemoteConfigManager::Instance();
        manager.Config = std::move(config);
        // Works on the configuration now in place. A failure from here on, such as a refused file
        // name, leaves the new one active but not saved.
        manager.Config.InitLocalizations();
        // The file's name comes from the key and the native side's version: only plain names,
        // so it can never leave the data folder.
        const auto name = "zentrik_" + appKey + "_" + info.version;
        if (!Platform::AsciiText::IsPlainName(name))
            throw Platform::InvalidDataException("The configuration's file name is not a plain name: '" +
                                                 Platform::AsciiText::Printable(name) + "'.");
        const auto path = Platform::Application::PersistentDataPath() + "/" + name;
        ZentrikDebug::Log("DebugService: Saving config to " + path);
        // Stores the bytes as received, not a new rendering of the parsed data. The write is
        // atomic, so an interruption can't leave half a file behind.
        Platform::FileSystem::WriteAllBytesAtomic(
            path, std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
    } catch (...) {
        // Logs the full size but at most the first 256 bytes, enough to recognise the answer
        // without filling the log.
        ZentrikDebug::LogError("[RCM] RemoteConfigInitRoutine data size: " + std::to_string(data.size()) +
                               ",  json: " + Platform::AsciiText::Printable(data.substr(0, 256)));
        ZentrikDebug::LogError(ZTUtils::DescribeError("[RCM] RemoteConfigInitRoutine message: ", std::current_exception()));
    }
}

}  // namespace ZentrikSdk

