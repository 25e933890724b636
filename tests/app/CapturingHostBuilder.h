/*
 * Shows a test what a module contributes without running it. Adding a module attaches it at once,
 * and the steps it adds in return land in the public vectors in call order, ready to be inspected.
 */
#pragma once
// A host builder for module tests: keeps the splash, steps and modules it is given and builds
// nothing. Header only, for test programs that link the host library.
#include <memory>
#include <vector>

#include "app/IAppHost.h"
#include "app/ioc/ServiceContainer.h"

namespace TestSupport {

class CapturingHostBuilder : public Vornis::IAppHostBuilder {
public:
    IAppHostBuilder& SetApplicationSplash(std::shared_ptr<Vornis::IAppSplash> value) override {
        splash = std::move(value);
        return *this;
    }
    // The logger is dropped: neither kept nor started.
    IAppHostBuilder& SetBootstrapLogger(std::shared_ptr<Vornis::IBootstrapLogger>) override { return *this; }
    IAppHostBuilder& AddConfigureAction(std::shared_ptr<Vornis::IAppHostAction> action) override {
        configureActions.push_back(std::move(action));
        return *this;
    }
    IAppHostBuilder& AddRunAction(std::shared_ptr<Vornis::IAppHostAction> action) override {
        runActions.push_back(std::move(action));
        return *this;
    }
    IAppHostBuilder& AddModule(std::shared_ptr<Vornis::IAppHostModule> module, Vornis::AddModuleOptions options) override {
        // Attaching comes before the move, which leaves the pointer empty. A module that adds
        // others while attaching is therefore listed after them. The module must not be null.
        module->AttachToAppHostBuilder(*this);
        // The options are only recorded: duplicates are accepted whatever they say.
        modules.push_back({std::move(module), options});
        return *this;
    }
    std::shared_ptr<Vornis::IAppHost> Build() override { return nullptr; }
    Vornis::Ioc::IServiceContainer& ServiceContainer() override { return _container; }

    struct AddedModule {
        std::shared_ptr<Vornis::IAppHostModule> module;
        Vornis::AddModuleOptions options;
    };
    std::shared_ptr<Vornis::IAppSplash> splash;
    std::vector<std::shared_ptr<Vornis::IAppHostAction>> configureActions;
    std::vector<std::shared_ptr<Vornis::IAppHostAction>> runActions;
    std::vector<AddedModule> modules;

private:
    Vornis::Ioc::ServiceContainer _container;
};

}  // namespace TestSupport
