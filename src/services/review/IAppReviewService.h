#pragma once
// Contract of the app review service.

namespace Wendax {

/// Asking the player to rate the game in the store. Main thread.
class IAppReviewService {
public:
    virtual ~IAppReviewService() = default;
    /// A platform review module was found when the service ran.
    virtual bool IsEnabled() const = 0;
    /// The service has run.
    virtual bool IsReady() const = 0;
    /// The platform module's answer; false without a module.
    virtual bool HasReviewRequests() const = 0;
    /// False when disabled; else the review filter's answer (true without a filter).
    virtual bool IsReviewRequestAllowed() const = 0;
    /// Opens the game's page in the store: the store app, else its web page.
    virtual void OpenApplicationPage() = 0;
    /// Tells the platform the player reviewed the game; nothing when disabled.
    virtual void SetReviewed() = 0;
    /// Asks the platform for its review prompt when enabled and allowed; whether it was asked.
    virtual bool TryRequestReview() = 0;
};

}  // namespace Wendax
