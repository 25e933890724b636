/*
 * Converts between UTF-8 and UTF-16 by way of single code points. One direction decodes each UTF-8
 * sequence and splits large points into surrogate pairs; the other joins pairs and encodes the
 * result. Bad input does not stop a conversion: a replacement character is written and reading
 * goes on.
 */
#include "platform/core/Utf16.h"

#include <cstdint>

namespace Platform {

namespace {

constexpr char32_t Replacement = 0xFFFD;

/// The code point starting at `at`, moving `at` past it (one byte for a bad sequence).
char32_t Decode(std::string_view text, std::size_t& at) {
    // The caller must ensure `at` is inside the text. Moving on here guarantees progress even when
    // the sequence turns out bad.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t point = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        // `length` counts the trail bytes still to come, and `least` is the smallest point that
        // needs this form, used below to refuse overlong encodings.
        length = 1, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, point = lead & 0x07, least = 0x10000;
    } else {
        return Replacement;
    }
    // A separate cursor leaves `at` just after the lead on failure, so the following bytes are
    // read afresh: C3 41 gives U+FFFD and then "A".
    std::size_t next = at;
    for (int i = 0; i < length; ++i, ++next) {
        if (next >= text.size()) return Replacement;
        const auto trail = static_cast<unsigned char>(text[next]);
        if ((trail & 0xC0) != 0x80) return Replacement;
        // Each trail byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        point = (point << 6) | (trail & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return Replacement;
    at = next;
    return point;
}

void Append(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string units;
    // Enough for the whole result, as no sequence yields more units than it has bytes.
    units.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t point = Decode(text, at);
        if (point < 0x10000) {
            units.push_back(static_cast<char16_t>(point));
        } else {
            // U+1F600 has offset 0xF600, giving the pair D83D DE00.
            const char32_t offset = point - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return units;
}

std::string Utf8FromUtf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        // Only a high surrogate directly followed by a low one is joined; the bounds test must
        // precede the look ahead.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(units[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            Append(out, Replacement);
        } else {
            Append(out, unit);
        }
    }
    return out;
}

}  // namespace Platform
