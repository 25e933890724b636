/*
 * Keeps the game's configuration in one object and hands it out through getters. Feature blocks
 * sit in optionals that stay empty until a document fills them, and their throwing getters go
 * through Require. Plain values start from the initialisers below; ReadAsset puts the content over
 * them, and ApplyRemoteConfig then changes the same fields and blocks in place. The Describe
 * methods list the members that reading can reach, so a new field needs a row there. The first
 * GetNewVariantsOrder call fixes the variant orders, so it belongs after both reads.
 */
#pragma once
// The game's settings hub "GameSettings": every feature's settings block, the game-wide tuning
// values and the fixed tuning constants, overlaid at start-up by remote configuration.
// Main thread only.
//
// Sections: access and start-up, blocks, project and bonus values, level values, queries,
// animation and gameplay values (public), fixed values, members.
//
// The constructor creates no block: every block comes from the content document, whose members
// are read one by one. A member that does not fit is logged and keeps its default (a block is
// then left out), and every block the content lacks is logged at load; asking for a missing
// block throws InvalidOperationException naming it rather than failing later.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/OperatingMode.h"
#include "framework/TargetFrameRateMode.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "services/notifications/LocalNotificationsSettings.h"
#include "state/AdsInformationPopupSettings.h"
#include "state/BackendSettings.h"
#include "state/CloudSaveSettings.h"
#include "state/CurrencyPackTransfersSettings.h"
#include "state/EnergySettings.h"
#include "state/GameEventsSettings.h"
#include "state/HouseDecorationSettings.h"
#include "state/HouseOffersSettings.h"
#include "state/IAPSettings.h"
#include "state/IntPair.h"
#include "state/InventorySettings.h"
#include "state/LevelBudgetsSettings.h"
#include "state/LevelRewardsSettings.h"
#include "state/LiveOpsSettings.h"
#include "state/LocalizationServiceSettings.h"
#include "state/MapSettings.h"
#include "state/MissionsSettings.h"
#include "state/NarrativeSettings.h"
#include "state/OfficeSettings.h"
#include "state/ProductsSettings.h"
#include "state/ProfileSettings.h"
#include "state/ProgressSettings.h"
#include "state/RecycleSettings.h"
#include "state/RecyclingSettings.h"
#include "state/RedecorSettings.h"
#include "state/RemoteGameConfig.h"
#include "state/RenewableCurrenciesSettings.h"
#include "state/ResourcesSettings.h"
#include "state/RewardsSettings.h"
#include "state/UnpackingSettings.h"
#include "state/V4Settings.h"
#include "state/VoteSettings.h"

namespace Game {

// The class passes itself to its base, so the base can work with the concrete type. Many getters
// carry the name of the type they return; inside the class that name means the method, which is
// why the return types are written with Game:: in front. A new getter of this kind needs the same.
class GameSettings : public Wendax::WenGameSettings<GameSettings> {
public:
    using Ease = Platform::Tweening::Ease;

    // Access and start-up.

    /// The hub (made as a GameSettings from the content, or empty with the defaults); null only
    /// when a hub of another type was made before.
    static GameSettings* Instance();
    // Sets the asset type as Instance() does before it asks the base class, so the type is in
    // place whichever of the two is called first.
    static GameSettings* NullableInstance();

    /// Base members, then the hub's members one by one; then logs every missing block.
    void ReadAsset(const Platform::JsonValue& document) override;
    /// In order: "RemoteConfigJson" into the hub; the seven block documents into their blocks;
    /// the interstitial thresholds. A document that does not fit is logged (the members before
    /// the failing one stay applied) and never stops start-up.
    void ApplyRemoteConfig(const RemoteGameConfig& config);
    /// The element names of the blocks the hub lacks, in declaration order.
    std::vector<std::string> MissingBlocks() const;

    // Blocks. Each throws InvalidOperationException "The settings block '<element>' is missing
    // from GameSettings." when the hub has none.

    const Game::BackendSettings& BackendSettings() const { return Require(_backendSettings, "_backendSettings"); }
    // The reference points at the block inside the hub. A remote merge works on that same object,
    // so its changes show through the reference; reading the content again may rebuild or drop a
    // block, so do not keep the reference across ReadAsset.
    const Game::CloudSaveSettings& CloudSaveSettings() const { return Require(_cloudSaveSettings, "_cloudSaveSettings"); }
    // The text handed to Require goes into the exception message alone. It is spelled like the
    // element name in ForEachBlock, so that the error names the member as the content document
    // does.
    const Game::LocalizationServiceSettings& LocalizationServiceSettings() const {
        return Require(_localizationServiceSettings, "_localizationServiceSettings");
    }
    const Game::ProfileSettings& ProfileSettings() const { return Require(_profileSettings, "_profileSettings"); }
    const Game::VoteSettings& VoteSettings() const { return Require(_voteSettings, "_voteSettings"); }
    const Game::EnergySettings& EnergySettings() const { return Require(_energySettings, "_energySettings"); }
    const Game::AdsInformationPopupSettings& AdsInformationPopupSettings() const {
        return Require(_adsInformationPopupSettings, "_adsInformationPopupSettings");
    }
    const Game::LocalNotificationsSettings& LocalNotificationsSettings() const {
        return Require(_localNotificationsSettings, "_localNotificationsSettings");
    }
    const Game::ProductsSettings& ProductsSettings() const { return Require(_productsSettings, "_productsSettings"); }
    const Game::MapSettings& MapSettings() const { return Require(_mapSettings, "_mapSettings"); }
    const Game::ResourcesSettings& ResourcesSettings() const { return Require(_resourcesSettings, "_resourcesSettings"); }
    const Game::RewardsSettings& RewardsSettings() const { return Require(_rewardsSettings, "_rewardsSettings"); }
    // Throws without the block, and IAPStoreSettings() does too because it goes through here. Code
    // that must run without the block uses FindIAPSettings() and checks for null, or one of the
    // two getters below that have a fallback.
    const Game::IAPSettings& IAPSettings() const { return Require(_iapSettings, "_iapSettings"); }
    /// The in-app block, or null without it.
    const Game::IAPSettings* FindIAPSettings() const { return _iapSettings ? &*_iapSettings : nullptr; }
    /// The main store's sections of the in-app block.
    const Game::IAPStoreSettings& IAPStoreSettings() const { return IAPSettings()._iapStoreSettings; }
    /// The store block's switch; off without the block.
    bool HideEmptyTicketCounter() const { return _iapSettings && _iapSettings->HideEmptyTicketCounter(); }
    /// The in-app block's amount, 250 without the block.
    std::int32_t NotEnoughCurrencyAmount() const { return _iapSettings ? _iapSettings->_notEnoughCurrencyAmount : 250; }
    const Game::MissionsSettings& MissionsSettings() const { return Require(_missionsSettings, "_missionsSettings"); }
    const Game::ProgressSettings& ProgressSettings() const { return Require(_progressSettings, "_progressSettings"); }
    const Game::GameEventsSettings& GameEventsSettings() const { return Require(_gameEventsSettings, "_gameEventsSettings"); }
    const Game::RecyclingSettings& RecyclingSettings() const { return Require(_recyclingSettings, "_recyclingSettings"); }
    const Game::HouseOffersSettings& HouseOffersSettings() const { return Require(_houseOffersSettings, "_houseOffersSettings"); }
    const Game::HouseDecorationSettings& HouseDecorationSettings() const {
        return Require(_houseDecorationSettings, "_houseDecorationSettings");
    }
    const Game::NarrativeSettings& NarrativeSettings() const { return Require(_narrativeSettings, "_narrativeSettings"); }
    const Game::LevelRewardsSettings& LevelRewardsSettings() const { return Require(_levelRewardsSettings, "_levelRewardsSettings"); }
    const Game::RenewableCurrenciesSettings& RenewableCurrenciesSettings() const {
        return Require(_renewableCurrenciesSettings, "_renewableCurrenciesSettings");
    }
    const Game::CurrencyPackTransfersSettings& CurrencyPackTransfersSettings() const {
        return Require(_currencyPackTransfersSettings, "_currencyPackTransfersSettings");
    }
    const Game::RedecorSettings& RedecorSettings() const { return Require(_redecorSettings, "_redecorSettings"); }
    const Game::InventorySettings& InventorySettings() const { return Require(_inventorySettings, "_inventorySettings"); }
    const Game::InventoryPackOpenSettings& InventoryPackOpenSettings() const {
        return Require(_inventoryPackOpenSettings, "_inventoryPackOpenSettings");
    }
    const Game::RecycleSettings& RecycleSettings() const { return Require(_recycleSettings, "_recycleSettings"); }
    const Game::UnpackingSettings& UnpackingSettings() const { return Require(_unpackingSettings, "_unpackingSettings"); }
    const Game::V4Settings& V4Settings() const { return Require(_v4Settings, "_v4Settings"); }
    const Game::OfficeSettings& OfficeSettings() const { return Require(_officeSettings, "_officeSettings"); }
    const Game::LiveOpsSettings& LiveOpsSettings() const { return Require(_liveOpsSettings, "_liveOpsSettings"); }
    /// The public block "LevelBudgetSettings".
    const LevelBudgetsSettings& GetLevelBudgetSettings() const { return Require(LevelBudgetSettings, "LevelBudgetSettings"); }

    /// The unpacking block, writable in place (the remote merge goes through ApplyRemoteConfig).
    Game::UnpackingSettings& EditUnpackingSettings() { return Require(_unpackingSettings, "_unpackingSettings"); }
    /// The decoration block, writable in place: the furniture library's removals leave its unlock lists.
    Game::RedecorSettings& EditRedecorSettings() { return Require(_redecorSettings, "_redecorSettings"); }

    // Project, start and bonus values.

    bool EnableBanner() const { return _enableBanner; }
    // Returns the field as it is at the time of the call. A value read before ApplyRemoteConfig
    // can therefore differ from the one read after it, so a caller that stores it early keeps the
    // old one.
    std::int32_t ShowRateAppAfterLevel() const { return _showRateAppAfterLevel; }
    bool UseDeferredInterstitials() const { return _useDeferredInterstitials; }
    std::int32_t ShowInterstitialsAfterLevel() const { return _showInterstitialsAfterLevel; }
    // Does not look at the switch: with UseDeferredInterstitials() false it still returns its
    // number, 5 by default, so a caller that cares has to ask for both.
    std::int32_t ShowInterstitialsAfterLevel2() const { return _showInterstitialsAfterLevel2; }
    std::int32_t ShowStoreAfterLevel() const { return _showStoreAfterLevel; }
    bool MoveClearOfficeTutorial() const { return _moveClearOfficeTutorial; }
    /// The forced-update check runs in player builds.
    bool IsGameVersionServiceEnabled() const { return Wendax::OperatingModeExtensions::IsEnabled(_isGameVersionServiceEnabled); }
    Wendax::TargetFrameRateMode TargetFrameRateMode() const { return _targetFrameRateMode; }
    bool ShowWatchAdIcon() const { return _showWatchAdIcon; }
    std::int32_t FreeStartBucksAmount() const { return _freeStartBucksAmount; }
    std::int32_t FreeStartGemsAmount() const { return _freeStartGemsAmount; }
    // _startingGems and _freeStartGemsAmount are separate fields with separate keys, and so are
    // the two for bucks. No getter here adds them up, so a change to one does not show in the
    // other.
    std::int32_t StartingGems() const { return _startingGems; }
    std::int32_t StartingBucks() const { return _startingBucks; }
    std::int32_t StartingStars() const { return _startingStars; }
    std::int32_t LoadMapAfterLevel() const { return _loadMapAfterLevel; }
    std::int32_t DailyBonusReward() const { return _dailyBonusReward; }
    bool IsDailyBonusDoubleAvailable() const { return _isDailyBonusDoubleAvailable; }
    float MoneyBonusIntervalHours() const { return _moneyBonusIntervalHours; }
    bool No3StarWithoutPremiumBox() const { return _no3StarWithoutPremiumBox; }
    std::int32_t FreeHintsCount() const { return _freeHintsCount; }
    std::int32_t FreeSkipsCount() const { return _freeSkipsCount; }
    bool SSAOEnabledByDefault() const { return _SSAOEnabledByDefault; }
    std::int32_t ExtraStarsForAd() const { return _extraStarsForAd; }

    /// For the remote merge only.
    void SetShowInterstitialsAfterLevel(std::int32_t value) { _showInterstitialsAfterLevel = value; }
    /// Deferred interstitials on when `use` is above 0.
    void SetShowInterstitialsAfterLevel2(std::int32_t use, std::int32_t value);

    // Level values.

    bool EnableSkipTrashStage() const { return _enableSkipTrashStage; }
    /// x <= n < y of the pair; the lower bound for an empty range.
    std::int32_t RemoveTrashAmount() const;
    // Draws from _removeOldFurnitureAmount on each call, so two calls can give different numbers;
    // keep the result where one number has to hold for longer. A pair of (2, 5) gives 2, 3 or 4.
    std::int32_t RemoveOlfFurnitureAmount() const;
    /// (x + y) / 2, truncated toward zero.
    std::int32_t RemoveTrashAmountAverage() const { return Average(_removeTrashAmount); }
    // Worked out from the bounds without a draw, so it stays the same until the pair changes: (2,
    // 5) gives 7 / 2 = 3.
    std::int32_t RemoveOlfFurnitureAmountAverage() const { return Average(_removeOldFurnitureAmount); }
    float WideScreenRatio() const { return _wideScreenRatio; }
    float WideScreenCameraScale() const { return _wideScreenCameraScale; }
    float WideScreenCameraYOffsetK() const { return _wideScreenCameraYOffsetK; }
    float DefaultScreenRatio() const { return _defaultScreenRatio; }
    float DefaultScreenCameraScale() const { return _defaultScreenCameraScale; }
    float DefaultScreenCameraYOffsetK() const { return _defaultScreenCameraYOffsetK; }
    std::int32_t AdVariantStartLevelNumber() const { return _adVariantStartLevelNumber; }
    bool EnableStuffRemove() const { return _enableStuffRemove; }
    bool DisablePackingStage() const { return _disablePackingStage; }
    bool UseEmoji() const { return _useEmoji; }
    bool EnablePartnerGiftAds() const { return _enablePartnerGiftAds; }
    bool EnableNoMoneyPlaceholder() const { return _enableNoMoneyPlaceholder; }
    bool ShowNoMoneyObjectInCatalog() const { return _showNoMoneyObjectInCatalog; }
    bool HarderToGetStars() const { return _harderToGetStars; }
    bool DisablePremiumBoxes() const { return _disablePremiumBoxes; }
    bool EnablePremiumBoxPreview() const { return _enablePremiumBoxPreview; }
    bool EnableBoxesNewPositions() const { return _enableBoxesNewPositions; }
    const std::vector<std::string>& ExcludedBoxesNewPositionsLevels() const { return _excludedBoxesNewPositionsLevels; }
    bool EnableAutoReorderBox() const { return _enableAutoReorderBox; }
    bool ShowPinForFurnitureBoxes() const { return _showPinForFurnitureBoxes; }
    float ScrollLimit() const { return _scrollLimit; }

    // Queries (dormant: nothing in the game calls them).

    std::vector<std::string> GetLevelExcludedStages(const std::string& levelName) const;
    // The three queries take the same steps in GetLevelExclusionList and differ in the list they
    // pass: stages, stuff or boxes. No match gives an empty vector.
    std::vector<std::string> GetLevelExcludedStuff(const std::string& levelName) const;
    std::vector<std::string> GetLevelExcludedBoxes(const std::string& levelName) const;
    /// The second part of each entry "<level prefix>/<name>" whose text starts with the level's
    /// name; entries without exactly one '/' are skipped.
    static std::vector<std::string> GetLevelExclusionList(const std::vector<std::string>& fullList, const std::string& levelName);
    /// The digits of the object's order "<id>:<three digits>", a permutation of 1, 2 and 3; else
    /// (-1, -1, -1). The orders are read once per hub: later changes are not seen.
    std::array<std::int32_t, 3> GetNewVariantsOrder(const std::string& objectId) const;
    // Needs both the switch and an exact match of the level's name in _autoReorderBoxLevels; the
    // switch is tested first, so the list is not searched when it is off.
    bool IsAutoReorderEnabled(const std::string& level) const;

    // Animation and gameplay values, read directly.

    float StuffTake_Scale = 1.2f;
    // These fields are public, so code reads them without a getter and nothing stops it from
    // writing them. DescribeAnimationValues lists each under its own name, and that name is the
    // key in the content: a changed key needs changed content too, or the value stays at the
    // initialiser here.
    float StuffTake_Time = 0.4f;
    Ease StuffTake_Easing = Ease::OutQuad;
    Platform::Vector3 StuffPut_Scale{1.2f, 0.6f, 1.2f};
    float StuffPut_Time = 0.17f;
    Ease StuffPut_Easing = Ease::Linear;
    Platform::Vector3 StuffPack_Scale{1.0f, 1.2f, 1.0f};
    float StuffPack_Time = 0.2f;
    Ease StuffPack_Easing = Ease::Linear;
    float FurnitureBounceScale = 1.2f;
    float FurnitureBounceTime = 0.4f;
    Ease FurnitureBounceEasing = Ease::Linear;
    float FurnitureHighlightDelay = 0.1f;
    float FurnitureHighlightDuration = 0.5f;
    Platform::Color FurnitureHighlightColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool DisableFurnitureBoxes = true;
    float DecorItemToBoxTime = 0.5f;
    Ease DecorItemToBoxEase = Ease::Linear;
    Ease DecorItemToBoxScaleEase1 = Ease::Linear;
    Ease DecorItemToBoxScaleEase2 = Ease::Linear;
    float DecorItemToBoxScaleK = 1.5f;
    float DecorItemToBoxJumpK = 50.0f;
    Ease DecorItemToBoxJumpEase = Ease::Linear;
    float WallBrushDensity = 0.01f;
    std::int32_t WallTileCheckpoints = 5;
    std::int32_t WallpaperBoxCapacity = 24;
    std::int32_t PaintBoxCapacity = 24;
    std::int32_t PaintFingerCapacity = 10;
    std::int32_t FloorBoxCapacity = 14;
    std::int32_t FloorBoxFingerCapacity = 6;
    std::int32_t MaxVisibleFloorBoxes = 5;
    float WallTaskCompletedK = 0.4f;
    /// Seconds.
    float AutoHintInterval = 5.0f;
    /// Null unless the content or remote configuration gives it.
    std::optional<LevelBudgetsSettings> LevelBudgetSettings;

    // Fixed values; no configuration reaches them. Times are seconds.

    static constexpr float LookForStuffRadius = 75.0f;
    static constexpr float FingerStuffOffset = 150.0f;
    static constexpr float OpenBoxJumpTime = 0.3f;
    static constexpr Ease OpenBoxJumpEasing = Ease::InOutQuad;
    static constexpr float StuffLineDuration = 0.2f;
    static constexpr float StuffLineDelay = 0.05f;
    static constexpr Ease StuffLineEase = Ease::OutCubic;
    static constexpr float ShowStuffTime = 0.5f;
    static constexpr float ShowStuffBoxBounceScale = 1.1f;
    static constexpr float ShowStuffBoxBounceTime = 0.3f;
    static constexpr Ease ShowStuffBoxBounceEasing = Ease::OutQuad;
    static constexpr float ScrollSpeed = 3.0f;
    static constexpr float ScrollArea = 0.15f;
    static constexpr float DoubleTapInterval = 0.4f;
    static constexpr float DoubleTapRadius = 50.0f;
    static constexpr float BoxCoverOpenTime = 0.4f;
    static constexpr Ease BoxCoverOpenEasing = Ease::Linear;
    static constexpr std::int32_t QualityPercentStars3 = 100;
    static constexpr std::int32_t QualityPercentStars2 = 70;
    static constexpr float BoxHideFXDelay = 0.3f;
    static constexpr float BoxHideDelay = 0.4f;
    static constexpr float PremiumBoxPopupOpenTime = 0.3f;
    // OutBack runs past the end value and comes back to it, while the InBack used for closing
    // first moves a little the wrong way. With either, the animated value leaves the range between
    // start and end for a moment.
    static constexpr Ease PremiumBoxPopupOpenEasing = Ease::OutBack;
    static constexpr float PremiumBoxPopupCloseTime = 0.4f;
    static constexpr Ease PremiumBoxPopupCloseEasing = Ease::InBack;
    static constexpr float OpenElementTime = 0.3f;
    static constexpr float OpenElementDelay = 0.075f;
    // OpenStartScale, OpenScale1 and OpenScale2 are three stages of one scale: y goes from 0 over
    // 1.25 to 1, x and z from 0.5 over 0.9 to 1. The height overshoots and settles, the width only
    // grows.
    static constexpr Platform::Vector3 OpenStartScale{0.5f, 0.0f, 0.5f};
    static constexpr Platform::Vector3 OpenScale1{0.9f, 1.25f, 0.9f};
    static constexpr Platform::Vector3 OpenScale2{1.0f, 1.0f, 1.0f};
    static constexpr float OpenScale1Time = 0.2f;
    static constexpr Ease OpenScale1Easing = Ease::OutQuad;
    static constexpr float OpenScale2Time = 0.1f;
    static constexpr Ease OpenScale2Easing = Ease::InQuad;
    static constexpr float ShowBoxFromSkyTime = 0.5f;
    static constexpr Ease ShowBoxFromSkyEasing = Ease::InQuad;
    static constexpr float ShowBoxFromSkyScale = 0.9f;
    static constexpr float ShowBoxFromSkyScaleTime = 0.75f;
    static constexpr Ease ShowBoxFromSkyScaleEasing = Ease::OutElastic;
    static constexpr float BoxPlankDelayPerPlank = 0.05f;
    static constexpr float BoxPlankMoveDuration = 0.3f;
    static constexpr float BoxPlankHideDelay = 0.25f;
    static constexpr float BoxPlankMovement = 5.0f;
    static constexpr float BoxPlankScale = 1.5f;
    static constexpr Ease BoxPlankMoveEasing = Ease::InSine;
    static constexpr float Home_HideRooms_Time = 0.5f;
    static constexpr Ease Home_HideRooms_Easing = Ease::InBack;
    static constexpr float Home_ShowRooms_Time = 0.5f;
    static constexpr Ease Home_ShowRooms_Easing = Ease::OutBack;

    // Names the members that the record codec reads, through the four private Describe methods.
    // Being a member, it can form pointers to the private fields, which code outside the class
    // cannot do. A new setting is reached by the content and by remote configuration once it has a
    // row there.
    static void Describe(Platform::Members<GameSettings>& m);

private:
    // Chosen in methods that are not const, such as the Edit getters, so that the caller gets a
    // block it can write to.
    template <class B>
    static B& Require(std::optional<B>& block, const char* element) {
        // ThrowMissing does not return, so the line below runs with a filled optional;
        // dereferencing an empty one would be undefined.
        if (!block) ThrowMissing(element);
        return *block;
    }
    template <class B>
    static const B& Require(const std::optional<B>& block, const char* element) {
        if (!block) ThrowMissing(element);
        return *block;
    }
    // Defined in the .cpp, which keeps the exception header out of this one. The noreturn
    // attribute is a promise: a change that lets it return would break the getters built on
    // Require.
    [[noreturn]] static void ThrowMissing(const char* element);
    // Adds in 64 bits because the sum of two large bounds can exceed 32 bits; the half fits again.
    // The division drops the fraction toward zero: (2, 5) gives 3 and (-3, 0) gives -1.
    static std::int32_t Average(IntPair pair) { return static_cast<std::int32_t>((std::int64_t{pair.x} + pair.y) / 2); }
    // Gives each failing member its own treatment: a plain value keeps its default, three of the
    // blocks are read again member by member, and the other blocks are emptied.
    void ReadMembers(const Platform::JsonValue& document);
    // Starts the block afresh from its defaults before it reads, so nothing of the failed first
    // attempt is left. Its body is in GameSettingsRecord.cpp, so calls belong in that file, as
    // they do for ForEachBlock.
    template <class Block>
    void ReadBlockMembers(std::optional<Block>& block, const std::string& key, const Platform::JsonValue& document);
    // Merges one remote document into the block of that element name. No document or an unknown
    // name changes nothing; a missing block is logged and not created.
    void ApplyBlockDocument(const std::string& element, const std::optional<std::string>& json);
    /// Calls f(element name, member pointer) for every block, in declaration order.
    template <class F>
    static void ForEachBlock(F&& f);
    // Takes its rows from ForEachBlock, so a block is listed once for reading, for the missing
    // report and for the remote merge; the three methods below write their rows out by hand.
    static void DescribeBlocks(Platform::Members<GameSettings>& m);
    static void DescribeStartValues(Platform::Members<GameSettings>& m);
    static void DescribeLevelValues(Platform::Members<GameSettings>& m);
    static void DescribeAnimationValues(Platform::Members<GameSettings>& m);

    // An empty optional means that the hub has no such block. Each block field needs its line in
    // ForEachBlock: without it the field would not be read, would stay empty, and MissingBlocks()
    // would not report it.
    std::optional<Game::BackendSettings> _backendSettings;
    std::optional<Game::CloudSaveSettings> _cloudSaveSettings;
    std::optional<Game::LocalizationServiceSettings> _localizationServiceSettings;
    std::optional<Game::ProfileSettings> _profileSettings;
    std::optional<Game::VoteSettings> _voteSettings;
    std::optional<Game::EnergySettings> _energySettings;
    std::optional<Game::AdsInformationPopupSettings> _adsInformationPopupSettings;
    std::optional<Game::LocalNotificationsSettings> _localNotificationsSettings;
    std::optional<Game::ProductsSettings> _productsSettings;
    std::optional<Game::MapSettings> _mapSettings;
    std::optional<Game::ResourcesSettings> _resourcesSettings;
    std::optional<Game::RewardsSettings> _rewardsSettings;
    std::optional<Game::IAPSettings> _iapSettings;
    std::optional<Game::MissionsSettings> _missionsSettings;
    std::optional<Game::ProgressSettings> _progressSettings;
    std::optional<Game::GameEventsSettings> _gameEventsSettings;
    std::optional<Game::RecyclingSettings> _recyclingSettings;
    std::optional<Game::HouseOffersSettings> _houseOffersSettings;
    std::optional<Game::HouseDecorationSettings> _houseDecorationSettings;
    std::optional<Game::NarrativeSettings> _narrativeSettings;
    std::optional<Game::LevelRewardsSettings> _levelRewardsSettings;
    std::optional<Game::RenewableCurrenciesSettings> _renewableCurrenciesSettings;
    std::optional<Game::CurrencyPackTransfersSettings> _currencyPackTransfersSettings;
    std::optional<Game::RedecorSettings> _redecorSettings;
    std::optional<Game::InventorySettings> _inventorySettings;
    std::optional<Game::InventoryPackOpenSettings> _inventoryPackOpenSettings;
    std::optional<Game::RecycleSettings> _recycleSettings;
    std::optional<Game::UnpackingSettings> _unpackingSettings;
    std::optional<Game::V4Settings> _v4Settings;
    std::optional<Game::OfficeSettings> _officeSettings;
    std::optional<Game::LiveOpsSettings> _liveOpsSettings;

    // The initialisers from here on are real settings: they stay in force for a member that the
    // documents leave out or give in a form that does not fit.
    bool _enableBanner = false;
    std::int32_t _showRateAppAfterLevel = 1;
    // This switch and the two thresholds below can come from the content and from
    // RemoteConfigJson, but ApplyRemoteConfig writes all three again at its end without a
    // condition, so after it the values from RemoteGameConfig stand.
    bool _useDeferredInterstitials = false;
    std::int32_t _showInterstitialsAfterLevel = 2;
    std::int32_t _showInterstitialsAfterLevel2 = 5;
    std::int32_t _showStoreAfterLevel = 1;
    bool _moveClearOfficeTutorial = false;
    // A mode and not a bool, despite its name; OperatingModeExtensions::IsEnabled turns it into
    // yes or no for the getter.
    Wendax::OperatingMode _isGameVersionServiceEnabled = Wendax::OperatingMode::Player;
    Wendax::TargetFrameRateMode _targetFrameRateMode = Wendax::TargetFrameRateMode::ClosedTo90Hz;
    bool _showWatchAdIcon = true;
    std::int32_t _freeStartBucksAmount = 0;
    std::int32_t _freeStartGemsAmount = 0;
    std::int32_t _startingGems = 0;
    std::int32_t _startingBucks = 0;
    std::int32_t _startingStars = 0;
    std::int32_t _loadMapAfterLevel = 0;
    std::int32_t _dailyBonusReward = 1000;
    bool _isDailyBonusDoubleAvailable = false;
    float _moneyBonusIntervalHours = 4.0f;
    bool _no3StarWithoutPremiumBox = false;
    std::int32_t _freeHintsCount = 1;
    std::int32_t _freeSkipsCount = 2;
    bool _SSAOEnabledByDefault = false;
    std::int32_t _extraStarsForAd = 1;

    bool _enableSkipTrashStage = false;
    // x is the first value that can be drawn and y the first that cannot, so (2, 5) allows three
    // values. With no initialiser here, the start value is whatever IntPair gives itself.
    IntPair _removeTrashAmount;
    IntPair _removeOldFurnitureAmount;
    float _wideScreenRatio = 0.63f;
    float _wideScreenCameraScale = 1.24f;
    float _wideScreenCameraYOffsetK = 0.97f;
    float _defaultScreenRatio = 0.56f;
    float _defaultScreenCameraScale = 1.075f;
    float _defaultScreenCameraYOffsetK = 0.97f;
    std::int32_t _adVariantStartLevelNumber = 1;
    bool _enableStuffRemove = false;
    bool _disablePackingStage = false;
    bool _useEmoji = true;
    bool _enablePartnerGiftAds = true;
    bool _enableNoMoneyPlaceholder = true;
    bool _showNoMoneyObjectInCatalog = true;
    bool _harderToGetStars = true;
    // This list and the two below hold entries such as "Level5/Lamp". An entry that does not split
    // into exactly two parts at '/' is dropped in the query without a log line.
    std::vector<std::string> _excludedStuff;
    std::vector<std::string> _excludedBoxes;
    std::vector<std::string> _excludedStages;
    bool _disablePremiumBoxes = false;
    bool _enablePremiumBoxPreview = true;
    bool _enableBoxesNewPositions = false;
    std::vector<std::string> _excludedBoxesNewPositionsLevels;
    // Entries such as "sofa:231", read at the first GetNewVariantsOrder call and not when the
    // settings load, so a malformed entry shows up only as the answer (-1, -1, -1).
    std::vector<std::string> _reorderVariants;
    bool _enableAutoReorderBox = true;
    std::vector<std::string> _autoReorderBoxLevels;
    bool _showPinForFurnitureBoxes = true;

    // Out of the merge's reach.
    float _scrollLimit = 0.3f;
    // No value means that the orders are not read yet, an empty map that they are and none could
    // be used. It is mutable because a const query fills it, and it keeps numbers that parse but
    // are no valid order, as the check comes at lookup.
    mutable std::optional<std::unordered_map<std::string, std::int32_t>> _variantsOrder;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::GameSettings, "Game.GameSettings")

PLATFORM_EXTERN_RECORD_CODEC(Game::GameSettings);
