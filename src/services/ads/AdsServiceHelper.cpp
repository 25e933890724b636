#include "services/ads/AdsServiceHelper.h"

#include "services/ads/AdsService.h"

namespace Wendax {

void AdsServiceHelper::Configure(AdsServiceConfig& config) {
    config.InterstitialFilter = std::make_shared<InterstitialAdsFilterFunc>([](const std::string&) { return false; });
    config.BannerFilter = std::make_shared<BannerAdsFilterFunc>([] { return false; });
}

void AdsServiceHelper::Initialize(std::shared_ptr<IAdsServiceGameData> data) {
    auto* ads = AdsService::Instance();
    if (!ads || !data) return;
    ads->AddRewardedVideoImpressionCompleted([data](AdsImpressionResultPtr result) {
        if (result && result->IsWatched()) data->SetWatchedRewardedVideoCount(data->WatchedRewardedVideoCount() + 1);
    });
}

}  // namespace Wendax
