/*
 * Fetches the server's time through one process-wide request slot and a short-lived cache. The
 * server-time calls, in all their forms, end in RequestDataAsync, which joins a running request or
 * starts RequestAsync; that one answers from the cache, or asks the endpoint and refills it. The
 * callback forms wrap the awaitable ones. The shared state has no lock, so calls must stay on one
 * thread.
 */
#include "services/time/TimeUtils.h"

#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/device/Network.h"

namespace Wendax::Timing {

using Platform::CancellationToken;
using Platform::DateTime;
using Platform::Task;

namespace {

struct Shared {
    Task<TimeUtils::ResponseModel> request;
    std::optional<TimeUtils::ResponseModel> cached;
    // Real time since startup, in seconds, when `cached` was filled; not read while `cached` is
    // empty.
    double cachedAt = 0;
};

Shared& State() {
    static Shared state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Services, [] { TimeUtils::ResetForTests(); });
    return state;
}

constexpr std::string_view OfflineMessage = "Cannot resolve destination host";

// Both tests must hold: the same text while the network is reachable is still logged, and so is a
// different error while it is not.
bool IsOfflineFailure(const std::exception_ptr& error) {
    return Platform::Network::InternetReachability() == Platform::NetworkReachability::NotReachable &&
           Platform::ErrorMessage(error).find(OfflineMessage) != std::string::npos;
}

}  // namespace

// A time the provider's model leaves empty keeps MinValue here; parsing errors pass through to the
// caller.
TimeUtils::ResponseModel TimeUtils::ResponseModel::FromJson(std::string_view text) {
    ResponseModel model;
    if (auto timestamp = GalvoraDateTimeProvider::ResponseModel::FromJson(text).Timestamp) model.Timestamp = *timestamp;
    return model;
}

void TimeUtils::ResetForTests() {
    auto& state = State();
    state.request = {};
    state.cached.reset();
    state.cachedAt = 0;
}

Task<TimeUtils::ResponseModel> TimeUtils::RequestAsync(float timeoutSeconds, CancellationToken token) {
    auto& state = State();
    // An answer stored at 12.0 serves calls before 13.0; from 13.0 on a new request goes out.
    if (state.cached && Platform::Clock::RealtimeSinceStartup() < state.cachedAt + CacheTTL) co_return *state.cached;
    auto request = GetJsonObjectAsync<ResponseModel>(Url(), timeoutSeconds, token);
    auto answer = co_await request;
    // Reached only on success: a failed request throws at the await above and leaves the cache as
    // it was.
    state.cached = answer;
    state.cachedAt = Platform::Clock::RealtimeSinceStartup();
    co_return answer;
}

Task<TimeUtils::ResponseModel> TimeUtils::RequestDataAsync(float timeoutSeconds, CancellationToken token) {
    auto& state = State();
    // A finished task, failed or not, is replaced, so one failure does not stick; when a running
    // one is joined, this call's time-out and token go unused.
    if (!state.request.Valid() || state.request.IsCompleted()) state.request = RequestAsync(timeoutSeconds, token);
    return state.request.Share();
}

Task<DateTime> TimeUtils::GetServerTimeAsync(CancellationToken token) { return GetServerTimeAsync(0.0f, token); }

Task<DateTime> TimeUtils::GetServerTimeAsync(float timeoutSeconds, CancellationToken token) {
    auto request = RequestDataAsync(timeoutSeconds, token);
    auto answer = co_await request;
    co_return answer.Timestamp;
}

Task<std::optional<DateTime>> TimeUtils::TryGetServerTimeAsync(CancellationToken token) {
    return TryGetServerTimeAsync(0.0f, token);
}

Task<std::optional<DateTime>> TimeUtils::TryGetServerTimeAsync(float timeoutSeconds, CancellationToken token) {
    auto request = RequestDataAsync(timeoutSeconds, token);
    auto error = co_await Vornis::Threading::NoThrow(request);
    if (!error) co_return request.Result().Timestamp;
    if (!IsOfflineFailure(error)) Platform::Console::LogError(Platform::FullText(error));
    co_return std::nullopt;
}

void TimeUtils::GetServerTime(std::function<void(DateTime)> callback) { GetServerTime(0.0f, std::move(callback)); }

void TimeUtils::GetServerTime(float timeoutSeconds, std::function<void(DateTime)> callback) {
    // Checked first, so that no request starts without a callback. Further down, an outcome that
    // is neither success nor fault ends with no call and no log entry.
    if (!callback) return;
    auto time = GetServerTimeAsync(timeoutSeconds, Vornis::Threading::EngineCancellationTokenSource::GlobalToken());
    (void)Vornis::Threading::TaskExtensions::ContinueInContextWith(time, [callback](const Task<DateTime>& done) {
        if (done.IsCompletedSuccessfully()) return callback(done.Result());
        // What the main thread's scheduler does with an error nobody awaits.
        if (done.IsFaulted()) Platform::Console::LogException(done.Error());
    });
}

void TimeUtils::TryGetServerTime(std::function<void(std::optional<DateTime>)> callback) {
    TryGetServerTime(0.0f, std::move(callback));
}

void TimeUtils::TryGetServerTime(float timeoutSeconds, std::function<void(std::optional<DateTime>)> callback) {
    if (!callback) return;
    auto time = TryGetServerTimeAsync(timeoutSeconds, Vornis::Threading::EngineCancellationTokenSource::GlobalToken());
    (void)Vornis::Threading::TaskExtensions::ContinueInContextWith(time, [callback](const Task<std::optional<DateTime>>& done) {
        // Unlike in GetServerTime, an unsuccessful task still reaches the callback, as an empty
        // value.
        callback(done.IsCompletedSuccessfully() ? done.Result() : std::nullopt);
    });
}

}  // namespace Wendax::Timing
