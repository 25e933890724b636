#pragma once
// The remote configuration the settings hub takes at start-up: the publisher SDK's game block.
#include <cstdint>
#include <optional>
#include <string>

namespace Game {

/// JSON texts for the whole hub and seven of its blocks, and the interstitial thresholds. The
/// start-up code fills it from the SDK's game configuration.
struct RemoteGameConfig {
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
};

}  // namespace Game
