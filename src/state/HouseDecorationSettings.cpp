/*
 * Answers questions about a room's decoration from loaded settings: how many box slots it gets,
 * which reward is drawn and whether extra decor is off. The queries change no settings, but
 * drawing a reward advances the shared random source.
 */
#include "state/HouseDecorationSettings.h"

#include <algorithm>

#include "framework/Random.h"
#include "platform/data/Members.h"

namespace Game {

std::int32_t HouseDecorationSettings::GetDecorationBoxSlots(bool roomMarkedForMinimumDecoration) const {
    return roomMarkedForMinimumDecoration ? _decorationBoxMinSlots : _decorationBoxMaxSlots;
}

const RewardSettings* HouseDecorationSettings::GetRandomReward() const {
    if (!_rewards || _rewards->empty()) return nullptr;
    // Every entry draws a key and the smallest wins, as a shuffle's first entry would.
    const RewardSettings* chosen = nullptr;
    // Strict comparison below keeps the earlier entry on a tie. Each call draws one random value
    // per reward, so the list's length affects later draws.
    float smallest = 2.0f;
    for (const auto& reward : *_rewards) {
        float key = Tovik::Random::Value();
        if (key < smallest) {
            smallest = key;
            chosen = &reward;
        }
    }
    // Points into _rewards, so it is valid only until that list changes.
    return chosen;
}

bool HouseDecorationSettings::ShouldDisableExtraDecor(const std::string& homeSceneName, const std::string& roomName) const {
    // Must be joined just as the settings write it: "HouseA" and "Kitchen" look up
    // "HouseA/Kitchen".
    auto key = homeSceneName + "/" + roomName;
    return std::find(_disableExtraDecorRooms.begin(), _disableExtraDecorRooms.end(), key) != _disableExtraDecorRooms.end();
}

void HouseDecorationSettings::Describe(Platform::Members<HouseDecorationSettings>& m) {
    using S = HouseDecorationSettings;
    m.Field("_decorationBoxMinSlots", &S::_decorationBoxMinSlots)
        .Field("_decorationBoxMaxSlots", &S::_decorationBoxMaxSlots)
        .Field("_decorationExtraBoxSlots", &S::_decorationExtraBoxSlots)
        .Field("_maxDecorationSlotsInRoom", &S::_maxDecorationSlotsInRoom)
        .Field("_rewards", &S::_rewards)
        .Field("_disableExtraDecorRooms", &S::_disableExtraDecorRooms);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::HouseDecorationSettings);
