/*
 * Adds the framework module to a host builder; the overloads that take no ready configuration
 * start from the default one and end in the shared-pointer overload, which creates the module.
 */
#include "bootstrap/WendaxModuleExtensions.h"

#include "bootstrap/WendaxModule.h"

namespace Wendax::WendaxModuleExtensions {

Vornis::IAppHostBuilder& AddWendax(Vornis::IAppHostBuilder& builder) {
    return AddWendax(builder, WendaxConfig::CreateDefault());
}

Vornis::IAppHostBuilder& AddWendax(Vornis::IAppHostBuilder& builder, std::shared_ptr<WendaxConfig> config) {
    return builder.AddModule(std::make_shared<WendaxModule>(std::move(config)));
}

Vornis::IAppHostBuilder& AddWendax(Vornis::IAppHostBuilder& builder,
                                   const std::function<void(WendaxConfig&)>& configure) {
    auto config = WendaxConfig::CreateDefault();
    // Calling an empty std::function would throw, so an empty one leaves the defaults as they are.
    if (configure) configure(*config);
    return AddWendax(builder, std::move(config));
}

}  // namespace Wendax::WendaxModuleExtensions
