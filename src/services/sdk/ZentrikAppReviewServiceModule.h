#pragma once
// The platform review module over the publisher SDK's rate-the-app popups.
#include <optional>

#include "services/review/IAppReviewServiceModule.h"

namespace ZentrikSdk {

/// Main thread (it calls the SDK facade).
class ZentrikAppReviewServiceModule final : public Wendax::IAppReviewServiceModule {
public:
    /// The SDK's answer, asked once and kept until the next review request.
    bool HasReviewRequests() const override;
    /// Shows the SDK's rate popup.
    bool TryRequestReview() override;
    /// Tells the SDK the player rated (the custom popup with rate 0).
    void SetReviewed() override;

private:
    mutable std::optional<bool> _hasReviewRequests;
};

}  // namespace ZentrikSdk
