/*
 * Ties the JSON keys of the start-up record to its fields, so that the codec instantiated on the
 * last line can convert it. The chain follows the declaration order, which is the order the
 * receiver is promised, so a new field belongs at the same place in both lists.
 */
#include "sdk/ZentrikConfig.h"

#include "platform/data/Members.h"

namespace ZentrikSdk {

// A field added to the struct but not to this chain still compiles, yet stays out of the described
// JSON form.
void ZentrikConfigDTO::Describe(Platform::Members<ZentrikConfigDTO>& m) {
    m.Field("appKey", &ZentrikConfigDTO::appKey)
        .Field("bannerAdUnitId", &ZentrikConfigDTO::bannerAdUnitId)
        .Field("interstitialAdUnitId", &ZentrikConfigDTO::interstitialAdUnitId)
        .Field("rewardedAdUnitId", &ZentrikConfigDTO::rewardedAdUnitId)
        .Field("attributionConfigUpdate", &ZentrikConfigDTO::attributionConfigUpdate)
        .Field("overrideSystemLanguage", &ZentrikConfigDTO::overrideSystemLanguage)
        .Field("overrideAnalyticSegment", &ZentrikConfigDTO::overrideAnalyticSegment)
        .Field("disableAutoBanner", &ZentrikConfigDTO::disableAutoBanner)
        .Field("disableAutoBannerTimeouts", &ZentrikConfigDTO::disableAutoBannerTimeouts)
        .Field("disableInterstitial", &ZentrikConfigDTO::disableInterstitial)
        .Field("customNotificationRequest", &ZentrikConfigDTO::customNotificationRequest)
        .Field("enableSmartInterstitials", &ZentrikConfigDTO::enableSmartInterstitials)
        .Field("disableBanner", &ZentrikConfigDTO::disableBanner);
}

}  // namespace ZentrikSdk

// Pairs with the extern line that ends the header.
PLATFORM_RECORD_CODEC(ZentrikSdk::ZentrikConfigDTO);
