#pragma once
// The cloud save service: when the player's save is synchronised with the backend and when it is
// uploaded. It does not know the save: the game's two functions (configuration) do the work.
//   Start-up: Run, by the cloud save module's run step.
//   Switches: Enabled, AutouploadEnabled, AutosyncEnabled, AutouploadAfterSync.
//   Operations: sync, upload, delete-all, each failing with a fixed text when it may not run.
//   Cycles: the automatic sync on each connection (retried with a growing delay) and the
//   periodic upload while uploads are allowed.
//   Events: connection, upload, sync, before the upload after a sync, migrations.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/EngineCancellationTokenSource.h"
#include "backend/CloudSaveServiceConfig.h"
#include "backend/CloudSaveServiceData.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Vornis::Storage {
template <class T>
class EnginePreferencesProvider;
}

namespace Galvora {

class IGalvoraServicesClient;
class QVXCloudSaveClient;

/// Main thread: every operation, every awaited step and every event. Events may be subscribed
/// from any thread; a handler that throws is logged and the operation goes on.
class CloudSaveService {
public:
    static constexpr std::int32_t MinAutouploadPeriodMinutes = 3;

    /// The one service of the process, made on first use (not ready until Run).
    static CloudSaveService& Instance();
    /// Tests: the next Instance is a new service (the stored record stays).
    static void ResetForTests();

    ~CloudSaveService();
    CloudSaveService(const CloudSaveService&) = delete;
    CloudSaveService& operator=(const CloudSaveService&) = delete;

    /// Starts the service with the publisher services client (`client` must be exactly a
    /// GalvoraServicesClient: NotSupportedException "Client of type '<name>' not supported.").
    /// ArgumentNullException for a null client or a missing function ("UploadGameSaveFunc",
    /// "SyncGameSaveFunc").
    void Run(std::shared_ptr<IGalvoraServicesClient> client, const CloudSaveServiceConfig& config);

    /// True once Run completed; never reset.
    bool IsReady() const { return _isReady; }
    /// A backend account is signed in (the cloud-save client's state); false before Run.
    bool Connected() const;
    bool CanSync() const;
    bool CanUpload() const;
    /// Writing before Run: InvalidOperationException "Service is not ready.". A new value
    /// updates the cycles.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool AutouploadEnabled() const { return _autouploadEnabled; }
    void SetAutouploadEnabled(bool enabled);
    bool AutosyncEnabled() const { return _autosyncEnabled; }
    void SetAutosyncEnabled(bool enabled);
    /// Upload right after a sync that asks for it; read when a sync ends.
    bool AutouploadAfterSync() const { return _autouploadAfterSync; }
    void SetAutouploadAfterSync(bool value) { _autouploadAfterSync = value; }
    /// The cloud-save client the game's functions get; null before Run.
    const std::shared_ptr<QVXCloudSaveClient>& Client() const { return _client; }

    /// One sync through the game's function (after the storage migrations on the connection's
    /// first sync). Fails with "Service is not ready.", "Service is disabled.", "Service not
    /// connected." or "Service is busy with another operation." without changing anything; a
    /// failing sync function fails it after the events were raised with Failed.
    Platform::Task<SyncGameSaveResult> SyncGameSaveAsync(Platform::CancellationToken cancellationToken = {});
    /// The same; any failure answers Failed.
    Platform::Task<SyncGameSaveResult> TrySyncGameSaveAsync(Platform::CancellationToken cancellationToken = {});
    /// One upload through the game's function. The checks of a sync, and "First sync required."
    /// before "busy" while uploads are not allowed.
    Platform::Task<void> UploadGameSaveAsync(Platform::CancellationToken cancellationToken = {});
    /// Whether the upload completed; false for any failure, the checks included.
    Platform::Task<bool> TryUploadGameSaveAsync(Platform::CancellationToken cancellationToken = {});
    /// The client's delete of every cloud save; only "Service is not ready." is checked here.
    Platform::Task<void> DeleteAllCloudSavesAsync(Platform::CancellationToken cancellationToken = {});

    Platform::ConcurrentEvent<bool>& ConnectionStatusChanged() { return _connectionStatusChanged; }
    /// Success and the failure (null on success) of every upload that passed its checks.
    Platform::ConcurrentEvent<bool, std::exception_ptr>& UploadGameSaveCompleted() { return _uploadGameSaveCompleted; }
    /// The result of every sync that passed its checks and its migrations.
    Platform::ConcurrentEvent<SyncGameSaveResult>& SyncGameSaveCompleted() { return _syncGameSaveCompleted; }
    /// In every such sync, before the upload after it is decided: a handler that switches the
    /// service off prevents that upload.
    Platform::ConcurrentEvent<SyncGameSaveResult>& BeforeUploadAfterSync() { return _beforeUploadAfterSync; }
    Platform::ConcurrentEvent<const std::string&>& StorageMigrationStarting() { return _storageMigrationStarting; }
    Platform::ConcurrentEvent<bool, const std::string&, std::exception_ptr>& StorageMigrationCompleted() {
        return _storageMigrationCompleted;
    }

private:
    CloudSaveService();

    void OnConnectionStatusChanged(bool connected);
    void RequireReady() const;
    /// The checks shared by syncs and uploads, in their order.
    void CheckCanOperate() const;
    /// Derives which cycles run from the connection and the switches, and starts or stops them.
    void UpdateState();
    void StartAutoupload();
    void StopAutoupload();
    void StartAutosync();
    void StopAutosync();
    void SetNextUploadTime();
    Platform::Task<void> AutouploadCycleAsync(Platform::CancellationToken token);
    Platform::Task<void> AutosyncCycleAsync(Platform::CancellationToken token);
    /// The game's upload function awaited; its failure, or null.
    Platform::Task<std::exception_ptr> CallUploadFunctionAsync(Platform::CancellationToken token);
    /// The error that stopped them, or null.
    Platform::Task<std::exception_ptr> DoStorageMigrationsAsync(Platform::CancellationToken token);
    void Log(Wendax::Loggers::LogLevel level, const std::string& message) const;
    /// Raises an event; a handler's exception is logged at Error through the service's logger.
    template <class Event, class... Args>
    void RaiseLogged(const Event& event, Args&&... args) const;

    std::shared_ptr<IGalvoraServicesClient> _qvxClient;
    std::shared_ptr<QVXCloudSaveClient> _client;
    std::unique_ptr<Vornis::Storage::EnginePreferencesProvider<CloudSaveServiceData>> _dataProvider;
    std::optional<std::vector<std::shared_ptr<IStorageMigration>>> _storageMigrations;
    std::shared_ptr<Wendax::Loggers::ILogger> _logger;
    bool _enabled = true;
    bool _uploadAllowed = false;
    bool _firstSyncComplete = false;
    bool _autouploadEnabled = false;
    Platform::TimeSpan _autouploadPeriod;
    bool _autosyncEnabled = false;
    bool _inProgress = false;
    bool _canAutoupload = false;
    bool _canAutosync = false;
    UploadGameSaveFunction _uploadGameSaveFunc;
    SyncGameSaveFunction _syncGameSaveFunc;
    bool _isReady = false;
    bool _autouploadAfterSync = true;
    std::optional<Vornis::Threading::EngineCancellationTokenSource> _autouploadCts;
    /// The frame loop's real time (seconds) at which the next automatic upload is due.
    double _nextUploadTimestamp = 0;
    std::optional<Vornis::Threading::EngineCancellationTokenSource> _autosyncCts;
    Platform::Subscription _connectionSubscription;

    Platform::ConcurrentEvent<bool> _connectionStatusChanged;
    Platform::ConcurrentEvent<bool, std::exception_ptr> _uploadGameSaveCompleted;
    Platform::ConcurrentEvent<SyncGameSaveResult> _syncGameSaveCompleted;
    Platform::ConcurrentEvent<SyncGameSaveResult> _beforeUploadAfterSync;
    Platform::ConcurrentEvent<const std::string&> _storageMigrationStarting;
    Platform::ConcurrentEvent<bool, const std::string&, std::exception_ptr> _storageMigrationCompleted;
};

}  // namespace Galvora
