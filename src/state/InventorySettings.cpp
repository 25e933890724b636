/*
 * Answers questions about pack contents and pack opening from the configured settings.
 * PackSettings keeps its lists as comma-separated text, splits them on first use and holds the
 * results in _parses, from which the item counts and percentages per tier are read.
 * InventorySettings finds the settings of a pack type and falls back to a default pack, so callers
 * get a usable record in either case. InventoryPackOpenSettings works out how many items go to the
 * main pin and to the other pins, either as fixed counts or as a share by scene.
 */
#include "state/InventorySettings.h"

#include <charconv>
#include <cmath>

#include "framework/Random.h"
#include "platform/core/Console.h"

namespace Game {

namespace {

// Empty parts vanish: "a,,b," gives "a" and "b", and an empty text gives an empty list.
std::vector<std::string> SplitDroppingEmpty(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // After a trailing comma start equals the size; that last pass finds no comma, adds nothing
    // and ends the loop.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto end = comma == std::string::npos ? text.size() : comma;
        if (end > start) parts.push_back(text.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// Decimal integers with optional surrounding blanks and sign; none when a part is anything else.
std::optional<std::vector<std::int32_t>> ParseIntegers(const std::string& text) {
    std::vector<std::int32_t> values;
    for (const auto& part : SplitDroppingEmpty(text)) {
        const auto first = part.find_first_not_of(" \t");
        const auto last = part.find_last_not_of(" \t");
        // A part of blanks alone rejects the whole list, unlike an empty part, which the split has
        // already dropped.
        if (first == std::string::npos) return std::nullopt;
        // std::from_chars does not accept a leading plus, so it is stepped over; a minus is left
        // for it to read.
        const char* begin = part.data() + first + (part[first] == '+' ? 1 : 0);
        const char* end = part.data() + last + 1;
        std::int32_t value = 0;
        auto [at, error] = std::from_chars(begin, end, value);
        // The error covers text without digits and numbers beyond 32 bits; the position check
        // catches leftovers, as in "12x".
        if (error != std::errc() || at != end) return std::nullopt;
        values.push_back(value);
    }
    return values;
}

// std::nearbyint follows the current rounding mode, which by default sends ties to the even
// neighbour: 2.5 becomes 2 and 3.5 becomes 4.
std::int32_t RoundHalfToEven(float value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

}  // namespace

PackSettings PackSettings::CreateDefaultPack(InventoryPackType packType) {
    PackSettings pack;
    pack.PackType = packType;
    pack.Items_Total = 5;
    return pack;
}

// An index outside the list reads as 0, so a text with fewer numbers than tiers simply gives
// nothing to the missing ones.
std::int32_t PackSettings::At(const std::vector<std::int32_t>& values, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)] : 0;
}

const std::vector<std::int32_t>& PackSettings::Parsed(std::optional<std::vector<std::int32_t>>& cache, const std::string& text,
                                                      const char* member, const char* fallback) const {
    if (cache) return *cache;
    // An empty text parses as an empty list, which counts as success: the fallback is not used and
    // At then returns 0 for each index.
    if (auto values = ParseIntegers(text)) return cache.emplace(std::move(*values));
    // Remote configuration may hold anything; a pack opening must not fail on it.
    Platform::Console::LogError("PackSettings of " + InventoryPackTypeInfo::Name(PackType) + ": \"" + member + "\" '" + text +
                                "' is not a list of integers; '" + fallback + "' is used.");
    // The fallback is cached like a good result, so the error is logged once per cache and not on
    // each read.
    return cache.emplace(ParseIntegers(fallback).value_or(std::vector<std::int32_t>{}));
}

std::int32_t PackSettings::GetTierItems(std::int32_t index) const {
    return At(Parsed(_parses->tierItems, TiersItems, "TiersItems", DefaultTiersItems), index);
}

std::int32_t PackSettings::GetTierPercent(std::int32_t index) const {
    return At(Parsed(_parses->tierPercents, TiersPercents, "TiersPercents", DefaultTiersPercents), index);
}

const std::vector<std::string>& PackSettings::Packs() const {
    auto& packs = _parses->packs;
    // Split once and kept, so a later change to FromPacks is not seen while this result is held.
    if (!packs) packs = SplitDroppingEmpty(FromPacks);
    return *packs;
}

RedecorObjectTier PackSettings::GetNextObjectTier() const {
    const auto p1 = Tier1_Percent();
    // A zero for the first tier settles the result without a roll; the other percentages are not
    // looked at.
    if (p1 == 0) return RedecorObjectTier::Tier1;
    const int r = Tovik::Random::Range(0, 100);
    if (r < p1) return RedecorObjectTier::Tier1;
    // The percentages are stacked into thresholds. With 70, 20 and 5, a roll below 70 is Tier1, 70
    // to 89 is Tier2, 90 to 94 is Tier3, and the rest falls to Tier4, whose own percentage is not
    // read.
    if (r < p1 + Tier2_Percent()) return RedecorObjectTier::Tier2;
    if (r < p1 + Tier2_Percent() + Tier3_Percent()) return RedecorObjectTier::Tier3;
    return RedecorObjectTier::Tier4;
}

const std::vector<RedecorCategoryType>& PackSettings::GetAllCategories() { return DecorTypeNames::AllRedecorCategoryTypes(); }

void PackSettings::Describe(Platform::Members<PackSettings>& m) {
    using P = PackSettings;
    m.Field("PackType", &P::PackType)
        .Field("Items_Total", &P::Items_Total)
        .Field("TiersItems", &P::TiersItems)
        .Field("TiersPercents", &P::TiersPercents)
        .Field("FromPacks", &P::FromPacks)
        .Field("PossibleSets", &P::PossibleSets)
        .Field("FromCategories", &P::FromCategories)
        .Field("MaxItemsInOneCategory", &P::MaxItemsInOneCategory);
}

// The first entry of the type wins. The pointer leads into _packs and is good only until that list
// changes.
const PackSettings* InventorySettings::FindPack(InventoryPackType packType) const {
    for (const auto& pack : _packs)
        if (pack.PackType == packType) return &pack;
    return nullptr;
}

// Returns a copy, since the default pack made for a missing type lives nowhere else.
PackSettings InventorySettings::GetPack(InventoryPackType packType) const {
    if (const auto* pack = FindPack(packType)) return *pack;
    Platform::Console::LogError("PackSettings not found for " + InventoryPackTypeInfo::Name(packType));
    return PackSettings::CreateDefaultPack(packType);
}

// A type without settings is logged by GetPack and counts as the default pack's 5 items.
std::int32_t InventorySettings::GetPackItemsCount(InventoryPackType packType) const { return GetPack(packType).Items_Total; }

const std::unordered_map<std::string, ItemsGroupType>& InventorySettings::ItemsGroupTypesByPackId() {
    // Built on the first call and shared by later ones.
    static const auto groups = [] {
        std::unordered_map<std::string, ItemsGroupType> map;
        // Starts at 1 to leave out None and must reach the highest member; a type above 32 would
        // be missing from the map until the bound is raised.
        for (int value = 1; value <= 32; ++value) {
            auto name = InventoryPackTypeInfo::Name(static_cast<InventoryPackType>(value));
            if (name == std::to_string(value)) continue;  // not a member
            // Lowers ASCII letters only, whatever the locale. The keys are therefore of the form
            // "furniture_gold", and a lookup has to use lower case too.
            for (auto& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            if (name.find("decor_") != std::string::npos) map.emplace(name, ItemsGroupType::Decor);
            else if (name.find("furniture_") != std::string::npos) map.emplace(name, ItemsGroupType::Furniture);
        }
        return map;
    }();
    return groups;
}

void InventorySettings::Describe(Platform::Members<InventorySettings>& m) {
    using S = InventorySettings;
    m.Field("_packs", &S::_packs)
        .Field("FirstStartFreePacks", &S::FirstStartFreePacks)
        .Field("FirstStartFurnitureInventory", &S::FirstStartFurnitureInventory)
        .Field("FirstStartDecorInventory", &S::FirstStartDecorInventory)
        .Field("LiveOpsTutorialInventory", &S::LiveOpsTutorialInventory)
        .Field("LiveOpsTutorialPacks", &S::LiveOpsTutorialPacks);
}

void SceneSettings::Describe(Platform::Members<SceneSettings>& m) {
    m.Field("sceneName", &SceneSettings::sceneName)
        .Field("MainPinPercent", &SceneSettings::MainPinPercent)
        .Field("MinimumMainPinCount", &SceneSettings::MinimumMainPinCount)
        .Field("OtherPinsPercent", &SceneSettings::OtherPinsPercent)
        .Field("MinimumOtherPinsCount", &SceneSettings::MinimumOtherPinsCount);
}

// The name must match exactly, and the first match wins. The reference leads into this object, so
// it must not outlive it or a change of its scene list.
const SceneSettings& InventoryPackOpenSettings::ForScene(const std::string& sceneName) const {
    for (const auto& scene : sceneSettings)
        if (scene.sceneName == sceneName) return scene;
    return defaultSettings;
}

std::int32_t InventoryPackOpenSettings::GetMainPinItemsCount(const std::string& sceneName, std::int32_t totalItemCount) const {
    // With percent mode off, the scene and the total play no part.
    if (!EnablePercentMode) return MainPinCount;
    const auto& scene = ForScene(sceneName);
    // The minimum applies after rounding: 50 percent of 5 items is 2.5, which rounds to 2, and a
    // minimum of 3 lifts it to 3.
    return std::max(RoundHalfToEven(static_cast<float>(scene.MainPinPercent) / 100.0f * static_cast<float>(totalItemCount)),
                    scene.MinimumMainPinCount);
}

std::int32_t InventoryPackOpenSettings::GetNeighbourPinsItemsCount(const std::string& sceneName, std::int32_t totalItemCount) const {
    if (!EnablePercentMode) return OtherPinsCount;
    const auto& scene = ForScene(sceneName);
    // Taken from the full total, not from what the main pin leaves, so the two counts are
    // independent and need not add up to the total.
    return std::max(RoundHalfToEven(static_cast<float>(scene.OtherPinsPercent) / 100.0f * static_cast<float>(totalItemCount)),
                    scene.MinimumOtherPinsCount);
}

void InventoryPackOpenSettings::Describe(Platform::Members<InventoryPackOpenSettings>& m) {
    using S = InventoryPackOpenSettings;
    m.Field("MainPinCount", &S::MainPinCount)
        .Field("OtherPinsCount", &S::OtherPinsCount)
        .Field("EnablePercentMode", &S::EnablePercentMode)
        .Field("defaultSettings", &S::defaultSettings)
        .Field("sceneSettings", &S::sceneSettings)
        .Field("IsMultipleOpenEnabled", &S::IsMultipleOpenEnabled)
        .Field("MultipleOpenCounts", &S::MultipleOpenCounts)
        .Field("IsOpenMoreButtonEnabled", &S::IsOpenMoreButtonEnabled);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::PackSettings);
PLATFORM_RECORD_CODEC(Game::InventorySettings);
PLATFORM_RECORD_CODEC(Game::SceneSettings);
PLATFORM_RECORD_CODEC(Game::InventoryPackOpenSettings);
