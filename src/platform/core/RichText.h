#pragma once
// The engine's rich-text tags in log lines ("<color=red>Gems</color>", "<b>…</b>"), for the
// console: as ANSI escapes on a terminal, stripped everywhere else.
//
// Tags: <color=NAME>, <color=#RGB>, <color=#RGBA>, <color=#RRGGBB>, <color=#RRGGBBAA> (a value may
// be quoted) and </color>; <b>, </b>, <i>, </i>; <size=…> and </size>, which a terminal cannot
// show and which are dropped. Anything else between angle brackets ("a <= b") is text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class RichText {
public:
    struct Colour {
        std::uint8_t r, g, b, a;
    };
    /// A colour tag's value: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (alpha 255 where not given) or
    /// a colour name regardless of case, maybe quoted; none for anything else.
    static std::optional<Colour> ParseColour(std::string_view value);
    /// The text without its tags.
    static std::string Strip(std::string_view text);
    /// The tags as ANSI escapes (24-bit colours); a closing colour tag brings back the colour
    /// around it, and styles still open at the end are reset there.
    static std::string ToAnsi(std::string_view text);
};

}  // namespace Platform
