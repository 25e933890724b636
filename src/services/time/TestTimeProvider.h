#pragma once
// Provider double for trying the clock by hand: device time plus a deviation, or a failure.
#include "platform/core/TimeSpan.h"
#include "services/time/IDateTimeProvider.h"

namespace Wendax::Timing {

/// Answers after 100 ms of real time. Nothing in the game creates one.
class TestTimeProvider : public IDateTimeProvider {
public:
    explicit TestTimeProvider(Platform::TimeSpan deviation) : _deviation(deviation) {}
    explicit TestTimeProvider(bool throwException) : _throwException(throwException) {}

    /// Device UTC plus the deviation, or fails with "Test Exception".
    Platform::Task<Platform::DateTime> GetDateTimeAsync(Platform::CancellationToken token = {}) override;

private:
    Platform::TimeSpan _deviation;
    bool _throwException = false;
};

}  // namespace Wendax::Timing
