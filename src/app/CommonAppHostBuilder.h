#pragma once
// Collects modules and their actions, then builds the host.
#include <memory>
#include <vector>

#include "app/AppHostCollections.h"
#include "app/IAppHost.h"

namespace Vornis::Ioc {
class ServiceContainer;
}

namespace Vornis::ApplicationHost {

class CommonAppHostBuilder : public IAppHostBuilder {
public:
    CommonAppHostBuilder();
    ~CommonAppHostBuilder() override;

    /// Created on first access and kept.
    Ioc::IServiceContainer& ServiceContainer() override;
    IAppHostBuilder& SetApplicationSplash(std::shared_ptr<IAppSplash> splash) override;
    /// Stops a previous logger with "Logger canceled."; starts the new one when not running.
    IAppHostBuilder& SetBootstrapLogger(std::shared_ptr<IBootstrapLogger> logger) override;
    IAppHostBuilder& AddConfigureAction(std::shared_ptr<IAppHostAction> action) override;
    IAppHostBuilder& AddRunAction(std::shared_ptr<IAppHostAction> action) override;
    /// Throws InvalidOperationException "Module '{0}' already exists." for the same module object
    /// twice without AllowMultiple.
    IAppHostBuilder& AddModule(std::shared_ptr<IAppHostModule> module, AddModuleOptions options = AddModuleOptions::None) override;
    /// The host takes the collections themselves; the builder should not be used afterwards.
    std::shared_ptr<IAppHost> Build() override;

private:
    void AddAction(std::shared_ptr<IAppHostAction> action, bool configure);

    std::shared_ptr<Ioc::ServiceContainer> _serviceContainer;
    std::shared_ptr<IAppSplash> _splash;
    std::shared_ptr<IBootstrapLogger> _bootstrapLogger;
    // Every module added (a module allowed twice appears twice), for the duplicate check; the
    // host keeps them alive afterwards, since their actions call back into them.
    std::vector<std::shared_ptr<IAppHostModule>> _moduleOwners;
    std::shared_ptr<AppHostLayersCollection> _layers;
    std::shared_ptr<AppHostActionsCollection> _mainConfigure;
    std::shared_ptr<AppHostActionsCollection> _mainRun;
    std::shared_ptr<AppHostActionsCollection> _backwardConfigure;
    std::shared_ptr<AppHostActionsCollection> _backwardRun;
};

}  // namespace Vornis::ApplicationHost
