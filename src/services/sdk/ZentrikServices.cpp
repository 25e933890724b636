/*
 * Builds the two hooks through which the host module registers the SDK-backed services and later
 * starts the localization provider. Both hooks share one slot: registration fills it and the SDK's
 * start reads it, so registration has to come first.
 */
#include "services/sdk/ZentrikServices.h"

#include <memory>

#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "services/sdk/ZentrikAdsServiceModule.h"
#include "services/sdk/ZentrikAppReviewServiceModule.h"
#include "services/sdk/ZentrikLocalizationProvider.h"

namespace ZentrikSdk::ZentrikServices {

ZentrikServiceAdapters Adapters() {
    // The provider is made at registration and initialised once the SDK is up.
    auto provider = std::make_shared<std::shared_ptr<ZentrikLocalizationProvider>>();
    ZentrikServiceAdapters adapters;
    adapters.Register = [provider](Vornis::Ioc::IServiceContainer& container) {
        using Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService;
        ZentrikAdsServiceModule::Register(container);
        *provider = std::make_shared<ZentrikLocalizationProvider>();
        CreateService<ZentrikLocalizationProvider>(container, *provider)
            .BindTo<Wendax::Localization::ILocalizationProvider>()
            .AsSingleton();
        CreateService<ZentrikAppReviewServiceModule>(container).BindTo<Wendax::IAppReviewServiceModule>().AsSingleton();
    };
    adapters.OnSdkInitialized = [provider] {
        // An empty slot means registration has not run, so there is nothing to initialise.
        if (*provider) (*provider)->Initialize();
    };
    return adapters;
}

}  // namespace ZentrikSdk::ZentrikServices
