#include "sdk/ZentrikModule.h"

#include "app/AppHostExtensions.h"
#include "app/ioc/ServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "platform/runtime/Awaitables.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikAppReviewServiceModule.h"
#include "sdk/ZentrikLocalizationProvider.h"

namespace ZentrikSdk {

void ZentrikModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::AppHostActionExtensions::AddConfigureAction(
        builder, Vornis::AppHostLayer::CommonServiceModules, ServiceName,
        [this](Vornis::IAppHost& host) { Configure(host); }, "ZentrikSdk.ZentrikModule.Configure");
    Vornis::AppHostActionAsyncExtensions::AddRunAction(
        builder, Vornis::AppHostLayer::CommonServiceModules, ServiceName,
        [this](Vornis::IAppHost& host, Platform::CancellationToken token) { return Run(host, token); },
        "ZentrikSdk.ZentrikModule.Run");
}

namespace {
ZentrikModule::Registration& AdsModulesRegistration() {
    static ZentrikModule::Registration registration;
    return registration;
}
}  // namespace

void ZentrikModule::SetAdsModulesRegistration(Registration registration) {
    AdsModulesRegistration() = std::move(registration);
}

void ZentrikModule::Configure(Vornis::IAppHost& host) {
    using Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService;
    auto& container = host.ServiceContainer();
    if (auto& registerAds = AdsModulesRegistration()) registerAds(container);
    _localizationProvider = std::make_shared<ZentrikLocalizationProvider>();
    CreateService<ZentrikLocalizationProvider>(container, _localizationProvider)
        .BindTo<Wendax::Localization::ILocalizationProvider>()
        .AsSingleton();
    CreateService<ZentrikAppReviewServiceModule>(container).BindTo<Wendax::IAppReviewServiceModule>().AsSingleton();
}

Platform::Task<void> ZentrikModule::Run(Vornis::IAppHost&, Platform::CancellationToken token) {
    // The provider is kept by this frame: the host drops its modules once its run is over.
    auto provider = _localizationProvider;
    co_await Platform::WaitUntil([] { return Zentrik::isInitialized(); }, token);
    if (provider) provider->Initialize();
}

Vornis::IAppHostBuilder& ZentrikModuleExtensions::AddZentrik(Vornis::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<ZentrikModule>(), Vornis::AddModuleOptions::None);
}

}  // namespace ZentrikSdk
