#pragma once
// The few facts of the player's save and services that analytics events carry.
#include <cstdint>
#include <optional>
#include <string>

namespace Wendax::Analytics {

/// Read on the main thread at the moment an event is sent.
class IAnalyticsGameState {
public:
    virtual ~IAnalyticsGameState() = default;

    virtual std::int32_t PlayerLevelNumber() const = 0;
    virtual std::int32_t CompletedLevelsCount() const = 0;
    /// Whether the cloud-save service exists and is enabled.
    virtual bool IsCloudSaveServiceEnabled() const = 0;
    virtual bool IsCloudSaveActivated() const = 0;
    virtual bool IsCloudSaveChangedManually() const = 0;
    /// The map's house id for a level scene; absent when the scene is no house of the map.
    virtual std::optional<std::string> HouseIdForScene(const std::string& levelSceneName) const = 0;
    virtual bool IsHouseSold(const std::string& levelSceneName) const = 0;
};

}  // namespace Wendax::Analytics
