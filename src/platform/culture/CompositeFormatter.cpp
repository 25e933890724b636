/*
 * Expands composite format strings in one pass from left to right. Format copies literal text up
 * to the next brace, settles doubled braces, and hands a real item to ItemParser, which reports
 * where to resume. The chosen argument formats itself for the culture, and AppendAligned pads the
 * result. Malformed text ends the call with an exception, so no partial result is returned.
 */
#include "platform/culture/CompositeFormatter.h"

#include "platform/culture/FormatErrors.h"

namespace Platform {
namespace {

// Indexes and alignments above this are refused, as a runaway number in a text would be.
constexpr int MaxItemNumber = 1'000'000;

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    // Counts the bytes that are not UTF-8 trail bytes, so a two-byte letter such as "é" takes one
    // column of the alignment rather than two.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

struct FormatItem {
    int Index = 0;
    int Alignment = 0;
    // A view into the format string being parsed, valid only while that text lives; it is empty
    // for both "{0}" and "{0:}".
    std::string_view Format;
};

class ItemParser {
public:
    ItemParser(std::string_view text, std::size_t at) : _text(text), _at(at) {}

    // Reads "{index[,alignment][:format]}" from the opening brace; leaves the position after the closing one.
    FormatItem Parse() {
        FormatItem item;
        ++_at;
        item.Index = Number();
        SkipSpaces();
        if (Peek() == ',') {
            ++_at;
            SkipSpaces();
            const bool left = Peek() == '-';
            if (left) ++_at;
            // The sign is consumed before Number(), which wants a digit at once: "{0,-8}" gives
            // -8, while "{0,- 8}" is refused.
            item.Alignment = left ? -Number() : Number();
            SkipSpaces();
        }
        if (Peek() == ':') {
            const std::size_t start = ++_at;
            // The first closing brace ends the format and an opening one is refused, so a format
            // cannot contain braces.
            while (_at < _text.size() && _text[_at] != '}') {
                if (_text[_at] == '{') throw FormatErrors::BadFormatString();
                ++_at;
            }
            item.Format = _text.substr(start, _at - start);
        }
        if (Peek() != '}') throw FormatErrors::BadFormatString();
        ++_at;
        return item;
    }

    std::size_t Position() const { return _at; }

private:
    // The end of the text reads as '\0', which matches none of the expected characters, so callers
    // need no bounds checks of their own.
    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }

    void SkipSpaces() {
        while (Peek() == ' ') ++_at;
    }

    int Number() {
        if (Peek() < '0' || Peek() > '9') throw FormatErrors::BadFormatString();
        int value = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (_text[_at++] - '0');
            // Checked after every digit, so the value stays far below the int limit however long
            // the number is. The largest accepted number is 999,999.
            if (value >= MaxItemNumber) throw FormatErrors::BadFormatString();
        }
        return value;
    }

    std::string_view _text;
    std::size_t _at;
};

void AppendAligned(std::string& out, const std::string& text, int alignment) {
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = CountCharacters(text);
    // Text as wide as the alignment or wider gets no padding and is not cut.
    const std::size_t padding = width > length ? width - length : 0;
    if (alignment > 0) out.append(padding, ' ');
    out += text;
    if (alignment < 0) out.append(padding, ' ');
}

}  // namespace

std::string CompositeFormatter::Format(const CultureInfo& culture, std::string_view format,
                                       std::span<const FormatArgument> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t brace = format.find_first_of("{}", at);
        out += format.substr(at, brace == std::string_view::npos ? std::string_view::npos : brace - at);
        if (brace == std::string_view::npos) break;
        // Must be tested before item parsing. Pairs are taken from the left, so "{{{0}}}" with the
        // argument 5 gives "{5}".
        const bool doubled = brace + 1 < format.size() && format[brace + 1] == format[brace];
        if (doubled) {
            out += format[brace];
            at = brace + 2;
            continue;
        }
        if (format[brace] == '}') throw FormatErrors::BadFormatString();
        ItemParser parser(format, brace);
        const FormatItem item = parser.Parse();
        // Number() yields no negative values, so the cast keeps the index as it is.
        if (static_cast<std::size_t>(item.Index) >= args.size()) throw FormatErrors::IndexOutOfRange();
        AppendAligned(out, args[static_cast<std::size_t>(item.Index)].ToString(culture, item.Format), item.Alignment);
        at = parser.Position();
    }
    return out;
}

}  // namespace Platform
