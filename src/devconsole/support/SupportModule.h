#pragma once
// Host module of the support service, and its builder shorthands.
#include <functional>
#include <memory>
#include <optional>

#include "app/IAppHost.h"
#include "devconsole/support/SupportTypes.h"

namespace Wendax::Support {

/// One synchronous run step "SupportService" on the CommonServices layer of the main queue: a
/// default configuration when the module has none, `_configAction` applied to it, then
/// SupportService::Instance().Run with it.
class SupportModule final : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "SupportService";
    SupportModule(std::optional<SupportServiceConfig> config, std::function<void(SupportServiceConfig&)> configAction)
        : _config(std::move(config)), _configAction(std::move(configAction)) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    std::optional<SupportServiceConfig> _config;
    std::function<void(SupportServiceConfig&)> _configAction;
};

namespace SupportModuleExtensions {
Vornis::IAppHostBuilder& AddSupportService(Vornis::IAppHostBuilder& builder, SupportServiceConfig config,
                                           std::function<void(SupportServiceConfig&)> action);
Vornis::IAppHostBuilder& AddSupportService(Vornis::IAppHostBuilder& builder, std::function<void(SupportServiceConfig&)> action);
Vornis::IAppHostBuilder& AddSupportService(Vornis::IAppHostBuilder& builder, SupportServiceConfig config);
}  // namespace SupportModuleExtensions

}  // namespace Wendax::Support
