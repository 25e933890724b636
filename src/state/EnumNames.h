#pragma once
// Enumerations written by member name where documents key maps by them.
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Game::EnumNames {

template <class E, std::size_t N>
using Table = std::array<std::pair<E, std::string_view>, N>;

/// The member's name, or the number in decimal for a value the table lacks.
template <class E, std::size_t N>
std::string Name(const Table<E, N>& names, E value) {
    for (const auto& [member, name] : names)
        if (member == value) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// By member name (exact case) or by decimal number.
template <class E, std::size_t N>
std::optional<E> Parse(const Table<E, N>& names, std::string_view text) {
    for (const auto& [member, name] : names)
        if (name == text) return member;
    std::underlying_type_t<E> number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<E>(number);
}

/// By member name in any letter case, or by the decimal number of a member the table holds;
/// none for anything else (an undefined number included).
template <class E, std::size_t N>
std::optional<E> ParseDefined(const Table<E, N>& names, std::string_view text) {
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    };
    for (const auto& [member, name] : names)
        if (same(name, text)) return member;
    std::underlying_type_t<E> number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    for (const auto& [member, name] : names)
        if (static_cast<std::underlying_type_t<E>>(member) == number) return member;
    return std::nullopt;
}

}  // namespace Game::EnumNames
