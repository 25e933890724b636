#pragma once
// Rich-text markup: the tags <b>, <i>, <color=…> and <size=…> read out of a text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color32.h"

namespace Platform {

/// How a stretch of text differs from its component: bold, italic, a colour, a size in the
/// text's units (0: the component's size).
struct TextMarkupStyle {
    bool bold = false, italic = false;
    std::optional<Color32> color;
    float size = 0;

    bool operator==(const TextMarkupStyle&) const = default;
};

/// A stretch [start, end) of the shown text (UTF-16 units) in one style.
struct TextMarkupSpan {
    std::uint32_t start = 0, end = 0;
    TextMarkupStyle style;
};

/// A text as shown: its characters in UTF-16 without the markup, and the styles of its stretches
/// (covering it whole, in order). Tags nest; a closing tag with nothing open, an unknown tag or a
/// malformed one is shown as it is written. Bytes that are not UTF-8 show as U+FFFD.
struct TextMarkup {
    std::u16string text;
    std::vector<TextMarkupSpan> spans;

    /// Reads `source`, reusing this object's storage; with `markup` false every character is shown.
    /// Colours are written as the console's tags write them (RichText::ParseColour).
    void Parse(std::string_view source, bool markup);
};

}  // namespace Platform
