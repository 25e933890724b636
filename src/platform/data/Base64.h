#pragma once
// Base64 text of byte buffers (standard alphabet, '=' padding).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    /// Encodes the bytes of a text.
    static std::string EncodeText(std::string_view text);
    /// Blanks (space, tab, CR, LF) are ignored; the rest must be whole 4-character groups with at
    /// most two '=' at the very end. Throws FormatException.
    static std::vector<std::uint8_t> Decode(std::string_view text);
    static std::optional<std::vector<std::uint8_t>> TryDecode(std::string_view text);
};

}  // namespace Platform
