// The contest-room part of AnalyticsHelper.
#include <cstdio>

#include "sdk/Zentrik.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsJson.h"

namespace Wendax::Analytics {

using Platform::JsonValue;
using ZentrikSdk::Zentrik;

namespace {

// An origin missing from the map counts as 0, so the caller can write its key in every event.
// Using find leaves the map unchanged.
std::int32_t CountOf(const std::map<std::string, std::int32_t>& counts, const std::string& origin) {
    auto found = counts.find(origin);
    return found != counts.end() ? found->second : 0;
}

}  // namespace

// Formats a duration as hours, minutes and seconds: 3725 gives "01:02:05". Negative input is
// clamped first, so -5 gives "00:00:00" and no minus sign reaches the text.
std::string AnalyticsHelper::TimerText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    // Hours are not wrapped into days and may take more than two digits: 360000 seconds gives
    // "100:00:00". Even the largest 64-bit input needs 16 hour digits, 23 bytes with the
    // terminator, so the buffer holds it.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// Common exit of the contest-room events: the queue number, queue id and LiveOpsEventName go as
// separate arguments, and the rest as one compact JSON text.
void AnalyticsHelper::TrackLiveops(Text eventName, const AnalyticsLiveopsEvent& e, const JsonValue& keys) {
    JsonValue payload{{"room_id", e.RoomName}};
    // The caller's keys are merged after room_id, at the same level. A key with that name would
    // replace the room, so callers must use other names.
    for (const auto& [key, value] : keys.items()) payload[key] = value;
    Zentrik::trackEvent(eventName, e.NumberInQueue, e.QueueAnalyticsId, LiveOpsEventName,
                        AnalyticsJson::Compact(payload));
}

void AnalyticsHelper::TrackLiveopsRoomAvailable(const AnalyticsLiveopsEvent& e) {
    TrackLiveops("event_room_available", e, {{"timer", TimerText(e.SecondsLeft)}});
}
void AnalyticsHelper::TrackLiveopsPreviewScreenOpen(const AnalyticsLiveopsEvent& e) {
    TrackLiveops("event_room_preview_screen_open", e, {{"timer", TimerText(e.SecondsLeft)}});
}
void AnalyticsHelper::TrackLiveopsRoomStarted(const AnalyticsLiveopsEvent& e) {
    TrackLiveops("event_room_started", e, {{"timer", TimerText(e.SecondsLeft)}});
}
void AnalyticsHelper::TrackLiveopsRoomCompleted(const AnalyticsLiveopsEvent& e) {
    TrackLiveops("event_room_completed", e, {{"timer", TimerText(e.SecondsLeft)}});
}

// Sends the stage as a name and the item count as a number. TrackLiveopsRoomChunkCompleted sends
// the same keys, so the two events differ only in name and can be compared key by key; change them
// together.
void AnalyticsHelper::TrackLiveopsRoomChunkStarted(const AnalyticsLiveopsEvent& e, std::int32_t state,
                                                   std::int32_t itemsCount) {
    TrackLiveops("event_room_chunk_started", e,
                 {{"timer", TimerText(e.SecondsLeft)},
                  {"room_stage", GetHouseRoomStageName(state)},
                  {"stage_items", itemsCount}});
}

void AnalyticsHelper::TrackLiveopsRoomChunkCompleted(const AnalyticsLiveopsEvent& e, std::int32_t state,
                                                     std::int32_t itemsCount) {
    TrackLiveops("event_room_chunk_completed", e,
                 {{"timer", TimerText(e.SecondsLeft)},
                  {"room_stage", GetHouseRoomStageName(state)},
                  {"stage_items", itemsCount}});
}

void AnalyticsHelper::TrackLiveopsRoomOpened(const AnalyticsLiveopsEvent& e, std::int32_t state) {
    TrackLiveops("event_room_open", e,
                 {{"timer", TimerText(e.SecondsLeft)}, {"room_stage", GetHouseRoomStageName(state)}});
}

void AnalyticsHelper::TrackLiveopsRoomVoteStarted(const AnalyticsLiveopsEvent& e, std::int64_t votingDurationSeconds) {
    // Two durations go out in the same text form: "timer" is the time left in the event, "time" is
    // the length of the voting passed by the caller. The "internet" key carries IsInVoting as 1 or
    // 0.
    TrackLiveops("event_room_vote_started", e,
                 {{"timer", TimerText(e.SecondsLeft)},
                  {"internet", e.IsInVoting ? 1 : 0},
                  {"time", TimerText(votingDurationSeconds)}});
}

void AnalyticsHelper::TrackLiveopsRoomVoteEnded(const AnalyticsLiveopsEvent& e) {
    // An empty object adds nothing in the merge, so this payload holds room_id alone, without a
    // timer.
    TrackLiveops("event_room_vote_completed", e, JsonValue::object());
}

void AnalyticsHelper::TrackLiveopsLeaderboardShown(const AnalyticsLiveopsEvent& e, std::int32_t place,
                                                   const AnalyticsLeaderboardItem& item,
                                                   const std::map<std::string, std::int32_t>& counts) {
    // The place comes in counted from zero and is sent counted from one: 0 becomes 1. The three
    // from_ keys are read from counts by origin name, and the strings must match its keys exactly,
    // or CountOf reports 0.
    TrackLiveops("event_room_voted", e,
                 {{"place", place + 1},
                  {"rating", item.Rating},
                  {"wins", item.WinVotes},
                  {"votes", item.TotalVotes},
                  {"server_design_id", item.ServerDesignId},
                  {"from_server", CountOf(counts, "Server")},
                  {"from_library", CountOf(counts, "Our")},
                  {"from_random", CountOf(counts, "Random")}});
}

void AnalyticsHelper::TrackLiveopsFullLeaderboardShown(const AnalyticsLiveopsEvent& e, std::int32_t place) {
    // Same shift from a zero-based place as in TrackLiveopsLeaderboardShown, so places are
    // comparable between the leaderboard events. Callers must not add the one themselves.
    TrackLiveops("event_room_leaderboard_open", e, {{"place", place + 1}});
}

void AnalyticsHelper::TrackLiveopsLeaderboardItemPreviewShown(const AnalyticsLiveopsEvent& e, std::int32_t place) {
    TrackLiveops("event_room_leaderboard_preview_click", e, {{"place", place + 1}});
}

void AnalyticsHelper::TrackLiveopsRoomTimeout(const AnalyticsLiveopsEvent& e, Text type) {
    TrackLiveops("event_room_timer_ended", e, {{"type", type}});
}

void AnalyticsHelper::TrackLiveopsRoomRewardClaimed(const AnalyticsLiveopsEvent& e, const NumberMap& rewards) {
    auto map = JsonValue::object();
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test: "experience_small" is sent as "xp", while "small_experience" keeps its name.
    for (const auto& [name, amount] : rewards) map[name.rfind("experience", 0) == 0 ? "xp" : name] = amount;
    TrackLiveops("event_room_reward_claimed", e, {{"rewards", map}});
}

}  // namespace Wendax::Analytics
