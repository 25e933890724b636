#pragma once
// Host module of the app review service.
#include <memory>

#include "app/ConfiguredServiceModule.h"
#include "services/review/AppReviewService.h"

namespace Wendax {

/// Steps "AppReviewService" (CommonServices layer; Backward queue for a fallback, else Main).
/// Configure builds the configuration, runs the configuration action and registers the
/// process-wide AppReviewService as the exclusive singleton IAppReviewService; a fallback steps
/// aside when another module registered IAppReviewService. Run starts the service.
class AppReviewServiceModule
    : public Vornis::ConfiguredServiceModule<IAppReviewService, AppReviewService, AppReviewServiceConfig> {
public:
    static constexpr const char* ServiceName = "AppReviewService";

    AppReviewServiceModule(std::shared_ptr<AppReviewServiceConfig> config, ConfigAction configAction, bool isFallback)
        : ConfiguredServiceModule(ServiceName, std::move(config), std::move(configAction), isFallback) {}

protected:
    std::shared_ptr<AppReviewService> CreateService() override { return AppReviewService::Instance(); }
    /// Starts the service with the platform's review module, when one is registered.
    void RunService(Vornis::IAppHost& host, AppReviewService& service, AppReviewServiceConfig& config) override;
};

}  // namespace Wendax
