/*
 * Offers several ways to configure the splash, all ending in the overload that takes a shared
 * config. The reference, sprite and path forms wrap their arguments in a lambda for the configure
 * overload, which applies it to a fresh config and passes that on. The shared-config overload then
 * registers the stock views and installs the controller.
 */
#include "framework/host/WenAppSplashExtensions.h"

#include "framework/host/WenAppSplashController.h"

namespace Wendax::WenAppSplashExtensions {

using Vornis::IAppHostBuilder;

IAppHostBuilder& SetWenApplicationSplash(IAppHostBuilder& builder) {
    return SetWenApplicationSplash(builder, std::make_shared<WenAppSplashConfig>());
}

IAppHostBuilder& SetWenApplicationSplash(IAppHostBuilder& builder, std::shared_ptr<WenAppSplashConfig> config) {
    WenAppSplashController::RegisterStockSplashes();
    return builder.SetApplicationSplash(std::make_shared<WenAppSplashController>(std::move(config)));
}

IAppHostBuilder& SetWenApplicationSplash(IAppHostBuilder& builder,
                                         const std::function<void(WenAppSplashConfig&)>& configure) {
    auto config = std::make_shared<WenAppSplashConfig>();
    // An empty function is accepted and leaves the defaults as they are.
    if (configure) configure(*config);
    return SetWenApplicationSplash(builder, std::move(config));
}

IAppHostBuilder& SetWenApplicationSplash(IAppHostBuilder& builder, WenAppSplashReference reference) {
    // Capturing by reference works because the configure overload calls the lambda before it
    // returns, and calls it once, so the parameter can be moved from.
    return SetWenApplicationSplash(builder, [&](WenAppSplashConfig& config) { config.ReferenceToSplash = std::move(reference); });
}

IAppHostBuilder& SetWenApplicationSplash(IAppHostBuilder& builder, WenAppSplashReference reference,
                                         std::shared_ptr<const Platform::Sprite> sprite) {
    // If neither the reference nor the loaded scenes give a view, the picture decides which stock
    // template is used.
    return SetWenApplicationSplash(builder, [&](WenAppSplashConfig& config) {
        config.ReferenceToSplash = std::move(reference);
        config.Sprite = std::move(sprite);
    });
}

IAppHostBuilder& SetWenApplicationSplash(IAppHostBuilder& builder, std::shared_ptr<const Platform::Sprite> sprite) {
    return SetWenApplicationSplash(builder, [&](WenAppSplashConfig& config) { config.Sprite = std::move(sprite); });
}

IAppHostBuilder& SetWenApplicationSplash(IAppHostBuilder& builder, std::string pathToResource) {
    return SetWenApplicationSplash(builder,
                                   [&](WenAppSplashConfig& config) { config.PathToSplashResource = std::move(pathToResource); });
}

}  // namespace Wendax::WenAppSplashExtensions
