#pragma once
// The one place that names the game's analytics events and builds their parameters.
//
// Sections: level, tutorial and ads, currencies, store entry, logging (the event layer); then the
// catalogue: items and packs, houses and rooms, contest rooms, map objects, recycling, voting and
// popups, game events, version lock and cloud save. Everything is handed to the SDK facade at once;
// nothing is stored or batched. Main thread only. Texts inside JSON payloads are always escaped by
// the JSON writer.
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/JsonValueFwd.h"
#include "sdk/ZentrikItemSource.h"
#include "services/analytics/IAnalyticsGameState.h"
#include "services/analytics/LevelUserActivity.h"
#include "services/analytics/PurchaseTrackingData.h"

namespace Wendax::Analytics {

/// What the house and room events read of a room: its object name, renovation progress (0 to 1)
/// and the code of its current (or active) chunk.
struct AnalyticsRoom {
    std::string Name;
    float Progress = 0.0f;
    std::int32_t ChunkState = 0;
};

/// What the contest-room events read of a live-ops event.
struct AnalyticsLiveopsEvent {
    std::string RoomName;
    std::int32_t NumberInQueue = 0;
    std::int32_t QueueAnalyticsId = 0;
    /// Time left before the contest is over; negative reads as 0.
    std::int64_t SecondsLeft = 0;
    bool IsInVoting = false;
};

/// A design on a contest leaderboard.
struct AnalyticsLeaderboardItem {
    double Rating = 0.0;
    std::int32_t WinVotes = 0;
    std::int32_t TotalVotes = 0;
    std::string ServerDesignId;
};

/// The game's analytics vocabulary over the SDK facade; class-wide state lives for the process.
class AnalyticsHelper {
public:
    using Text = const std::string&;
    using OptionalText = const std::optional<std::string>&;
    /// A map from a name to a number, kept in the order given.
    using NumberMap = std::vector<std::pair<std::string, std::int32_t>>;

    static constexpr const char* LiveOpsEventName = "liveops";

    /// Source of the save-record facts; without one they read as 0 / false.
    static void SetGameState(std::shared_ptr<IAnalyticsGameState> state);
    /// Forgets every class-wide field and the game state.
    static void ResetForTests();

    // Level events.
    static void TrackLevelStarted(std::int32_t levelNumber, Text levelName, Text extra1, Text extra2);
    static void TrackLevelCompleted(std::int32_t levelNumber, Text levelName, const NumberMap& extra);
    static void TrackLevelFailed(std::int32_t levelNumber, Text levelName, const std::optional<NumberMap>& extra);
    static void TrackLevelUserActivity(Text levelType, Text levelSceneName, std::int32_t duration);
    /// Reports the time spent in the previous activity (none on the first call), then times this one.
    static void SetLevelUserActivity(Text levelType, Text levelSceneName, float realtimeSinceStartup);
    static void TrackLevelStageStarted(OptionalText name, Text levelName, std::int32_t stageNumber,
                                       const std::optional<Platform::JsonValue>& customData);
    static void TrackCurrentLevelStageCompleted(Text levelName);
    static void TrackCurrentLevelStageFailed(Text levelName);
    static void TrackUnpackedStuff(Text levelName, std::int32_t unpackedStuffCount, std::int32_t totalStuffCount);
    static void TrackLevelNotEnoughBudget(Text levelName, const Platform::JsonValue& extra);

    // Tutorial and ads.
    static void TrackTutorialStep(Text name);
    static void TrackRewardedVideoOffer(OptionalText placement);

    // Currencies and resources (type is the game's currency code).
    static void OnCurrencyChanged(std::int32_t type, std::int32_t total, std::int32_t diff, OptionalText placement);
    static void OnResourceChanged(std::int32_t type, std::int32_t total, std::int32_t diff, OptionalText placement);
    static void TrackXpIncome(std::int32_t amount, std::int32_t initialCount, Text placement);

    // Store-entry tracking record: the first store screen to open sets it, closing clears it.
    static bool TrySetPurchaseTrackingData(OptionalText actionSource, ActionInitiator actionInitiator);
    static void SetPurchaseTrackingData(OptionalText actionSource, ActionInitiator actionInitiator);
    /// The record when set and valid; otherwise logs errorMessage and returns an empty record.
    static PurchaseTrackingData GetPurchaseTrackingData(Text errorMessage);
    static void ResetPurchaseTrackingData();
    static void TrackOpenStore();
    static void TrackStoreScreenOpened(Text actionSource, ActionInitiator actionInitiator);
    /// "vip_energy" with "hours": the value of an unlimited-energy reward bought (it counts minutes).
    static void TrackEnergyUnlimitedBuy(std::int32_t hours);

    // Logging helpers: one "[Analytics] " line each.
    static void LogCurrencyOperation(std::int32_t type, std::int32_t total, std::int32_t diff, Text placement);
    static void LogMessage(Text message);
    static void LogWarning(Text message);
    static void LogError(Text message);

    // Items, packs and catalogue.
    static void TrackItem(Text id);
    static void TrackCollectedItem(Text category, Text itemId, std::int32_t count,
                                   ZentrikSdk::ZentrikItemSource sourceType = ZentrikSdk::ZentrikItemSource::Free);
    static void TrackItemsPackPurchased(const Platform::JsonValue& data, Text placement);
    static void TrackItemsPackUsed(const Platform::JsonValue& data, Text placement);
    static void TrackItemsPackOpened(const Platform::JsonValue& data, Text placement);
    static void TrackBundleOfferPurchased(const Platform::JsonValue& data, Text placement);
    static void TrackItemsPackNotEnoughCurrency();
    /// Sends nothing: unlocks are not reported.
    static void TrackItemUnlock(Text itemName, Text placement);
    static void TrackItemBuy(std::int32_t count, Text itemName, Text placement);
    static void TrackItemChanged(std::int32_t changedItemsCount, Text itemName, Text placement);
    /// "catalog_size" only when catalogSize >= 0, "packs" only when given.
    static void TrackItemUsed(Text itemName, Text placement, std::int32_t catalogSize,
                              const std::optional<NumberMap>& packs);
    static void TrackDecorStuffUnpacked(Text itemName, Text placement);
    /// variants: each variant's analytics name, absent for an empty slot (sent as "null").
    static void TrackVariantChoose(std::int32_t idx, Text placement,
                                   const std::vector<std::optional<std::string>>& variants, Text levelTag);
    static void TrackAddStuffToBox(Text itemName, std::int32_t indexInBox, Text location, std::int32_t stage);
    /// "decor_extra_pressed": a decoration box enlarged with extra slots.
    static void TrackDecorExtraPressed(Text houseId, Text roomId, Text roomStage, std::int32_t boxNumber,
                                       std::int32_t extraBoxItems, std::int32_t selectedDecorItems, Text placement);
    /// The analytics name of a room-chunk code ("trash", "floor_walls", ..., "unknown").
    static std::string GetHouseRoomStageName(std::int32_t state);

    // Houses and rooms.
    static void TrackHomeLevelUp(std::int32_t level);
    static void TrackHomeRenovation(std::int32_t renovationCount, Text uniqueItemName, Text homeObjectID);
    static void TrackHouseRoomStarted(Text levelSceneName, Text roomName, const NumberMap& catalog,
                                      const NumberMap& decorCatalog, const NumberMap& packs);
    /// playedSeconds: the time the level's play record holds for the room.
    static void TrackHouseRoomCompleted(Text levelSceneName, Text roomName, double playedSeconds);
    static void TrackRoomOpen(Text levelSceneName, const AnalyticsRoom& renovation);
    static void TrackHouseRoomChunkStarted(Text levelSceneName, Text roomName, std::int32_t state);
    static void TrackHouseRoomChunkCompleted(Text levelSceneName, Text roomName, std::int32_t state,
                                             std::int32_t bucks, std::int32_t time);
    static void TrackHouseOpen(Text levelSceneName, float progress, const std::vector<AnalyticsRoom>& rooms,
                               Text source);
    static void TrackHouseButtonPress(Text button, std::int32_t mode, Text houseId);
    static void TrackHouseFacade(Text houseID, std::int32_t v);
    static void TrackDecorExtraChestClaimed(Text levelSceneName, const AnalyticsRoom& renovation);
    /// The map's house id for the scene, or the scene name when it has none.
    static std::string GetHouseIdBySceneName(Text levelSceneName);

    // Contest (live-ops) rooms: (number in queue, queue id, "liveops", JSON starting with "room_id").
    static void TrackLiveopsRoomAvailable(const AnalyticsLiveopsEvent& e);
    static void TrackLiveopsPreviewScreenOpen(const AnalyticsLiveopsEvent& e);
    static void TrackLiveopsRoomStarted(const AnalyticsLiveopsEvent& e);
    static void TrackLiveopsRoomCompleted(const AnalyticsLiveopsEvent& e);
    static void TrackLiveopsRoomChunkStarted(const AnalyticsLiveopsEvent& e, std::int32_t state,
                                             std::int32_t itemsCount);
    static void TrackLiveopsRoomChunkCompleted(const AnalyticsLiveopsEvent& e, std::int32_t state,
                                               std::int32_t itemsCount);
    static void TrackLiveopsRoomOpened(const AnalyticsLiveopsEvent& e, std::int32_t state);
    static void TrackLiveopsRoomVoteStarted(const AnalyticsLiveopsEvent& e, std::int64_t votingDurationSeconds);
    static void TrackLiveopsRoomVoteEnded(const AnalyticsLiveopsEvent& e);
    /// counts: designs by origin ("Server", "Our", "Random"); a missing origin counts 0.
    static void TrackLiveopsLeaderboardShown(const AnalyticsLiveopsEvent& e, std::int32_t place,
                                             const AnalyticsLeaderboardItem& item,
                                             const std::map<std::string, std::int32_t>& counts);
    static void TrackLiveopsFullLeaderboardShown(const AnalyticsLiveopsEvent& e, std::int32_t place);
    static void TrackLiveopsLeaderboardItemPreviewShown(const AnalyticsLiveopsEvent& e, std::int32_t place);
    static void TrackLiveopsRoomTimeout(const AnalyticsLiveopsEvent& e, Text type);
    /// rewards: (name, amount); names starting with "experience" are sent as "xp".
    static void TrackLiveopsRoomRewardClaimed(const AnalyticsLiveopsEvent& e, const NumberMap& rewards);
    /// Hours, minutes and seconds, two digits each ("01:02:03").
    static std::string TimerText(std::int64_t seconds);

    // Map objects and house sale (price: currency name to amount).
    static void TrackMapObjectUnlock(std::int32_t level, Text objectId, const std::optional<NumberMap>& price);
    static void TrackMapObjectPayment(Text objectId, const std::optional<NumberMap>& price);
    static void TrackMapObjectRenovation(Text objectId, const std::optional<NumberMap>& price);
    static void TrackMapObjectRenovationSkip(Text objectId, std::int32_t skipTime, std::int32_t skipAmount);
    static void TrackMapObjectCompleted(Text objectId);
    static void TrackMapObjectSaleStarted(Text objectId, const Platform::JsonValue& data);
    static void TrackMapObjectSaleOfferAvailable(Text objectId, const Platform::JsonValue& data);
    static void TrackMapObjectSaleOfferAccepted(Text objectId, const Platform::JsonValue& data);
    static void TrackMapObjectSaleOfferScreenOpened(Text objectId, const NumberMap& price, const NumberMap& actualPrice,
                                                    std::int32_t offerNumber, Text source);

    // Recycling (map: resource or tool name to amount).
    static void TrackRecyclingTaskAvailable(Text objectId, const NumberMap& map, std::int32_t orderNumber);
    static void TrackRecyclingTaskCompleted(Text objectId, const NumberMap& map, std::int32_t orderNumber);
    static void TrackRecyclingTaskTimerSkip(Text objectId, const NumberMap& map, std::int32_t orderNumber);
    static void TrackRecyclingTaskRewardClaimed(Text objectId, const NumberMap& map, std::int32_t orderNumber);

    // Voting, profile and the ads information popup.
    static void TrackVoteOpen(bool isVoteAvailable, bool isNewCycle);
    static void TrackVoteStart(std::int32_t voteIndex, Text roomId, Text openType);
    static void TrackVoteStepCompleted(std::int32_t voteIndex, std::int32_t stepIndex, Text roomId,
                                       const std::vector<std::int32_t>& variants, std::int32_t selectedVariant);
    static void TrackProfileChangeLogo(Text oldAvatar, Text newAvatar);
    static void TrackProfileChangeName(OptionalText oldName, Text newName);
    /// "profile_open" with the profile screen's record, indented.
    static void TrackProfileOpen(const Platform::JsonValue& record);
    static void TrackAdsInformationPopupShown(std::int32_t level);
    static void TrackAdsInformationPopupSelected(std::int32_t level, Text button);

    // Game events.
    static void TrackGameEventStarted(Text eventId);
    static void TrackStartGameEventScreenClosed(Text eventId);
    static void TrackGameEventEnded(Text eventId, std::int32_t progressLevel);
    static void TrackGameEventScreenOpened(Text eventId, std::int32_t progressLevel, std::int32_t initiator);
    static void TrackGameEventShopScreenOpened(Text eventId);
    static void TrackGameEventPremiumRewardClaimed(Text eventId);
    static void TrackGameEventRewardClaimed(Text eventId, std::int32_t rewardIdx, std::int32_t rewardType,
                                            Text rewardName);
    static void TrackSpecialEventStart(Text eventName, std::int32_t level);
    static void TrackSpecialEventFinish(Text eventName, std::int32_t level, std::int32_t eventCompletedLevelsCount);
    static void TrackSpecialEventRewardReceived(Text eventName);

    // Store summary, version lock and cloud save.
    static void TrackGameVersionLookScreenOpen(Text actualGameVersion);
    static void TrackShopResult(std::int32_t duration, Text source, std::int32_t entranceNumber, bool fullScrolled,
                                const std::vector<std::string>& triedToBuyItems,
                                const std::vector<std::string>& purchasedItems, std::int32_t rewardedVideosCount,
                                std::int32_t hardCurrencyAmount, std::int32_t softCurrencyAmount);
    static void TrackCloudSaveSelectionShown(const std::optional<Platform::JsonValue>& data);
    static void TrackCloudSaveSelectionClosed(const std::optional<Platform::JsonValue>& data);
    static void TrackCloudSaveUploadResult(bool success, const std::exception_ptr& exception);
    static void TrackCloudSaveApplyingResult(bool success, const std::exception_ptr& exception);
    static void TrackCloudSaveServiceState(OptionalText stage, OptionalText message);

private:
    static const IAnalyticsGameState* GameState();
    static std::int32_t PlayerLevelNumber();
    static void TrackIndentedData(Text eventName, const Platform::JsonValue& data, Text placement);
    static void TrackLiveops(Text eventName, const AnalyticsLiveopsEvent& e, const Platform::JsonValue& keys);
    static void TrackRecyclingTask(Text eventName, Text objectId, const NumberMap& map, std::int32_t orderNumber);

    static std::shared_ptr<IAnalyticsGameState> _gameState;
    static std::optional<LevelUserActivity> _currentLevelUserActivity;
    static std::int32_t _stageNumber;
    static std::string _stageName;
    static bool _stageStarted;
    static std::int32_t _lastReportedCount;
    static std::optional<PurchaseTrackingData> _purchaseTrackingData;
};

}  // namespace Wendax::Analytics
