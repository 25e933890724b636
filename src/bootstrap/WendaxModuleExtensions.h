#pragma once
// Builder shorthands that add the framework module.
#include <functional>
#include <memory>

#include "app/EngineLoadSceneAction.h"
#include "app/IAppHost.h"
#include "framework/host/WendaxConfig.h"
#include "platform/core/Type.h"

namespace Wendax::WendaxModuleExtensions {

/// The module with the default configuration.
Vornis::IAppHostBuilder& AddWendax(Vornis::IAppHostBuilder& builder);
/// Adds a new WendaxModule(config) with the option None; ArgumentNullException("config") for null.
Vornis::IAppHostBuilder& AddWendax(Vornis::IAppHostBuilder& builder, std::shared_ptr<WendaxConfig> config);
/// The default configuration, first passed to `configure`.
Vornis::IAppHostBuilder& AddWendax(Vornis::IAppHostBuilder& builder,
                                   const std::function<void(WendaxConfig&)>& configure);

/// Loads the scene of screen type T, which is named after the type.
template <class T>
Vornis::IAppHostBuilder& LoadScene(Vornis::IAppHostBuilder& builder, bool force = false) {
    return Vornis::EngineLoadSceneActionExtensions::LoadScene(builder, Platform::Type::Of<T>().Name(), force);
}

}  // namespace Wendax::WendaxModuleExtensions
