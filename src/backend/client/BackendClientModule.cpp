/*
 * Adds the backend client module to a host builder; the two shorter forms pass null for what they
 * lack to the three-argument form, which creates the module.
 */
#include "backend/client/BackendClientModule.h"

namespace Galvora::BackendClientModuleExtensions {

Vornis::IAppHostBuilder& AddBackendClient(Vornis::IAppHostBuilder& builder, std::shared_ptr<BackendClientConfig> config,
                                          BackendClientModule::ConfigAction action) {
    return builder.AddModule(std::make_shared<BackendClientModule>(std::move(config), std::move(action)),
                             Vornis::AddModuleOptions::None);
}

Vornis::IAppHostBuilder& AddBackendClient(Vornis::IAppHostBuilder& builder, BackendClientModule::ConfigAction action) {
    // With no configuration held, the module's run step makes a default one before the action
    // edits it.
    return AddBackendClient(builder, nullptr, std::move(action));
}

Vornis::IAppHostBuilder& AddBackendClient(Vornis::IAppHostBuilder& builder, std::shared_ptr<BackendClientConfig> config) {
    return AddBackendClient(builder, std::move(config), nullptr);
}

}  // namespace Galvora::BackendClientModuleExtensions
