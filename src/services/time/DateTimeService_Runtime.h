#pragma once
// The production clock: device UTC corrected by the deviation that the time providers report.
//
// Sections: start-up (Configure, RunAsync), the IDateTimeService members, pause and resume, and
// the synchronisation internals (one worker and one retry loop at a time).
#include <memory>
#include <optional>
#include <vector>

#include "app/EngineCancellationTokenSource.h"
#include "framework/ILogger.h"
#include "platform/core/TimeSpan.h"
#include "platform/runtime/Cancellation.h"
#include "services/time/DateTimeServiceConfig.h"
#include "services/time/DateTimeServiceEvents.h"
#include "services/time/IDateTimeProvider.h"

namespace Wendax::Timing {

/// Must be owned by a std::shared_ptr: running synchronisations keep the service alive. Main
/// thread only.
class DateTimeService_Runtime : public DateTimeServiceEvents,
                                public std::enable_shared_from_this<DateTimeService_Runtime> {
public:
    DateTimeService_Runtime();
    ~DateTimeService_Runtime() override;

    /// Takes the providers, the loggers and the handlers out of the configuration. Throws
    /// ArgumentException "Providers required." when there is no provider.
    void Configure(DateTimeServiceConfig& config);
    /// Start-up: the first synchronisation, awaited at most config.SyncOnStartTimeout; then the
    /// pause/resume component and IsReady. A failed first synchronisation does not fail it; the
    /// host's cancellation ends the wait with a cancellation.
    Platform::Task<void> RunAsync(const DateTimeServiceConfig& config, Platform::CancellationToken token);

    bool IsEnabled() const override { return true; }
    bool IsReady() const override { return _isReady; }
    bool IsSynchronized() const override { return _isSynchronized; }
    Platform::DateTime UtcNow() const override;

    /// Throws InvalidOperationException "Service not ready." before start-up has ended.
    Platform::Task<void> SynchronizeAsync(Platform::CancellationToken token = {}) override;
    using IDateTimeService::GetVerifiedDateTimeAsync;
    Platform::Task<std::optional<Platform::DateTime>> GetVerifiedDateTimeAsync(
        bool forceSync, Platform::CancellationToken token = {}) override;

    /// Cancels the synchronisation session and drops the verified state (the deviation stays).
    void OnAppPause();
    /// As a pause, then synchronises again.
    void OnAppResume();

protected:
    /// Both raise with (UtcNow(), IsSynchronized()).
    void RaiseSyncStateChanged();
    void RaiseDateTimeChanged();
    void AssertReady() const;

private:
    void Log(::Wendax::Loggers::LogLevel level, const std::string& message) const;
    void CreateEventsHandler();
    /// Cancels the session and drops the verified state.
    void EndSession();

    Platform::Task<void> SynchronizeInternalAsync(Platform::CancellationToken token);
    Platform::Task<void> SynchronizeWorkerAsync(Platform::CancellationToken sessionToken);
    Platform::Task<std::optional<Platform::DateTime>> GetDateTimeInternalAsync(Platform::CancellationToken token);
    void StoreSyncResult(const std::optional<Platform::DateTime>& time);
    void RepeatSyncLater(Platform::CancellationToken sessionToken);
    Platform::Task<void> RepeatSyncLaterAsync(Platform::CancellationToken token);
    void RestartWhenWorkerEnds();
    void OnJoinedWorkerEnded();

    std::shared_ptr<::Wendax::Loggers::ILogger> _logger;
    std::vector<std::shared_ptr<IDateTimeProvider>> _providers;
    Platform::TimeSpan _allowedTimeDeviation;
    std::optional<Platform::TimeSpan> _deviation;
    std::optional<Vornis::Threading::EngineCancellationTokenSource> _sessionCts;
    Platform::Task<void> _syncTask;
    Platform::Task<void> _repeatSyncTask;
    // The session the retry loop watches: once cancelled, the loop is about to end.
    Platform::CancellationToken _repeatSyncToken;
    // A resume joined a worker of the cancelled session; start afresh if it ends unverified.
    bool _restartWhenWorkerEnds = false;
    bool _isReady = false;
    bool _isSynchronized = false;
    Platform::Subscription _appPause;
    Platform::Subscription _appResume;
};

}  // namespace Wendax::Timing
