/*
 * Adds up the currency earned in each room and ties the level's progress to its saved element
 * names. Adding goes through the room lookup, so both work on the same stored amounts.
 */
#include "state/PlayData.h"

#include "framework/NumericExtensions.h"
#include "platform/data/Members.h"

namespace Game {

PlayData::EarnedCurrency& PlayData::GetGameplayEarnedCurrency(const std::string& roomName) {
    return GameplayRoomEarnedCurrency[roomName];
}

void PlayData::AddGameplayEarnedCurrency(const std::string& roomName, Currency currency, std::int32_t count) {
    // The reference points into the room's own map, so the assignment below changes the saved
    // amount directly.
    auto& amount = GetGameplayEarnedCurrency(roomName)[currency];
    amount = Tovik::NumericExtensions::SafePlus(amount, count);
}

void PlayData::Describe(Platform::Members<PlayData>& m) {
    using D = PlayData;
    // The strings are the saved form; members can be renamed freely, the strings cannot.
    m.Field("PlayTime", &D::PlayTime)
        .Field("UserGotFreeGemOnRecycling", &D::UserGotFreeGemOnRecycling)
        .Field("LevelProgress", &D::LevelProgress)
        .Field("GameplayRoomEarnedCurrency", &D::GameplayRoomEarnedCurrency)
        .Field("Stuff", &D::Stuff)
        .Field("IntDictionary", &D::IntDictionary)
        .Field("FloatDictionary", &D::FloatDictionary)
        .Field("DirtyWindows", &D::DirtyWindows)
        .Field("WallsOrFloors", &D::WallsOrFloors)
        .Field("Renovations", &D::Renovations)
        .Field("ChangedLevelItems", &D::ChangedLevelItems);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::PlayData);
