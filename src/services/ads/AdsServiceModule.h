#pragma once
// Host module of the ads facade, and its builder shorthands.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "services/ads/AdsServiceConfig.h"
#include "services/ads/CommonAdsService.h"

namespace Wendax {

/// Steps "AdsService" on layer CommonServices. A regular module configures (a development build
/// gets the simulating facade) and registers the facade as the exclusive singleton IAdsService,
/// then runs it. A fallback module only adds a backward configure step that registers the stub
/// when no module registered IAdsService.
class AdsServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AdsService";
    using ConfigAction = std::function<void(AdsServiceConfig&)>;

    AdsServiceModule(std::shared_ptr<AdsServiceConfig> config, ConfigAction configAction, bool isFallback);
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;
    std::string TypeFullName() const override { return "Wendax.AdsServiceModule"; }

    /// The facade this module built; null before its configure step and for a fallback.
    const std::shared_ptr<CommonAdsService>& Service() const { return _service; }

private:
    void Configure(Vornis::IAppHost& host);

    std::shared_ptr<CommonAdsService> _service;
    std::shared_ptr<AdsServiceConfig> _config;
    ConfigAction _configAction;
    bool _isFallback;
};

namespace AdsServiceModuleExtensions {
Vornis::IAppHostBuilder& AddAdsService(Vornis::IAppHostBuilder& builder, std::shared_ptr<AdsServiceConfig> config,
                                       AdsServiceModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddAdsService(Vornis::IAppHostBuilder& builder, AdsServiceModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddAdsService(Vornis::IAppHostBuilder& builder, std::shared_ptr<AdsServiceConfig> config);
Vornis::IAppHostBuilder& AddAdsService(Vornis::IAppHostBuilder& builder);
/// Adds a fallback module (option AllowMultiple).
Vornis::IAppHostBuilder& AddAdsServiceFallback(Vornis::IAppHostBuilder& builder);
}  // namespace AdsServiceModuleExtensions

}  // namespace Wendax
