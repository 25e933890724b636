/*
 * Answers what may go on a placeholder, mostly from its model's category name, which CategoryName
 * reads once and keeps. The model and renderer references are kept in the same way, while the
 * bounds and scale are read anew on each call. Prefix tests through StartsWithIgnoringCase ignore
 * case, but Priority and WindowSize match exactly, so "window_2" is a window placeholder with
 * priority 0 and size 0.
 */
#include "gameplay/renovation/generators/RecyclePlaceholder.h"

#include <cmath>
#include <limits>

#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/core/AsciiText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

// Copies only the authored prefixes. The path hash and the cached lookups belong to the original
// object, so the copy finds its own.
std::unique_ptr<Platform::Component> RecyclePlaceholder::Clone() const {
    auto copy = std::make_unique<RecyclePlaceholder>();
    copy->_forbiddenPrefixes = _forbiddenPrefixes;
    return copy;
}

const HashedString& RecyclePlaceholder::SaveID() {
    if (!_saveID) _saveID.emplace(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_saveID;
}

Game::RedecorModel* RecyclePlaceholder::RedecorModel() {
    if (!_model) _model = GetComponent<Game::RedecorModel>();
    return _model.Get();
}

const std::string& RecyclePlaceholder::CategoryName() {
    // The optional tells "not read yet" from an empty name. Once read, a later change of the
    // model's category is not seen here.
    if (!_categoryName) {
        if (auto* model = RedecorModel()) _categoryName = model->CategoryName();
    }
    static const std::string none;
    return _categoryName ? *_categoryName : none;
}

Platform::Renderer* RecyclePlaceholder::PlaceholderRenderer() {
    if (!_placeholderRenderer) _placeholderRenderer = GetComponent<Platform::Renderer>();
    return _placeholderRenderer.Get();
}

Platform::Bounds RecyclePlaceholder::PlaceholderBB() {
    if (auto* renderer = PlaceholderRenderer()) return renderer->Bounds();
    return Platform::Bounds(GetTransform().Position(), Platform::Vector3::zero);
}

std::int32_t RecyclePlaceholder::Priority() {
    const auto& name = CategoryName();
    if (name.starts_with("Window_")) return -2;
    if (name.starts_with("Kitchen_Big")) return -1;
    return 0;
}

std::int32_t RecyclePlaceholder::WindowSize() {
    // One left-to-right pass, as a text replacement does: what the removal joins is not removed again.
    constexpr std::string_view prefix = "Window_";
    const auto& name = CategoryName();
    std::string rest;
    // "Window_120" leaves "120" and gives 120, while "WinWindow_dow_3" leaves "Window_3", which is
    // no number and gives 0.
    for (std::size_t at = 0; at < name.size();) {
        if (name.compare(at, prefix.size(), prefix) == 0) {
            at += prefix.size();
        } else {
            rest += name[at];
            ++at;
        }
    }
    return ParseInt(rest).value_or(0);
}

// The absolute value lets a mirrored object with a negative y scale count too.
bool RecyclePlaceholder::IsOnTheFloor() const { return std::fabs(GetTransform().LocalScale().y) >= 10.0f; }

bool RecyclePlaceholder::ForbiddenName(std::string_view objectName) const {
    for (const auto& prefix : _forbiddenPrefixes)
        if (StartsWithIgnoringCase(objectName, prefix)) return true;
    return false;
}

bool RecyclePlaceholder::StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Platform::AsciiText::EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::optional<std::int32_t> RecyclePlaceholder::ParseInt(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    // For "  42 " the first digit is at 2 and the last at 3, so the length is 3 - 2 + 1 = 2.
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign with nothing after it is no number.
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // The limit is one above the 32-bit maximum so that "-2147483648" gets through. Testing
        // after each digit also keeps the 64-bit value from overflowing on long input.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    // Turns away 2147483648 without a minus sign, which the limit in the loop let pass.
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace Game
