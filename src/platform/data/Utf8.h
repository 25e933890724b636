#pragma once
// Well-formed UTF-8, as the JSON library accepts it in text it reads and prints unchanged.
#include <cstddef>
#include <string_view>

namespace Platform::Utf8 {

/// The length of the well-formed UTF-8 sequence starting at `at`, or 0.
inline std::size_t SequenceLength(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0; };
    auto in = [](unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; };
    auto tail = [&](std::size_t i) { return in(byte(i), 0x80, 0xBF); };
    unsigned char c = byte(0);
    if (in(c, 0xC2, 0xDF)) return tail(1) ? 2 : 0;
    if (c == 0xE0) return in(byte(1), 0xA0, 0xBF) && tail(2) ? 3 : 0;
    if (in(c, 0xE1, 0xEC) || c == 0xEE || c == 0xEF) return tail(1) && tail(2) ? 3 : 0;
    if (c == 0xED) return in(byte(1), 0x80, 0x9F) && tail(2) ? 3 : 0;
    if (c == 0xF0) return in(byte(1), 0x90, 0xBF) && tail(2) && tail(3) ? 4 : 0;
    if (in(c, 0xF1, 0xF3)) return tail(1) && tail(2) && tail(3) ? 4 : 0;
    if (c == 0xF4) return in(byte(1), 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
    return 0;
}

}  // namespace Platform::Utf8
