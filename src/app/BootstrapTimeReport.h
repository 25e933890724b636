#pragma once
// Start-up timings: the total since application start and the time per service name.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/IBootstrapLogger.h"
#include "platform/core/Clock.h"
#include "platform/core/TimeSpan.h"

namespace Vornis::ApplicationHost {

class BootstrapTimeReport : public BootstrapReport {
public:
    using ServiceTimes = std::vector<std::pair<std::string, Platform::TimeSpan>>;

    void Start();
    /// The named timer (created stopped on first request); null for an empty name.
    Platform::Stopwatch* GetServiceTimer(const std::string& serviceName);
    void Stop();

    Platform::TimeSpan TotalTime() const { return _totalTime; }
    /// In the order names were first timed; absent until a stop found timers.
    const std::optional<ServiceTimes>& Services() const { return _services; }
    std::string ReportTypeName() const override;

private:
    Platform::Stopwatch _total;
    float _totalOffset = 0;
    std::vector<std::pair<std::string, std::unique_ptr<Platform::Stopwatch>>> _timers;
    Platform::TimeSpan _totalTime;
    std::optional<ServiceTimes> _services;
};

}  // namespace Vornis::ApplicationHost
