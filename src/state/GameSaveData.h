#pragma once
// The one store of player state: the save record, its file, its migrations and its throttled
// saving. Main thread only.
//
// Sections: access and storage, level and house records, counters and sets, store products,
// tutorials, currencies, first launch, members.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/records/WenGameSaveData.h"
#include "platform/data/DateTime.h"
#include "platform/data/RecordCodec.h"
#include "platform/data/OrderedMap.h"
#include "state/AdsInformationPopupSaveData.h"
#include "state/Currency.h"
#include "state/CurrencyPackTransfersData.h"
#include "state/EnergySaveData.h"
#include "state/EntityType.h"
#include "state/GameEventsData.h"
#include "state/HouseData.h"
#include "state/HouseOffersData.h"
#include "state/IAPStoreProductData.h"
#include "state/InventorySaveData.h"
#include "state/LevelData.h"
#include "state/LevelType.h"
#include "state/LiveOpsSaveData.h"
#include "state/LocalizationServiceData.h"
#include "state/MissionsData.h"
#include "state/NarrativeData.h"
#include "state/OrderedSet.h"
#include "state/ProfileData.h"
#include "state/ProgressData.h"
#include "state/RecyclingData.h"
#include "state/RedecorSaveData.h"
#include "state/RenewableCurrenciesData.h"
#include "state/RenovationMapData.h"
#include "state/StoreOffersData.h"
#include "state/TutorialsData.h"
#include "state/VotingSaveData.h"

namespace Game {

class GameSettings;

/// The player's save record, stored in "gamesave.json" (BSON in player builds) under the storage
/// id "wx-gamesave". Loading overlays the document on the constructor's defaults, then migrates
/// it to DataVersion 6. Every sub-record exists on a constructed or loaded record.
class GameSaveData : public Wendax::WenGameSaveData {
public:
    using DataRecordBase = Wendax::WenGameSaveData;
    static constexpr const char* FileName = "gamesave.json";
    static constexpr std::int32_t CurrentDataVersion = 6;
    /// Reports a failed save to analytics: (message, full text of the error). The start-up code
    /// installs the one that sends "save_failed" while the publisher SDK is up.
    using SaveFailedHandler = std::function<void(const std::string& message, const std::string& fullText)>;

    // Access and storage.

    /// The registered provider's record; null without one or when it is not a GameSaveData.
    static GameSaveData* Instance();
    /// A JSON file provider of "gamesave.json": BSON in player builds, never gzipped.
    static std::shared_ptr<Vornis::Storage::IDataProvider<GameSaveData>> CreateDataProvider();
    /// The throttled save (WenGameSaveData::Save); a failing save is reported and logged, leaving
    /// the record in memory as it was: at once, giving false, when it fails before the hand-off to
    /// the save worker; on the main thread in the frame after, when the worker's file work fails.
    static bool SaveSafely(bool ignoreLastTimestamp);
    /// SaveSafely after `delay` seconds of real time (truncated to milliseconds), or at once for
    /// a delay of 0 or less. Fire and forget.
    static void DeferredSaveSafely(float delay, bool ignoreLastTimestamp);
    static void SetSaveFailedHandler(SaveFailedHandler handler);
    /// What SaveSafely does with a failed save: the SaveFailedHandler (the log line is the save
    /// worker's, or SaveSafely's for a failure before the hand-off).
    static void ReportSaveFailure(std::exception_ptr failure);
    /// A moment whose progress must outlive a crash at once (a reward claimed, a house sold or
    /// bought): the record is saved now, past the once-a-second limit, when it changed since it
    /// was last written; a failure is reported as SaveSafely's.
    static void SaveMoment();

    GameSaveData() = default;

    /// The base's hook, then the migrations.
    void OnAfterLoad() override;
    void OnBeforeSave() override {}
    std::int32_t GetDataVersion() const { return DataVersion; }
    /// The stored id, or a new lowercase hyphenated GUID stored now.
    const std::string& CloudSaveInstanceId();

    // Level and house records.

    /// The story level's record, whatever the type.
    LevelData& GetLevelSave(Game::LevelType type);
    void ClearLevelSave(Game::LevelType type);
    LevelData& GetOrCreateLiveOpsLevelSave(const std::string& slotID);
    LevelData* GetLiveOpsLevelSave(const std::string& slotID);
    void RemoveLiveOpsLevelSave(const std::string& slotID);
    void ClearLiveOpsLevels();
    HouseData& GetOrCreateHouseData(const std::string& houseName);
    HouseData* GetHouseData(const std::string& houseName);
    const HouseData* GetHouseData(const std::string& houseName) const;
    Platform::OrderedMap<std::string, HouseData>& GetAllHouseData() { return _houseLevels; }
    void RemoveHomeSave(const std::string& homeSceneName);
    /// The stored record, else one shared record that is never stored, renamed on every call;
    /// callers must not keep it.
    HouseData& GetHouseDataOrEmptyData(const std::string& houseName);
    /// Stored houses not completed, offices left out. One list refilled by every call.
    const std::vector<HouseData*>& GetUnfinishedHousesData();
    /// Completed stored houses, offices left out.
    std::int32_t GetCompletedHousesCount() const;

    // Counters and sets. Only SaveCompletedLevel has callers; the rest are dormant.

    /// Adds 1 to CompletedLevelsCount; the arguments are ignored.
    void SaveCompletedLevel(const std::string& id, Game::LevelType levelType);
    void SaveLevelStars(const std::string& id, std::int32_t stars);
    std::int32_t GetLevelStars(const std::string& id) const;
    /// Stored only when the type has none yet.
    void AddLevelRewardObjects(Game::LevelType levelType, std::vector<std::string> objects);
    const std::vector<std::string>* GetLevelRewardObjects(Game::LevelType levelType) const;
    void RemoveLevelRewardObjects(Game::LevelType levelType);
    void SaveCustomizeRewardedWasShown(const std::string& key);
    bool IsCustomizeRewardedWasShown(const std::string& key) const;
    bool ShouldGiveMoneyForPacking(const std::string& levelName) const;
    void AllowMoneyForPacking(const std::string& levelName, bool allow);

    // Store products.

    /// A new unlocked record with no purchases. DuplicateKeyException for a product that has one.
    IAPStoreProductData& CreateIAPProductData(const std::string& productId);
    IAPStoreProductData* GetIAPProductData(const std::string& productId);
    /// The record exists, is locked, and its lock lasts beyond the device's UTC now.
    bool IsProductLocked(const std::string& productId) const;

    // Tutorials.

    /// Made with every flag true when the document had none.
    TutorialsData& Tutorials();

    // Currencies. Only defined currency indices hold balances: a negative index, one in a gap
    // of the enumeration or one above 51 is refused (false, nothing stored, no event; all but a
    // negative index logged), so outside data cannot grow the list without bound. A longer list
    // read from a document is kept as it is.

    using WenGameSaveData::GetCurrency;
    std::int32_t GetCurrency(Currency currency) const { return GetCurrency(static_cast<std::int32_t>(currency)); }
    using WenGameSaveData::SetCurrency;
    bool SetCurrency(Currency currency, std::int32_t value, const std::string& placement) {
        return SetCurrency(static_cast<std::int32_t>(currency), value, placement);
    }
    /// The saturated new balance, also when the index is refused (nothing changes then).
    using WenGameSaveData::ChangeCurrency;
    std::int32_t ChangeCurrency(Currency currency, std::int32_t diff, const std::string& placement) {
        return ChangeCurrency(static_cast<std::int32_t>(currency), diff, placement);
    }
    std::int32_t GetGems() const { return GetCurrency(Currency::Gems); }
    void SetGems(std::int32_t value, const std::string& placement) { SetCurrency(Currency::Gems, value, placement); }
    std::int32_t ChangeGems(std::int32_t diff, const std::string& placement) { return ChangeCurrency(Currency::Gems, diff, placement); }
    std::int32_t GetKeys() const { return GetCurrency(Currency::Keys); }
    void SetKes(std::int32_t value, const std::string& placement) { SetCurrency(Currency::Keys, value, placement); }
    std::int32_t ChangeKeys(std::int32_t diff, const std::string& placement) { return ChangeCurrency(Currency::Keys, diff, placement); }
    std::int32_t GetTickets() const { return GetCurrency(Currency::Tickets); }
    void SetTickets(std::int32_t value, const std::string& placement) { SetCurrency(Currency::Tickets, value, placement); }
    std::int32_t ChangeTickets(std::int32_t diff, const std::string& placement) {
        return ChangeCurrency(Currency::Tickets, diff, placement);
    }
    std::int32_t GetBucks() const { return GetCurrency(Currency::Bucks); }
    void SetBucks(std::int32_t value, const std::string& placement) { SetCurrency(Currency::Bucks, value, placement); }
    std::int32_t ChangeBucks(std::int32_t diff, const std::string& placement) { return ChangeCurrency(Currency::Bucks, diff, placement); }

    // First launch, as the game layer's initialisation applies it.

    /// On a record this run created (IsFirstLaunch), once: Gems and Bucks set to the starting
    /// amounts, the free skip and hint boosters added. False when nothing was granted.
    bool GrantStartingCurrencies(const GameSettings& settings);
    /// Unless the player chose, ambient occlusion follows the settings' default.
    void ApplySSAODefault(const GameSettings& settings);

    static void Describe(Platform::Members<GameSaveData>& m);

    // Members, under their element names.

    bool IsSSAOEnabled = false;
    bool IsUserChooseSSAO = false;
    /// The next story level's number.
    std::int32_t LevelNumber = 1;
    /// The level being played; null when none.
    std::optional<std::string> LevelName = std::string();
    Game::LevelType LevelType = Game::LevelType::Default;
    std::int32_t LevelRewardAmount = 0;
    std::int32_t CompletedLevelsCount = 0;
    std::int32_t WatchedRewardedVideoCount = 0;
    bool HasReviewRequests = false;
    /// Local-time ticks from which the daily money bonus is available again.
    std::int64_t NextMoneyBonusTimestamp = 0;
    bool IsFreeGemsClaimed = false;
    bool IsThirdStartTutorialShowed = false;
    std::int32_t StuffRewardProgression = 0;
    std::int32_t GiftRewardNumber = 0;
    std::int32_t GiftRewardProgression = 0;
    std::int32_t CurrentRewardAvailableAdsCount = 0;
    std::int32_t LevelRewardIndex = 0;
    std::int32_t StoreScreenOpeningCount = 0;
    std::int32_t ShownPredefinedDesigns = 0;
    bool IsCloudSaveActivated = false;
    bool IsCloudSaveFirstSyncRequired = true;
    bool IsCloudSaveChangedManually = false;
    Platform::DateTime CloudSaveTime;
    std::int32_t DataVersion = CurrentDataVersion;

    Game::EnergySaveData EnergySaveData;
    Game::ProgressData ProgressData;
    Game::RenewableCurrenciesData RenewableCurrenciesData;
    Game::CurrencyPackTransfersData CurrencyPackTransfersData;
    Game::VotingSaveData VotingSaveData;
    Game::ProfileData ProfileData;
    Game::LocalizationServiceData LocalizationServiceData;
    LiveOpsSaveData LiveOps;
    Game::AdsInformationPopupSaveData AdsInformationPopupSaveData;
    Game::MissionsData MissionsData;
    Game::NarrativeData NarrativeData;
    Game::GameEventsData GameEventsData;
    Game::RecyclingData RecyclingData;
    Game::HouseOffersData HouseOffersData;
    RenovationMapData MapData;
    Game::StoreOffersData StoreOffersData;
    Game::RedecorSaveData RedecorSaveData;
    InventorySaveData Inventory;

    /// Where the current level was started from; not stored.
    std::string LevelSource;

    /// Read by nothing but the version-5 migration.
    std::int32_t FreeHintsUsed = 0;
    std::int32_t FreeSkipsUsed = 0;
    /// Read by the developer console's event page only.
    OrderedSet<std::string> CompletedEvents;

protected:
    bool IsCurrencyIndexAllowed(std::int32_t index) const override;

private:
    /// Runs after every successful load, in version order.
    void DoMigrations();
    static void MigrateBoosters(GameSaveData& save);
    void CompleteOutfittedHouses();
    static void DescribeGameMembers(Platform::Members<GameSaveData>& m);
    static void DescribeSubRecords(Platform::Members<GameSaveData>& m);
    static void DescribeUnusedMembers(Platform::Members<GameSaveData>& m);

    std::optional<std::string> _cloudSaveInstanceId;
    std::optional<TutorialsData> _tutorials;
    LevelData _level;
    Platform::OrderedMap<std::string, LevelData> _liveopsLevels;
    Platform::OrderedMap<std::string, HouseData> _houseLevels;
    Platform::OrderedMap<std::string, IAPStoreProductData> _iapProductsData;

    // Elements nothing reads any more, kept so that documents pass through unchanged.
    std::int32_t _lastLevelStoreGemsForAds = -1;
    bool _isFreeBucksClaimed = false;
    std::int32_t _giftProgressionIndex = 0;
    std::int32_t _giftProgressionStep = 0;
    std::int32_t _predefinedGiftRewardIndex = 0;
    std::int32_t _giftRewardIndex = 0;
    EntityType _lastGiftRewardType = EntityType::None;
    Platform::DateTime _currentRewardRefreshAdsLimitDateTime;
    std::string _partnerID;
    std::string _partnerCandidate1ID;
    std::string _partnerCandidate2ID;
    bool _needToShowMigrationScreen = false;
    OrderedSet<std::string> _proposedEvents;
    Platform::OrderedMap<Game::LevelType, std::vector<std::string>> _levelRewardObjects;
    OrderedSet<std::string> _customizeRewardedWasShown;
    Platform::OrderedMap<std::string, std::int32_t> _levelsStars;
    OrderedSet<std::string> _alreadyGotMoneyForPacking;

    // Not stored.
    HouseData _emptyHouseData;
    std::vector<HouseData*> _unfinishedHouses;
    bool _startingCurrenciesGranted = false;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::GameSaveData);
