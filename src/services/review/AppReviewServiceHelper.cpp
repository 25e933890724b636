/*
 * Weighs two records of an earlier review request, the review service's and the save's, where
 * either one is enough to refuse another. The service is looked up on each call, so a replaced
 * instance is picked up. ValidateReviewStatus brings the two records into line.
 */
#include "services/review/AppReviewServiceHelper.h"

#include "platform/core/ProcessState.h"
#include "services/review/AppReviewService.h"

namespace Game {
namespace {

std::shared_ptr<IAppReviewGameData>& Data() {
    static std::shared_ptr<IAppReviewGameData> data;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Services, [] { Data().reset(); });
    return data;
}

Wendax::AppReviewService& Service() { return *Wendax::AppReviewService::Instance(); }

}  // namespace

void AppReviewServiceHelper::SetGameData(std::shared_ptr<IAppReviewGameData> data) { Data() = std::move(data); }

bool AppReviewServiceHelper::HasReviewRequests() {
    const auto& data = Data();
    return Service().HasReviewRequests() || (data && data->HasReviewRequests());
}

bool AppReviewServiceHelper::IsReviewRequestAllowed() {
    if (HasReviewRequests()) return false;
    return Service().IsReviewRequestAllowed();
}

bool AppReviewServiceHelper::ReviewRequestsFilter() {
    const auto& data = Data();
    // With a threshold of 5, level 4 is refused and level 5 passes.
    return data && data->LevelNumber() >= data->ShowRateAppAfterLevel();
}

void AppReviewServiceHelper::TryRequestReview() {
    // A request made here is not written to the save; ValidateReviewStatus does that when it finds
    // the service reporting one.
    if (!Service().TryRequestReview()) return;
    if (const auto& data = Data()) data->ShowBanner();
}

void AppReviewServiceHelper::ValidateReviewStatus() {
    const auto& data = Data();
    if (!data) return;
    const bool saved = data->HasReviewRequests();
    const bool pending = Service().HasReviewRequests();
    // Equal records need no action; when they differ, the side that has the request wins and the
    // other is updated.
    if (saved && !pending)
        Service().SetReviewed();
    else if (!saved && pending)
        data->SetHasReviewRequests(true);
}

}  // namespace Game
