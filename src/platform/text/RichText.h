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
struct RichTextStyle {
    bool bold = false, italic = false;
    std::optional<Color32> color;
    float size = 0;

    bool operator==(const RichTextStyle&) const = default;
};

/// A stretch [start, end) of the shown text (UTF-16 units) in one style.
struct RichTextSpan {
    std::uint32_t start = 0, end = 0;
    RichTextStyle style;
};

/// A text as shown: its characters in UTF-16 without the markup, and the styles of its stretches
/// (covering it whole, in order). Tags nest; a closing tag with nothing open, an unknown tag or a
/// malformed one is shown as it is written. Bytes that are not UTF-8 show as U+FFFD.
struct RichText {
    std::u16string text;
    std::vector<RichTextSpan> spans;

    /// Reads `source`, reusing this object's storage; with `markup` false every character is shown.
    void Parse(std::string_view source, bool markup);
    /// A colour as tags write it: "#RGB", "#RRGGBB", "#RRGGBBAA" or a name ("red", "lightblue"…).
    static std::optional<Color32> ParseColor(std::string_view value);
};

}  // namespace Platform
