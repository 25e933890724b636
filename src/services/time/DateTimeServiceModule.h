#pragma once
// Host module of the clock: builds the configuration, picks the implementation and registers it.
#include <functional>
#include <memory>
#include <string>

#include "app/IAppHost.h"
#include "services/time/DateTimeServiceConfig.h"

namespace Wendax::Timing {

class DateTimeService_Runtime;

/// Steps "DateTimeService" in the CommonServices layer: on the Main queue, or on the Backward
/// queue for a fallback, which acts only when no IDateTimeService is registered yet.
class DateTimeServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "DateTimeService";

    DateTimeServiceModule(std::shared_ptr<DateTimeServiceConfig> config,
                          std::function<void(DateTimeServiceConfig&)> configAction, bool isFallback);

    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;
    std::string TypeFullName() const override { return "Wendax.Timing.DateTimeServiceModule"; }

    /// Disabled: registers the stub. Otherwise the development clock in a development build, else
    /// the production one, registered and then configured (which fails without providers).
    void Configure(Vornis::IAppHost& host);
    /// The service's start-up; nothing for the stub or a fallback that found a service.
    Platform::Task<void> RunAsync(Vornis::IAppHost& host, Platform::CancellationToken token);

private:
    std::shared_ptr<DateTimeService_Runtime> _service;
    std::shared_ptr<DateTimeServiceConfig> _config;
    std::function<void(DateTimeServiceConfig&)> _configAction;
    bool _isFallback;
};

}  // namespace Wendax::Timing
