/*
 * Joins the three contest queues to the player's actions and the game save. Initialize copies the
 * settings, builds the queues and runs a first update; later calls of UpdateAllEvents drive the
 * slots, once the save shows enough completed levels. Entry and reward claim change the contest's
 * state, write its slot to the save and then raise the slot's change event, in that order. A
 * submission uploads the design if it can and starts the voting with or without the server. Level
 * records are matched to live contests by slot id, which stays the same when the queues are
 * rebuilt.
 */
#include "contests/liveops/LiveOpsManager.h"

#include <utility>

#include "app/ServiceSingleton.h"
#include "backend/client/IGalvoraServicesClient.h"
#include "contests/profile/ProfileHandler.h"
#include "contests/rooms/RoomDesign.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SecureRandom.h"
#include "platform/device/Network.h"
#include "state/GameSaveData.h"
#include "state/LiveOpsSettings.h"

namespace Game {

bool LiveOpsManager::ReportCreateEventAnalytics = true;

const std::shared_ptr<LiveOpsManager>& LiveOpsManager::Instance() {
    static std::shared_ptr<LiveOpsManager> instance = std::make_shared<LiveOpsManager>();
    // The callback swaps in a new manager and also restores the analytics flag, which is static
    // and would otherwise keep its value across the swap. A caller that copied the shared pointer
    // keeps the old manager and its queues.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Contests, [] {
        instance = std::make_shared<LiveOpsManager>();
        ReportCreateEventAnalytics = true;
    });
    return instance;
}

bool LiveOpsManager::IsInternetReachable() {
    return Platform::Network::InternetReachability() != Platform::NetworkReachability::NotReachable;
}

// The reference lasts until the next Initialize replaces the copy, so read it again rather than
// keep it.
const LiveOpsSettings& LiveOpsManager::Settings() const {
    static const LiveOpsSettings defaults;
    return _settings ? *_settings : defaults;
}

// Without a save the answer is false, so no contest is updated or created before one is loaded.
// The threshold is inclusive: with a setting of 5, the fifth completed level is enough.
bool LiveOpsManager::IsEnabledAndTimeToShow() const {
    const auto* save = GameSaveData::Instance();
    return IsEnabled() && save && save->CompletedLevelsCount >= Settings().EnableLiveopsAfterCompletedLevels;
}

bool LiveOpsManager::IsTutorialStage() const {
    auto* save = GameSaveData::Instance();
    return save && save->Tutorials().ShowLiveOpsTutorial;
}

Galvora::IGalvoraServicesClient* LiveOpsManager::ServicesClient() {
    return Vornis::ServiceNullableSingleton<Galvora::IGalvoraServicesClient>::Instance();
}

bool LiveOpsManager::CanMakeRequestToServer() const {
    if (!IsInternetReachable() || !IsEnabled()) return false;
    auto* client = ServicesClient();
    return client && client->Connected();
}

void LiveOpsManager::Initialize(const LiveOpsSettings& given) {
    // A copy of its own: the caller's settings may go (a rebuilt settings hub, a caller's local),
    // and a re-initialisation may pass the manager's own settings back.
    _settings = std::make_shared<const LiveOpsSettings>(given);
    // Read the copy from here on. If the manager's own settings were passed back, the assignment
    // above may have freed the object that `given` refers to.
    const auto& settings = *_settings;
    // When disabled, the new settings are still kept and IsInitialized turns true, but queues from
    // an earlier call stay as they were; UpdateAllEvents then does nothing, as it checks the same
    // flag.
    if (!settings.EnableLiveops) return;
    FreeQueue = std::make_shared<LiveOpsQueue>(settings.FreeQueue, QueueType::Free);
    FreeQueue->IsFreeQueue = true;
    PriceQueue = std::make_shared<LiveOpsQueue>(settings.PriceQueue, QueueType::Price);
    PriceQueue->IsPriceQueue = true;
    VipQueue = std::make_shared<LiveOpsQueue>(settings.VipQueue, QueueType::Vip);
    VipQueue->IsVipQueue = true;
    UpdateAllEvents(false);
}

void LiveOpsManager::UpdateAllEvents(bool removeObsoleteEvents) {
    if (!IsEnabledAndTimeToShow()) return;
    // The braced list holds copies of the pointers, so a queue replaced by a handler during the
    // loop lives until the loop ends.
    for (const auto& queue : {FreeQueue, PriceQueue, VipQueue})
        if (queue) queue->UpdateAllSlots(removeObsoleteEvents);
}

void LiveOpsManager::UserEntersEvent(Contest& e) {
    // The state must change first: UpdateSaveData takes a snapshot of the contest the slot holds,
    // and listeners of the change event then find state and save in agreement.
    e.UserEntersEvent();
    if (auto slot = e.Slot()) {
        slot->UpdateSaveData();
        slot->RaiseSlotStateChanged();
    }
}

void LiveOpsManager::UserRewardReceived(Contest& e) {
    // The completed contest stays in its slot until an update with removeObsoleteEvents set takes
    // it out and starts the cool-down.
    e.EventCompleted();
    if (auto slot = e.Slot()) {
        slot->ClearLeaderboard();
        slot->UpdateSaveData();
        slot->RaiseSlotStateChanged();
    }
}

std::shared_ptr<LiveOpsSlot> LiveOpsManager::FindSlot(const std::string& slotId) const {
    for (const auto& queue : {FreeQueue, PriceQueue, VipQueue}) {
        if (!queue) continue;
        for (const auto& slot : queue->Slots())
            if (slot->SlotID() == slotId) return slot;
    }
    return nullptr;
}

// The slot id alone is compared, so the answer is whichever contest the slot holds now.
std::shared_ptr<LiveOpsManager::Contest> LiveOpsManager::FindContest(const Game::LiveOpsEvent& record) const {
    auto slot = FindSlot(record.slotId);
    if (!slot || !slot->CurrentEvent()) return nullptr;
    return slot->CurrentEvent();
}

std::shared_ptr<LiveOpsSlot> LiveOpsManager::GetFreeResultIsReadySlot() const {
    if (!FreeQueue) return nullptr;
    for (const auto& slot : FreeQueue->Slots())
        if (slot->SlotState() == Contests::State::EventsResultReady) return slot;
    return nullptr;
}

bool LiveOpsManager::HasCompletedContestEvent() const {
    const auto* save = GameSaveData::Instance();
    return save && !save->LiveOps.CompletedEvents().empty();
}

void LiveOpsManager::CompleteLiveOpsTutorial() {
    if (auto* save = GameSaveData::Instance()) save->Tutorials().ShowLiveOpsTutorial = false;
    LiveOpsTutorialCompleted.Raise();
}

void LiveOpsManager::CompleteLiveOpsCheckResultsTutorial() {
    if (auto* save = GameSaveData::Instance()) save->Tutorials().ShowLiveOpsCheckResultsTutorial = false;
    LiveOpsCheckResultsCompleted.Raise();
}

std::shared_ptr<void> LiveOpsManager::SubscribeTutorialCompleted(std::int32_t tutorial, std::function<void()> done) {
    Platform::Event<>* event = tutorial == 0 ? &LiveOpsCheckResultsCompleted : tutorial == 1 ? &LiveOpsTutorialCompleted : nullptr;
    if (!event || !done) return nullptr;
    // The shared pointer to void hides the subscription's type but still destroys it properly with
    // the last copy.
    return std::make_shared<Platform::Subscription>(event->Subscribe(std::move(done)));
}

Wendax::Analytics::AnalyticsLiveopsEvent LiveOpsManager::AnalyticsEventOf(const Game::LiveOpsEvent& record) const {
    // The record may be the live contest itself, seen through its base type, or a plain record
    // carried by a level.
    if (const auto* contest = dynamic_cast<const Contest*>(&record)) return contest->AnalyticsEvent();
    Wendax::Analytics::AnalyticsLiveopsEvent view;
    view.RoomName = record.roomName;
    return view;
}

Platform::Task<std::string> LiveOpsManager::SubmitRoomForVotingAsync(LiveOpsEventPtr liveOpsEvent, std::shared_ptr<const RoomDesign> design,
                                                                     UserDesignScreenshotData screenshot) {
    if (!liveOpsEvent || !design || design->data.empty()) co_return std::string();
    // The contest is looked up before the upload, and the pointer keeps it alive across the wait.
    auto contest = FindContest(*liveOpsEvent);
    std::string designId;
    if (CanMakeRequestToServer()) {
        auto* client = ServicesClient();
        const auto text = design->GetCompressedBase64Data();
        Platform::Console::Log("Submitting room for voting. RoomID: " + design->roomID + ", zip data size: " + std::to_string(text.size()));
        auto& profile = ProfileHandler::Instance();
        auto upload = client->CreateRoomDesignAsync(design->roomID, profile.UserName(),
                                                    profile.AvatarsController().GetSelectedAvatarServerId(), text);
        try {
            // An upload that throws or brings no id leaves designId empty, and the submission goes
            // on with a local id.
            auto result = co_await std::move(upload);
            if (result && result->DesignId()) {
                designId = *result->DesignId();
                Platform::Console::Log("Room design uploaded. DesignID: " + designId);
            }
        } catch (const std::exception&) {
            Platform::Console::LogError("Error while uploading room design: " + Platform::FullText(std::current_exception()));
        }
    }
    // Without a connection the design keeps an id of the device's own and is never retried.
    if (designId.empty()) designId = Platform::Guid::NewGuid();
    // A second try for a contest that was not there before the upload, as the slots may have
    // changed during the wait.
    if (!contest) contest = FindContest(*liveOpsEvent);
    if (!contest) {
        Platform::Console::LogError("LiveOps: the submitted contest of slot " + liveOpsEvent->slotId + " is no longer held; design " + designId +
                                    " is not put into voting.");
        co_return designId;
    }
    // This must come before StartVoting: it sets the fields in memory, and StartVoting writes the
    // contest to the save.
    contest->SaveDesignData(design->roomID, designId, screenshot);
    const auto* save = GameSaveData::Instance();
    // The first voting has its own length. A missing save counts as no completed contest.
    const bool first = !save || save->LiveOps.GetFullyCompletedEventsCount() == 0;
    contest->StartVoting(Platform::TimeSpan::FromMinutes(first ? Settings().FirstVotingTimeInMinutes : Settings().VotingTimeInMinutes));
    if (auto* saveData = GameSaveData::Instance()) saveData->RemoveLiveOpsLevelSave(contest->slotId);
    co_return designId;
}

}  // namespace Game
