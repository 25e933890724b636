/*
 * Keeps the contests' lasting state inside the player save and resets it when the contest tutorial
 * starts. Queue and slot records come into being on first access, while submitted designs form one
 * list, searched by design server id and kept in submission order. Two capped lists remember
 * recent voting candidates. The Describe functions bind these records to their stored keys. The
 * tutorial reset also reaches into the surrounding save, where it changes level saves, inventory
 * and tutorial flags.
 */
#include "state/LiveOpsSaveData.h"

#include <algorithm>
#include <utility>

#include "platform/core/Console.h"
#include "platform/data/Members.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/HashedString.h"

namespace Game {

// An empty sequence drops every name. The scan index and the created count stay as they are, even
// when names go.
void LiveOpsQueueData::CleanUpUsedRooms(const std::vector<LiveOpsEventSettings>& allRoomsInSequence) {
    // Names are gathered first and removed afterwards, since removing from UsedRooms inside the
    // loop over it would change the container being iterated.
    std::vector<std::string> unknown;
    for (const auto& room : UsedRooms)
        if (std::none_of(allRoomsInSequence.begin(), allRoomsInSequence.end(), [&](const LiveOpsEventSettings& s) { return s.RoomName == room; }))
            unknown.push_back(room);
    for (const auto& room : unknown) UsedRooms.Remove(room);
}

void LiveOpsQueueData::Describe(Platform::Members<LiveOpsQueueData>& m) {
    m.Field("r", &LiveOpsQueueData::UsedRooms).Field("n", &LiveOpsQueueData::CreatedEventsCount).Field("i", &LiveOpsQueueData::NextUnusedRoomIndex);
}

void LiveOpsEventData::Describe(Platform::Members<LiveOpsEventData>& m) {
    using E = LiveOpsEventData;
    // Times are stored in ticks but durations in minutes, so working out an end time needs a
    // conversion first.
    m.Field("n", &E::Title)
        .Field("d", &E::Description)
        .Field("p", &E::Preview)
        .Field("r", &E::RoomName)
        .Field("s", &E::State)
        .Field("nn", &E::NumberInQueue)
        .Field("rewards", &E::Rewards)
        .Field("xp", &E::Xp)
        .Field("id", &E::DesignID)
        .Field("rid", &E::RoomServerID)
        .Field("ct", &E::CreationTime)
        .Field("vt", &E::VotingStartTime)
        .Field("ed", &E::EventDurationMinutes)
        .Field("vd", &E::VotingDurationMinutes)
        .Field("sh", &E::Screenshot)
        .Field("to", &E::TimeOutTimes);
}

void LiveOpsSlotData::Describe(Platform::Members<LiveOpsSlotData>& m) {
    m.Field("t", &LiveOpsSlotData::NextEventTime).Field("e", &LiveOpsSlotData::Event).Field("l", &LiveOpsSlotData::Leaderboard);
}

// A successful add can reallocate the vector, so pointers obtained earlier from
// GetCompletedEventData must not be used afterwards.
bool LiveOpsSaveData::AddCompletedEventData(LiveOpsCompletedEventData data) {
    if (GetCompletedEventData(data.DesignServerID)) {
        Platform::Console::LogWarning("Already has completed event with designID: " + data.DesignServerID);
        return false;
    }
    _completedEvents.push_back(std::move(data));
    return true;
}

const LiveOpsCompletedEventData* LiveOpsSaveData::GetCompletedEventData(const std::string& designServerID) const {
    const auto found = std::find_if(_completedEvents.begin(), _completedEvents.end(),
                                    [&](const LiveOpsCompletedEventData& e) { return e.DesignServerID == designServerID; });
    return found == _completedEvents.end() ? nullptr : &*found;
}

LiveOpsCompletedEventData* LiveOpsSaveData::GetCompletedEventData(const std::string& designServerID) {
    // std::as_const selects the const overload; without it this function would call itself without
    // end. Casting const away is allowed because the object is not const here.
    return const_cast<LiveOpsCompletedEventData*>(std::as_const(*this).GetCompletedEventData(designServerID));
}

std::int32_t LiveOpsSaveData::GetFullyCompletedEventsCount() const {
    return static_cast<std::int32_t>(std::count_if(_completedEvents.begin(), _completedEvents.end(),
                                                   [](const LiveOpsCompletedEventData& e) { return e.IsCompleted(); }));
}

std::vector<std::string> LiveOpsSaveData::GetRecentlyCompletedEventServerIDs(std::int32_t count) const {
    // A negative count is raised to 0 before the cast, which would otherwise make it a huge
    // unsigned number and return every id. With 5 records and a count of 2, the loop starts at the
    // fourth record.
    const std::size_t keep = std::min(_completedEvents.size(), static_cast<std::size_t>(std::max(count, 0)));
    std::vector<std::string> ids;
    ids.reserve(keep);
    for (auto it = _completedEvents.end() - static_cast<std::ptrdiff_t>(keep); it != _completedEvents.end(); ++it) ids.push_back(it->DesignServerID);
    return ids;
}

// Looking up an unknown key adds an entry, and Describe then writes the map. The reference
// survives later insertions into the std::map, but not the clearing in
// PrepareLiveOpsDataForTutorial.
LiveOpsQueueData& LiveOpsSaveData::GetOrCreateQueueData(std::int32_t queueType) { return _queues[queueType]; }

LiveOpsSlotData& LiveOpsSaveData::GetOrCreateSlotData(const std::string& slotID) { return _slots[slotID]; }

namespace {

// Repeated ids are kept and count towards the limit. With keep 2, adding c to [a, b] makes three
// entries and erasing up to end - 2 leaves [b, c]; a keep of 0 or less empties the list.
void AppendKeepingLast(std::vector<std::string>& list, const std::string& id, std::int32_t keep) {
    list.push_back(id);
    const std::size_t limit = static_cast<std::size_t>(std::max(keep, 0));
    if (list.size() > limit) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(limit));
}

}  // namespace

void LiveOpsSaveData::AddRecentlyVotedRoom(const std::string& roomID, std::int32_t keep) { AppendKeepingLast(_recentlyVotedRooms, roomID, keep); }

void LiveOpsSaveData::AddRecentlyVotedDesign(const std::string& designID, std::int32_t keep) {
    AppendKeepingLast(_recentVotedDesigns, designID, keep);
}

// The voting lists, the extra-time count and the first-level flag survive the reset. With null
// settings the contest state is still cleared and the flags still set; just the inventory steps
// are skipped.
void LiveOpsSaveData::PrepareLiveOpsDataForTutorial(GameSaveData& save, const GameSettings* settings) {
    auto& tutorials = save.Tutorials();
    if (!tutorials.ShowLiveOpsTutorial) return;
    _queues.clear();
    _slots.clear();
    _completedEvents.clear();
    save.ClearLiveOpsLevels();
    const InventorySettings* inventorySettings = nullptr;
    const NarrativeSettings* narrativeSettings = nullptr;
    if (settings) {
        // If the second getter throws, the first pointer is already set, so the steps that need
        // inventory settings alone still run.
        try {
            inventorySettings = &settings->InventorySettings();
            narrativeSettings = &settings->NarrativeSettings();
        } catch (const std::exception& error) {
            Platform::Console::LogError(std::string("LiveOps tutorial reset: ") + error.what());
        }
    }
    // Both tutorial flags are tested before the end of the function sets them to true; setting
    // them earlier would skip these removals.
    if (!tutorials.ShowDecorButtonInHouseTutorial && inventorySettings) save.Inventory.RemoveLiveOpsDecorationTutorialPacks(*inventorySettings);
    if (!tutorials.ShowLiveopsPacksTutorial) {
        if (narrativeSettings)
            for (const auto& dialog : narrativeSettings->LiveopsPacksTutorial.Dialogs) {
                if (!dialog.Reward || dialog.Reward->RewardType() != EntityType::ItemsPack) continue;
                const auto pack = InventoryPackTypeInfo::ParseDefined(dialog.Reward->Id());
                if (!pack) continue;
                // One call per unit: a reward value of 3 calls RemovePack three times, and zero or
                // less not at all.
                for (std::int32_t i = 0; i < dialog.Reward->Value(); ++i) save.Inventory.RemovePack(*pack);
            }
        if (inventorySettings)
            for (const auto& furniture : inventorySettings->LiveOpsTutorialInventory) save.Inventory.RemoveFurniture(HashedString::Compute(furniture));
    }
    if (inventorySettings) save.Inventory.LiveOpsTutorialInventory = inventorySettings->LiveOpsTutorialInventory;
    // With both flags true, a repeated call takes no more packs or furniture until a flag is
    // cleared again.
    tutorials.ShowLiveopsPacksTutorial = true;
    tutorials.ShowDecorButtonInHouseTutorial = true;
}

// Each WriteIf belongs to the Field before it, so a new member needs its own condition to stay out
// of saves that do not use it.
void LiveOpsSaveData::Describe(Platform::Members<LiveOpsSaveData>& m) {
    using S = LiveOpsSaveData;
    // Members are written once they hold something, so a save without contests keeps its stored form.
    m.Field("qs", &S::_queues).WriteIf([](const S& d) { return !d._queues.empty(); })
        .Field("ss", &S::_slots).WriteIf([](const S& d) { return !d._slots.empty(); })
        .Field("_completedEvents", &S::_completedEvents).WriteIf([](const S& d) { return !d._completedEvents.empty(); })
        .Field("RecentlyVotedRooms", &S::_recentlyVotedRooms).WriteIf([](const S& d) { return !d._recentlyVotedRooms.empty(); })
        .Field("RecentVotedDesigns", &S::_recentVotedDesigns).WriteIf([](const S& d) { return !d._recentVotedDesigns.empty(); })
        .Field("GlobalFreeExtraTimeUseCount", &S::GlobalFreeExtraTimeUseCount).WriteIf([](const S& d) { return d.GlobalFreeExtraTimeUseCount != 0; })
        .Field("IsFirstLiveOpsLevelStarted", &S::IsFirstLiveOpsLevelStarted).WriteIf([](const S& d) { return d.IsFirstLiveOpsLevelStarted; });
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LiveOpsQueueData);
PLATFORM_RECORD_CODEC(Game::LiveOpsEventData);
PLATFORM_RECORD_CODEC(Game::LiveOpsSlotData);
PLATFORM_RECORD_CODEC(Game::LiveOpsSaveData);
