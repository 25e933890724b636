#include "app/CommonAppHostBuilder.h"

#include <algorithm>

#include "app/CommonAppHost.h"
#include "app/IBootstrapLogger.h"
#include "app/ioc/ServiceContainer.h"
#include "platform/core/Errors.h"

namespace Vornis::ApplicationHost {

CommonAppHostBuilder::CommonAppHostBuilder()
    : _layers(std::make_shared<AppHostLayersCollection>()),
      _mainConfigure(std::make_shared<AppHostActionsCollection>()),
      _mainRun(std::make_shared<AppHostActionsCollection>()),
      _backwardConfigure(std::make_shared<AppHostActionsCollection>()),
      _backwardRun(std::make_shared<AppHostActionsCollection>()) {}

CommonAppHostBuilder::~CommonAppHostBuilder() = default;

Ioc::IServiceContainer& CommonAppHostBuilder::ServiceContainer() {
    if (!_serviceContainer) _serviceContainer = std::make_shared<Ioc::ServiceContainer>();
    return *_serviceContainer;
}

IAppHostBuilder& CommonAppHostBuilder::SetApplicationSplash(std::shared_ptr<IAppSplash> splash) {
    _splash = std::move(splash);
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::SetBootstrapLogger(std::shared_ptr<IBootstrapLogger> logger) {
    if (_bootstrapLogger)
        _bootstrapLogger->Stop(false, std::make_exception_ptr(Platform::OperationCanceledException("Logger canceled.")));
    _bootstrapLogger = std::move(logger);
    if (_bootstrapLogger && !_bootstrapLogger->IsRunning()) _bootstrapLogger->Start();
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddConfigureAction(std::shared_ptr<IAppHostAction> action) {
    AddAction(std::move(action), true);
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddRunAction(std::shared_ptr<IAppHostAction> action) {
    AddAction(std::move(action), false);
    return *this;
}

void CommonAppHostBuilder::AddAction(std::shared_ptr<IAppHostAction> action, bool configure) {
    if (!action) return;
    if (_bootstrapLogger)
        BootstrapLoggerExtensions::Log(*_bootstrapLogger,
                                       (configure ? "Add configure action " : "Add run action ") + action->ToString());
    AppHostActionsCollection* collection = nullptr;
    switch (action->Queue()) {
        case AppHostQueue::Main: collection = configure ? _mainConfigure.get() : _mainRun.get(); break;
        case AppHostQueue::Backward: collection = configure ? _backwardConfigure.get() : _backwardRun.get(); break;
    }
    if (!collection)
        throw Platform::NotImplementedException("Queue '" + std::to_string(static_cast<int>(action->Queue())) +
                                                "' not supported.");
    _layers->Add(action->Layer());
    collection->Add(std::move(action));
}

IAppHostBuilder& CommonAppHostBuilder::AddModule(std::shared_ptr<IAppHostModule> module, AddModuleOptions options) {
    if (!module) return *this;
    bool known = std::find(_moduleOwners.begin(), _moduleOwners.end(), module) != _moduleOwners.end();
    if (known && !HasFlag(options, AddModuleOptions::AllowMultiple))
        throw Platform::InvalidOperationException("Module '" + module->TypeFullName() + "' already exists.");
    if (_bootstrapLogger) BootstrapLoggerExtensions::Log(*_bootstrapLogger, "Add module " + module->ToString());
    _moduleOwners.push_back(module);
    module->AttachToAppHostBuilder(*this);
    return *this;
}

std::shared_ptr<IAppHost> CommonAppHostBuilder::Build() {
    ServiceContainer();
    CommonAppHost::Parts parts{_splash,          _layers,       _mainConfigure,    _mainRun, _backwardConfigure,
                               _backwardRun,     _serviceContainer, _bootstrapLogger, std::move(_moduleOwners)};
    _moduleOwners.clear();
    return std::make_shared<CommonAppHost>(std::move(parts));
}

}  // namespace Vornis::ApplicationHost
