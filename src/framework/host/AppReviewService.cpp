/*
 * Holds the single review service and stores its settings when run.
 */
#include "framework/host/AppReviewService.h"

namespace Wendax {

const std::shared_ptr<AppReviewService>& AppReviewService::Instance() {
    // Initialised once, so every caller shares the same object and its state.
    static const auto instance = std::make_shared<AppReviewService>();
    return instance;
}

void AppReviewService::Run(const AppReviewServiceConfig& config) {
    _appleAppId = config.AppleAppId;
    _reviewRequestsFilter = config.ReviewRequestsFilter;
    _isReady = true;
    _isEnabled = false;
}

}  // namespace Wendax
