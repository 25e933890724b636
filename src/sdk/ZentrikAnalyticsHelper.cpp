#include "sdk/ZentrikAnalyticsHelper.h"

#include "sdk/Zentrik.h"

namespace ZentrikSdk {

void ZentrikAnalyticsHelper::TrackItem(const std::string& itemId, const std::string& itemCategory, int totalAmount,
                                       ZentrikItemSource source) {
    Zentrik::trackEvent("item", totalAmount, static_cast<int>(source), itemId, itemCategory);
}

}  // namespace ZentrikSdk
