/*
 * Turns marked-up UTF-8 into UTF-16 text and a list of style spans in a single pass. The loop in
 * Parse offers each '<' to apply, which changes the open-tag state, while everything else goes
 * through DecodeAt to append. That state is two depth counters and two value stacks, so tags of
 * different kinds may close in any order. An empty source leaves no spans.
 */
#include "platform/text/TextMarkup.h"

#include <charconv>

#include "platform/core/RichText.h"
#include "platform/data/Utf8.h"

namespace Platform {

namespace {

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a lone quote from matching itself as both opening and closing quote.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> ParseSize(std::string_view value) {
    value = Unquoted(value);
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number, so "12px" is refused. Writing !(size > 0) also refuses
    // NaN, and zero must not pass because it means the component's own size.
    if (error != std::errc() || end != value.data() + value.size() || !(size > 0)) return std::nullopt;
    return size;
}

// Needs `at` inside the source and moves it by at least one byte, which keeps Parse's loop going
// forward.
char32_t DecodeAt(std::string_view source, std::size_t& at) {
    const std::size_t length = Utf8::SequenceLength(source, at);
    const auto byte = static_cast<unsigned char>(source[at]);
    if (byte < 0x80) {
        ++at;
        return byte;
    }
    if (length == 0) {
        ++at;
        return 0xFFFD;
    }
    char32_t code = length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
    // Each further byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
    for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(source[at + k]) & 0x3F);
    at += length;
    return code;
}

}  // namespace

void TextMarkup::Parse(std::string_view source, bool markup) {
    text.clear();
    spans.clear();
    int bold = 0, italic = 0;
    std::vector<Color32> colors;
    std::vector<float> sizes;
    // The style is worked out again only after a tag changed it.
    bool restyled = true;
    const auto style = [&] {
        TextMarkupStyle current;
        current.bold = bold > 0;
        current.italic = italic > 0;
        if (!colors.empty()) current.color = colors.back();
        if (!sizes.empty()) current.size = sizes.back();
        return current;
    };
    const auto append = [&](char32_t code) {
        const auto at = static_cast<std::uint32_t>(text.size());
        if (code >= 0x10000) {
            code -= 0x10000;
            // U+1F600 becomes 0xF600 after the subtraction, then the pair D83D DE00.
            text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(code));
        }
        if (restyled) {
            const auto now = style();
            restyled = false;
            // Tags that cancel out, as in "a<b></b>b", extend the span before them.
            if (spans.empty() || !(spans.back().style == now)) {
                spans.push_back({at, static_cast<std::uint32_t>(text.size()), now});
                return;
            }
        }
        // A span exists here because `restyled` starts true, so the first character made one.
        spans.back().end = static_cast<std::uint32_t>(text.size());
    };
    // A tag changes the style and shows nothing; anything else is not a tag.
    const auto apply = [&](std::string_view tag) {
        const auto close = [](int& depth) { return depth > 0 ? (--depth, true) : false; };
        if (tag == "b") return ++bold, true;
        if (tag == "/b") return close(bold);
        if (tag == "i") return ++italic, true;
        if (tag == "/i") return close(italic);
        if (tag == "/color") return colors.empty() ? false : (colors.pop_back(), true);
        if (tag == "/size") return sizes.empty() ? false : (sizes.pop_back(), true);
        if (tag.starts_with("color=")) {
            const auto color = RichText::ParseColour(Unquoted(tag.substr(6)));
            return color ? (colors.push_back({color->r, color->g, color->b, color->a}), true) : false;
        }
        if (tag.starts_with("size=")) {
            const auto size = ParseSize(tag.substr(5));
            return size ? (sizes.push_back(*size), true) : false;
        }
        return false;
    };
    for (std::size_t i = 0; i < source.size();) {
        if (markup && source[i] == '<') {
            const auto end = source.find('>', i + 1);
            if (end != std::string_view::npos && apply(source.substr(i + 1, end - i - 1))) {
                restyled = true;
                i = end + 1;
                continue;
            }
        }
        // A refused tag gives up only its '<', so in "<<b>" the second '<' still opens bold.
        append(DecodeAt(source, i));
    }
}

}  // namespace Platform
