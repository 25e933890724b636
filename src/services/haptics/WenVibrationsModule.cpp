#include "services/haptics/WenVibrationsModule.h"

#include "app/AppHostExtensions.h"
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
    using namespace Vornis::AppHostActionAsyncExtensions;
    const auto layer = Vornis::AppHostLayer::CommonServiceModules;
    const auto name = TypeFullName();
    AddConfigureAction(builder, layer, ServiceName, Configure, name + ".Configure");
    AddRunAction(builder, layer, ServiceName, Run, name + ".Run");
}

namespace WenVibrationsModuleExtensions {

Vornis::IAppHostBuilder& AddWenVibrations(Vornis::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<WenVibrationsModule>(), Vornis::AddModuleOptions::None);
}

}  // namespace WenVibrationsModuleExtensions
}  // namespace Wendax
