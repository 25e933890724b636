#pragma once
// Synchronisation requests that share one pending or running synchronisation, as the mail and
// offers services and their providers take them.
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/core/TimeSpan.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax::Mail {

/// How the delay of the next synchronisation follows the requests.
enum class SyncDelayRule {
    /// A new synchronisation waits its own request's delay, and a request joining a pending one
    /// brings it forward when its delay is shorter.
    ShorterBringsForward,
    /// A new synchronisation waits the longest delay any request has asked for so far; a request
    /// joining a pending one changes nothing.
    NeverLowered,
};

/// One synchronisation at a time: a request while one is pending or running gets its task; only
/// a request after it completed starts a new one. Main thread.
template <class R>
class JoinedSync {
public:
    explicit JoinedSync(SyncDelayRule rule = SyncDelayRule::ShorterBringsForward) : _rule(rule) {}

    /// Milliseconds of a delay given in seconds: the whole part of max(seconds, 0) × 1000 computed
    /// in 32-bit float (0.1 gives 100, 0.7 gives 700); NaN gives 0 and anything past
    /// 2,147,483,647 ms is clamped to it.
    static std::int32_t ToMilliseconds(float seconds) {
        if (!(seconds > 0)) return 0;
        const float milliseconds = seconds * 1000.0f;
        // 2^31 as a float: every float below it converts.
        if (milliseconds >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
        return static_cast<std::int32_t>(milliseconds);
    }

    /// The current synchronisation's task, or `start()`'s when there is none or it completed;
    /// the new one's delay (ms, waited through WaitAsync) follows the rule.
    template <class Start>
    Platform::Task<R> Request(std::int32_t delay, Start&& start) {
        const bool idle = !_task.Valid() || _task.IsCompleted();
        if (_rule == SyncDelayRule::ShorterBringsForward) {
            if (idle || delay < _delay) _delay = delay;
        } else if (idle && delay > _delay) {
            _delay = delay;
        }
        if (idle) _task = std::forward<Start>(start)();
        return _task.Share();
    }

    /// Waits of 100 ms of real time on the token while their sum is below the delay, read again
    /// after each: none for 0, three for 250; a request that brings the synchronisation forward
    /// ends it at the next step. OperationCanceledException when the token is cancelled.
    Platform::Task<void> WaitAsync(Platform::CancellationToken token) const {
        for (std::int64_t waited = 0; waited < _delay; waited += StepMilliseconds) {
            auto step = Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(StepMilliseconds), token);
            co_await step;
        }
    }

    std::int32_t Delay() const { return _delay; }

private:
    static constexpr std::int64_t StepMilliseconds = 100;

    SyncDelayRule _rule;
    std::int32_t _delay = -1;
    Platform::Task<R> _task;
};

}  // namespace Wendax::Mail
