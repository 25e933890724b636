#pragma once
// Keys of the older cloud-save layout in "Game Saves": a save is named by its 36-character
// identifier, its header "<id>-header", its blocks "<id>-block-<i>".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Galvora {

class LegacySaveUtils {
public:
    static constexpr std::size_t SaveIdLength = 36;

    /// The identifier is the text before the first '-' at position 36 or later; the name follows
    /// it, up to the next '-', after which the index is a decimal 32-bit integer (an optional
    /// sign, no white space). Without that next '-' the name is the rest and the index -1. A key
    /// shorter than 37 characters or without such a '-' gives none, none, -1 and false; with an
    /// index, the result is whether it parsed.
    static bool ParseStorageKey(std::string_view key, std::optional<std::string>& id, std::optional<std::string>& name,
                                std::int32_t& index);
    static std::string GetBlockStorageKey(std::string_view id, std::int32_t index);
    /// The key parses and its name is "header".
    static bool IsHeaderStorageKey(std::string_view key);
};

}  // namespace Galvora
