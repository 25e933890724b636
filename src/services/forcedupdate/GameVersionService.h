#pragma once
// The forced-update check: blocks an outdated build behind the version lock screen.
#include <memory>
#include <optional>
#include <string>

#include "framework/ILogger.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "services/forcedupdate/GameVersionServiceConfig.h"
#include "services/forcedupdate/GameVersionServiceData.h"

namespace Vornis {
class IAppHost;
}

namespace Wendax {

/// Fetches the version record from the publisher services ("gameVersionService" of the game's
/// custom configurations) and keeps the last good one in the preference "WX_GameVersionService".
/// The build is locked when the record's ActualVersion is newer than the build, the build is
/// older than its MinVersion (when given) and the player has reached its Level (when given).
///
/// Start-up: a cached record decides 3 s into the run phase (sooner when the fresh one arrives
/// first), even offline. The request is retried, waiting 1 s and doubling up to 300 s, while it
/// fails: no internet, a transport error or time-out, or an answer other than 2xx; a failed
/// request never changes the decision or the cache. A 2xx answer ends the cycle: an empty body is
/// "no remote data" (the cache stays in force), a record is taken and cached, anything else is
/// logged and ignored. Must be owned by a shared_ptr. Main thread only.
class GameVersionService : public std::enable_shared_from_this<GameVersionService> {
public:
    static constexpr const char* LocalDataKey = "WX_GameVersionService";
    static constexpr const char* RemoteDataKey = "gameVersionService";
    static constexpr const char* ParseFailedMessage = "Failed to parse service data.";
    static constexpr const char* NoRemoteDataMessage = "There is no remote data for this game.";

    /// The shared service, created on first use.
    static GameVersionService& Instance();
    static std::shared_ptr<GameVersionService> SharedInstance();

    /// Enabled: builds the logger and loads the cached record. Disabled: nothing else.
    void Configure(Vornis::IAppHost& host, const GameVersionServiceConfig& config);
    /// Starts the background check when enabled; ready in every case.
    void Run(Vornis::IAppHost& host);
    /// Decides again on the current record (the player's level may have changed).
    void ClaimGameUpdateIfRequired();

    bool IsEnabled() const { return _isEnabled; }
    bool IsReady() const { return _isReady; }
    /// The decision in force: the lock screen is (or should be) open.
    bool IsVersionLockEnabled() const { return _enableVersionLock; }
    const std::optional<GameVersionServiceData>& Data() const { return _data; }

    /// Whether the record locks this build and player; the version to show when it does.
    bool ShouldEnableVersionLock(const GameVersionServiceData* data, std::optional<Version>& actualVersion) const;
    /// The record of this platform ("android"), else of "*", else none.
    static const GameVersionRecord* GetPlatformSettings(const GameVersionServiceData* data);
    /// Major, minor and build parts in turn (the revision is not compared; a missing part is -1):
    /// 1 when b is newer, -1 when a is, 0 when equal.
    static int CompareVersions(const Version& a, const Version& b);
    static std::string GetCurrentPlatformName() { return "android"; }
    /// The server of the settings hub's build configuration. InvalidOperationException when its
    /// address is not configured, NotImplementedException for an unknown configuration.
    std::string GetServerUrl() const;

private:
    std::optional<GameVersionServiceData> TryLoadData();
    static void SaveData(const std::string& json);
    Platform::Task<void> RunInBackgroundAsync();
    Platform::Task<void> RequestRemoteDataCycleAsync(Platform::CancellationToken token);
    Platform::Task<std::string> RequestRemoteDataAsync(std::string key, Platform::CancellationToken token);
    /// Takes the body of a 2xx answer: an empty one, a record, or text that is neither.
    void AcceptRemoteData(const std::string& text);
    void ProcessData(const GameVersionServiceData* data);
    void ShowVersionLockScreen(const std::string& version);
    void HideVersionLockScreen();

    std::shared_ptr<Loggers::ILogger> _logger;
    std::optional<GameVersionServiceData> _data;
    bool _enableVersionLock = false;
    bool _isEnabled = false;
    bool _isReady = false;
    GameVersionServiceConfig _config;
};

}  // namespace Wendax
