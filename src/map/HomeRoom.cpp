#include "map/HomeRoom.h"

#include <cmath>

#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/scene/GameObject.h"
#include "state/LevelData.h"

namespace Game {

std::int32_t HomeRoom::RoomKey() const {
    auto* stage = GetGameObject().GetComponent<RenovationStage>();
    return stage ? stage->RoomID().HashCode() : 0;
}

void HomeRoom::ClearCurrentChunkTime(LevelData& saveData) const { saveData.PlayData.FloatDictionary[RoomKey()] = 0.0f; }

std::int32_t HomeRoom::GetCurentChunkTime(const LevelData& saveData) const {
    const auto& times = saveData.PlayData.FloatDictionary;
    const auto found = times.find(RoomKey());
    // Half to even, as the time is reported.
    return found == times.end() ? 0 : static_cast<std::int32_t>(std::nearbyint(found->second));
}

}  // namespace Game
