#include "services/time/DateTimeServiceModule.h"

#include "app/AppHostExtensions.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/records/WenGameSettings.h"
#include "services/time/DateTimeService_Dev.h"
#include "services/time/DateTimeService_Runtime.h"
#include "services/time/DateTimeService_Stub.h"

namespace Wendax::Timing {

namespace {

/// Registered as its own type, so the container reports what it holds.
template <class T>
std::shared_ptr<T> RegisterInstance(Vornis::Ioc::IServiceContainer& container, std::shared_ptr<T> service) {
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<T>(container, service)
        .template ExclusivelyBindTo<IDateTimeService>()
        .AsSingleton();
    return service;
}

}  // namespace

DateTimeServiceModule::DateTimeServiceModule(std::shared_ptr<DateTimeServiceConfig> config,
                                             std::function<void(DateTimeServiceConfig&)> configAction,
                                             bool isFallback)
    : _config(std::move(config)), _configAction(std::move(configAction)), _isFallback(isFallback) {}

void DateTimeServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    auto queue = _isFallback ? Vornis::AppHostQueue::Backward : Vornis::AppHostQueue::Main;
    Vornis::AppHostActionExtensions::AddConfigureAction(
        builder, queue, ServiceName, [this](Vornis::IAppHost& host) { Configure(host); },
        Vornis::FunctionName<DateTimeServiceModule>("Configure"));
    Vornis::AppHostActionAsyncExtensions::AddRunAction(
        builder, queue, ServiceName,
        [this](Vornis::IAppHost& host, Platform::CancellationToken token) { return RunAsync(host, token); },
        Vornis::FunctionName<DateTimeServiceModule>("RunAsync"));
}

void DateTimeServiceModule::Configure(Vornis::IAppHost& host) {
    auto& container = host.ServiceContainer();
    if (_isFallback && container.ContainsAbstraction(Platform::Type::Of<IDateTimeService>())) return;
    if (!_config) _config = std::make_shared<DateTimeServiceConfig>();
    if (_configAction) _configAction(*_config);
    if (!_config->Enabled) {
        Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<DateTimeService_Stub>(container)
            .ExclusivelyBindTo<IDateTimeService>()
            .AsSingleton();
        return;
    }
    if (WenGameSettings<>::Instance()->IsDevelopmentBuild())
        _service = RegisterInstance(container, std::make_shared<DateTimeService_Dev>());
    else
        _service = RegisterInstance(container, std::make_shared<DateTimeService_Runtime>());
    _service->Configure(*_config);
}

Platform::Task<void> DateTimeServiceModule::RunAsync(Vornis::IAppHost&, Platform::CancellationToken token) {
    if (!_service) return Platform::CompletedTask();
    return _service->RunAsync(*_config, token);
}

}  // namespace Wendax::Timing
