#pragma once
// The host module of the publisher SDK: registers the SDK-backed localization provider and app
// review module, then holds the host's run until the SDK has started.
#include <memory>
#include <string>

#include "app/IAppHost.h"
#include "platform/runtime/Task.h"

namespace ZentrikSdk {

class ZentrikLocalizationProvider;

/// Both steps are on layer CommonServiceModules under the service name "Zentrik", so every
/// service of CommonServices starts after the SDK reported Done.
class ZentrikModule final : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "Zentrik";

    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;
    std::string TypeFullName() const override { return "ZentrikSdk.ZentrikModule"; }

    void Configure(Vornis::IAppHost& host);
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
