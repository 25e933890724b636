/*
 * Runs a provider's synchronisation whenever its due time passes, and wraps user data calls so
 * that a missing provider is tolerated. Start launches a loop that polls the due time until the
 * process-wide token is cancelled. After a failure the loop reschedules and reports; after a
 * success it leaves the due time alone, so the sync callback has to move it, or the next pass
 * synchronises again at once.
 */
#include "mail/ProviderRefresh.h"

#include <exception>
#include <utility>

#include "app/EngineCancellationTokenSource.h"
#include "backend/client/StorageUserDataProvider.h"
#include "framework/LoggerExtensions.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax::Mail {
namespace {

constexpr auto ShortestPeriod = Platform::TimeSpan::FromMinutes(3);

float Now() { return static_cast<float>(Platform::Clock::RealtimeSinceStartup()); }

}  // namespace

bool ProviderRefreshCycle::EnforceShortestPeriod() {
    // True means the period was raised: one minute becomes three, while three minutes or no period
    // at all stays as it is.
    if (!_period || *_period >= ShortestPeriod) return false;
    _period = ShortestPeriod;
    return true;
}

// A delay of zero or less gives timestamp 0, already past on the start-up clock, so the loop's
// next check finds it due.
void ProviderRefreshCycle::DueAfter(float delay) { _next = delay > 0 ? Now() + delay : 0.0f; }

std::optional<float> ProviderRefreshCycle::NextTimestamp() const {
    // Without a timestamp the loop just keeps polling. With one, a three-minute period at second
    // 100 gives 280.
    if (!_autoSync || !_period) return std::nullopt;
    return Now() + static_cast<float>(_period->TotalSeconds());
}

void ProviderRefreshCycle::Start(Sync sync, Failed failed) {
    _sync = std::move(sync);
    _failed = std::move(failed);
    // Both callbacks are stored first because the loop may need them as soon as it starts.
    _cycle = RunAsync();
}

Platform::Task<void> ProviderRefreshCycle::RunAsync() {
    auto token = Vornis::Threading::EngineCancellationTokenSource::GlobalToken();
    while (!token.IsCancellationRequested()) {
        if (_next && *_next <= Now()) {
            std::exception_ptr error;
            try {
                auto sync = _sync(token);
                co_await sync;
            } catch (...) {
                error = std::current_exception();
            }
            if (error) {
                // A failure during cancellation ends the loop without being rescheduled or
                // reported.
                if (token.IsCancellationRequested()) co_return;
                // Comes before the handler, so a due time the handler sets through DueAfter is not
                // overwritten.
                ScheduleNext();
                _failed(error);
            }
            continue;
        }
        bool cancelled = false;
        try {
            // Short waits let a due time changed meanwhile be noticed within about 100 ms.
            auto wait = Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(100), token);
            co_await wait;
        } catch (const Platform::OperationCanceledException&) {
            cancelled = true;
        }
        if (cancelled) co_return;
    }
}

namespace ProviderUserData {

// The arguments are taken by value because the coroutine can outlive the caller's own copies
// across the await.
Platform::Task<bool> TryWriteAsync(std::shared_ptr<Galvora::IUserDataProvider> provider, std::string senderId,
                                   std::shared_ptr<Loggers::ILogger> logger, Platform::CancellationToken token) {
    if (!provider) {
        if (logger) logger->Log(Loggers::LogLevel::Warning, senderId + ": There is no user data provider.");
        co_return false;
    }
    std::exception_ptr error;
    try {
        auto write = provider->WriteAsync(senderId, token);
        co_await write;
    } catch (...) {
        // Cancellation is caught here as well, so it too is logged and answered with false.
        error = std::current_exception();
    }
    if (!error) co_return true;
    if (logger) Loggers::LoggerExtensions::LogException(*logger, senderId + ": Failed to write user data.", error);
    co_return false;
}

Platform::Task<void> WriteAsync(Galvora::IUserDataProvider* provider, const std::string& senderId,
                                Platform::CancellationToken token) {
    // No provider counts as success here, unlike in TryWriteAsync; otherwise errors and
    // cancellation reach the caller through the provider's own task.
    if (!provider) return Platform::CompletedTask();
    return provider->WriteAsync(senderId, std::move(token));
}

Platform::Task<void> DeleteAsync(Galvora::IUserDataProvider* provider, const std::string& senderId,
                                 Platform::CancellationToken token) {
    if (!provider) return Platform::CompletedTask();
    return provider->DeleteAsync(senderId, std::move(token));
}

}  // namespace ProviderUserData
}  // namespace Wendax::Mail
