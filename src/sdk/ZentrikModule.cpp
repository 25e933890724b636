#include "sdk/ZentrikModule.h"

#include "app/AppHostExtensions.h"
#include "platform/runtime/Awaitables.h"
#include "sdk/Zentrik.h"

namespace ZentrikSdk {

void ZentrikModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::AppHostActionExtensions::AddConfigureAction(
        builder, Vornis::AppHostLayer::CommonServiceModules, ServiceName,
        [this](Vornis::IAppHost& host) { Configure(host); }, "ZentrikSdk.ZentrikModule.Configure");
    Vornis::AppHostActionAsyncExtensions::AddRunAction(
        builder, Vornis::AppHostLayer::CommonServiceModules, ServiceName,
        [this](Vornis::IAppHost& host, Platform::CancellationToken token) { return Run(host, token); },
        "ZentrikSdk.ZentrikModule.Run");
}

void ZentrikModule::Configure(Vornis::IAppHost& host) {
    if (_adapters.Register) _adapters.Register(host.ServiceContainer());
}

Platform::Task<void> ZentrikModule::Run(Vornis::IAppHost&, Platform::CancellationToken token) {
    // Kept by this frame: the host drops its modules once its run is over.
    auto onInitialized = _adapters.OnSdkInitialized;
    co_await Platform::WaitUntil([] { return Zentrik::isInitialized(); }, token);
    if (onInitialized) onInitialized();
}

Vornis::IAppHostBuilder& ZentrikModuleExtensions::AddZentrik(Vornis::IAppHostBuilder& builder,
                                                            ZentrikServiceAdapters adapters) {
    return builder.AddModule(std::make_shared<ZentrikModule>(std::move(adapters)), Vornis::AddModuleOptions::None);
}

}  // namespace ZentrikSdk
