#pragma once
// What the player did in a level: placed items, object states and the level's progress.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/OrderedMap.h"
#include "platform/data/RecordCodec.h"
#include "state/Currency.h"
#include "state/RedecorWallData.h"
#include "state/RenovationObjectData.h"
#include "state/StuffData.h"

namespace Game {

/// Maps are keyed by the id hash of the object.
struct PlayData {
    using EarnedCurrency = Platform::OrderedMap<Currency, std::int32_t>;

    /// Seconds played (frame times added up).
    float PlayTime = 0.0f;
    bool UserGotFreeGemOnRecycling = false;
    /// 1 when the level is complete.
    float LevelProgress = 0.0f;
    /// Per room name; currencies stored by name.
    Platform::OrderedMap<std::string, EarnedCurrency> GameplayRoomEarnedCurrency;
    Platform::OrderedMap<std::int32_t, StuffData> Stuff;
    /// Packed flags, recycle steps, room chunk states.
    Platform::OrderedMap<std::int32_t, std::int32_t> IntDictionary;
    Platform::OrderedMap<std::int32_t, float> FloatDictionary;
    Platform::OrderedMap<std::int32_t, std::vector<std::int32_t>> DirtyWindows;
    Platform::OrderedMap<std::int32_t, RedecorWallData> WallsOrFloors;
    Platform::OrderedMap<std::int32_t, RenovationObjectData> Renovations;
    /// Kept in the format; nothing uses it.
    std::int32_t ChangedLevelItems = 0;

    /// The room's amounts, added empty on first use.
    EarnedCurrency& GetGameplayEarnedCurrency(const std::string& roomName);
    /// Adds to the room's amount of the currency (from 0), saturating at the int32 limits.
    void AddGameplayEarnedCurrency(const std::string& roomName, Currency currency, std::int32_t count);

    static void Describe(Platform::Members<PlayData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::PlayData);
