// The contest leaderboards and the voting candidates of the contest manager.
#include <algorithm>

#include "backend/client/IGalvoraServicesClient.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsRatings.h"
#include "contests/rooms/RoomScreenshot.h"
#include "contests/rooms/RoomsLibrary.h"
#include "screens/GalleryUtils.h"
#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

using Records = Galvora::ReadOnlyList<Galvora::IRoomDesignRecord>;

// Gives a comma-separated list for the log, so {"a", "b"} becomes "a,b" and an empty list becomes
// "". The comma depends on text already being there, not on the index.
std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

// Highest rating first. std::sort does not keep the order of equal ratings, so rows that tie can
// land either way round until EnsureNoEqualRatings has run.
void SortByRating(std::vector<LiveOpsLeaderboardItem>& rows) {
    std::sort(rows.begin(), rows.end(), [](const LiveOpsLeaderboardItem& a, const LiveOpsLeaderboardItem& b) { return a.Rating > b.Rating; });
}

/// The server's records as rows, at most `limit`; records that do not read are left out.
void AppendServerItems(std::vector<LiveOpsLeaderboardItem>& rows, const Records& records, std::size_t limit) {
    for (const auto& record : records) {
        // The limit counts what `rows` holds in total, not the records seen, so a null or
        // unreadable record does not use up a place.
        if (rows.size() >= limit) break;
        if (!record) continue;
        if (auto item = LiveOpsLeaderboardItem::CreateFromServerData(*record)) rows.push_back(std::move(*item));
    }
}

void AppendLibraryItems(std::vector<LiveOpsLeaderboardItem>& rows, const std::string& roomId, std::int32_t count) {
    auto* library = RoomsLibrary::Instance();
    // A count of zero is normal here: it is what the caller passes when the server has already
    // filled the board.
    if (!library || count <= 0) return;
    for (const auto& design : library->GetRoomRandomDesigns(roomId, count))
        if (design) rows.push_back(LiveOpsLeaderboardItem::CreateFromRoomsLibrary(*design, true));
}

}  // namespace

// Builds the board in layers: server designs, then library designs, then placeholders, and last
// the player's own row. The contest is taken by value so that the coroutine keeps it alive across
// its awaits.
Platform::Task<std::vector<LiveOpsLeaderboardItem>> LiveOpsManager::GetEventLeaderboard(std::shared_ptr<Contest> e) {
    std::vector<Item> rows;
    if (!e) co_return rows;
    auto slot = e->Slot();
    if (slot) {
        // A stored board that passes the check is returned untouched, so ratings and places stay
        // the same each time the player looks. Everything below runs only when there is none or it
        // does not fit.
        if (auto saved = slot->GetSavedLeaderboard(); saved && LeaderboardFits(*saved)) {
            Platform::Console::Log("Leaderboard: return saved leaderboard");
            co_return std::move(*saved);
        }
    }
    // Without a room id there is nothing to ask rivals for, so the player stands alone with a
    // random rating between 4 and 5. This path returns before the save at the end, so the rating
    // is drawn again on the next call.
    if (e->RoomServerID.empty()) {
        auto user = Item::CreaterFromUserScreenshot(e->DesignScreenshot);
        user.Rating = Tovik::Random::Range(4.0f, 5.0f);
        rows.push_back(std::move(user));
        co_return rows;
    }
    // One seat is kept for the player; the three filling steps below work towards this number, not
    // the full size.
    constexpr std::size_t others = LeaderboardSize - 1;
    const auto* save = GameSaveData::Instance();
    const std::int32_t completed = save ? save->LiveOps.GetFullyCompletedEventsCount() : 0;
    // The server is asked only once at least one event is fully completed. Before that, or without
    // a save, the rivals come from the library and the placeholders.
    if (completed > 0 && CanMakeRequestToServer()) {
        try {
            std::vector<std::string> none;
            auto request = ServicesClient()->GetRoomDesignsLeaderboardAsync(e->RoomServerID, static_cast<std::int32_t>(others), std::move(none));
            auto records = co_await std::move(request);
            AppendServerItems(rows, records, others);
        } catch (const std::exception&) {
            // A failed request is logged and not passed on; the steps below fill whatever seats
            // are still open.
            Platform::Console::LogError("Error getting leaderboard: " + Platform::FullText(std::current_exception()));
        }
        Platform::Console::Log("server leaderboard = " + std::to_string(rows.size()));
    }
    const auto fromServer = rows.size();
    // The subtraction cannot wrap, because AppendServerItems stops at `others`. If `others` were 9
    // and the server gave 4 rows, 5 designs would be asked of the library.
    AppendLibraryItems(rows, e->RoomServerID, static_cast<std::int32_t>(others - rows.size()));
    Platform::Console::Log("add from lib leaderboard = " + std::to_string(rows.size() - fromServer));
    const auto beforeRandom = rows.size();
    // Guarantees at least `others` rows even if both sources came up short, which the insertion by
    // index below relies on. A placeholder carries the room id and the design number -1.
    while (rows.size() < others) {
        RoomDesign placeholder;
        placeholder.roomID = e->RoomServerID;
        placeholder.designN = -1;
        rows.push_back(Item::CreateFromRoomsLibrary(placeholder, false));
    }
    Platform::Console::Log("add random leaderboard = " + std::to_string(rows.size() - beforeRandom));
    auto user = Item::CreaterFromUserScreenshot(e->DesignScreenshot);
    // A negative place means that none is fixed for this number of completed events; the player's
    // rating then comes from real votes.
    const auto place = Settings().GetPredefinedUserPlace(completed);
    if (place >= 0) {
        Platform::Console::Log("Leaderboard: insert user to n" + std::to_string(place) + " place");
        // Has to come before the index is used, as the neighbours at that index are only
        // meaningful in rating order.
        SortByRating(rows);
        // Places count from 1 and indexes from 0: place 3 gives index 2, between rows[1] above and
        // rows[2] below. Place 0 is treated as 1, and a place past the end is cut to `others`,
        // which the padding above keeps within the list.
        const auto index = static_cast<std::size_t>(std::clamp(place - 1, 0, static_cast<std::int32_t>(others)));
        // Null at either end of the list: nobody is above the first place, and nobody below the
        // last. Both pointers look into `rows`, so they must be used before the insert moves its
        // elements.
        const Item* below = index < rows.size() ? &rows[index] : nullptr;
        const Item* above = index > 0 ? &rows[index - 1] : nullptr;
        user.Rating = LiveOpsRatings::CalculateUserDesignRatingForPredefinedPlace(below, above);
        // The list is not sorted again on this branch, so the index alone decides where the player
        // stands.
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(index), std::move(user));
    } else {
        // These zeros stay when the server cannot be asked, the request fails or it has no record
        // of the design; the rating is then worked out from 0 of 0.
        std::int32_t wins = 0, votes = 0;
        if (CanMakeRequestToServer()) {
            Platform::Console::Log("Leaderboard: requesting user data");
            try {
                std::vector<std::string> ids(1, e->DesignServerID);
                auto request = ServicesClient()->GetRoomDesignsAsync(std::move(ids));
                auto records = co_await std::move(request);
                if (!records.empty() && records.front()) {
                    wins = records.front()->WinVotes();
                    votes = records.front()->TotalVotes();
                    Platform::Console::Log("Leaderboard: user data found on sever");
                }
            } catch (const std::exception&) {
                Platform::Console::LogError("Error getting user data: " + Platform::FullText(std::current_exception()));
            }
        }
        Platform::Console::Log("Leaderboard: use user data " + std::to_string(wins) + "/" + std::to_string(votes));
        user.Rating = LiveOpsRatings::CalculateUserDesignRatingWithServerData(wins, votes);
        rows.push_back(std::move(user));
        // Here the place follows from the rating, so the sort comes after the player's row is
        // added, the reverse of the branch above.
        SortByRating(rows);
    }
    // Both adjustments need the complete list, the player included, and must precede the save so
    // that the stored board is the one shown.
    LiveOpsRatings::EnsureUniqueUsernames(rows);
    LiveOpsRatings::EnsureNoEqualRatings(rows);
    if (slot) slot->SaveLeadeboard(rows);
    co_return rows;
}

// A stored board is accepted when it is no longer than the full size and has exactly one row of
// the player. A shorter one passes; an empty one fails, having no player row.
bool LiveOpsManager::LeaderboardFits(const std::vector<Item>& rows) {
    const auto users = std::count_if(rows.begin(), rows.end(), [](const Item& item) { return item.IsUserDesign; });
    if (rows.size() <= static_cast<std::size_t>(LeaderboardSize) && users == 1) return true;
    Platform::Console::LogError("Leaderboard: the saved leaderboard has " + std::to_string(rows.size()) + " rows and " + std::to_string(users) +
                                " of the player; it is built again.");
    return false;
}

// Tries three sources in turn: a predefined set, the server topped up from the library, and a
// random library set. Whatever the last two give is noted in the save, to steer later calls.
Platform::Task<std::vector<LiveOpsLeaderboardItem>> LiveOpsManager::GetRoomsForVoting(std::int32_t count) {
    std::vector<Item> rows;
    if (count <= 0) co_return rows;
    auto* library = RoomsLibrary::Instance();
    if (library) {
        auto predefined = library->GetPredefinedVotingRoomDesigns(count);
        // All or nothing: a predefined set of any other size is ignored. A set used here returns
        // at once and is not entered in the recent lists.
        if (static_cast<std::int32_t>(predefined.size()) == count) {
            for (const auto& design : predefined)
                if (design) rows.push_back(Item::CreateFromRoomsLibrary(*design, true));
            co_return rows;
        }
    }
    auto* save = GameSaveData::Instance();
    if (CanMakeRequestToServer()) {
        // A copy: the saved list of recent designs only grows by the candidates taken below.
        std::vector<std::string> exclude = save ? save->LiveOps.RecentVotedDesigns() : std::vector<std::string>{};
        // Recently completed events join the exclusions, up to the number in the settings, so the
        // request names them along with the designs already voted on.
        if (save)
            for (const auto& id : save->LiveOps.GetRecentlyCompletedEventServerIDs(Settings().RecentlyCountsSettings.CompletedEvents))
                exclude.push_back(id);
        Platform::Console::Log("Get rooms for voting from server exclude: " + Joined(exclude));
        try {
            auto request = ServicesClient()->GetRoomDesignsForVotingAsync(count, exclude);
            auto records = co_await std::move(request);
            Platform::Console::Log("Get rooms for voting from server received count " + std::to_string(records.size()));
            AppendServerItems(rows, records, static_cast<std::size_t>(count));
            for (const auto& row : rows)
                Platform::Console::Log("Get rooms for voting from server: " + row.ServerDesignID + "/" + row.RoomDesign.roomID + "/" +
                                       std::to_string(row.TotalVotes) + "/" + std::to_string(row.WinVotes));
        } catch (const std::exception&) {
            Platform::Console::LogError("Error getting real rooms for voting: " + Platform::FullText(std::current_exception()));
            // Drops rows that were added before the error, so that the top-up is skipped and the
            // random library set takes over.
            rows.clear();
        }
    }
    // Missing candidates are taken from the room of the first server row. With 4 of 6 received, 2
    // more designs of that room are requested; with none received there is no room to go by.
    if (!rows.empty() && static_cast<std::int32_t>(rows.size()) < count) {
        const auto room = rows.front().RoomDesign.roomID;
        if (library)
            for (const auto& design : library->GetRoomRandomDesigns(room, count - static_cast<std::int32_t>(rows.size())))
                if (design) rows.push_back(Item::CreateFromRoomsLibrary(*design, true));
    }
    if (static_cast<std::int32_t>(rows.size()) < count) {
        // Still short, so the partial set is thrown away, server rows included, and a whole new
        // one is drawn rather than mixing in unrelated rooms.
        rows.clear();
        if (library)
            for (const auto& design : library->GetRandomRoomDesigns(count, save ? save->LiveOps.RecentlyVotedRooms() : std::vector<std::string>{}))
                if (design) rows.push_back(Item::CreateFromRoomsLibrary(*design, true));
    }
    if (save) {
        const auto& counts = Settings().RecentlyCountsSettings;
        // Server rows are remembered by design id and library rows by room id, because the two
        // lists feed different queries: the first the server's exclusions, the second
        // GetRandomRoomDesigns.
        for (const auto& row : rows) {
            if (row.IsServerDesign) save->LiveOps.AddRecentlyVotedDesign(row.ServerDesignID, counts.VotedDesigns);
            else save->LiveOps.AddRecentlyVotedRoom(row.RoomDesign.roomID, counts.VotedRooms);
        }
    }
    LiveOpsRatings::EnsureUniqueUsernames(rows);
    co_return rows;
}

// Renders the listed designs one after another and stores each picture with its completed contest.
// True means at least one contest was changed; the save is not written here, so the result is the
// only sign of it.
Platform::Task<bool> LiveOpsManager::CreateScreenshotsFromServerData(std::vector<std::string> designIds) {
    if (!CanMakeRequestToServer()) co_return false;
    Platform::Console::Log("CreateScreenshotsFromServerData");
    std::vector<std::string> ids;
    // Drops empty and repeated ids but keeps the order: {"a", "", "a", "b"} becomes {"a", "b"}.
    for (auto& id : designIds)
        if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
    if (ids.empty()) co_return false;
    Platform::Console::Log("CreateScreenshotsFromServerData: requesting designs " + Joined(ids));
    Records records;
    try {
        auto request = ServicesClient()->GetRoomDesignsAsync(ids);
        records = co_await std::move(request);
    } catch (const std::exception&) {
        Platform::Console::LogError("CreateScreenshotsFromServerData: Error getting design data: " + Platform::FullText(std::current_exception()));
        co_return false;
    }
    if (records.empty()) co_return false;
    Platform::Console::Log("CreateScreenshotsFromServerData: " + std::to_string(records.size()) + " designs from " + std::to_string(ids.size()) +
                           " found on sever");
    bool changed = false;
    std::vector<std::string> rendered;
    for (const auto& record : records) {
        // A design that the server returns twice is rendered once.
        if (!record || std::find(rendered.begin(), rendered.end(), record->DesignId()) != rendered.end()) continue;
        // Fetched anew for every record, since the awaits of the previous turn give the save time
        // to change. A design without completed event data has nowhere to keep a picture and is
        // passed over.
        auto* save = GameSaveData::Instance();
        if (!save || !save->LiveOps.GetCompletedEventData(record->DesignId())) continue;
        auto item = LiveOpsLeaderboardItem::CreateFromServerData(*record);
        if (!item) continue;
        // Marked before the work starts, so a design whose picture fails is not tried again in
        // this call.
        rendered.push_back(record->DesignId());
        // The pictures' scene may go while this waits.
        Platform::ObjectRef<RoomScreenshot> room(RoomScreenshot::Get());
        if (!room) break;
        std::shared_ptr<const RoomDesign> design = std::make_shared<RoomDesign>(item->RoomDesign);
        std::optional<CompressedScreenshotData> saved;
        // A catch block may not contain co_await, so the cancellation is kept here until the room
        // has been unloaded and is rethrown afterwards.
        std::exception_ptr cancelled;
        try {
            std::vector<std::shared_ptr<const RoomDesign>> designs{design};
            auto loading = room->LoadRoom(std::move(designs));
            co_await std::move(loading);
            // Leaves the whole loop, not just the try block: with the scene gone there is nothing
            // to unload and nothing to render the remaining designs with.
            if (!room) break;
            co_await room->ApplyRoomDesignToLoadedRoom(design);
            if (!room) break;
            auto picture = room->MakeRoomScreenshot(true).lock();
            // No room (a scene without a stage): the blank texture is no picture of the design.
            if (picture && !room->IsEmptyTexture(picture)) saved = GalleryUtils::SaveScreenshotCompressed(std::move(picture), true);
            else Platform::Console::LogWarning("CreateScreenshotsFromServerData: no picture of " + record->DesignId());
        } catch (const Platform::OperationCanceledException&) {
            cancelled = std::current_exception();
        } catch (const std::exception&) {
            Platform::Console::LogError("CreateScreenshotsFromServerData: the picture of " + record->DesignId() +
                                        " failed: " + Platform::FullText(std::current_exception()));
        }
        // Reached after success, error and cancellation alike, so the next design never starts
        // with this one's room still loaded.
        if (room) co_await room->UnloadRoomRoutine();
        if (cancelled) std::rethrow_exception(cancelled);
        // The save may have been replaced while the room loaded.
        if (auto* now = GameSaveData::Instance(); now && saved)
            if (auto* contest = now->LiveOps.GetCompletedEventData(record->DesignId())) {
                contest->Screenshot = UserDesignScreenshotData{saved->Path, static_cast<std::int32_t>(saved->TextureFormat),
                                                               saved->Texture ? saved->Texture->Width() : 0,
                                                               saved->Texture ? saved->Texture->Height() : 0};
                changed = true;
            }
    }
    co_return changed;
}

// Sends without waiting. A failure is only logged; the votes were moved into the request and are
// not kept for another attempt.
void LiveOpsManager::UploadUserVotes(std::vector<Galvora::RoomDesignVote> votes) {
    if (votes.empty() || !CanMakeRequestToServer()) return;
    try {
        auto sending = ServicesClient()->VoteForRoomDesignAsync(std::move(votes));
        // Held weakly so that the callback does not itself keep the task's state alive; if the
        // state is gone, nothing is logged.
        std::weak_ptr<Platform::Detail::TaskState<void>> state = sending.State();
        sending.OnCompleted([state] {
            auto ended = state.lock();
            if (ended && ended->Error()) Platform::Console::LogError("Error uploading user votes " + Platform::FullText(ended->Error()));
        });
    } catch (const std::exception&) {
        // Covers an error thrown while the request is being started; one that comes later is
        // reported by the callback above.
        Platform::Console::LogError("Error uploading user votes " + Platform::FullText(std::current_exception()));
    }
}

}  // namespace Game
