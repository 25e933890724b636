#include "app/BootstrapTimeReport.h"

namespace Vornis::ApplicationHost {

void BootstrapTimeReport::Start() {
    _total = Platform::Stopwatch();
    _timers.clear();
    _totalOffset = static_cast<float>(Platform::Clock::RealtimeSinceStartup());
    _total.Start();
}

Platform::Stopwatch* BootstrapTimeReport::GetServiceTimer(const std::string& serviceName) {
    if (serviceName.empty()) return nullptr;
    for (auto& [name, timer] : _timers)
        if (name == serviceName) return timer.get();
    _timers.emplace_back(serviceName, std::make_unique<Platform::Stopwatch>());
    return _timers.back().second.get();
}

void BootstrapTimeReport::Stop() {
    _total.Stop();
    _totalTime = Platform::TimeSpan::FromSeconds(_total.Elapsed().TotalSeconds() + _totalOffset);
    if (_timers.empty()) return;
    ServiceTimes services;
    for (auto& [name, timer] : _timers) {
        timer->Stop();
        services.emplace_back(name, timer->Elapsed());
    }
    _services = std::move(services);
    _timers.clear();
}

std::string BootstrapTimeReport::ReportTypeName() const { return "Vornis.ApplicationHost.BootstrapTimeReport"; }

}  // namespace Vornis::ApplicationHost
