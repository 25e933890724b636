/*
 * Holds the lookups that turn contest tuning data into concrete choices, and binds that data to
 * its configuration names. Prices, XP ranges and reward pools are chosen by room size, texts and
 * previews by room type, and the player's preset place by the number of completed contests.
 * Lookups that find nothing answer with a fallback value instead of throwing: the small-room
 * entry, an empty string, -1 or null. Results returned by reference or pointer refer into the
 * settings object and must not outlive it.
 */
#include "state/LiveOpsSettings.h"

#include <algorithm>

#include "framework/Random.h"
#include "platform/data/Members.h"

namespace Game {

void LiveOpsEventRewardSettings::Describe(Platform::Members<LiveOpsEventRewardSettings>& m) {
    m.Field("Reward", &LiveOpsEventRewardSettings::Reward).Field("IsHiden", &LiveOpsEventRewardSettings::IsHiden);
}

void LiveOpsEventRewardPool::Describe(Platform::Members<LiveOpsEventRewardPool>& m) { m.Field("Rewards", &LiveOpsEventRewardPool::Rewards); }

// The default branch also takes numbers outside the enumeration, so a reference is returned for
// any size. The list itself may be empty, which callers must check before picking a pool.
const std::vector<LiveOpsEventRewardPool>& LiveOpsRewards::ForRoomSize(RoomSize size) const {
    switch (size) {
        case RoomSize::XLarge: return XLargeRoomRewards;
        case RoomSize::Large: return LargeRoomRewards;
        case RoomSize::Medium: return MediumRoomRewards;
        default: return SmallRoomRewards;
    }
}

void LiveOpsRewards::Describe(Platform::Members<LiveOpsRewards>& m) {
    m.Field("SmallRoomRewards", &LiveOpsRewards::SmallRoomRewards)
        .Field("MediumRoomRewards", &LiveOpsRewards::MediumRoomRewards)
        .Field("LargeRoomRewards", &LiveOpsRewards::LargeRoomRewards)
        .Field("XLargeRoomRewards", &LiveOpsRewards::XLargeRoomRewards);
}

void LiveOpsSlotSettings::Describe(Platform::Members<LiveOpsSlotSettings>& m) {
    m.Field("DurationMinMinutes", &LiveOpsSlotSettings::DurationMinMinutes)
        .Field("DurationMaxMinutes", &LiveOpsSlotSettings::DurationMaxMinutes)
        .Field("CoolDownSeconds", &LiveOpsSlotSettings::CoolDownSeconds)
        .Field("Rewards", &LiveOpsSlotSettings::Rewards);
}

void LiveOpsEventSettings::Describe(Platform::Members<LiveOpsEventSettings>& m) { m.Field("RoomName", &LiveOpsEventSettings::RoomName); }

void LiveOpsQueueSettings::Describe(Platform::Members<LiveOpsQueueSettings>& m) {
    m.Field("Slots", &LiveOpsQueueSettings::Slots)
        .Field("EventsSequence", &LiveOpsQueueSettings::EventsSequence)
        .Field("ForcedSequenceRoomsCount", &LiveOpsQueueSettings::ForcedSequenceRoomsCount)
        .Field("RandomizeWhenLowUnusedRooms", &LiveOpsQueueSettings::RandomizeWhenLowUnusedRooms)
        .Field("Rewards", &LiveOpsQueueSettings::Rewards);
}

void LiveOpsRoomTypeStrings::Describe(Platform::Members<LiveOpsRoomTypeStrings>& m) {
    m.Field("RoomType", &LiveOpsRoomTypeStrings::RoomType).Field("Strings", &LiveOpsRoomTypeStrings::Strings);
}

void LiveOpsRoomXp::Describe(Platform::Members<LiveOpsRoomXp>& m) { m.Field("MinXP", &LiveOpsRoomXp::MinXP).Field("MaxXP", &LiveOpsRoomXp::MaxXP); }

void ExtraTimeData::Describe(Platform::Members<ExtraTimeData>& m) {
    m.Field("Price", &ExtraTimeData::Price).Field("ExtraTimeMinutes", &ExtraTimeData::ExtraTimeMinutes);
}

// Null means there is no offer. The pointer refers into ExtraTimePrices and is invalidated when
// that list is changed or replaced.
const ExtraTimeData* ExtraTimeSettings::GetExtraTimePrice(std::int32_t timeOutTimes, std::int32_t globalUseCount,
                                                         std::int32_t globalMaxUseCount) const {
    if (ExtraTimePrices.empty() || timeOutTimes < 0) return nullptr;
    // Just the first time-out is shifted. With a maximum of 100, a use count of 100 still gives
    // entry 0, while 101 gives entry 1. A contest with one earlier time-out gets entry 1 in both
    // cases, so the shift skips the first entry without moving the later ones.
    const std::int32_t index = globalUseCount > globalMaxUseCount && timeOutTimes == 0 ? 1 : timeOutTimes;
    // The shifted index can pass the end too: with a single entry in the list, a first time-out
    // beyond the maximum yields null although entry 0 exists.
    return static_cast<std::size_t>(index) < ExtraTimePrices.size() ? &ExtraTimePrices[static_cast<std::size_t>(index)] : nullptr;
}

void ExtraTimeSettings::Describe(Platform::Members<ExtraTimeSettings>& m) { m.Field("ExtraTimePrices", &ExtraTimeSettings::ExtraTimePrices); }

// The voted counts cap lists in the save, and a lowered cap takes effect at the next add, which
// may then drop several old entries at once. CompletedEvents limits just how many ids are
// returned; the stored records stay.
void RecentlyDataCounts::Describe(Platform::Members<RecentlyDataCounts>& m) {
    m.Field("VotedRooms", &RecentlyDataCounts::VotedRooms)
        .Field("VotedDesigns", &RecentlyDataCounts::VotedDesigns)
        .Field("CompletedEvents", &RecentlyDataCounts::CompletedEvents);
}

// Uses the same size mapping as GetEventRewardXp and LiveOpsRewards::ForRoomSize. A new room size
// must be added to all three, or it silently gets the small-room values.
const ResourceValue& LiveOpsSettings::GetRoomPrice(RoomSize roomSize) const {
    switch (roomSize) {
        case RoomSize::XLarge: return XLargeRoomPrice;
        case RoomSize::Large: return LargeRoomPrice;
        case RoomSize::Medium: return MediumRoomPrice;
        default: return SmallRoomPrice;
    }
}

// Returns the range, not an amount; the draw within it is left to the caller.
const LiveOpsRoomXp& LiveOpsSettings::GetEventRewardXp(RoomSize roomSize) const {
    switch (roomSize) {
        case RoomSize::XLarge: return XLargeRoomXP;
        case RoomSize::Large: return LargeRoomXP;
        case RoomSize::Medium: return MediumRoomXP;
        default: return SmallRoomXP;
    }
}

// Just the first entry of the room type counts: if its list is empty, the result is empty even
// when a later entry of the same type has strings.
std::string LiveOpsSettings::GerRandomString(const std::vector<LiveOpsRoomTypeStrings>& roomTypeStrings, Game::RoomType roomType) {
    const auto found = std::find_if(roomTypeStrings.begin(), roomTypeStrings.end(),
                                    [roomType](const LiveOpsRoomTypeStrings& entry) { return entry.RoomType == roomType; });
    // The empty-list test has to come before the draw, as there would be no valid index to pick.
    if (found == roomTypeStrings.end() || found->Strings.empty()) return {};
    // The size is passed as an excluded upper bound: three strings give Range(0, 3), and the valid
    // indexes are 0 to 2.
    return found->Strings[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(found->Strings.size())))];
}

// The room size has no influence on the text. Every call draws anew, so a caller that needs a
// stable title has to keep the result.
std::string LiveOpsSettings::GetEventTitle(Game::RoomType roomType, RoomSize) const { return GerRandomString(RoomTypeTitles, roomType); }

std::string LiveOpsSettings::GetEventDescription(Game::RoomType roomType, RoomSize) const {
    return GerRandomString(RoomTypeDescriptions, roomType);
}

// Drawn independently of title and description, so entries at the same position in the three lists
// are not kept together.
std::string LiveOpsSettings::GetEventPreview(Game::RoomType roomType) const { return GerRandomString(RoomTypePreviews, roomType); }

std::int32_t LiveOpsSettings::GetPredefinedUserPlace(std::int32_t completedEvents) const {
    // The negative test guards the cast to an unsigned index. With places {3, 1}, counts 0 and 1
    // give 3 and 1, and a count of 2 gives -1.
    if (completedEvents < 0 || static_cast<std::size_t>(completedEvents) >= PredefinedEventPlaces.size()) return -1;
    return PredefinedEventPlaces[static_cast<std::size_t>(completedEvents)];
}

void LiveOpsSettings::Describe(Platform::Members<LiveOpsSettings>& m) {
    using S = LiveOpsSettings;
    // These names are the contract with the configuration data: a value under any other name does
    // not reach its member, which then keeps the default from the header.
    m.Field("EnableLiveops", &S::EnableLiveops)
        .Field("EnableLiveopsAfterCompletedLevels", &S::EnableLiveopsAfterCompletedLevels)
        .Field("FirstVotingTimeInMinutes", &S::FirstVotingTimeInMinutes)
        .Field("VotingTimeInMinutes", &S::VotingTimeInMinutes)
        .Field("FreeQueue", &S::FreeQueue)
        .Field("PriceQueue", &S::PriceQueue)
        .Field("VipQueue", &S::VipQueue)
        .Field("SmallRoomPrice", &S::SmallRoomPrice)
        .Field("MediumRoomPrice", &S::MediumRoomPrice)
        .Field("LargeRoomPrice", &S::LargeRoomPrice)
        .Field("XLargeRoomPrice", &S::XLargeRoomPrice)
        .Field("RoomTypeTitles", &S::RoomTypeTitles)
        .Field("RoomTypeDescriptions", &S::RoomTypeDescriptions)
        .Field("RoomTypePreviews", &S::RoomTypePreviews)
        .Field("NumberOfPredefinedRoomsPairsForVoting", &S::NumberOfPredefinedRoomsPairsForVoting)
        .Field("PredefinedEventPlaces", &S::PredefinedEventPlaces)
        .Field("MinimumVotesForRealPlace", &S::MinimumVotesForRealPlace)
        .Field("DesignMinRating", &S::DesignMinRating)
        .Field("DesignMaxRating", &S::DesignMaxRating)
        .Field("GoodDesignMinRating", &S::GoodDesignMinRating)
        .Field("GoodDesignThreshold", &S::GoodDesignThreshold)
        .Field("RedTimerMinutes", &S::RedTimerMinutes)
        .Field("SmallRoomXP", &S::SmallRoomXP)
        .Field("MediumRoomXP", &S::MediumRoomXP)
        .Field("LargeRoomXP", &S::LargeRoomXP)
        .Field("XLargeRoomXP", &S::XLargeRoomXP)
        .Field("GlobalFreeExtraTimeMaxUseCount", &S::GlobalFreeExtraTimeMaxUseCount)
        .Field("ExtraTimeSettings", &S::ExtraTimeSettings)
        .Field("RecentlyCountsSettings", &S::RecentlyCountsSettings);
}

}  // namespace Game

// The header declares the same two types with PLATFORM_EXTERN_RECORD_CODEC, so both lists should
// change together.
PLATFORM_RECORD_CODEC(Game::LiveOpsEventRewardSettings);
PLATFORM_RECORD_CODEC(Game::LiveOpsSettings);
