/*
 * Answers the questions about the settings hub that need more than a field read: random draws,
 * per-level exclusion lists and variant orders held as text entries. The text queries cut each
 * entry into views with Split and copy what they keep into strings. Variant orders are parsed once
 * into _variantsOrder, and the number found is checked at each lookup.
 */
#include "state/GameSettings.h"

#include <algorithm>
#include <charconv>

#include "framework/Random.h"
#include "platform/core/Errors.h"

namespace Game {

namespace {

// The range check leaves exactly three digits, which the divisions then take apart: 231 gives 2,
// 3, 1 and passes, 221 fails on the repeat and 120 on the zero.
bool IsValidVariantsOrder(std::int32_t order) {
    if (order < 101 || order > 399) return false;
    std::int32_t digits[] = {order / 100, order / 10 % 10, order % 10};
    for (auto digit : digits)
        if (digit < 1 || digit > 3) return false;
    return digits[0] != digits[1] && digits[1] != digits[2] && digits[0] != digits[2];
}

std::optional<std::int32_t> ParseOrder(std::string_view text) {
    // Checked first, as front() on an empty view is undefined.
    if (text.size() != 3) return std::nullopt;
    std::int32_t value = 0;
    // std::from_chars takes no leading plus, so "+12" is read from its second character and gives
    // 12, which IsValidVariantsOrder later rejects.
    auto first = text.data() + (text.front() == '+' ? 1 : 0);
    auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The parts are views into text and must not outlive it. There is one part more than there are
// separators, so "a/" gives "a" and an empty part.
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

void GameSettings::ThrowMissing(const char* element) {
    throw Platform::InvalidOperationException("The settings block '" + std::string(element) + "' is missing from GameSettings.");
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
            // The first entry that parses wins for an id: "sofa:12x" is passed over, while
            // "sofa:111" is kept and a later "sofa:123" is ignored.
            if (auto order = ParseOrder(parts[1])) orders.try_emplace(std::string(parts[0]), *order);
        }
    }
    auto it = _variantsOrder->find(objectId);
    // An unknown id and a number such as 111 give the same answer, so the caller cannot tell them
    // apart.
    if (it == _variantsOrder->end() || !IsValidVariantsOrder(it->second)) return {-1, -1, -1};
    return {it->second / 100, it->second / 10 % 10, it->second % 10};
}

bool GameSettings::IsAutoReorderEnabled(const std::string& level) const {
    return _enableAutoReorderBox && std::find(_autoReorderBoxLevels.begin(), _autoReorderBoxLevels.end(), level) != _autoReorderBoxLevels.end();
}

}  // namespace Game
