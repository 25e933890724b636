#pragma once
// One-line analytics shortcuts of the SDK layer.
#include <string>

#include "sdk/ZentrikItemSource.h"

namespace ZentrikSdk {

class ZentrikAnalyticsHelper {
public:
    /// The event "item" with the total and the source's number, then the item and its category.
    static void TrackItem(const std::string& itemId, const std::string& itemCategory, int totalAmount,
                          ZentrikItemSource source);
};

}  // namespace ZentrikSdk
