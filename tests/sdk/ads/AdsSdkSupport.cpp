// The SDK tests' fixture (native stand-in, SDK singletons reset), shared rather than copied, and the
// ads tests' helpers.
#include "../SdkTestSupport.cpp"

#include "AdsSdkSupport.h"

namespace SdkTests {

void PlaceInGroup(const std::string& place, const std::string& group, int showPopup, const std::string& status) {
    auto& config = ZentrikSdk::RemoteConfigManager::Instance().Config;
    ZentrikSdk::RCAdsPlaceDTO placeRecord;
    placeRecord.place = place;
    placeRecord.group = group;
    placeRecord.status = status;
    ZentrikSdk::RCAdsGroupDTO groupRecord;
    groupRecord.group = group;
    groupRecord.show_popup = showPopup;
    config.UpdateAdsPlaces({placeRecord});
    config.UpdateAdsGroups({groupRecord});
}

}  // namespace SdkTests
