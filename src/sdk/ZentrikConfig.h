#pragma once
// The configuration the game hands to the SDK at start-up, and the form sent to the native SDK.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/data/RecordCodec.h"
#include "sdk/ZentrikLanguage.h"
#include "sdk/ZentrikRecords.h"

namespace ZentrikSdk {

/// Callbacks run on the main thread.
struct ZentrikConfig {
    std::string appKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    bool attributionConfigUpdate = false;
    /// Each remote configuration after the first.
    std::function<void()> remoteConfigUpdated;
    std::function<void(int)> qorCatalogueRewarded;
    std::function<void(const std::string& type, const AdRevenueInfo&)> adRevenuePaid;
    std::function<void(const std::string& type, const AdInfo&)> adDisplayed;
    std::function<void(const std::string& token)> notificationTokenReceived;
    ZentrikLanguage overrideSystemLanguage = ZentrikLanguage::English;
    std::int32_t overrideAnalyticSegment = -1;
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    bool disableInterstitial = false;
    bool customNotificationRequest = false;
    bool useCustomGdprConsentPopup = false;
    /// Sorting order of the SDK's own screen canvas.
    std::int32_t canvasSortingOrder = 100;
};

/// The JSON "initIfNeeded" receives; members in this order.
struct ZentrikConfigDTO {
    std::string appKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    bool attributionConfigUpdate = false;
    std::int32_t overrideSystemLanguage = 10;
    std::int32_t overrideAnalyticSegment = -1;
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    bool disableInterstitial = false;
    bool customNotificationRequest = false;
    bool enableSmartInterstitials = true;
    bool disableBanner = false;

    static ZentrikConfigDTO From(const ZentrikConfig& config);

    static void Describe(Platform::Members<ZentrikConfigDTO>& m);
};

}  // namespace ZentrikSdk

PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::ZentrikConfigDTO);
