/*
 * Hooks the SDK into the host's start-up with two steps: the configure step makes the adapters'
 * registrations, and the run step waits for the SDK and then notifies them. Nothing in this module
 * starts the SDK itself.
 */
#include "sdk/ZentrikModule.h"

#include "app/HostModuleSteps.h"
#include "platform/runtime/Awaitables.h"
#include "sdk/Zentrik.h"

namespace ZentrikSdk {

// Both lambdas capture this, so the module must still be alive when the host begins each step.
void ZentrikModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::HostModuleSteps::ModuleSteps(
        builder,
        {.ServiceName = ServiceName, .TypeName = TypeFullName(), .Layer = Vornis::AppHostLayer::CommonServiceModules})
        .Configure([this](Vornis::IAppHost& host) { Configure(host); })
        .Run([this](Vornis::IAppHost& host, Platform::CancellationToken token) { return Run(host, token); });
}

void ZentrikModule::Configure(Vornis::IAppHost& host) {
    if (_adapters.Register) _adapters.Register(host.ServiceContainer());
}

Platform::Task<void> ZentrikModule::Run(Vornis::IAppHost&, Platform::CancellationToken token) {
    // Kept by this frame: the host drops its modules once its run is over.
    auto onInitialized = _adapters.OnSdkInitialized;
    // There is no time limit here: if the SDK never starts, the token is what ends the wait.
    co_await Platform::WaitUntil([] { return Zentrik::isInitialized(); }, token);
    if (onInitialized) onInitialized();
}

Vornis::IAppHostBuilder& ZentrikModuleExtensions::AddZentrik(Vornis::IAppHostBuilder& builder,
                                                            ZentrikServiceAdapters adapters) {
    return builder.AddModule(std::make_shared<ZentrikModule>(std::move(adapters)), Vornis::AddModuleOptions::None);
}

}  // namespace ZentrikSdk
