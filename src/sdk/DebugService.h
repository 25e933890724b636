#pragma once
// The SDK's service for the publisher's QA on debug devices: the shake that opens the debug menu,
// exception reports, the ring of shown ads, the ads switches, and the debug configuration
// server's version list, version binding and configuration reload.
//
// Sections: records; the ad ring; the service (switches, shake, exceptions, ads, versions,
// reload, links). Main thread, except OnConsoleEntry.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/input/Gyroscope.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "sdk/ZentrikRecords.h"

namespace ZentrikSdk {

// ---- Records
// ZentrikVersionDTO, ZentrikVersionsDTO and ZentrikEngineException are in sdk/ZentrikRecords.h.

/// An ad the native SDK reported shown.
struct ZentrikAdInfo {
    std::string adTime;
    std::string adType;
    std::string adNetwork;
    std::string creativeId;
};

// ---- The ad ring
/// The latest `maxCount` items; enumeration runs oldest first.
template <class T>
class ZentrikAdsInfoBuffer {
public:
    explicit ZentrikAdsInfoBuffer(std::size_t maxCount) : _maxCount(maxCount) {}
    void Add(T item) {
        if (_queue.size() >= _maxCount) _queue.pop_front();
        _queue.push_back(std::move(item));
    }
    std::size_t Count() const { return _queue.size(); }
    auto begin() const { return _queue.begin(); }
    auto end() const { return _queue.end(); }

private:
    std::deque<T> _queue;
    std::size_t _maxCount;
};

// ---- The service
class DebugService {
public:
    static constexpr std::size_t AdsInfoCapacity = 100;
    static constexpr std::int64_t GyroscopeCheckIntervalMs = 1001;
    static constexpr float StrongRotation = 0.95f;
    static constexpr int RotationsToOpen = 3;
    static constexpr std::int64_t ExceptionReportIntervalSeconds = 6;
    static constexpr std::size_t ExtraLimit = 3000;
    static constexpr double ReloadIntervalSeconds = 15.0;

    static DebugService& Instance();
    /// Set by the SDK manager (the facade's SetEngineExceptionContext); leads each exception report.
    static std::string EngineExceptionContext;

    // Switches the SDK manager's ads calls read: that kind is not shown.
    bool RewardedDisabled = false;
    bool InterstitialDisabled = false;
    bool BannerDisabled = false;
    bool ReloadConfigEnabled = false;

    std::vector<ZentrikVersionDTO> VersionList;
    /// Unix seconds at the SDK manager's start.
    std::int64_t startInitTimeStamp = 0;
    ZentrikSdk::ZentrikAdsInfoBuffer<ZentrikAdInfo> ZentrikAdsInfoBuffer{AdsInfoCapacity};

    /// When the SDK's remote configuration is taken: a debug device ("runtime.debug" 1) takes
    /// the gyroscope and switches it on.
    void InitDebugService();
    /// Per frame (the SDK root's step): on a debug device with the gyroscope taken, the shake
    /// check at most once per 1001 ms of the device clock.
    void Update();

    /// The console's lines (any thread): exception entries go on to LogExceptionCallback on the
    /// main thread.
    static void OnConsoleEntry(const Platform::ConsoleEntry& entry);
    void LogExceptionCallback(const std::string& condition, const std::string& stackTrace, Platform::LogType type);
    /// Reports an exception entry as "zt_engine_exception", at most one per 6 s; never throws.
    void LogExceptionCallbackBase(const std::string& condition, const std::string& stackTrace, Platform::LogType type,
                                  const std::string& extra);
    static std::string TrimExtraString(const std::string& extra);

    void AddAdInfo(std::string adTime, std::string adType, std::string adNetwork, std::string creativeId);

    /// Asks the debug server for its versions; an answer that reads replaces VersionList.
    /// Failures are logged and leave the list.
    Platform::Task<void> DownloadVersionList();
    /// Binds `version` on the debug server for this device (a manual call: the menu hears how it went).
    void ChangeConfigVersion(const std::string& version);
    /// Binds GetVersion(); once bound (status 200, no error) asks the native SDK for a new configuration.
    Platform::Task<void> CheckConfigVersion();
    /// The version chosen in the menu, else the application's build version.
    std::string GetVersion() const;

    /// While a debug device: every 15 s of real time, when ReloadConfigEnabled and no manual bind
    /// runs, RemoteConfigInitRoutine. Ends when the token is cancelled.
    Platform::Task<void> ReloadRemoteConfig(Platform::CancellationToken token);
    /// Downloads the configuration from the debug server; a document becomes the SDK's
    /// configuration and is kept as "zentrik_<appKey>_<version>" in the persistent data folder.
    Platform::Task<void> RemoteConfigInitRoutine();
    /// Starts or stops the reload loop with ReloadConfigEnabled (the menu's reload button).
    void StartReload();
    void StopReload();

    /// Links the menu installs: opening it (the shake) and hearing how a manual bind went.
    static void SetDebugMenuOpener(std::function<void()> opener);
    static void SetConfigUpdatedHandler(std::function<void(bool updated)> handler);

    bool HasGyroscope() const { return _gyroscope != nullptr; }
    int RotateCount() const { return _gyroscopeRotateCount; }

    /// Tests: a fresh service.
    void ResetForTests();

private:
    DebugService() = default;
    void CheckGyroscopeRotate();

    std::int64_t _lastExceptionEventTimestamp = 0;
    Platform::Gyroscope* _gyroscope = nullptr;
    std::int64_t _lastGyroscopeCheckTimestampMs = 0;
    Platform::Quaternion _prevGyroscopeAttitude;
    bool _gyroscopeRotateMistake = false;
    int _gyroscopeRotateCount = 0;
    std::string _selectedDebugVersion;
    bool _manualRequestCall = false;
    int _requestTimeout = 5;
    Platform::CancellationTokenSource _reload;
    bool _reloadRunning = false;
};

}  // namespace ZentrikSdk

