/*
 * Fills the settings hub from documents in two passes and lists the members that the passes can
 * reach. ReadAsset reads the content first: a plain value that fails keeps its default, and a
 * failing block is either read again member by member or emptied. ApplyRemoteConfig then merges
 * remote documents into what is there, so a block emptied or left out before cannot take its
 * remote document. ForEachBlock is the one list of blocks behind reading, reporting and merging;
 * the Describe methods add the plain values with their keys.
 */
#include "state/GameSettings.h"

#include <exception>

#include "framework/records/RemoteConfigUtils.h"
#include "platform/core/Console.h"
#include "platform/data/Members.h"
#include "state/OpenRecord.h"
#include "state/SettingsConverters.h"

// The hub's member list and its codec, and reading it from the content and remote documents. Each
// block compiles its own codec in its own file, so a feature that adds a block adds one line here.
namespace Game {

using Platform::Console;

// Calls f once for every block without an early stop. The member pointers have different types, so
// f has to be a generic callable, and its body is compiled for each block type, even for blocks it
// skips at run time.
template <class F>
void GameSettings::ForEachBlock(F&& f) {
    using S = GameSettings;
    // The text is the key in the content document and also the name ApplyBlockDocument compares
    // with. It has to match on both sides: a misspelt one leaves the block empty, and a remote
    // document for it is passed over in silence.
    f("_backendSettings", &S::_backendSettings);
    f("_cloudSaveSettings", &S::_cloudSaveSettings);
    f("_localizationServiceSettings", &S::_localizationServiceSettings);
    f("_profileSettings", &S::_profileSettings);
    f("_voteSettings", &S::_voteSettings);
    f("_energySettings", &S::_energySettings);
    f("_adsInformationPopupSettings", &S::_adsInformationPopupSettings);
    f("_localNotificationsSettings", &S::_localNotificationsSettings);
    f("_productsSettings", &S::_productsSettings);
    f("_mapSettings", &S::_mapSettings);
    f("_resourcesSettings", &S::_resourcesSettings);
    f("_rewardsSettings", &S::_rewardsSettings);
    f("_iapSettings", &S::_iapSettings);
    f("_missionsSettings", &S::_missionsSettings);
    f("_progressSettings", &S::_progressSettings);
    f("_gameEventsSettings", &S::_gameEventsSettings);
    f("_recyclingSettings", &S::_recyclingSettings);
    f("_houseOffersSettings", &S::_houseOffersSettings);
    f("_houseDecorationSettings", &S::_houseDecorationSettings);
    f("_narrativeSettings", &S::_narrativeSettings);
    f("_levelRewardsSettings", &S::_levelRewardsSettings);
    f("_renewableCurrenciesSettings", &S::_renewableCurrenciesSettings);
    f("_currencyPackTransfersSettings", &S::_currencyPackTransfersSettings);
    f("_redecorSettings", &S::_redecorSettings);
    f("_inventorySettings", &S::_inventorySettings);
    f("_inventoryPackOpenSettings", &S::_inventoryPackOpenSettings);
    f("_recycleSettings", &S::_recycleSettings);
    f("_unpackingSettings", &S::_unpackingSettings);
    f("_v4Settings", &S::_v4Settings);
    f("_officeSettings", &S::_officeSettings);
    f("LevelBudgetSettings", &S::LevelBudgetSettings);
    f("_liveOpsSettings", &S::_liveOpsSettings);
}

std::vector<std::string> GameSettings::MissingBlocks() const {
    std::vector<std::string> missing;
    ForEachBlock([&](const char* element, auto member) {
        if (!(this->*member)) missing.emplace_back(element);
    });
    return missing;
}

void GameSettings::ReadAsset(const Platform::JsonValue& document) {
    // The base members come first, then the hub's own. The check for missing blocks has to wait
    // for both, since ReadMembers may still empty a block that did not fit.
    ReadBaseAsset(document);
    ReadMembers(document);
    for (const auto& element : MissingBlocks())
        Console::LogError("The settings block '" + element + "' is missing from GameSettings.");
}

// Member by member, so that one member that does not fit costs only itself.
void GameSettings::ReadMembers(const Platform::JsonValue& document) {
    OpenRecords::ReadMembers(*this, document, [&](const std::string& key, const std::exception& error) {
        Console::LogError("GameSettings: " + std::string(error.what()) + " The member keeps its default.");
        // The backend and recycling blocks are read again member by member: a member that does
        // not fit keeps its default and the rest of the block stays.
        if (key == "_cloudSaveSettings") return ReadBlockMembers(_cloudSaveSettings, key, document);
        // The return ends the handler, so the loop at its end does not empty the block that was
        // just read again. The same holds for each of the three keys handled here.
        if (key == "_backendSettings") return ReadBlockMembers(_backendSettings, key, document);
        // This block also has a remote document. Because it stays present after a partial read,
        // ApplyRemoteConfig can still merge into it, which it could not do with an emptied block.
        if (key == "_recyclingSettings") return ReadBlockMembers(_recyclingSettings, key, document);
        // A block read half-way would look valid; without it, its readers fail clearly.
        ForEachBlock([&](const char* element, auto member) {
            // Compares the text, as key is a std::string. A plain value such as "_useEmoji"
            // matches no block and keeps its default; a block that matches becomes empty, so
            // MissingBlocks() reports it and its getter throws.
            if (key == element) (this->*member).reset();
        });
    });
}

template <class Block>
void GameSettings::ReadBlockMembers(std::optional<Block>& block, const std::string& key, const Platform::JsonValue& document) {
    // Replaces what the failed read left with a block that has its own defaults. It also makes
    // sure that there is an object: the optional may still be empty here, and using *block would
    // then be undefined.
    block.emplace();
    OpenRecords::ReadMembers(*block, document[key], [&](const std::string& member, const std::exception&) {
        Console::LogError("GameSettings: " + key + "." + member + " does not fit its type; it keeps its default.");
    });
}

// The order decides which source wins: the general document is merged into the hub itself, the
// block documents come over it, and the interstitial values come last. Blocks have to be read from
// the content before this call, because a block document does not create them.
void GameSettings::ApplyRemoteConfig(const RemoteGameConfig& config) {
    if (config.RemoteConfigJson) Wendax::RemoteConfig::RemoteConfigUtils::ApplyRemoteConfig(this, *config.RemoteConfigJson);
    ApplyBlockDocument("_unpackingSettings", config.UnpackingSettings);
    ApplyBlockDocument("_v4Settings", config.V4Settings);
    ApplyBlockDocument("_progressSettings", config.ProgressSettings);
    ApplyBlockDocument("_inventoryPackOpenSettings", config.InventoryPackOpenSettings);
    ApplyBlockDocument("_iapSettings", config.IAPSettings);
    ApplyBlockDocument("_energySettings", config.EnergySettings);
    ApplyBlockDocument("_recyclingSettings", config.RecyclingSettings);
    // Not optional, unlike the documents above: these values are written on each call, also over a
    // threshold that RemoteConfigJson has just set.
    SetShowInterstitialsAfterLevel(config.ShowInterstitialsAfterLevel);
    // The switch comes first, then the threshold. Both parameters are std::int32_t, so swapped
    // arguments would compile; (1, 5) turns deferral on with 5, (0, 5) turns it off but still
    // stores the 5.
    SetShowInterstitialsAfterLevel2(config.UseDeferredInterstitials, config.ShowInterstitialsAfterLevel2);
}

void GameSettings::ApplyBlockDocument(const std::string& element, const std::optional<std::string>& json) {
    // Without a document the block stays as it is, and nothing is logged.
    if (!json) return;
    ForEachBlock([&](const char* name, auto member) {
        // Leaves this one call of the lambda; ForEachBlock goes on to the next block, and a name
        // that matches none changes nothing.
        if (element != name) return;
        auto& block = this->*member;
        if (!block) {
            Console::LogError("The settings block '" + element + "' is missing from GameSettings; its remote document is not applied.");
            return;
        }
        Wendax::RemoteConfig::RemoteConfigUtils::ApplyRemoteConfig(&*block, *json);
    });
}

void GameSettings::Describe(Platform::Members<GameSettings>& m) {
    DescribeBlocks(m);
    DescribeStartValues(m);
    DescribeLevelValues(m);
    DescribeAnimationValues(m);
}

void GameSettings::DescribeBlocks(Platform::Members<GameSettings>& m) {
    ForEachBlock([&](const char* element, auto member) { m.Field(element, member); });
}

void GameSettings::DescribeStartValues(Platform::Members<GameSettings>& m) {
    using S = GameSettings;
    // Each row ties a key to a field, and the key equals the field's name with its underscore. The
    // key is what the documents use, so renaming a field must leave the string as it is or change
    // the documents too.
    m.Field("_enableBanner", &S::_enableBanner)
        .Field("_showRateAppAfterLevel", &S::_showRateAppAfterLevel)
        .Field("_useDeferredInterstitials", &S::_useDeferredInterstitials)
        .Field("_showInterstitialsAfterLevel", &S::_showInterstitialsAfterLevel)
        .Field("_showInterstitialsAfterLevel2", &S::_showInterstitialsAfterLevel2)
        .Field("_showStoreAfterLevel", &S::_showStoreAfterLevel)
        .Field("_moveClearOfficeTutorial", &S::_moveClearOfficeTutorial)
        .Field("_isGameVersionServiceEnabled", &S::_isGameVersionServiceEnabled)
        .Field("_targetFrameRateMode", &S::_targetFrameRateMode)
        .Field("_showWatchAdIcon", &S::_showWatchAdIcon)
        .Field("_freeStartBucksAmount", &S::_freeStartBucksAmount)
        .Field("_freeStartGemsAmount", &S::_freeStartGemsAmount)
        .Field("_startingGems", &S::_startingGems)
        .Field("_startingBucks", &S::_startingBucks)
        .Field("_startingStars", &S::_startingStars)
        .Field("_loadMapAfterLevel", &S::_loadMapAfterLevel)
        .Field("_dailyBonusReward", &S::_dailyBonusReward)
        .Field("_isDailyBonusDoubleAvailable", &S::_isDailyBonusDoubleAvailable)
        .Field("_moneyBonusIntervalHours", &S::_moneyBonusIntervalHours)
        .Field("_no3StarWithoutPremiumBox", &S::_no3StarWithoutPremiumBox)
        .Field("_freeHintsCount", &S::_freeHintsCount)
        .Field("_freeSkipsCount", &S::_freeSkipsCount)
        .Field("_SSAOEnabledByDefault", &S::_SSAOEnabledByDefault)
        .Field("_extraStarsForAd", &S::_extraStarsForAd);
}

void GameSettings::DescribeLevelValues(Platform::Members<GameSettings>& m) {
    using S = GameSettings;
    // _scrollLimit and _variantsOrder have no row: the first stays at its initialiser, the second
    // is a cache built from _reorderVariants.
    m.Field("_enableSkipTrashStage", &S::_enableSkipTrashStage)
        .Field("_removeTrashAmount", &S::_removeTrashAmount)
        .Field("_removeOldFurnitureAmount", &S::_removeOldFurnitureAmount)
        .Field("_wideScreenRatio", &S::_wideScreenRatio)
        .Field("_wideScreenCameraScale", &S::_wideScreenCameraScale)
        .Field("_wideScreenCameraYOffsetK", &S::_wideScreenCameraYOffsetK)
        .Field("_defaultScreenRatio", &S::_defaultScreenRatio)
        .Field("_defaultScreenCameraScale", &S::_defaultScreenCameraScale)
        .Field("_defaultScreenCameraYOffsetK", &S::_defaultScreenCameraYOffsetK)
        .Field("_adVariantStartLevelNumber", &S::_adVariantStartLevelNumber)
        .Field("_enableStuffRemove", &S::_enableStuffRemove)
        .Field("_disablePackingStage", &S::_disablePackingStage)
        .Field("_useEmoji", &S::_useEmoji)
        .Field("_enablePartnerGiftAds", &S::_enablePartnerGiftAds)
        .Field("_enableNoMoneyPlaceholder", &S::_enableNoMoneyPlaceholder)
        .Field("_showNoMoneyObjectInCatalog", &S::_showNoMoneyObjectInCatalog)
        .Field("_harderToGetStars", &S::_harderToGetStars)
        .Field("_excludedStuff", &S::_excludedStuff)
        .Field("_excludedBoxes", &S::_excludedBoxes)
        .Field("_excludedStages", &S::_excludedStages)
        .Field("_disablePremiumBoxes", &S::_disablePremiumBoxes)
        .Field("_enablePremiumBoxPreview", &S::_enablePremiumBoxPreview)
        .Field("_enableBoxesNewPositions", &S::_enableBoxesNewPositions)
        .Field("_excludedBoxesNewPositionsLevels", &S::_excludedBoxesNewPositionsLevels)
        .Field("_reorderVariants", &S::_reorderVariants)
        .Field("_enableAutoReorderBox", &S::_enableAutoReorderBox)
        .Field("_autoReorderBoxLevels", &S::_autoReorderBoxLevels)
        .Field("_showPinForFurnitureBoxes", &S::_showPinForFurnitureBoxes);
}

void GameSettings::DescribeAnimationValues(Platform::Members<GameSettings>& m) {
    using S = GameSettings;
    // One converter object serves every Ease row below. Rows for vectors and colours pass their
    // own converter, while numbers and bools pass none; a new field of one of the converted types
    // needs the same third argument.
    const EaseConverter ease;
    m.Field("StuffTake_Scale", &S::StuffTake_Scale)
        .Field("StuffTake_Time", &S::StuffTake_Time)
        .Field("StuffTake_Easing", &S::StuffTake_Easing, ease)
        .Field("StuffPut_Scale", &S::StuffPut_Scale, Vector3Converter{})
        .Field("StuffPut_Time", &S::StuffPut_Time)
        .Field("StuffPut_Easing", &S::StuffPut_Easing, ease)
        .Field("StuffPack_Scale", &S::StuffPack_Scale, Vector3Converter{})
        .Field("StuffPack_Time", &S::StuffPack_Time)
        .Field("StuffPack_Easing", &S::StuffPack_Easing, ease)
        .Field("FurnitureBounceScale", &S::FurnitureBounceScale)
        .Field("FurnitureBounceTime", &S::FurnitureBounceTime)
        .Field("FurnitureBounceEasing", &S::FurnitureBounceEasing, ease)
        .Field("FurnitureHighlightDelay", &S::FurnitureHighlightDelay)
        .Field("FurnitureHighlightDuration", &S::FurnitureHighlightDuration)
        .Field("FurnitureHighlightColor", &S::FurnitureHighlightColor, ColorConverter{})
        .Field("DisableFurnitureBoxes", &S::DisableFurnitureBoxes)
        .Field("DecorItemToBoxTime", &S::DecorItemToBoxTime)
        .Field("DecorItemToBoxEase", &S::DecorItemToBoxEase, ease)
        .Field("DecorItemToBoxScaleEase1", &S::DecorItemToBoxScaleEase1, ease)
        .Field("DecorItemToBoxScaleEase2", &S::DecorItemToBoxScaleEase2, ease)
        .Field("DecorItemToBoxScaleK", &S::DecorItemToBoxScaleK)
        .Field("DecorItemToBoxJumpK", &S::DecorItemToBoxJumpK)
        .Field("DecorItemToBoxJumpEase", &S::DecorItemToBoxJumpEase, ease)
        .Field("WallBrushDensity", &S::WallBrushDensity)
        .Field("WallTileCheckpoints", &S::WallTileCheckpoints)
        .Field("WallpaperBoxCapacity", &S::WallpaperBoxCapacity)
        .Field("PaintBoxCapacity", &S::PaintBoxCapacity)
        .Field("PaintFingerCapacity", &S::PaintFingerCapacity)
        .Field("FloorBoxCapacity", &S::FloorBoxCapacity)
        .Field("FloorBoxFingerCapacity", &S::FloorBoxFingerCapacity)
        .Field("MaxVisibleFloorBoxes", &S::MaxVisibleFloorBoxes)
        .Field("WallTaskCompletedK", &S::WallTaskCompletedK)
        .Field("AutoHintInterval", &S::AutoHintInterval);
}

}  // namespace Game

// Pairs with the extern line at the end of GameSettings.h, and stands outside the namespace with
// the full type name as that one does.
PLATFORM_RECORD_CODEC(Game::GameSettings);
