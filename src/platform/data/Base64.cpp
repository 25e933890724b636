#include "platform/data/Base64.h"

#include <array>

#include "platform/core/Errors.h"

namespace Platform {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t Blank = -2;
constexpr std::int8_t Invalid = -1;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = Invalid;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    for (char c : {' ', '\t', '\r', '\n'}) table[static_cast<unsigned char>(c)] = Blank;
    return table;
}
constexpr auto DecodeTable = MakeDecodeTable();

// Collects the significant characters, rejecting anything outside the alphabet and padding
// anywhere but at the end.
bool Significant(std::string_view text, std::string& out, std::size_t& padding) {
    padding = 0;
    out.reserve(text.size());
    for (char c : text) {
        std::int8_t v = DecodeTable[static_cast<unsigned char>(c)];
        if (v == Blank) continue;
        if (c == '=') {
            ++padding;
        } else if (v == Invalid || padding > 0) {
            return false;
        }
        out += c;
    }
    return padding <= 2 && out.size() % 4 == 0;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // Written in place into text of its final length: four letters for each three bytes.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* at = out.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        at[0] = Alphabet[(n >> 18) & 63];
        at[1] = Alphabet[(n >> 12) & 63];
        at[2] = Alphabet[(n >> 6) & 63];
        at[3] = Alphabet[n & 63];
        at += 4;
    }
    std::size_t left = bytes.size() - i;
    if (left > 0) {
        std::uint32_t n = bytes[i] << 16;
        if (left == 2) n |= bytes[i + 1] << 8;
        at[0] = Alphabet[(n >> 18) & 63];
        at[1] = Alphabet[(n >> 12) & 63];
        if (left == 2) at[2] = Alphabet[(n >> 6) & 63];
    }
    return out;
}

std::string Base64::EncodeText(std::string_view text) {
    return Encode({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::optional<std::vector<std::uint8_t>> Base64::TryDecode(std::string_view text) {
    std::string chars;
    std::size_t padding = 0;
    if (!Significant(text, chars, padding)) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(chars.size() / 4 * 3);
    for (std::size_t i = 0; i < chars.size(); i += 4) {
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = chars[i + k];
            n = (n << 6) | (c == '=' ? 0u : static_cast<std::uint32_t>(DecodeTable[static_cast<unsigned char>(c)]));
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        out.push_back(static_cast<std::uint8_t>(n));
    }
    out.resize(out.size() - padding);
    return out;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    if (auto bytes = TryDecode(text)) return std::move(*bytes);
    throw FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
        "characters, or an illegal character among the padding characters.");
}

}  // namespace Platform
