/*
 * Turns an id's UTF-8 text into a 32-bit hash and compares ids by it. Compute decodes one code
 * point at a time, splits it into UTF-16 units and mixes them into two lanes; HashCode caches the
 * outcome. Any change to decoding or mixing changes the keys of existing saves.
 */
#include "state/HashedString.h"


namespace Game {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// One code point from UTF-8 at `i` (advanced past it); a malformed sequence gives U+FFFD and
// skips one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return lead < 0x80 ? lead : Replacement;
    }
    if (length == 1) {
        ++i;
        return lead;
    }
    // Keeps the lead byte's payload bits: for length 3 the mask is 0x0F, four bits.
    char32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return Replacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Smallest code point allowed per length, which rejects overlong forms: C0 80 decodes to 0,
    // below 0x80, so it becomes U+FFFD and not a terminating NUL.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return Replacement;
    }
    i += length;
    return cp;
}

}  // namespace

std::int32_t HashedString::HashCode() const {
    if (_hashCode == 0 && !_value.empty()) _hashCode = Compute(_value);
    return _hashCode;
}

bool HashedString::IsEqual(const HashedString* a, const HashedString* b) {
    if (!a || !b) return false;
    const auto hashA = a->HashCode();
    const auto hashB = b->HashCode();
    // Two empty ids are unequal here, while HashedStringKeyEqual matches them.
    return hashA != 0 && hashA == hashB;
}

std::int32_t HashedString::Compute(std::string_view text) {
    std::uint32_t lanes[2] = {5381, 5381};
    std::size_t unit = 0;
    auto mix = [&](std::uint32_t codeUnit) {
        auto& lane = lanes[unit++ & 1];
        lane = (lane * 33u) ^ codeUnit;
    };
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = NextCodePoint(text, i);
        if (cp == 0) break;
        // Surrogate pair: U+1F600 leaves 0xF600, giving units D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            mix(0xD800 + (cp >> 10));
            mix(0xDC00 + (cp & 0x3FF));
        } else {
            mix(cp);
        }
    }
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

}  // namespace Game
