#pragma once
// Host module of the app review service.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "services/review/AppReviewService.h"

namespace Wendax {

/// Steps "AppReviewService" (CommonServices layer; Backward queue for a fallback, else Main).
/// Configure builds the configuration, runs the configuration action and registers the
/// process-wide AppReviewService as the exclusive singleton IAppReviewService; a fallback steps
/// aside when another module registered IAppReviewService. Run starts the service.
class AppReviewServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AppReviewService";
    using ConfigAction = std::function<void(AppReviewServiceConfig&)>;

    AppReviewServiceModule(std::shared_ptr<AppReviewServiceConfig> config, ConfigAction configAction, bool isFallback);
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

    bool IsFallback() const { return _isFallback; }
    /// The service this module registered; null before its configure step or when it stepped aside.
    const std::shared_ptr<AppReviewService>& Service() const { return _service; }

private:
    void Configure(Vornis::IAppHost& host);
    void Run(Vornis::IAppHost& host);

    std::shared_ptr<AppReviewService> _service;
    std::shared_ptr<AppReviewServiceConfig> _config;
    ConfigAction _configAction;
    bool _isFallback;
};

}  // namespace Wendax
