#include "platform/culture/CustomNumberFormatter.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/culture/CultureData.h"
#include "platform/culture/DecimalDigits.h"

namespace Platform {
namespace {

constexpr std::string_view PerMilleSign = "\xE2\x80\xB0";  // ‰

enum class TokenKind { Digit, Point, Comma, Percent, PerMille, Exponent, Literal };

struct Token {
    TokenKind Kind;
    std::string Text;          // Literal: the text; Exponent: "E" or "e"
    bool Required = false;     // Digit: "0" rather than "#"; Exponent: "+" (sign also when positive)
    std::size_t MinDigits = 0; // Exponent: zeros after the letter
};

using Section = std::vector<Token>;

void AddLiteral(Section& section, std::string_view text) {
    if (text.empty()) return;
    if (!section.empty() && section.back().Kind == TokenKind::Literal)
        section.back().Text += text;
    else
        section.push_back(Token{TokenKind::Literal, std::string(text)});
}

// "E", an optional sign and at least one "0"; returns the characters taken, 0 when it is a plain letter.
std::size_t ReadExponent(std::string_view format, std::size_t at, Section& section) {
    std::size_t next = at + 1;
    bool alwaysSign = false;
    if (next < format.size() && (format[next] == '+' || format[next] == '-')) alwaysSign = format[next++] == '+';
    if (next >= format.size() || format[next] != '0') return 0;
    const std::size_t end = std::min(format.find_first_not_of('0', next), format.size());
    section.push_back(Token{TokenKind::Exponent, std::string(1, format[at]), alwaysSign, end - next});
    return end - at;
}

// Splits at unquoted ";" and reads each section's tokens. An unterminated quote runs to the end.
std::vector<Section> Tokenize(std::string_view format) {
    std::vector<Section> sections(1);
    for (std::size_t i = 0; i < format.size();) {
        Section& section = sections.back();
        const char c = format[i];
        std::size_t taken = 1;
        switch (c) {
            case '0':
            case '#': section.push_back(Token{TokenKind::Digit, {}, c == '0'}); break;
            case '.': section.push_back(Token{TokenKind::Point}); break;
            case ',': section.push_back(Token{TokenKind::Comma}); break;
            case '%': section.push_back(Token{TokenKind::Percent}); break;
            case ';': sections.emplace_back(); break;
            case '\'':
            case '"': {
                const std::size_t close = std::min(format.find(c, i + 1), format.size());
                AddLiteral(section, format.substr(i + 1, close - i - 1));
                taken = close + 1 - i;
                break;
            }
            case '\\':
                if (i + 1 < format.size()) AddLiteral(section, format.substr(i + 1, 1));
                taken = 2;
                break;
            case 'E':
            case 'e':
                taken = ReadExponent(format, i, section);
                if (taken == 0) {
                    AddLiteral(section, format.substr(i, 1));
                    taken = 1;
                }
                break;
            default:
                if (format.substr(i, PerMilleSign.size()) == PerMilleSign) {
                    section.push_back(Token{TokenKind::PerMille});
                    taken = PerMilleSign.size();
                } else {
                    AddLiteral(section, format.substr(i, 1));
                }
                break;
        }
        i += taken;
    }
    return sections;
}

struct Layout {
    int DigitCount = 0;       // placeholders
    int DecimalPos = -1;      // placeholders before the decimal point
    int FirstZero = INT_MAX;  // index of the first "0" placeholder
    int LastZero = 0;         // index after the last "0" placeholder
    bool Grouping = false;
    int ScalePower = 0;       // power of ten applied before rounding
    bool Scientific = false;
};

Layout Analyze(const Section& section) {
    Layout layout;
    int commaPos = -1;
    int commaCount = 0;
    for (const Token& token : section) {
        switch (token.Kind) {
            case TokenKind::Digit:
                if (token.Required && layout.FirstZero == INT_MAX) layout.FirstZero = layout.DigitCount;
                ++layout.DigitCount;
                if (token.Required) layout.LastZero = layout.DigitCount;
                break;
            case TokenKind::Point:
                if (layout.DecimalPos < 0) layout.DecimalPos = layout.DigitCount;
                break;
            case TokenKind::Comma:
                // Commas right after the integer placeholders scale; any other one in the integer part groups.
                if (layout.DigitCount == 0 || layout.DecimalPos >= 0) break;
                if (commaPos == layout.DigitCount) {
                    ++commaCount;
                    break;
                }
                if (commaPos >= 0) layout.Grouping = true;
                commaPos = layout.DigitCount;
                commaCount = 1;
                break;
            case TokenKind::Percent: layout.ScalePower += 2; break;
            case TokenKind::PerMille: layout.ScalePower += 3; break;
            case TokenKind::Exponent: layout.Scientific = true; break;
            case TokenKind::Literal: break;
        }
    }
    if (layout.DecimalPos < 0) layout.DecimalPos = layout.DigitCount;
    if (commaPos >= 0) {
        if (commaPos == layout.DecimalPos)
            layout.ScalePower -= 3 * commaCount;
        else
            layout.Grouping = true;
    }
    return layout;
}

// Writes the digits of one section once the number was scaled and rounded for it.
class SectionWriter {
public:
    SectionWriter(const DecimalDigits& number, const Layout& layout, int exponent, const CultureData& culture)
        : _layout(layout), _exponent(exponent), _culture(culture), _integer(number.IntegerPart()) {
        const int minInteger = layout.FirstZero < layout.DecimalPos ? layout.DecimalPos - layout.FirstZero : 0;
        if (static_cast<int>(_integer.size()) < minInteger) _integer.insert(0, minInteger - _integer.size(), '0');
        _fraction = number.FractionPart(layout.DigitCount - layout.DecimalPos);
        const std::size_t minFraction = layout.LastZero > layout.DecimalPos ? layout.LastZero - layout.DecimalPos : 0;
        while (_fraction.size() > minFraction && _fraction.back() == '0') _fraction.pop_back();
    }

    std::string Write(const Section& section, bool withMinus) {
        if (withMinus) _out = _culture.MinusSign();
        for (const Token& token : section) WriteToken(token);
        return std::move(_out);
    }

private:
    void WriteToken(const Token& token) {
        switch (token.Kind) {
            case TokenKind::Digit: WritePlaceholder(); break;
            case TokenKind::Point:
                WriteWholeInteger();
                if (!_pointSeen && !_fraction.empty()) _out += _culture.DecimalSeparator();
                _pointSeen = true;
                break;
            case TokenKind::Comma: break;
            case TokenKind::Percent: _out += _culture.PercentSymbol(); break;
            case TokenKind::PerMille: _out += _culture.PerMilleSymbol(); break;
            case TokenKind::Exponent: WriteExponent(token); break;
            case TokenKind::Literal: _out += token.Text; break;
        }
    }

    // Integer placeholders take digits from the right; the first one also takes every digit the
    // format has no room for. Fraction placeholders take digits from the left.
    void WritePlaceholder() {
        const int index = _placeholder++;
        const int length = static_cast<int>(_integer.size());
        if (index >= _layout.DecimalPos) {
            WriteWholeInteger();
            const auto at = static_cast<std::size_t>(index - _layout.DecimalPos);
            if (at < _fraction.size()) _out += _culture.LocalizeDigits(_fraction.substr(at, 1));
            return;
        }
        const int fromRight = _layout.DecimalPos - 1 - index;
        if (!_integerStarted) {
            _integerStarted = true;
            WriteIntegerDigits(0, length - fromRight);
        } else if (fromRight < length) {
            WriteIntegerDigits(length - 1 - fromRight, length - fromRight);
        }
    }

    void WriteWholeInteger() {
        if (_integerStarted) return;
        _integerStarted = true;
        WriteIntegerDigits(0, static_cast<int>(_integer.size()));
    }

    void WriteIntegerDigits(int from, int to) {
        const int length = static_cast<int>(_integer.size());
        for (int k = std::max(from, 0); k < to; ++k) {
            _out += _culture.LocalizeDigits(_integer.substr(static_cast<std::size_t>(k), 1));
            if (_layout.Grouping && IsGroupBoundary(length - 1 - k)) _out += _culture.GroupSeparator();
        }
    }

    // A separator follows the digit that has `fromRight` digits after it when that count ends a group.
    bool IsGroupBoundary(int fromRight) const {
        const int primary = _culture.PrimaryGroupSize();
        const int secondary = _culture.SecondaryGroupSize();
        if (primary <= 0 || fromRight < primary) return false;
        return secondary <= 0 ? fromRight == primary : (fromRight - primary) % secondary == 0;
    }

    void WriteExponent(const Token& token) {
        std::string digits = std::to_string(std::abs(_exponent));
        if (digits.size() < token.MinDigits) digits.insert(0, token.MinDigits - digits.size(), '0');
        _out += token.Text;
        if (_exponent < 0)
            _out += _culture.MinusSign();
        else if (token.Required)
            _out += _culture.PlusSign();
        _out += _culture.LocalizeDigits(digits);
    }

    const Layout& _layout;
    int _exponent;
    const CultureData& _culture;
    std::string _integer;
    std::string _fraction;
    std::string _out;
    int _placeholder = 0;
    bool _integerStarted = false;
    bool _pointSeen = false;
};

struct SectionResult {
    std::string Text;
    bool RoundedToZero;
};

SectionResult FormatSection(DecimalDigits number, const Section& section, bool isFirstSection,
                            const CultureData& culture) {
    const Layout layout = Analyze(section);
    number.ShiftScale(layout.ScalePower);
    int exponent = 0;
    if (layout.Scientific) {
        number.RoundToDigits(layout.DigitCount);
        if (!number.IsZero()) {
            exponent = number.Scale - layout.DecimalPos;
            number.Scale = layout.DecimalPos;
        }
    } else {
        number.RoundToFraction(layout.DigitCount - layout.DecimalPos);
    }
    // Only the first section shows the minus sign itself; the others carry their own signs.
    const bool withMinus = isFirstSection && number.Negative;
    return {SectionWriter(number, layout, exponent, culture).Write(section, withMinus), number.IsZero()};
}

}  // namespace

std::string CustomNumberFormatter::Format(const DecimalDigits& number, std::string_view format,
                                          const CultureData& culture) {
    const std::vector<Section> sections = Tokenize(format);
    // A missing or empty section falls back to the first one.
    auto pick = [&](std::size_t index) { return index < sections.size() && !sections[index].empty() ? index : 0; };
    std::size_t index = number.IsZero() ? pick(2) : (number.Negative ? pick(1) : 0);
    SectionResult result = FormatSection(number, sections[index], index == 0, culture);
    // A number that rounds to zero takes the zero section.
    if (result.RoundedToZero && !number.IsZero() && pick(2) != index)
        result = FormatSection(number, sections[pick(2)], pick(2) == 0, culture);
    return result.Text;
}

}  // namespace Platform
