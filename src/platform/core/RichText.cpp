/*
 * Turns rich-text tags into ANSI escapes or drops them. Convert walks the text once, asks ReadTag
 * at each '<' whether a tag starts there and hands the tag to a callback; everything else is
 * copied unchanged. Strip's callback writes nothing, while ToAnsi's keeps a stack of colours and
 * counters for bold and italic. Colour values go through the public ParseColour, whose alpha the
 * terminal output leaves out.
 */
#include "platform/core/RichText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Platform {
namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr std::pair<std::string_view, Rgb> NamedColours[] = {
    {"aqua", {0, 255, 255}},     {"black", {0, 0, 0}},         {"blue", {0, 0, 255}},         {"brown", {165, 42, 42}},
    {"cyan", {0, 255, 255}},     {"darkblue", {0, 0, 160}},    {"fuchsia", {255, 0, 255}},    {"green", {0, 128, 0}},
    {"grey", {128, 128, 128}},   {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},      {"magenta", {255, 0, 255}},
    {"maroon", {128, 0, 0}},     {"navy", {0, 0, 128}},        {"olive", {128, 128, 0}},      {"orange", {255, 165, 0}},
    {"purple", {128, 0, 128}},   {"red", {255, 0, 0}},         {"silver", {192, 192, 192}},   {"teal", {0, 128, 128}},
    {"white", {255, 255, 255}},  {"yellow", {255, 255, 0}},
};

// Folds ASCII letters only, so the bytes of UTF-8 sequences pass unchanged and the locale plays no
// part.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

int Hex(char c) {
    c = Lower(c);
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

/// The colour a tag names; the console shows no alpha.
std::optional<Rgb> ParseColour(std::string_view value) {
    const auto colour = RichText::ParseColour(value);
    if (!colour) return std::nullopt;
    return Rgb{colour->r, colour->g, colour->b};
}

enum class TagKind { Colour, EndColour, Bold, EndBold, Italic, EndItalic, Size, EndSize };

struct Tag {
    TagKind kind;
    std::optional<Rgb> colour;  // Colour: none for a value that names no colour
    std::size_t length;         // of the whole tag, brackets included
};

/// The tag that starts at `text[0]` ('<'), if it is one.
std::optional<Tag> ReadTag(std::string_view text) {
    // The first '>' ends the candidate. In "a < b <i>" the body read from the first '<' is " b
    // <i", which matches nothing, so Convert copies that '<' as text and finds the real tag at the
    // next one.
    const auto close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    const auto body = text.substr(1, close - 1);
    const std::size_t length = close + 1;
    struct Plain {
        std::string_view name;
        TagKind kind;
    };
    static constexpr std::array<Plain, 6> plain = {{{"b", TagKind::Bold},
                                                    {"/b", TagKind::EndBold},
                                                    {"i", TagKind::Italic},
                                                    {"/i", TagKind::EndItalic},
                                                    {"/color", TagKind::EndColour},
                                                    {"/size", TagKind::EndSize}}};
    for (const auto& [name, kind] : plain)
        if (EqualsIgnoreCase(body, name)) return Tag{kind, std::nullopt, length};
    const auto equals = body.find('=');
    if (equals == std::string_view::npos || equals + 1 == body.size()) return std::nullopt;
    const auto name = body.substr(0, equals), value = body.substr(equals + 1);
    // Refusing '<' in a value keeps a later tag usable: in "<size=1<b>" the first '<' becomes text
    // and "<b>" is still read.
    if (value.find_first_of(" <") != std::string_view::npos) return std::nullopt;
    // An unknown colour still makes a tag, with an empty colour, so it is dropped from the text
    // and its closing tag has an entry to pop.
    if (EqualsIgnoreCase(name, "color")) return Tag{TagKind::Colour, ParseColour(value), length};
    if (EqualsIgnoreCase(name, "size")) return Tag{TagKind::Size, std::nullopt, length};
    return std::nullopt;
}

// No colour selects the terminal's default foreground (39). Red gives "\x1b[38;2;255;0;0m".
std::string Foreground(const std::optional<Rgb>& colour) {
    if (!colour) return "\x1b[39m";
    return "\x1b[38;2;" + std::to_string(colour->r) + ";" + std::to_string(colour->g) + ";" + std::to_string(colour->b) + "m";
}

// The callback gets the output string itself, so whatever it appends lands exactly where the tag
// stood.
template <class OnTag>
std::string Convert(std::string_view text, OnTag onTag) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text.substr(i))) {
                onTag(*tag, out);
                i += tag->length;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace

std::optional<RichText::Colour> RichText::ParseColour(std::string_view value) {
    // The length check stops a single quote mark from counting as both ends of a pair.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.starts_with('#')) {
        const auto digits = value.substr(1);
        // Every digit is checked before a channel is computed, since Hex's -1 would otherwise
        // blend into a plausible number.
        for (char c : digits)
            if (Hex(c) < 0) return std::nullopt;
        // `at` is the index of the channel's first digit. A single digit stands for itself
        // doubled, which is times 17: "8" gives 136, the same as "88". Two digits combine as
        // usual: "a5" gives 10 * 16 + 5 = 165.
        auto channel = [&](std::size_t at, std::size_t width) {
            const int v = width == 1 ? Hex(digits[at]) * 17 : Hex(digits[at]) * 16 + Hex(digits[at + 1]);
            return static_cast<std::uint8_t>(v);
        };
        if (digits.size() == 3 || digits.size() == 4)
            return Colour{channel(0, 1), channel(1, 1), channel(2, 1), digits.size() == 4 ? channel(3, 1) : std::uint8_t{255}};
        if (digits.size() == 6 || digits.size() == 8)
            return Colour{channel(0, 2), channel(2, 2), channel(4, 2), digits.size() == 8 ? channel(6, 2) : std::uint8_t{255}};
        return std::nullopt;
    }
    for (const auto& [name, rgb] : NamedColours)
        if (EqualsIgnoreCase(name, value)) return Colour{rgb.r, rgb.g, rgb.b, 255};
    return std::nullopt;
}

std::string RichText::Strip(std::string_view text) {
    return Convert(text, [](const Tag&, std::string&) {});
}

std::string RichText::ToAnsi(std::string_view text) {
    // Open colours, innermost last. An empty entry stands for a tag whose value named no colour.
    std::vector<std::optional<Rgb>> colours;
    int bold = 0, italic = 0;
    auto converted = Convert(text, [&](const Tag& tag, std::string& out) {
        switch (tag.kind) {
            case TagKind::Colour:
                colours.push_back(tag.colour);
                out += Foreground(tag.colour);
                break;
            case TagKind::EndColour:
                if (colours.empty()) break;
                colours.pop_back();
                // Terminals keep no colour stack, so the surrounding colour is written again: in
                // "<color=red>a<color=blue>b</color>c" the closing tag pops blue and repeats red's
                // escape before "c".
                out += Foreground(colours.empty() ? std::nullopt : colours.back());
                break;
            case TagKind::Bold:
                // Only the outermost tag writes an escape, because one "off" code ends bold
                // however often it was switched on. In "<b>x<b>y</b>z</b>" the "z" stays bold.
                if (bold++ == 0) out += "\x1b[1m";
                break;
            case TagKind::EndBold:
                // A stray closing tag is ignored; a count below zero would make the next opening
                // tag write nothing.
                if (bold > 0 && --bold == 0) out += "\x1b[22m";
                break;
            case TagKind::Italic:
                if (italic++ == 0) out += "\x1b[3m";
                break;
            case TagKind::EndItalic:
                if (italic > 0 && --italic == 0) out += "\x1b[23m";
                break;
            case TagKind::Size:
            case TagKind::EndSize: break;
        }
    });
    // Code 0 clears colour and styles together, so a tag left open does not affect what the
    // terminal prints next. Text whose tags are all closed gets no extra escape.
    if (!colours.empty() || bold > 0 || italic > 0) converted += "\x1b[0m";
    return converted;
}

}  // namespace Platform
