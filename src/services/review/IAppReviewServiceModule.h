#pragma once
// Contract of the platform review module the app review service forwards to.

namespace Wendax {

/// Registered in the host's container by the platform layer (the publisher SDK's module).
class IAppReviewServiceModule {
public:
    virtual ~IAppReviewServiceModule() = default;
    /// A review request was already made to the platform.
    virtual bool HasReviewRequests() const = 0;
    /// Asks the platform to show its review prompt; whether the request was made.
    virtual bool TryRequestReview() = 0;
    virtual void SetReviewed() = 0;
};

}  // namespace Wendax
