#include "backend/GalvoraServicesClientModule.h"

namespace Galvora::GalvoraServicesClientModuleExtensions {

Vornis::IAppHostBuilder& AddGalvoraServicesClient(Vornis::IAppHostBuilder& builder,
                                                  GalvoraServicesClientModule::ConfigAction configAction) {
    return builder.AddModule(std::make_shared<GalvoraServicesClientModule>(nullptr, std::move(configAction)),
                             Vornis::AddModuleOptions::None);
}

}  // namespace Galvora::GalvoraServicesClientModuleExtensions
