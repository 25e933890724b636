#pragma once
// Host module of the plain backend client, and its builder shorthands.
#include <memory>

#include "backend/client/BackendClientConfig.h"
#include "backend/client/BackendClientModuleBase.h"
#include "backend/client/PureBackendClient.h"

namespace Galvora {

/// Registers a PureBackendClient as itself and as IBackendClient, and runs it; unnamed steps.
/// Only one backend client runs in a process: never added with the publisher services module.
class BackendClientModule final : public BackendClientModuleBase<PureBackendClient, BackendClientConfig, IBackendClient> {
public:
    using BackendClientModuleBase::BackendClientModuleBase;

protected:
    std::string ServiceName() const override { return {}; }
};

namespace BackendClientModuleExtensions {
/// Adds a BackendClientModule holding `config` and `action` (either may be null; no module
/// options) and returns the builder.
Vornis::IAppHostBuilder& AddBackendClient(Vornis::IAppHostBuilder& builder, std::shared_ptr<BackendClientConfig> config,
                                          BackendClientModule::ConfigAction action);
Vornis::IAppHostBuilder& AddBackendClient(Vornis::IAppHostBuilder& builder, BackendClientModule::ConfigAction action);
Vornis::IAppHostBuilder& AddBackendClient(Vornis::IAppHostBuilder& builder, std::shared_ptr<BackendClientConfig> config);
}  // namespace BackendClientModuleExtensions

}  // namespace Galvora
