/*
 * Blocks interstitials and banners through the facade's filters and counts watched rewarded videos
 * through one process-wide subscription.
 */
#include "services/ads/AdsServiceHelper.h"

#include "platform/core/ProcessState.h"
#include "services/ads/AdsService.h"

namespace Wendax {

namespace {
Platform::Subscription g_rewardedVideoCounter;
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Services,
                                                 [] { g_rewardedVideoCounter.Reset(); });
}  // namespace

void AdsServiceHelper::Configure(AdsServiceConfig& config) {
    // Replaces a filter already set in the config.
    config.InterstitialFilter = std::make_shared<InterstitialAdsFilterFunc>([](const std::string&) { return false; });
    config.BannerFilter = std::make_shared<BannerAdsFilterFunc>([] { return false; });
}

void AdsServiceHelper::Initialize(std::shared_ptr<IAdsServiceGameData> data) {
    // Dropped before the checks, so an early return leaves no old counter running.
    g_rewardedVideoCounter.Reset();
    auto* ads = AdsService::Instance();
    if (!ads || !data) return;
    g_rewardedVideoCounter = ads->RewardedVideoImpressionCompleted().Subscribe([data](AdsImpressionResultPtr result) {
        // A watched video takes a count of 4 to 5; a missing or unwatched result leaves it.
        if (result && result->IsWatched()) data->SetWatchedRewardedVideoCount(data->WatchedRewardedVideoCount() + 1);
    });
}

}  // namespace Wendax
