/*
 * Maps the JSON keys of the game's settings block to its fields and instantiates the codec for it.
 */
#include "sdk/ZentrikGameConfig.h"

#include "platform/data/Members.h"

namespace ZentrikSdk {

// The nine texts are optional, so an absent one differs from an empty one. The three integers have
// no absent state and start at 0, 2 and 5. Keys repeat the capitals of the field names, so
// renaming a field must leave its key as it is.
void ZentrikGameConfig::Describe(Platform::Members<ZentrikGameConfig>& m) {
    m.Field("CdnEndpoint", &ZentrikGameConfig::CdnEndpoint)
        .Field("RemoteConfigJson", &ZentrikGameConfig::RemoteConfigJson)
        .Field("UnpackingSettings", &ZentrikGameConfig::UnpackingSettings)
        .Field("V4Settings", &ZentrikGameConfig::V4Settings)
        .Field("ProgressSettings", &ZentrikGameConfig::ProgressSettings)
        .Field("InventoryPackOpenSettings", &ZentrikGameConfig::InventoryPackOpenSettings)
        .Field("IAPSettings", &ZentrikGameConfig::IAPSettings)
        .Field("EnergySettings", &ZentrikGameConfig::EnergySettings)
        .Field("RecyclingSettings", &ZentrikGameConfig::RecyclingSettings)
        .Field("UseDeferredInterstitials", &ZentrikGameConfig::UseDeferredInterstitials)
        .Field("ShowInterstitialsAfterLevel", &ZentrikGameConfig::ShowInterstitialsAfterLevel)
        .Field("ShowInterstitialsAfterLevel2", &ZentrikGameConfig::ShowInterstitialsAfterLevel2);
}

}  // namespace ZentrikSdk

PLATFORM_RECORD_CODEC(ZentrikSdk::ZentrikGameConfig);
