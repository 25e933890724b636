#include "services/haptics/WenVibrationsModule.h"

#include "app/HostModuleSteps.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "services/haptics/WenVibrationsService_Android.h"

namespace Wendax {
namespace {

Platform::Task<void> Configure(Vornis::IAppHost& host, Platform::CancellationToken) {
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<WenVibrationsService_Android>(host.ServiceContainer())
        .ExclusivelyBindTo<WenVibrationsService>()
        .ExclusivelyBindTo<IHapticServiceModule>()
        .AsSingleton();
    return Platform::CompletedTask();
}

Platform::Task<void> Run(Vornis::IAppHost& host, Platform::CancellationToken) {
    using Vornis::Ioc::ServiceProviderExtensions::GetService;
    if (auto service = GetService<WenVibrationsService>(host.ServiceContainer())) service->Run();
    return Platform::CompletedTask();
}

}  // namespace

void WenVibrationsModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::HostModuleSteps::ModuleSteps(
        builder,
        {.ServiceName = ServiceName, .TypeName = TypeFullName(), .Layer = Vornis::AppHostLayer::CommonServiceModules})
        .Configure(Configure)
        .Run(Run);
}

namespace WenVibrationsModuleExtensions {

Vornis::IAppHostBuilder& AddWenVibrations(Vornis::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<WenVibrationsModule>(), Vornis::AddModuleOptions::None);
}

}  // namespace WenVibrationsModuleExtensions
}  // namespace Wendax
