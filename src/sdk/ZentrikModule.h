#pragma once
// The host module of the publisher SDK: registers the SDK-backed service adapters it is given,
// then holds the host's run until the SDK has started.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/IAppHost.h"
#include "platform/runtime/Task.h"

namespace Vornis::Ioc {
class IServiceContainer;
}

namespace ZentrikSdk {

/// What the services above the SDK plug into its module: registrations made in its configure
/// step, and a call once the SDK has started (before the common services run). Either may be empty.
struct ZentrikServiceAdapters {
    std::function<void(Vornis::Ioc::IServiceContainer&)> Register;
    std::function<void()> OnSdkInitialized;
};

/// Both steps are on layer CommonServiceModules under the service name "Zentrik", so every
/// service of CommonServices starts after the SDK reported Done.
class ZentrikModule final : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "Zentrik";

    explicit ZentrikModule(ZentrikServiceAdapters adapters = {}) : _adapters(std::move(adapters)) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;
    std::string TypeFullName() const override { return "ZentrikSdk.ZentrikModule"; }

    /// Makes the adapters' registrations.
    void Configure(Vornis::IAppHost& host);
    /// Waits, one check per frame, for Zentrik::isInitialized; a cancelled token ends it with
    /// OperationCanceledException before the adapters are told.
    Platform::Task<void> Run(Vornis::IAppHost& host, Platform::CancellationToken token);

private:
    ZentrikServiceAdapters _adapters;
};

namespace ZentrikModuleExtensions {
/// Adds a new ZentrikModule with these adapters (one per builder).
Vornis::IAppHostBuilder& AddZentrik(Vornis::IAppHostBuilder& builder, ZentrikServiceAdapters adapters = {});
}  // namespace ZentrikModuleExtensions

}  // namespace ZentrikSdk
