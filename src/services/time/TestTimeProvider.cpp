/*
 * Waits 100 ms, then either throws or returns device UTC shifted by the deviation; the throw
 * follows the wait, so a failure arrives late too.
 */
#include "services/time/TestTimeProvider.h"

#include "platform/runtime/Awaitables.h"

namespace Wendax::Timing {

Platform::Task<Platform::DateTime> TestTimeProvider::GetDateTimeAsync(Platform::CancellationToken token) {
    co_await Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(100), token);
    if (_throwException) throw Platform::Exception("Test Exception");
    co_return Platform::DateTime::UtcNow() + _deviation;
}

}  // namespace Wendax::Timing
