#pragma once
// One source of UTC time behind the network-corrected clock.
#include "platform/data/DateTime.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax::Timing {

/// A provider that has no time either fails or returns the zero date; the clock treats both as
/// no answer and asks the next provider. A cancellation stops the whole synchronisation.
class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;
    /// Started and completed on the main thread.
    virtual Platform::Task<Platform::DateTime> GetDateTimeAsync(Platform::CancellationToken token = {}) = 0;
};

}  // namespace Wendax::Timing
