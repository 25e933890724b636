#pragma once
// Host module of the user input service, and its builder shorthand.
#include "app/ConfiguredServiceModule.h"
#include "framework/host/CommonUserInputService.h"

namespace Wendax {

/// Steps "UserInputService": configure registers a CommonUserInputService as IUserInputService,
/// run starts it.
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
/// Adds a fallback module (option AllowMultiple).
Vornis::IAppHostBuilder& AddUserInputServiceFallback(Vornis::IAppHostBuilder& builder);
}  // namespace UserInputServiceModuleExtensions

}  // namespace Wendax
