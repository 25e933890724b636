#include "state/GameSettings.h"

#include <algorithm>
#include <charconv>

#include "framework/Random.h"
#include "framework/records/RemoteConfigUtils.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "state/OpenRecord.h"
#include "state/SettingsConverters.h"

namespace Game {

namespace {

using Platform::Console;

bool IsValidVariantsOrder(std::int32_t order) {
    if (order < 101 || order > 399) return false;
    std::int32_t digits[] = {order / 100, order / 10 % 10, order % 10};
    for (auto digit : digits)
        if (digit < 1 || digit > 3) return false;
    return digits[0] != digits[1] && digits[1] != digits[2] && digits[0] != digits[2];
}

std::optional<std::int32_t> ParseOrder(std::string_view text) {
    if (text.size() != 3) return std::nullopt;
    std::int32_t value = 0;
    auto first = text.data() + (text.front() == '+' ? 1 : 0);
    auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

GameSettings* GameSettings::Instance() {
    SetAssetType<GameSettings>();
    return WenGameSettings<GameSettings>::Instance();
}

GameSettings* GameSettings::NullableInstance() {
    SetAssetType<GameSettings>();
    return WenGameSettings<GameSettings>::NullableInstance();
}

template <class F>
void GameSettings::ForEachBlock(F&& f) {
    using S = GameSettings;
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

void GameSettings::ThrowMissing(const char* element) {
    throw Platform::InvalidOperationException("The settings block '" + std::string(element) + "' is missing from GameSettings.");
}

std::vector<std::string> GameSettings::MissingBlocks() const {
    std::vector<std::string> missing;
    ForEachBlock([&](const char* element, auto member) {
        if (!(this->*member)) missing.emplace_back(element);
    });
    return missing;
}

void GameSettings::ReadAsset(const Platform::JsonValue& document) {
    ReadBaseAsset(document);
    ReadMembers(document);
    for (const auto& element : MissingBlocks())
        Console::LogError("The settings block '" + element + "' is missing from GameSettings.");
}

// Member by member, so that one member that does not fit costs only itself.
void GameSettings::ReadMembers(const Platform::JsonValue& document) {
    if (!document.is_object()) return;
    const auto& descriptor = Platform::RecordDescriptor<GameSettings>::Get();
    for (const auto& [key, value] : document.items()) {
        const auto* entry = descriptor.Find(key);
        if (!entry || !entry->read) continue;
        Platform::ReadContext ctx(Platform::DataFormat::Text);
        try {
            auto scope = ctx.Member(key);
            OpenRecords::WithMemberPath(ctx, [&] { entry->read(value, *this, ctx); });
        } catch (const std::exception& error) {
            Console::LogError("GameSettings: " + std::string(error.what()) + " The member keeps its default.");
            // A block read half-way would look valid; without it, its readers fail clearly.
            ForEachBlock([&](const char* element, auto member) {
                if (key == element) (this->*member).reset();
            });
        }
    }
}

void GameSettings::ApplyRemoteConfig(const RemoteGameConfig& config) {
    if (config.RemoteConfigJson) Wendax::RemoteConfig::RemoteConfigUtils::ApplyRemoteConfig(this, *config.RemoteConfigJson);
    ApplyBlockDocument("_unpackingSettings", config.UnpackingSettings);
    ApplyBlockDocument("_v4Settings", config.V4Settings);
    ApplyBlockDocument("_progressSettings", config.ProgressSettings);
    ApplyBlockDocument("_inventoryPackOpenSettings", config.InventoryPackOpenSettings);
    ApplyBlockDocument("_iapSettings", config.IAPSettings);
    ApplyBlockDocument("_energySettings", config.EnergySettings);
    ApplyBlockDocument("_recyclingSettings", config.RecyclingSettings);
    SetShowInterstitialsAfterLevel(config.ShowInterstitialsAfterLevel);
    SetShowInterstitialsAfterLevel2(config.UseDeferredInterstitials, config.ShowInterstitialsAfterLevel2);
}

void GameSettings::ApplyBlockDocument(const std::string& element, const std::optional<std::string>& json) {
    if (!json) return;
    ForEachBlock([&](const char* name, auto member) {
        if (element != name) return;
        auto& block = this->*member;
        if (!block) {
            Console::LogError("The settings block '" + element + "' is missing from GameSettings; its remote document is not applied.");
            return;
        }
        Wendax::RemoteConfig::RemoteConfigUtils::ApplyRemoteConfig(&*block, *json);
    });
}

void GameSettings::SetShowInterstitialsAfterLevel2(std::int32_t use, std::int32_t value) {
    _useDeferredInterstitials = use > 0;
    _showInterstitialsAfterLevel2 = value;
}

std::int32_t GameSettings::RemoveTrashAmount() const { return Tovik::Random::Range(_removeTrashAmount.x, _removeTrashAmount.y); }

std::int32_t GameSettings::RemoveOlfFurnitureAmount() const {
    return Tovik::Random::Range(_removeOldFurnitureAmount.x, _removeOldFurnitureAmount.y);
}

std::vector<std::string> GameSettings::GetLevelExcludedStages(const std::string& levelName) const {
    return GetLevelExclusionList(_excludedStages, levelName);
}

std::vector<std::string> GameSettings::GetLevelExcludedStuff(const std::string& levelName) const {
    return GetLevelExclusionList(_excludedStuff, levelName);
}

std::vector<std::string> GameSettings::GetLevelExcludedBoxes(const std::string& levelName) const {
    return GetLevelExclusionList(_excludedBoxes, levelName);
}

std::vector<std::string> GameSettings::GetLevelExclusionList(const std::vector<std::string>& fullList, const std::string& levelName) {
    std::vector<std::string> excluded;
    for (const auto& entry : fullList) {
        if (!entry.starts_with(levelName)) continue;
        auto parts = Split(entry, '/');
        if (parts.size() == 2) excluded.emplace_back(parts[1]);
    }
    return excluded;
}

std::array<std::int32_t, 3> GameSettings::GetNewVariantsOrder(const std::string& objectId) const {
    if (!_variantsOrder) {
        auto& orders = _variantsOrder.emplace();
        for (const auto& entry : _reorderVariants) {
            auto parts = Split(entry, ':');
            if (parts.size() != 2) continue;
            if (auto order = ParseOrder(parts[1])) orders.try_emplace(std::string(parts[0]), *order);
        }
    }
    auto it = _variantsOrder->find(objectId);
    if (it == _variantsOrder->end() || !IsValidVariantsOrder(it->second)) return {-1, -1, -1};
    return {it->second / 100, it->second / 10 % 10, it->second % 10};
}

bool GameSettings::IsAutoReorderEnabled(const std::string& level) const {
    return _enableAutoReorderBox && std::find(_autoReorderBoxLevels.begin(), _autoReorderBoxLevels.end(), level) != _autoReorderBoxLevels.end();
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
