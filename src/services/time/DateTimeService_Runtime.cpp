/*
 * Keeps a clock by storing how far network time is from the device clock and adding that on each
 * read. One worker at a time asks the providers in turn, stores the result and raises the events;
 * callers that arrive meanwhile join it. A failed attempt schedules another, until one succeeds or
 * the session is cancelled. Pausing cancels the session token, which worker and retry loop share,
 * and marks the clock unverified; resuming synchronises again. Configure has to come before
 * RunAsync, which opens SynchronizeAsync to callers once its first wait is over.
 */
#include "services/time/DateTimeService_Runtime.h"

#include <typeinfo>

#include "app/AppHost.h"
#include "app/AppHostSceneObjectExtensions.h"
#include "app/TaskExtensions.h"
#include "framework/LoggerUtils.h"
#include "framework/NetworkUtils.h"
#include "framework/TaskExtensions.h"
#include "platform/core/Type.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/When.h"
#include "services/time/DateTimeServiceEventsHandler.h"

namespace Wendax::Timing {

using ::Wendax::Loggers::LogLevel;
using Platform::CancellationToken;
using Platform::DateTime;
using Platform::Task;
using Platform::TimeSpan;

namespace {

constexpr TimeSpan RetryDelay = TimeSpan(5000 * TimeSpan::TicksPerMillisecond);

Task<void> DelayRealtimeAsync(TimeSpan delay, CancellationToken token) { co_await Platform::DelayRealtime(delay, token); }

std::string ProviderName(const IDateTimeProvider& provider) { return Platform::DottedName(typeid(provider)); }

/// Whole seconds, truncated toward zero: smaller drifts do not count as a jump of the clock.
bool DeviationChanged(const std::optional<TimeSpan>& before, const std::optional<TimeSpan>& after) {
    if (before.has_value() != after.has_value()) return true;
    if (!before) return false;
    // 90.9 s and 90.2 s both give 90, so nothing changed; 90.9 s and 91.0 s give 90 and 91, which
    // counts.
    return before->Ticks() / TimeSpan::TicksPerSecond != after->Ticks() / TimeSpan::TicksPerSecond;
}

}  // namespace

DateTimeService_Runtime::DateTimeService_Runtime() : _allowedTimeDeviation(TimeSpan::FromMinutes(1)) {}

// Running work holds the service, so nothing can still be using it here; the cancel is for the
// token's other observers.
DateTimeService_Runtime::~DateTimeService_Runtime() {
    if (_sessionCts) _sessionCts->Cancel();
}

void DateTimeService_Runtime::Configure(DateTimeServiceConfig& config) {
    if (config.Providers.empty()) throw Platform::ArgumentException("Providers required.");
    _providers = config.Providers;
    _logger = ::Wendax::Loggers::LoggerUtils::GetLoggerWrapper(config.Loggers, false);
    _syncStarted = config.GrabSyncStartedEvent();
    _syncCompleted = config.GrabSyncCompletedEvent();
    _dateTimeChanged = config.GrabDateTimeChangedEvent();
    _syncStateChanged = config.GrabSyncStateChangedEvent();
}

Task<void> DateTimeService_Runtime::RunAsync(const DateTimeServiceConfig& config, CancellationToken token) {
    auto self = shared_from_this();
    auto timeoutMs = config.SyncOnStartTimeout.Ticks() / TimeSpan::TicksPerMillisecond;
    // Works in whole milliseconds: the default of 200 waits, while a timeout under 1 ms, zero or
    // negative only starts the synchronisation and does not hold up start-up.
    if (timeoutMs >= 1) {
        std::vector<Task<void>> first;
        first.push_back(SynchronizeInternalAsync(token));
        first.push_back(DelayRealtimeAsync(TimeSpan::FromMilliseconds(static_cast<double>(timeoutMs)), token));
        co_await Platform::WhenAny(first);
        // The synchronisation's own outcome does not matter here; the host's cancellation does.
        token.ThrowIfCancellationRequested();
    } else {
        Vornis::Threading::TaskExtensions::Forget(SynchronizeInternalAsync(token));
    }
    CreateEventsHandler();
    // Set last, so SynchronizeAsync throws until the first wait is over and the pause events are
    // connected. The start-up above avoids that check by calling the internal method.
    _isReady = true;
}

void DateTimeService_Runtime::CreateEventsHandler() {
    DateTimeServiceEventsHandler* handler = nullptr;
    if (auto* host = Vornis::AppHost::Instance())
        handler = &Vornis::AppHostSceneObjectExtensions::CreateChild<DateTimeServiceEventsHandler>(host->SceneObject());
    else
        handler = &Platform::GameObject::Create(Platform::Type::Of<DateTimeServiceEventsHandler>().Name())
                       .AddComponent<DateTimeServiceEventsHandler>();
    // The callbacks hold only a weak pointer, so the scene component does not keep the service
    // alive and a late event finds nothing to call.
    std::weak_ptr<DateTimeService_Runtime> weak = weak_from_this();
    _appPause = handler->AppPause.Subscribe([weak] {
        if (auto self = weak.lock()) self->OnAppPause();
    });
    _appResume = handler->AppResume.Subscribe([weak] {
        if (auto self = weak.lock()) self->OnAppResume();
    });
}

DateTime DateTimeService_Runtime::UtcNow() const {
    auto now = DateTime::UtcNow();
    return _deviation ? now + *_deviation : now;
}

Task<void> DateTimeService_Runtime::SynchronizeAsync(CancellationToken token) {
    AssertReady();
    return SynchronizeInternalAsync(token);
}

Task<std::optional<DateTime>> DateTimeService_Runtime::GetVerifiedDateTimeAsync(bool forceSync, CancellationToken token) {
    auto self = shared_from_this();
    // Forcing does not repeat a synchronisation that has succeeded; it only waits for one while
    // the clock is unverified.
    if (forceSync && !_isSynchronized) co_await SynchronizeAsync(token);
    // Read again after the await, since an attempt that got no time ends without an exception and
    // has to yield nullopt.
    if (_isSynchronized) co_return UtcNow();
    co_return std::nullopt;
}

void DateTimeService_Runtime::OnAppPause() {
    Log(LogLevel::Debug, "Handle app pause.");
    // Withdraws a restart still pending from an earlier resume, which would otherwise start work
    // while paused.
    _restartWhenWorkerEnds = false;
    EndSession();
}

void DateTimeService_Runtime::OnAppResume() {
    Log(LogLevel::Debug, "Handle app resume.");
    EndSession();
    // Taken before SynchronizeAsync, which may put a new worker in _syncTask. True means that the
    // call below can only join work whose session was just cancelled.
    bool joinsCancelledWorker = _syncTask.Valid() && !_syncTask.IsCompleted();
    auto token = _sessionCts ? _sessionCts->Token() : CancellationToken::None();
    Vornis::Threading::TaskExtensions::Forget(SynchronizeAsync(token));
    if (joinsCancelledWorker) RestartWhenWorkerEnds();
}

// The deviation stays, so UtcNow remains corrected while unverified.
void DateTimeService_Runtime::EndSession() {
    if (_sessionCts) _sessionCts->Cancel();
    // Raises only on a real change, so a pause followed by a resume reports the loss once.
    if (_isSynchronized) {
        _isSynchronized = false;
        RaiseSyncStateChanged();
    }
}

// The joined worker belongs to the cancelled session: left alone it would end without a time
// and without a retry loop, and the clock would stay unverified until the next pause.
void DateTimeService_Runtime::RestartWhenWorkerEnds() {
    if (_restartWhenWorkerEnds) return;
    _restartWhenWorkerEnds = true;
    std::weak_ptr<DateTimeService_Runtime> weak = weak_from_this();
    _syncTask.OnCompleted([weak] {
        if (auto self = weak.lock()) self->OnJoinedWorkerEnded();
    });
}

void DateTimeService_Runtime::OnJoinedWorkerEnded() {
    // Off when a pause withdrew the restart or an earlier callback used it: pause, resume, pause,
    // resume during one worker leaves two callbacks, and only the first restarts.
    if (!_restartWhenWorkerEnds) return;
    _restartWhenWorkerEnds = false;
    // A reply that was already on its way when the session was cancelled still counts.
    if (_isSynchronized) return;
    Vornis::Threading::TaskExtensions::Forget(SynchronizeInternalAsync(CancellationToken::None()));
}

void DateTimeService_Runtime::RaiseSyncStateChanged() {
    _syncStateChanged.Raise(UtcNow(), _isSynchronized);
}

void DateTimeService_Runtime::RaiseDateTimeChanged() {
    _dateTimeChanged.Raise(UtcNow(), _isSynchronized);
}

void DateTimeService_Runtime::AssertReady() const {
    if (!_isReady) throw Platform::InvalidOperationException("Service not ready.");
}

void DateTimeService_Runtime::Log(LogLevel level, const std::string& message) const {
    if (_logger) _logger->Log(level, message);
}

// Two tokens are at work. The worker gets the session's token and the caller's goes only to the
// join, so a caller who gives up does not cancel the work that others wait for.
Task<void> DateTimeService_Runtime::SynchronizeInternalAsync(CancellationToken token) {
    if (!_syncTask.Valid() || _syncTask.IsCompleted()) {
        // This also cancels a retry loop left from the last session, even when that loop is the
        // caller; RepeatSyncLater allows for it.
        if (_sessionCts) _sessionCts->Cancel();
        _sessionCts.emplace();
        _syncTask = SynchronizeWorkerAsync(_sessionCts->Token());
    }
    return TaskExtensions::Join(_syncTask, token);
}

Task<void> DateTimeService_Runtime::SynchronizeWorkerAsync(CancellationToken sessionToken) {
    auto self = shared_from_this();
    Log(LogLevel::Information, "Synchronization started.");
    _syncStarted.Raise();
    auto previousDeviation = _deviation;
    bool wasSynchronized = _isSynchronized;
    // When the session's cancellation comes out of a provider it leaves the worker here: nothing
    // is stored, no retry is scheduled and SyncCompleted is not raised.
    auto time = co_await GetDateTimeInternalAsync(sessionToken);
    // Stored before the events below go out, so their handlers already read the new time and flag.
    StoreSyncResult(time);
    if (!time) RepeatSyncLater(sessionToken);
    _syncCompleted.Raise(time.has_value());
    if (wasSynchronized != _isSynchronized) RaiseSyncStateChanged();
    if (DeviationChanged(previousDeviation, _deviation)) RaiseDateTimeChanged();
}

void DateTimeService_Runtime::StoreSyncResult(const std::optional<DateTime>& time) {
    if (!time) {
        // The deviation of an earlier success is kept, so a failure costs only the verified flag.
        _isSynchronized = false;
        Log(LogLevel::Warning, "Synchronization failed. No responce from date/time providers.");
        return;
    }
    // Measured against the raw device clock, not the corrected UtcNow, so corrections do not add
    // up over repeated runs. Network 12:10 against device 12:00 gives +10 min, above the allowed 1
    // min, and is stored; 12:00:40 against 12:00 gives 40 s, so the deviation is cleared and the
    // device time is used as it is.
    auto difference = *time - DateTime::UtcNow();
    auto magnitude = difference < TimeSpan::Zero() ? -difference : difference;
    if (magnitude > _allowedTimeDeviation)
        _deviation = difference;
    else
        _deviation.reset();
    _isSynchronized = true;
    Log(LogLevel::Information, "Synchronization successfully completed (Deviation = " +
                                   (_deviation ? _deviation->ToString() : std::string()) + ", IsSynchronized = True).");
}

Task<std::optional<DateTime>> DateTimeService_Runtime::GetDateTimeInternalAsync(CancellationToken token) {
    for (const auto& provider : _providers) {
        try {
            auto time = co_await provider->GetDateTimeAsync(token);
            // A default DateTime means that the provider had no time to give, and the next one is
            // asked.
            if (time != DateTime()) co_return time;
            Log(LogLevel::Information, "No date/time received from provider " + ProviderName(*provider));
        } catch (...) {
            auto error = std::current_exception();
            if (Platform::IsCancellation(error)) throw;
            Log(LogLevel::Warning, "Failed to receive date/time from provider " + ProviderName(*provider) + "\n" +
                                       Platform::FullText(error));
        }
    }
    co_return std::nullopt;
}

void DateTimeService_Runtime::RepeatSyncLater(CancellationToken sessionToken) {
    // A loop whose session is cancelled is on its way out (it started the attempt that failed),
    // so it must not stop the next loop from being scheduled.
    if (_repeatSyncTask.Valid() && !_repeatSyncTask.IsCompleted() && !_repeatSyncToken.IsCancellationRequested())
        return;
    // Kept beside the task so that the check above can tell a loop that is still waiting from one
    // already cancelled.
    _repeatSyncToken = sessionToken;
    _repeatSyncTask = RepeatSyncLaterAsync(sessionToken);
}

Task<void> DateTimeService_Runtime::RepeatSyncLaterAsync(CancellationToken token) {
    auto self = shared_from_this();
    Log(LogLevel::Debug, "Schedule sync retry attempts.");
    auto delay = RetryDelay;
    while (true) {
        // Online, the loop waits out the delay before it tries; offline, it waits for the
        // connection and then tries at once.
        if (NetworkUtils::IsInternetReachable()) {
            co_await Platform::DelayRealtime(delay, token);
            delay = TimeSpan(delay.Ticks() * 2);
        } else {
            co_await NetworkUtils::WaitForInternetReachableAsync(token);
            delay = RetryDelay;
        }
        // Another caller may have synchronised during the wait, in which case the loop just ends.
        if (!_isSynchronized) co_await SynchronizeAsync(token);
        if (_isSynchronized) {
            Log(LogLevel::Debug, "Unschedule sync retry attempts.");
            co_return;
        }
    }
}

}  // namespace Wendax::Timing
