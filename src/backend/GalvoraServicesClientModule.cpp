/*
 * Adds the publisher services client to an application host as a module. The two shorter overloads
 * forward to the one with three parameters, which builds the module and registers it, so a change
 * to the registration belongs there.
 */
#include "backend/GalvoraServicesClientModule.h"

namespace Galvora::GalvoraServicesClientModuleExtensions {

Vornis::IAppHostBuilder& AddGalvoraServicesClient(Vornis::IAppHostBuilder& builder,
                                                  std::shared_ptr<GalvoraServicesClientConfig> config,
                                                  GalvoraServicesClientModule::ConfigAction configAction) {
    return builder.AddModule(std::make_shared<GalvoraServicesClientModule>(std::move(config), std::move(configAction)),
                             Vornis::AddModuleOptions::None);
}

Vornis::IAppHostBuilder& AddGalvoraServicesClient(Vornis::IAppHostBuilder& builder,
                                                  GalvoraServicesClientModule::ConfigAction configAction) {
    // The null pointer stands for no configuration. Three arguments fit only the full overload, so
    // this call cannot come back here.
    return AddGalvoraServicesClient(builder, nullptr, std::move(configAction));
}

Vornis::IAppHostBuilder& AddGalvoraServicesClient(Vornis::IAppHostBuilder& builder,
                                                  std::shared_ptr<GalvoraServicesClientConfig> config) {
    return AddGalvoraServicesClient(builder, std::move(config), nullptr);
}

}  // namespace Galvora::GalvoraServicesClientModuleExtensions
