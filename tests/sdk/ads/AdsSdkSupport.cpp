// The ads tests' helpers.
#include "sdk/ads/AdsSdkSupport.h"

#include "sdk/RemoteConfigManager.h"

namespace SdkTests {

// Joins the two records by the group name, so a lookup can go from the placement to the group's
// show_popup value. Fields that are not set here keep their defaults.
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
