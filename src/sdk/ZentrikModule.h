#pragma once
// The host module of the publisher SDK: registers the SDK-backed localization provider and app
// review module, then holds the host's run until the SDK has started.
#include <functional>
#include <memory>
#include <string>

#include "app/IAppHost.h"
#include "platform/runtime/Task.h"

namespace Vornis::Ioc {
class IServiceContainer;
}

namespace ZentrikSdk {

class ZentrikLocalizationProvider;

/// Both steps are on layer CommonServiceModules under the service name "Zentrik", so every
/// service of CommonServices starts after the SDK reported Done.
class ZentrikModule final : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "Zentrik";

    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;
    std::string TypeFullName() const override { return "ZentrikSdk.ZentrikModule"; }

    /// Registers the SDK-backed ads modules, the localization provider and the app review module.
    void Configure(Vornis::IAppHost& host);
    /// The ads modules sit in a library above this one: it installs their registration here
    /// (ZentrikAdsServiceModule::InstallInZentrikModule) before the host is built.
    using Registration = std::function<void(Vornis::Ioc::IServiceContainer&)>;
    static void SetAdsModulesRegistration(Registration registration);
    /// Waits, one check per frame, for Zentrik::isInitialized; a cancelled token ends it with
    /// OperationCanceledException before the provider is initialised.
    Platform::Task<void> Run(Vornis::IAppHost& host, Platform::CancellationToken token);

private:
    std::shared_ptr<ZentrikLocalizationProvider> _localizationProvider;
};

namespace ZentrikModuleExtensions {
/// Adds a new ZentrikModule (one per builder).
Vornis::IAppHostBuilder& AddZentrik(Vornis::IAppHostBuilder& builder);
}  // namespace ZentrikModuleExtensions

}  // namespace ZentrikSdk
