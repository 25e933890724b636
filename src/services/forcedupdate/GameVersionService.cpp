/*
 * Decides whether this build must be updated and shows or hides the lock screen accordingly.
 * Configure reads the cached record and Run starts a background request that repeats until an
 * answer arrives. Cached and fresh records both pass through ProcessData, which compares the
 * result with the decision in force and touches the screen only on a change. Configure has to come
 * before Run, since it sets the enabled flag, the settings and the logger that the background work
 * uses.
 */
#include "services/forcedupdate/GameVersionService.h"

#include <algorithm>
#include <vector>

#include "app/AppHost.h"
#include "app/EngineCancellationTokenSource.h"
#include "app/HostStateRegistration.h"
#include "app/TaskExtensions.h"
#include "framework/LoggerExtensions.h"
#include "framework/LoggerUtils.h"
#include "framework/NetworkUtils.h"
#include "framework/records/BuildInfo.h"
#include "framework/records/WenGameSettings.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/When.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikAppSettings.h"

namespace Wendax {
namespace {

using Platform::CancellationToken;
using Platform::Task;
using Platform::TimeSpan;
namespace Log = Loggers::LoggerExtensions;

constexpr double FirstRetryDelayMs = 1000;
constexpr double LongestRetryDelayMs = 300'000;
constexpr double CachedRecordDelayMs = 3000;

// Owns the shared service in one place, so that the reset callback and SharedInstance work on the
// same pointer.
std::shared_ptr<GameVersionService>& Holder() {
    static std::shared_ptr<GameVersionService> instance;
    return instance;
}

Task<void> DelayAsync(double milliseconds, CancellationToken token) {
    auto wait = Platform::DelayRealtime(TimeSpan::FromMilliseconds(milliseconds), token);
    co_await wait;
}

/// The SDK's application key, from its configuration once it started, else from the build's.
std::string AppKey() {
    const auto& key = ZentrikSdk::Zentrik::config().appKey;
    return key.empty() ? ZentrikSdk::ZentrikAppSettings::Current().AppKey : key;
}

// The request path is appended with its own leading slash, so "host//" is cut to "host" to avoid
// doubled slashes.
std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// Null means a value outside the enumeration; GetServerUrl turns it into an exception.
const char* BuildConfigurationName(BuildConfiguration configuration) {
    switch (configuration) {
        case BuildConfiguration::Release: return "Release";
        case BuildConfiguration::Staging: return "Staging";
        case BuildConfiguration::Development: return "Development";
    }
    return nullptr;
}

}  // namespace

GameVersionService& GameVersionService::Instance() { return *SharedInstance(); }

std::shared_ptr<GameVersionService> GameVersionService::SharedInstance() {
    auto& instance = Holder();
    if (!instance) {
        instance = std::make_shared<GameVersionService>();
        // Being static, the registration is made once, however often the service is created again
        // after the callback has emptied the holder.
        static const Vornis::HostStateRegistration reset([] { Holder().reset(); });
    }
    return instance;
}

void GameVersionService::Configure(Vornis::IAppHost&, const GameVersionServiceConfig& config) {
    _isEnabled = config.Enabled;
    if (!_isEnabled) return;
    _config = config;
    // The logger must exist before TryLoadData, which writes to it when the cached text cannot be
    // parsed.
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(config.Loggers, true);
    _data = TryLoadData();
}

void GameVersionService::Run(Vornis::IAppHost&) {
    if (_isEnabled) Vornis::Threading::TaskExtensions::Forget(RunInBackgroundAsync());
    // Readiness does not wait for the check, so a slow or missing network does not delay it.
    _isReady = true;
}

void GameVersionService::ClaimGameUpdateIfRequired() {
    // With no record at hand nothing is decided again and the current lock state stays.
    if (_data) ProcessData(&*_data);
}

std::optional<GameVersionServiceData> GameVersionService::TryLoadData() {
    const auto text = Platform::PlayerPrefs::GetString(LocalDataKey);
    if (text.empty()) return std::nullopt;
    try {
        return GameVersionServiceData::FromJson(text);
    } catch (...) {
        // An unreadable cache counts as no cache, so start-up goes on and waits for the fresh
        // record.
        Log::LogError(*_logger, ParseFailedMessage, std::current_exception());
        return std::nullopt;
    }
}

void GameVersionService::SaveData(const std::string& json) {
    if (json.empty())
        Platform::PlayerPrefs::DeleteKey(LocalDataKey);
    else
        Platform::PlayerPrefs::SetString(LocalDataKey, json);
}

Task<void> GameVersionService::RunInBackgroundAsync() {
    // Keeps the service alive across the awaits, even if the holder is reset meanwhile.
    auto self = shared_from_this();
    const auto token = Vornis::Threading::EngineCancellationTokenSource::GlobalToken();
    auto cycle = RequestRemoteDataCycleAsync(token);
    Vornis::Threading::TaskExtensions::Forget(cycle);
    // Without a cache the cycle decides alone, when its record arrives.
    if (!_data) co_return;
    std::vector<Task<void>> first;
    first.push_back(cycle.Share());
    first.push_back(DelayAsync(CachedRecordDelayMs, token));
    auto any = Platform::WhenAny(first);
    // Waits for the cycle or the 3 s delay, whichever ends first. If the cycle has already applied
    // its record, deciding again on the same data changes nothing.
    co_await any;
    // The fresh record when the cycle stored one by now, else the cached one.
    ProcessData(_data ? &*_data : nullptr);
}

Task<void> GameVersionService::RequestRemoteDataCycleAsync(CancellationToken token) {
    auto self = shared_from_this();
    double retryDelayMs = FirstRetryDelayMs;
    for (;;) {
        // Awaited tasks are named: GCC 12 destroys argument temporaries of an awaited call twice
        // when the await throws.
        auto reachable = NetworkUtils::WaitForInternetReachableAsync(token);
        // Time spent offline is waited out here and is not a failed request, so it does not
        // lengthen the retry delay.
        co_await reachable;
        std::exception_ptr failure;
        std::string text;
        try {
            auto request = RequestRemoteDataAsync(RemoteDataKey, token);
            text = co_await request;
        } catch (...) {
            // C++ does not allow co_await inside a catch handler, so the exception is kept and the
            // wait happens after the block.
            failure = std::current_exception();
        }
        if (!failure) {
            // Reaching an answer ends the cycle even when its text cannot be parsed, because
            // AcceptRemoteData logs that error itself and throws nothing back for a retry.
            AcceptRemoteData(text);
            co_return;
        }
        // Cancellation has to leave the loop; handled like other failures, it would be logged and
        // followed by another wait.
        if (Platform::IsCancellation(failure)) std::rethrow_exception(failure);
        Log::LogError(*_logger, failure);
        auto wait = DelayAsync(retryDelayMs, token);
        co_await wait;
        // The waits run 1, 2, 4 and so on up to 256 s. The next doubling gives 512 s and is cut to
        // 300 s, where the condition fails and the delay stays.
        if (retryDelayMs <= LongestRetryDelayMs - 1) retryDelayMs = std::min(retryDelayMs * 2, LongestRetryDelayMs);
    }
}

Task<std::string> GameVersionService::RequestRemoteDataAsync(std::string key, CancellationToken token) {
    auto self = shared_from_this();
    using Platform::Http::HttpClient;
    Platform::Http::HttpRequest request;
    request.Url = GetServerUrl() + "/api/" + HttpClient::EscapeUrl(AppKey()) + "/v1/game_custom_configs/" +
                  HttpClient::EscapeUrl(key);
    request.Timeout = _config.RequestTimeout;
    auto pending = HttpClient::SendAsync(std::move(request), token);
    auto response = co_await pending;
    // Transport errors and bad status codes become exceptions, which is how the cycle learns that
    // it must try again.
    if (!response.Error.empty()) throw Platform::IOException("The request for remote data failed: " + response.Error);
    if (!response.IsSuccess())
        throw Platform::IOException("The request for remote data failed with HTTP status " +
                                    std::to_string(response.StatusCode) + ".");
    co_return std::move(response.Body);
}

void GameVersionService::AcceptRemoteData(const std::string& text) {
    if (text.empty()) {
        Log::LogWarning(*_logger, NoRemoteDataMessage);
        return;
    }
    try {
        auto data = GameVersionServiceData::FromJson(text);
        // The decision comes before the record is stored, so text that fails to parse leaves both
        // _data and the saved copy as they were. The pointer refers to the local record and is
        // valid only during this call.
        ProcessData(data ? &*data : nullptr);
        _data = std::move(data);
        SaveData(text);
    } catch (...) {
        Log::LogError(*_logger, std::current_exception());
    }
}

std::string GameVersionService::GetServerUrl() const {
    const auto configuration = WenGameSettings<>::Instance()->BuildConfiguration();
    const char* name = BuildConfigurationName(configuration);
    if (!name) throw Platform::NotImplementedException(std::to_string(static_cast<std::int32_t>(configuration)));
    const std::string* url = configuration == BuildConfiguration::Release   ? &_config.ReleaseServerUrl
                             : configuration == BuildConfiguration::Staging ? &_config.StagingServerUrl
                                                                            : &_config.DevelopmentServerUrl;
    if (url->empty())
        throw Platform::InvalidOperationException(std::string("No server address is configured for the ") + name +
                                                  " build.");
    return WithoutTrailingSlash(*url);
}

void GameVersionService::ProcessData(const GameVersionServiceData* data) {
    std::optional<Version> actualVersion;
    const bool lock = ShouldEnableVersionLock(data, actualVersion);
    if (lock == _enableVersionLock) return;
    _enableVersionLock = lock;
    // The version is set whenever the lock is true, so it can be dereferenced here.
    if (lock)
        ShowVersionLockScreen(actualVersion->ToString());
    else
        HideVersionLockScreen();
}

bool GameVersionService::ShouldEnableVersionLock(const GameVersionServiceData* data,
                                                 std::optional<Version>& actualVersion) const {
    actualVersion.reset();
    const auto* record = GetPlatformSettings(data);
    if (!record || !record->ActualVersion) return false;
    const auto build = BuildInfo::Version();
    if (!build || CompareVersions(*build, *record->ActualVersion) != 1) return false;
    if (record->MinVersion && CompareVersions(*build, *record->MinVersion) != 1) return false;
    // Without a level callback the player counts as level 1, so a record asking for level 2 or
    // more does not lock.
    const int level = _config.PlayerLevelNumber ? _config.PlayerLevelNumber() : 1;
    if (record->Level && level < *record->Level) return false;
    actualVersion = record->ActualVersion;
    return true;
}

// The platform's own record replaces the "*" record as a whole; their fields are not merged. The
// result points into the given data and must not outlive it.
const GameVersionRecord* GameVersionService::GetPlatformSettings(const GameVersionServiceData* data) {
    if (!data || !data->Platforms || data->Platforms->empty()) return nullptr;
    const auto& platforms = *data->Platforms;
    if (auto it = platforms.find(GetCurrentPlatformName()); it != platforms.end()) return &it->second;
    if (auto it = platforms.find("*"); it != platforms.end()) return &it->second;
    return nullptr;
}

int GameVersionService::CompareVersions(const Version& a, const Version& b) {
    const std::int32_t left[] = {a.Major(), a.Minor(), a.Build()};
    const std::int32_t right[] = {b.Major(), b.Minor(), b.Build()};
    // The first differing part decides, compared as a number: for 1.9.0 against 1.10.0 the 9 is
    // below the 10, so the result is 1.
    for (int i = 0; i < 3; ++i) {
        if (left[i] < right[i]) return 1;
        if (left[i] > right[i]) return -1;
    }
    return 0;
}

void GameVersionService::ShowVersionLockScreen(const std::string& version) {
    // Without a lock screen the decision is still recorded; only the display is skipped.
    if (_config.LockScreen) _config.LockScreen->Show(version);
}

// Called only when a lock in force is lifted, since the service starts unlocked and ProcessData
// ignores an unchanged decision.
void GameVersionService::HideVersionLockScreen() {
    if (_config.LockScreen) _config.LockScreen->Hide();
}

}  // namespace Wendax
