#pragma once
// Contract of the app review service.

namespace Wendax {

/// Readiness of the service; review requests join the contract with the platform review module.
class IAppReviewService {
public:
    virtual ~IAppReviewService() = default;
    /// A platform review module was found when the service ran.
    virtual bool IsEnabled() const = 0;
    /// The service has run.
    virtual bool IsReady() const = 0;
};

}  // namespace Wendax
