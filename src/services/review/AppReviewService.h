#pragma once
// The app review service: one process-wide object.
#include <functional>
#include <memory>
#include <string>

#include "services/review/AppReviewServiceConfig.h"
#include "services/review/IAppReviewService.h"
#include "services/review/IAppReviewServiceModule.h"

namespace Wendax {

/// Registered by its module's configure step and made ready by its run step; disabled for the
/// whole run when the platform offers no review module. Main thread only.
class AppReviewService : public IAppReviewService {
public:
    /// The one service, created on first use.
    static const std::shared_ptr<AppReviewService>& Instance();
    /// Tests: the next Instance is a fresh service (also done by Vornis::AppHost::ResetForTests).
    static void ResetForTests();

    /// Takes the filter and store id, and the platform module from the attached host's container.
    void Run(const AppReviewServiceConfig& config);
    /// As Run, with the platform module given (none: disabled).
    void Run(const AppReviewServiceConfig& config, std::shared_ptr<IAppReviewServiceModule> module);

    bool IsEnabled() const override { return _isEnabled; }
    bool IsReady() const override { return _isReady; }
    bool HasReviewRequests() const override;
    bool IsReviewRequestAllowed() const override;
    /// The store app's deep link, else the store's web page; both failing logs
    /// "Failed to open app store page.".
    void OpenApplicationPage() override;
    void SetReviewed() override;
    bool TryRequestReview() override;

    /// The store links of the installed package.
    static std::string DeepLinkUrl();
    static std::string WebPageUrl();

private:
    std::function<bool()> _reviewRequestsFilter;
    std::shared_ptr<IAppReviewServiceModule> _module;
    std::string _appleAppId;
    bool _isReady = false;
    bool _isEnabled = false;
};

}  // namespace Wendax
