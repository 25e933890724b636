#pragma once
// Host module of the app review service, and its builder shorthand.
#include "framework/host/AppReviewService.h"
#include "framework/host/ConfiguredServiceModule.h"

namespace Wendax {

/// Steps "AppReviewService": configure registers the process-wide AppReviewService as
/// IAppReviewService, run starts it.
class AppReviewServiceModule
    : public ConfiguredServiceModule<IAppReviewService, AppReviewService, AppReviewServiceConfig> {
public:
    static constexpr const char* ServiceName = "AppReviewService";
    AppReviewServiceModule(std::shared_ptr<AppReviewServiceConfig> config, ConfigAction configAction, bool isFallback)
        : ConfiguredServiceModule(ServiceName, std::move(config), std::move(configAction), isFallback) {}

protected:
    std::shared_ptr<AppReviewService> CreateService() override { return AppReviewService::Instance(); }
    void RunService(Vornis::IAppHost&, AppReviewService& service, AppReviewServiceConfig& config) override {
        service.Run(config);
    }
};

namespace AppReviewServiceModuleExtensions {
/// Adds a fallback module without configuration (option None).
Vornis::IAppHostBuilder& AddAppReviewServiceFallback(Vornis::IAppHostBuilder& builder);
}  // namespace AppReviewServiceModuleExtensions

}  // namespace Wendax
