#pragma once
// The game's own block of the publisher's configuration document ("game_settings").
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/RecordCodec.h"

namespace ZentrikSdk {

/// JSON texts merged into the game's settings hub and its sections, the asset CDN, and the
/// interstitial switches copied into the hub. Texts are absent unless the document has them.
struct ZentrikGameConfig {
    std::optional<std::string> CdnEndpoint;
    std::optional<std::string> RemoteConfigJson;
    std::optional<std::string> UnpackingSettings;
    std::optional<std::string> V4Settings;
    std::optional<std::string> ProgressSettings;
    std::optional<std::string> InventoryPackOpenSettings;
    std::optional<std::string> IAPSettings;
    std::optional<std::string> EnergySettings;
    std::optional<std::string> RecyclingSettings;
    std::int32_t UseDeferredInterstitials = 0;
    std::int32_t ShowInterstitialsAfterLevel = 2;
    std::int32_t ShowInterstitialsAfterLevel2 = 5;

    static void Describe(Platform::Members<ZentrikGameConfig>& m);
};

}  // namespace ZentrikSdk

PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::ZentrikGameConfig);
