#pragma once
// Host builder shorthands that merge remote configuration during start-up: each adds the
// configure action "RemoteConfig" on the CommonServices layer.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/IAppHost.h"
#include "framework/records/Platforms.h"
#include "framework/records/RemoteConfigUtils.h"
#include "platform/core/Errors.h"

namespace Wendax::RemoteConfig::RemoteConfigExtensions {

using JsonFunc = std::function<std::string()>;
using Action = std::function<void(Vornis::IAppHost&)>;

namespace Detail {
Vornis::IAppHostBuilder& AddRemoteConfigAction(Vornis::IAppHostBuilder& builder, Action action);
}

/// Merges into the target directly (see RemoteConfigUtils::ApplyRemoteConfig).
template <class T>
void ApplyRemoteConfigImpl(T* target, std::string_view json) {
    RemoteConfigUtils::ApplyRemoteConfig(target, json);
}

/// Merges `json` into `target` when the action runs; empty json adds nothing. The target must
/// outlive the host's configure phase. Throws ArgumentNullException "target".
template <class T>
Vornis::IAppHostBuilder& ApplyRemoteConfig(Vornis::IAppHostBuilder& builder, T* target, std::string json) {
    if (!target) throw Platform::ArgumentNullException("target");
    if (json.empty()) return builder;
    return Detail::AddRemoteConfigAction(
        builder, [target, json = std::move(json)](Vornis::IAppHost&) { ApplyRemoteConfigImpl(target, json); });
}

/// Calls `jsonFunc` when the action runs and merges its text into `target`. Throws
/// ArgumentNullException "target" (checked first) or "jsonFunc".
template <class T>
Vornis::IAppHostBuilder& ApplyRemoteConfig(Vornis::IAppHostBuilder& builder, T* target, JsonFunc jsonFunc) {
    if (!target) throw Platform::ArgumentNullException("target");
    if (!jsonFunc) throw Platform::ArgumentNullException("jsonFunc");
    return Detail::AddRemoteConfigAction(
        builder, [target, jsonFunc = std::move(jsonFunc)](Vornis::IAppHost&) { ApplyRemoteConfigImpl(target, jsonFunc()); });
}

/// The two forms above with the settings hub as the target (kept alive until the action ran).
Vornis::IAppHostBuilder& ApplyRemoteGameSettings(Vornis::IAppHostBuilder& builder, std::string json);
Vornis::IAppHostBuilder& ApplyRemoteGameSettings(Vornis::IAppHostBuilder& builder, JsonFunc jsonFunc);

/// Adds `action` as the configure action when `platforms` has the current platform's flag;
/// otherwise nothing. Throws ArgumentNullException "action".
Vornis::IAppHostBuilder& ApplyRemoteConfig(Vornis::IAppHostBuilder& builder, Platforms platforms, Action action);

}  // namespace Wendax::RemoteConfig::RemoteConfigExtensions
