#pragma once
// Decoration boxes and rewards of house rooms (hub block "_houseDecorationSettings").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/RewardSettings.h"

namespace Game {

class HouseDecorationSettings {
public:
    std::int32_t DecorationBoxMinSlots() const { return _decorationBoxMinSlots; }
    std::int32_t DecorationBoxMaxSlots() const { return _decorationBoxMaxSlots; }
    std::int32_t DecorationExtraBoxSlots() const { return _decorationExtraBoxSlots; }
    std::int32_t MaxDecorationSlotsInRoom() const { return _maxDecorationSlotsInRoom; }
    /// Null when the settings give none.
    const std::optional<std::vector<RewardSettings>>& Rewards() const { return _rewards; }
    const std::vector<std::string>& DisableExtraDecorRooms() const { return _disableExtraDecorRooms; }

    /// The minimum for a room marked for minimum decoration, else the maximum (also when there
    /// is no room).
    std::int32_t GetDecorationBoxSlots(bool roomMarkedForMinimumDecoration) const;
    /// One reward drawn uniformly, or null without rewards.
    const RewardSettings* GetRandomReward() const;
    /// "<house scene>/<room>" is listed, exactly (case-sensitive).
    bool ShouldDisableExtraDecor(const std::string& homeSceneName, const std::string& roomName) const;

    static void Describe(Platform::Members<HouseDecorationSettings>& m);

private:
    std::int32_t _decorationBoxMinSlots = 5;
    std::int32_t _decorationBoxMaxSlots = 10;
    std::int32_t _decorationExtraBoxSlots = 10;
    std::int32_t _maxDecorationSlotsInRoom = 30;
    std::optional<std::vector<RewardSettings>> _rewards;
    /// Each "<house scene>/<room>".
    std::vector<std::string> _disableExtraDecorRooms;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::HouseDecorationSettings);
