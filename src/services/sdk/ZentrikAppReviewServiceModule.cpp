/*
 * Keeps the SDK's popup answer in an optional, where empty means the SDK must be asked again.
 */
#include "services/sdk/ZentrikAppReviewServiceModule.h"

#include "sdk/Zentrik.h"

namespace ZentrikSdk {

bool ZentrikAppReviewServiceModule::HasReviewRequests() const {
    if (!_hasReviewRequests) _hasReviewRequests = Zentrik::IsRateAppPopupShown();
    return *_hasReviewRequests;
}

bool ZentrikAppReviewServiceModule::TryRequestReview() {
    Zentrik::showRateAppPopup();
    // Dropping the kept answer makes the next HasReviewRequests ask the SDK afresh after this
    // popup.
    _hasReviewRequests.reset();
    return true;
}

void ZentrikAppReviewServiceModule::SetReviewed() {
    Zentrik::showCustomRateAppPopup(0);
    _hasReviewRequests = true;
}

}  // namespace ZentrikSdk
