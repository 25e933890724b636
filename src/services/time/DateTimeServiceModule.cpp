/*
 * Chooses which clock the host gets and starts it. The configure step prepares the configuration,
 * registers one implementation and, unless it is the stub, keeps and configures it; the run step
 * then returns that service's start-up task. The kept pointer is the only signal between the two:
 * while it is null, the run step has nothing to do.
 */
#include "services/time/DateTimeServiceModule.h"

#include "app/HostModuleSteps.h"
#include "framework/records/WenGameSettings.h"
#include "services/time/DateTimeService_Dev.h"
#include "services/time/DateTimeService_Runtime.h"
#include "services/time/DateTimeService_Stub.h"

namespace Wendax::Timing {

namespace {

/// Registered as its own type, so the container reports what it holds.
template <class T>
std::shared_ptr<T> Registered(Vornis::IAppHost& host, std::shared_ptr<T> service) {
    Vornis::HostModuleSteps::RegisterInstance<IDateTimeService>(host, service);
    return service;
}

}  // namespace

DateTimeServiceModule::DateTimeServiceModule(std::shared_ptr<DateTimeServiceConfig> config,
                                             std::function<void(DateTimeServiceConfig&)> configAction,
                                             bool isFallback)
    : _config(std::move(config)), _configAction(std::move(configAction)), _isFallback(isFallback) {}

// Both steps capture this, so the module has to live for as long as the host may run them.
void DateTimeServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    // A fallback clock keeps the regular step names on the backward queue.
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .OnQueue(_isFallback ? Vornis::AppHostQueue::Backward : Vornis::AppHostQueue::Main)
        .Configure([this](Vornis::IAppHost& host) { Configure(host); })
        .Run([this](Vornis::IAppHost& host, Platform::CancellationToken token) { return RunAsync(host, token); },
             "RunAsync");
}

void DateTimeServiceModule::Configure(Vornis::IAppHost& host) {
    using namespace Vornis::HostModuleSteps;
    // Returning here leaves _service null and the configuration action uncalled, so a fallback
    // that finds a clock changes nothing.
    if (_isFallback && IsRegistered<IDateTimeService>(host)) return;
    if (!_config) _config = std::make_shared<DateTimeServiceConfig>();
    // Runs before Enabled is read, so the action can still switch the clock off.
    if (_configAction) _configAction(*_config);
    if (!_config->Enabled) {
        RegisterType<IDateTimeService, DateTimeService_Stub>(host);
        return;
    }
    if (WenGameSettings<>::Instance()->IsDevelopmentBuild())
        _service = Registered(host, std::make_shared<DateTimeService_Dev>());
    else
        _service = Registered(host, std::make_shared<DateTimeService_Runtime>());
    // Moves the handlers into the service, but the configuration has to stay: RunAsync passes it
    // on for the start-up timeout.
    _service->Configure(*_config);
}

Platform::Task<void> DateTimeServiceModule::RunAsync(Vornis::IAppHost&, Platform::CancellationToken token) {
    if (!_service) return Platform::CompletedTask();
    return _service->RunAsync(*_config, token);
}

}  // namespace Wendax::Timing
