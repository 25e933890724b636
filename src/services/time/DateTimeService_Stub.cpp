/*
 * Answers every call from the device clock without waiting: both asynchronous methods ignore their
 * arguments and return finished tasks, so a forced synchronisation still yields no verified time.
 */
#include "services/time/DateTimeService_Stub.h"

namespace Wendax::Timing {

Platform::DateTime DateTimeService_Stub::UtcNow() const { return Platform::DateTime::UtcNow(); }

Platform::Task<void> DateTimeService_Stub::SynchronizeAsync(Platform::CancellationToken) {
    return Platform::CompletedTask();
}

Platform::Task<std::optional<Platform::DateTime>> DateTimeService_Stub::GetVerifiedDateTimeAsync(
    bool, Platform::CancellationToken) {
    return Platform::FromResult(std::optional<Platform::DateTime>());
}

}  // namespace Wendax::Timing
