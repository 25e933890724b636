/*
 * Registers start-up actions on the host builder that merge JSON into the settings hub or run a
 * caller's own action. All go through AddRemoteConfigAction, which places them in the
 * CommonServices layer under one service name.
 */
#include "framework/records/RemoteConfigExtensions.h"

#include "app/AppHostExtensions.h"
#include "framework/records/WenGameSettings.h"

namespace Wendax::RemoteConfig::RemoteConfigExtensions {

namespace {

constexpr const char* ServiceName = "RemoteConfig";

// The hub is an asset: holding it shared keeps a destroyed one from being merged into freed memory.
std::shared_ptr<WenGameSettings<>> SharedHub() {
    auto* hub = WenGameSettings<>::Instance();
    return std::static_pointer_cast<WenGameSettings<>>(hub->shared_from_this());
}

}  // namespace

Vornis::IAppHostBuilder& Detail::AddRemoteConfigAction(Vornis::IAppHostBuilder& builder, Action action) {
    return Vornis::AppHostActionExtensions::AddConfigureAction(builder, Vornis::AppHostLayer::CommonServices, ServiceName,
                                                               std::move(action),
                                                               "Wendax.RemoteConfig.RemoteConfigExtensions.ApplyRemoteConfig");
}

Vornis::IAppHostBuilder& ApplyRemoteGameSettings(Vornis::IAppHostBuilder& builder, std::string json) {
    if (json.empty()) return builder;
    // The hub is fetched now, at registration, while the merge waits until the host runs the
    // action.
    return Detail::AddRemoteConfigAction(builder, [hub = SharedHub(), json = std::move(json)](Vornis::IAppHost&) {
        ApplyRemoteConfigImpl(hub.get(), json);
    });
}

Vornis::IAppHostBuilder& ApplyRemoteGameSettings(Vornis::IAppHostBuilder& builder, JsonFunc jsonFunc) {
    if (!jsonFunc) throw Platform::ArgumentNullException("jsonFunc");
    // The function is called only when the action runs, so its JSON need not exist at
    // registration.
    return Detail::AddRemoteConfigAction(builder, [hub = SharedHub(), jsonFunc = std::move(jsonFunc)](Vornis::IAppHost&) {
        ApplyRemoteConfigImpl(hub.get(), jsonFunc());
    });
}

Vornis::IAppHostBuilder& ApplyRemoteConfig(Vornis::IAppHostBuilder& builder, Platforms platforms, Action action) {
    // This comes before the platform test, so an empty action throws even where it would be
    // skipped.
    if (!action) throw Platform::ArgumentNullException("action");
    // With Android current (2), Player gives 6 & 2 = 2 and registers; Ios gives 4 & 2 = 0 and
    // leaves the builder as it was.
    if (!PlatformsExtensions::IsEnabled(platforms)) return builder;
    return Detail::AddRemoteConfigAction(builder, std::move(action));
}

}  // namespace Wendax::RemoteConfig::RemoteConfigExtensions
