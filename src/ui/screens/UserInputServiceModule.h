#pragma once
// Host module of the user input service, and its builder shorthands.
#include "app/ConfiguredServiceModule.h"
#include "ui/screens/CommonUserInputService.h"

namespace Wendax {

/// Steps "UserInputService" on the common-services layer (the backward queue for a fallback):
/// configure registers a CommonUserInputService as IUserInputService (a fallback steps aside
/// when one is registered), run starts it with the configuration.
class UserInputServiceModule
    : public Vornis::ConfiguredServiceModule<IUserInputService, CommonUserInputService, UserInputServiceConfig> {
public:
    static constexpr const char* ServiceName = "UserInputService";
    UserInputServiceModule(std::shared_ptr<UserInputServiceConfig> config, ConfigAction configAction, bool isFallback)
        : ConfiguredServiceModule(ServiceName, std::move(config), std::move(configAction), isFallback) {}

protected:
    std::shared_ptr<CommonUserInputService> CreateService() override { return std::make_shared<CommonUserInputService>(); }
    void RunService(Vornis::IAppHost&, CommonUserInputService& service, UserInputServiceConfig& config) override {
        service.Run(config);
    }
};

namespace UserInputServiceModuleExtensions {
/// A module that is no fallback (option None) with the configuration and action, either of
/// which may be none.
Vornis::IAppHostBuilder& AddUserInputService(Vornis::IAppHostBuilder& builder,
                                             std::shared_ptr<UserInputServiceConfig> config,
                                             UserInputServiceModule::ConfigAction action);
Vornis::IAppHostBuilder& AddUserInputService(Vornis::IAppHostBuilder& builder, UserInputServiceModule::ConfigAction action);
Vornis::IAppHostBuilder& AddUserInputService(Vornis::IAppHostBuilder& builder,
                                             std::shared_ptr<UserInputServiceConfig> config);
Vornis::IAppHostBuilder& AddUserInputService(Vornis::IAppHostBuilder& builder);
/// Adds a fallback module (option AllowMultiple).
Vornis::IAppHostBuilder& AddUserInputServiceFallback(Vornis::IAppHostBuilder& builder);
}  // namespace UserInputServiceModuleExtensions

}  // namespace Wendax
