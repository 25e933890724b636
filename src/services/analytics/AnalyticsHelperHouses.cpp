// The houses-and-rooms part of AnalyticsHelper.
#include <cmath>

#include "sdk/Zentrik.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsJson.h"

namespace Wendax::Analytics {

using Platform::JsonValue;
using ZentrikSdk::Zentrik;

namespace {

/// Progress 0..1 as a whole percent, halves to even.
std::int32_t Percent(double progress) { return static_cast<std::int32_t>(std::nearbyint(progress * 100.0)); }

// Base object of the room events. The house_id goes through GetHouseIdBySceneName, so it holds the
// scene name when no house id is found; callers add their own keys to the returned object.
JsonValue RoomPayload(const std::string& levelSceneName, const std::string& roomName) {
    return JsonValue{{"house_id", AnalyticsHelper::GetHouseIdBySceneName(levelSceneName)}, {"room_id", roomName}};
}

// Extends RoomPayload with the stage as a name from GetHouseRoomStageName, not as the raw number,
// so events given a bare state and events given an AnalyticsRoom report the stage in the same
// form.
JsonValue RoomStagePayload(const std::string& levelSceneName, const std::string& roomName, std::int32_t state) {
    auto payload = RoomPayload(levelSceneName, roomName);
    payload["room_stage"] = AnalyticsHelper::GetHouseRoomStageName(state);
    return payload;
}

// Takes only the name and ChunkState from the room. Progress stays out of the payload, and
// TrackRoomOpen sends it separately as a number.
JsonValue RoomStagePayload(const std::string& levelSceneName, const AnalyticsRoom& room) {
    return RoomStagePayload(levelSceneName, room.Name, room.ChunkState);
}

}  // namespace

// Falls back to the scene name in three cases: no game state, a scene without a house, and an
// empty house id. The result alone does not tell a real id from the fallback, so TrackHouseOpen
// does its own lookup for the status.
std::string AnalyticsHelper::GetHouseIdBySceneName(Text levelSceneName) {
    auto houseId = GameState() ? GameState()->HouseIdForScene(levelSceneName) : std::nullopt;
    return houseId && !houseId->empty() ? *houseId : levelSceneName;
}

// The trailing blank is part of the event name the back end knows.
void AnalyticsHelper::TrackHomeLevelUp(std::int32_t level) { Zentrik::trackEvent("house_levelup ", level); }

void AnalyticsHelper::TrackHomeRenovation(std::int32_t renovationCount, Text uniqueItemName, Text homeObjectID) {
    Zentrik::trackEvent("renovate_used", renovationCount, uniqueItemName, homeObjectID);
}

void AnalyticsHelper::TrackHouseRoomStarted(Text levelSceneName, Text roomName, const NumberMap& catalog,
                                            const NumberMap& decorCatalog, const NumberMap& packs) {
    auto payload = RoomPayload(levelSceneName, roomName);
    // Each map becomes a nested object under its own key, so an item name that occurs in two of
    // the maps does not collide.
    payload["catalog"] = AnalyticsJson::Object(catalog);
    payload["decor_catalog"] = AnalyticsJson::Object(decorCatalog);
    payload["packs"] = AnalyticsJson::Object(packs);
    Zentrik::trackEvent("room_started", AnalyticsJson::Compact(payload));
}

void AnalyticsHelper::TrackHouseRoomCompleted(Text levelSceneName, Text roomName, double playedSeconds) {
    // The time is rounded to whole seconds, not cut off: 89.6 is sent as 90. It travels as an
    // event argument, outside the JSON text.
    Zentrik::trackEvent("room_completed", static_cast<std::int32_t>(std::nearbyint(playedSeconds)),
                        AnalyticsJson::Compact(RoomPayload(levelSceneName, roomName)));
}

void AnalyticsHelper::TrackRoomOpen(Text levelSceneName, const AnalyticsRoom& renovation) {
    Zentrik::trackEvent("room_open", Percent(renovation.Progress),
                        AnalyticsJson::Compact(RoomStagePayload(levelSceneName, renovation)));
}

void AnalyticsHelper::TrackHouseRoomChunkStarted(Text levelSceneName, Text roomName, std::int32_t state) {
    Zentrik::trackEvent("room_chunk_started",
                        AnalyticsJson::Compact(RoomStagePayload(levelSceneName, roomName, state)));
}

void AnalyticsHelper::TrackHouseRoomChunkCompleted(Text levelSceneName, Text roomName, std::int32_t state,
                                                   std::int32_t bucks, std::int32_t time) {
    auto payload = RoomStagePayload(levelSceneName, roomName, state);
    payload["bucks"] = bucks;
    payload["time"] = time;
    Zentrik::trackEvent("room_chunk_completed", AnalyticsJson::Compact(payload));
}

void AnalyticsHelper::TrackHouseOpen(Text levelSceneName, float progress, const std::vector<AnalyticsRoom>& rooms,
                                     Text source) {
    // Computed once, so the status test and the "progress" key below agree on the same rounded
    // number.
    const auto percent = Percent(progress);
    auto houseId = GameState() ? GameState()->HouseIdForScene(levelSceneName) : std::nullopt;
    std::string status = "in_progress";
    // A house leaves "in_progress" only when the map knows it and the rounded percent is 100:
    // progress 0.996 gives 100 and qualifies, 0.994 gives 99 and does not. A value in houseId also
    // means GameState() was not null, which the IsHouseSold call relies on.
    if (houseId && !houseId->empty() && percent == 100)
        status = GameState()->IsHouseSold(levelSceneName) ? "sold" : "on_sale";
    // Starting from array() keeps "rooms" a list even when the house has no rooms.
    auto roomList = JsonValue::array();
    for (const auto& room : rooms)
        roomList.push_back(JsonValue{{"room_id", room.Name},
                                     {"progress", Percent(room.Progress)},
                                     {"room_stage", GetHouseRoomStageName(room.ChunkState)}});
    JsonValue payload{{"house_id", GetHouseIdBySceneName(levelSceneName)},
                      {"progress", percent},
                      {"rooms", roomList},
                      {"status", status},
                      {"source", source}};
    Zentrik::trackEvent("house_open", AnalyticsJson::Compact(payload));
}

void AnalyticsHelper::TrackHouseButtonPress(Text button, std::int32_t mode, Text houseId) {
    Zentrik::trackEvent("house_button_pressed", mode, button, houseId);
}

void AnalyticsHelper::TrackHouseFacade(Text houseID, std::int32_t v) {
    Zentrik::trackEvent("house_facade_used", v, houseID);
}

void AnalyticsHelper::TrackDecorExtraChestClaimed(Text levelSceneName, const AnalyticsRoom& renovation) {
    // Same keys as the "room_open" payload, but written with line breaks and two-space indents
    // through Indented, where the other JSON events here use Compact.
    Zentrik::trackEvent("decor_extra_chest_claimed",
                        AnalyticsJson::Indented(RoomStagePayload(levelSceneName, renovation)));
}

}  // namespace Wendax::Analytics
