#pragma once
// Builder shorthands that install the framework's splash.
#include <functional>
#include <memory>
#include <string>

#include "app/IAppHost.h"
#include "framework/host/WenAppSplashConfig.h"

namespace Wendax::WenAppSplashExtensions {

/// Each form creates a WenAppSplashController, installs it with SetApplicationSplash and makes
/// sure the stock views are in the resources. Unlisted settings keep their defaults.
Vornis::IAppHostBuilder& SetWenApplicationSplash(Vornis::IAppHostBuilder& builder);
/// A null config gives the defaults.
Vornis::IAppHostBuilder& SetWenApplicationSplash(Vornis::IAppHostBuilder& builder,
                                                 std::shared_ptr<WenAppSplashConfig> config);
/// The default configuration, first passed to `configure`.
Vornis::IAppHostBuilder& SetWenApplicationSplash(Vornis::IAppHostBuilder& builder,
                                                 const std::function<void(WenAppSplashConfig&)>& configure);
Vornis::IAppHostBuilder& SetWenApplicationSplash(Vornis::IAppHostBuilder& builder, WenAppSplashReference reference);
Vornis::IAppHostBuilder& SetWenApplicationSplash(Vornis::IAppHostBuilder& builder, WenAppSplashReference reference,
                                                 std::shared_ptr<const Platform::Sprite> sprite);
Vornis::IAppHostBuilder& SetWenApplicationSplash(Vornis::IAppHostBuilder& builder,
                                                 std::shared_ptr<const Platform::Sprite> sprite);
Vornis::IAppHostBuilder& SetWenApplicationSplash(Vornis::IAppHostBuilder& builder, std::string pathToResource);

}  // namespace Wendax::WenAppSplashExtensions
