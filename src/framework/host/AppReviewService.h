#pragma once
// The app review service: one process-wide object.
#include <memory>

#include "framework/host/AppReviewServiceConfig.h"
#include "framework/host/IAppReviewService.h"

namespace Wendax {

/// Made ready by the module's run step. There is no platform review module yet, so after running
/// it is ready but disabled. Main thread only.
class AppReviewService : public IAppReviewService {
public:
    /// The one service, created on first use.
    static const std::shared_ptr<AppReviewService>& Instance();

    bool IsEnabled() const override { return _isEnabled; }
    bool IsReady() const override { return _isReady; }
    /// Called once by the module's run step.
    void Run(const AppReviewServiceConfig& config);

private:
    std::function<bool()> _reviewRequestsFilter;
    std::string _appleAppId;
    bool _isReady = false;
    bool _isEnabled = false;
};

}  // namespace Wendax
