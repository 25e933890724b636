#pragma once
// The device clock of the manual time, always synchronised: the network clock of the benchmarks
// that run timed features without a time server.
#include <optional>

#include "platform/data/DateTime.h"
#include "services/time/DateTimeServiceEvents.h"

namespace BenchSupport {

class SynchronisedClock final : public Wendax::Timing::DateTimeServiceEvents {
public:
    bool IsEnabled() const override { return true; }
    bool IsReady() const override { return true; }
    bool IsSynchronized() const override { return true; }
    Platform::DateTime UtcNow() const override { return Platform::DateTime::UtcNow(); }
    Platform::Task<void> SynchronizeAsync(Platform::CancellationToken) override { co_return; }
    Platform::Task<std::optional<Platform::DateTime>> GetVerifiedDateTimeAsync(bool, Platform::CancellationToken) override {
        co_return UtcNow();
    }
};

}  // namespace BenchSupport
