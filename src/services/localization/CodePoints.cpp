#include "services/localization/CodePoints.h"

namespace Wendax::Localization::CodePoints {

Decoded At(std::u16string_view text, std::size_t index) {
    const char16_t unit = text[index];
    if (unit >= 0xD800 && unit <= 0xDBFF && index + 1 < text.size()) {
        const char16_t next = text[index + 1];
        if (next >= 0xDC00 && next <= 0xDFFF)
            return {0x10000 + ((static_cast<std::int32_t>(unit) - 0xD800) << 10) + (next - 0xDC00), 2};
    }
    if (unit >= 0xD800 && unit <= 0xDFFF) return {-1, 1};
    return {unit, 1};
}

Decoded At(std::string_view text, std::size_t index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    std::int32_t code = 0;
    std::int32_t least = 0;  // smallest value the length may encode (no overlong forms)
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {-1, 1};
    }
    if (index + length > text.size()) return {-1, 1};
    for (std::size_t k = 1; k < length; ++k) {
        const auto unit = static_cast<unsigned char>(text[index + k]);
        if ((unit & 0xC0) != 0x80) return {-1, 1};
        code = (code << 6) | (unit & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {-1, 1};
    return {code, length};
}

}  // namespace Wendax::Localization::CodePoints
