/*
 * Reads JSON values one after another straight from the caller's text, without building a
 * document. Kind looks at the next value and remembers it until a Read or TryRead method consumes
 * it. BeginObject and BeginArray push a frame; NextName and NextItem then go through Advance,
 * which skips a value left unread, checks the comma, or pops the frame at the closing bracket.
 * Numbers are converted while Kind looks at them, so reading one only moves the position to its
 * end. Malformed text goes to Syntax, and the code after such a call relies on it not returning.
 */
#include "platform/data/JsonTextReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/Errors.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Utf8.h"

namespace Platform {
namespace {

// What a byte inside a string asks for: nothing, the closing quote, an escape, an error, or a
// check of the UTF-8 sequence it starts.
enum : std::uint8_t { Plain, Quote, Escape, Control, Multibyte };

constexpr std::array<std::uint8_t, 256> MakeStringClasses() {
    // Entries not set below stay 0, which is Plain.
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 0x20; ++c) classes[c] = Control;
    for (int c = 0x80; c < 0x100; ++c) classes[c] = Multibyte;
    classes['"'] = Quote;
    classes['\\'] = Escape;
    return classes;
}
constexpr auto StringClasses = MakeStringClasses();

// The bytes that may start blanks or a comment between tokens.
constexpr std::array<bool, 256> MakeBlankOrComment() {
    std::array<bool, 256> table{};
    for (char c : {' ', '\t', '\n', '\r', '/'}) table[static_cast<unsigned char>(c)] = true;
    return table;
}
constexpr auto BlankOrComment = MakeBlankOrComment();

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which ScanString has checked. The euro
// sign 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t codepoint) {
    if (codepoint < 0x80) {
        out += static_cast<char>(codepoint);
    } else if (codepoint < 0x800) {
        out += static_cast<char>(0xC0 | (codepoint >> 6));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else if (codepoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codepoint >> 12));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codepoint >> 18));
        out += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    }
}

// A character below '0' wraps to a large unsigned value, so one comparison covers both ends.
bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Whether the eight bytes at `p` are all digits, and their value.
bool EightDigits(const char* p, std::uint64_t& value) {
    std::uint64_t chunk;
    // Copied because `p` may be unaligned; the caller guarantees that eight bytes are there. The
    // steps below need the first digit in the lowest byte, hence the swap on big-endian machines.
    std::memcpy(&chunk, p, 8);
    if constexpr (std::endian::native == std::endian::big) chunk = __builtin_bswap64(chunk);
    // Every byte 0x30..0x39: the high nibbles are 3, and adding 6 carries into none of them.
    if ((chunk & 0xF0F0F0F0F0F0F0F0) != 0x3030303030303030 ||
        ((chunk + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) != 0x3030303030303030)
        return false;
    chunk -= 0x3030303030303030;
    // Pairs, then fours, then all eight, the earlier digits the higher.
    chunk = (chunk * 10 + (chunk >> 8)) & 0x00FF00FF00FF00FF;
    // For "12345678" the lanes hold 12, 34, 56 and 78 here; this step makes 1234 and 5678, and the
    // next computes 1234 * 10000 + 5678.
    chunk = ((chunk * (1 + (std::uint64_t{100} << 16))) >> 16) & 0x0000FFFF0000FFFF;
    value = (chunk * (1 + (std::uint64_t{10000} << 32))) >> 32;
    return true;
}

}  // namespace

bool JsonTextReader::IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

JsonTextReader::JsonTextReader(std::string_view text) : ValueReader(DataFormat::Text), _text(text) {
    // A byte-order mark may open the text, and nothing else that starts like one.
    if (!_text.empty() && static_cast<unsigned char>(_text[0]) == 0xEF) {
        if (_text.substr(0, 3) != "\xEF\xBB\xBF") Syntax();
        _pos = 3;
    }
}

// Starts on the slash. A line comment ends before its line break, which SkipBlanks takes; a block
// comment ends past its closing mark.
void JsonTextReader::SkipComment() {
    ++_pos;
    if (_pos >= _text.size()) Syntax();
    if (_text[_pos] == '/') {
        while (_pos < _text.size() && _text[_pos] != '\n' && _text[_pos] != '\r') ++_pos;
        return;
    }
    if (_text[_pos] != '*') Syntax();
    auto close = _text.find("*/", _pos + 1);
    if (close == std::string_view::npos) Syntax();
    _pos = close + 2;
}

void JsonTextReader::SkipBlanks() {
    // Compact text has none: one look at the next byte settles it.
    if (_pos < _text.size() && !BlankOrComment[static_cast<unsigned char>(_text[_pos])]) [[likely]]
        return;
    for (;;) {
        while (_pos < _text.size()) {
            char c = _text[_pos];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++_pos;
        }
        if (_pos < _text.size() && _text[_pos] == '/') {
            SkipComment();
            // More blanks or another comment may follow, so the scan starts over.
            continue;
        }
        return;
    }
}

// Powers of ten a double holds exactly.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Sets the kind, the value and _numberEnd but leaves _pos at the number's start, so that looking
// at a number does not consume it.
void JsonTextReader::ScanNumber() {
    const char* const text = _text.data();
    const char* const end = text + _text.size();
    const char* const start = text + _pos;
    const char* p = start;
    const bool negative = *p == '-';
    if (negative) ++p;
    if (p == end || !IsDigit(*p)) Syntax();
    // The integer part, accumulated as it is checked; 19 digits always fit 64 bits.
    const char* const digitsFrom = p;
    std::uint64_t magnitude = 0;
    // A leading zero stands alone: "012" ends after the 0, and the 1 that follows is rejected
    // where a separator or the end is due.
    if (*p == '0') {
        ++p;
    } else {
        // Eight digits at a time while they fit (hashes and ids are long).
        std::uint64_t eight;
        // The bound of 8 allows two rounds at most, so 16 digits; the single steps take the rest.
        // Past 19 digits the magnitude may wrap, and the digit count below keeps such a value from
        // being used.
        while (end - p >= 8 && p - digitsFrom <= 8 && EightDigits(p, eight)) {
            magnitude = magnitude * 100000000 + eight;
            p += 8;
        }
        while (p != end && IsDigit(*p)) magnitude = magnitude * 10 + static_cast<unsigned>(*p++ - '0');
    }
    const auto integerDigits = static_cast<std::size_t>(p - digitsFrom);
    if (p == end || (*p != '.' && *p != 'e' && *p != 'E')) {
        _numberEnd = static_cast<std::size_t>(p - text);
        if (integerDigits <= 19) {
            if (!negative) {
                _kind = ValueKind::Unsigned;
                _unsigned = magnitude;
                return;
            }
            // Negative integers reach one further than positive ones. 2^63 is mapped to INT64_MIN
            // directly because it has no positive int64 to negate. "-0" becomes the integer 0.
            if (magnitude <= std::uint64_t{1} << 63) {
                _kind = ValueKind::Integer;
                _integer = magnitude == std::uint64_t{1} << 63 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
                return;
            }
        } else if (integerDigits == 20 && !negative) {
            // Up to 18446744073709551615; anything larger is read as a double.
            std::uint64_t head = 0;
            // Computed again from the first 19 digits, since the magnitude may have wrapped on the
            // twentieth.
            for (const char* d = digitsFrom; d < digitsFrom + 19; ++d) head = head * 10 + static_cast<unsigned>(*d - '0');
            unsigned last = static_cast<unsigned>(digitsFrom[19] - '0');
            // The limit splits into 1844674407370955161 and a last digit of 5, so
            // 18446744073709551616 fails on its 6 and is read as a double.
            if (head < UINT64_MAX / 10 || (head == UINT64_MAX / 10 && last <= UINT64_MAX % 10)) {
                _kind = ValueKind::Unsigned;
                _unsigned = head * 10 + last;
                return;
            }
        }
        return ScanDouble(start, p);
    }
    // The digits of a fraction go on into the same mantissa while 19 of them fit.
    std::uint64_t mantissa = magnitude;
    // 20 stands for too many digits: it keeps a magnitude that may have wrapped out of the short
    // conversion below.
    int mantissaDigits = static_cast<int>(std::min<std::size_t>(integerDigits, 20)), fractionDigits = 0;
    if (*p == '.') {
        const char* const from = ++p;
        for (; p != end && IsDigit(*p); ++p) {
            if (mantissaDigits < 19) {
                mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
                ++mantissaDigits;
                ++fractionDigits;
            } else {
                mantissaDigits = 20;  // too many: the full conversion takes it
            }
        }
        // At least one digit has to follow the point, so "1." is malformed.
        if (p == from) Syntax();
    }
    int exponent = 0;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
        const char* const from = p;
        for (; p != end && IsDigit(*p); ++p) {
            // Stops growing once it reaches 100000, so a long exponent cannot overflow the int; by
            // then the scale is far outside the short conversion, and ScanDouble reads the text
            // itself.
            if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
        }
        if (p == from) Syntax();
        if (negativeExponent) exponent = -exponent;
    }
    _numberEnd = static_cast<std::size_t>(p - text);
    _kind = ValueKind::Float;
    // A mantissa and a power of ten that a double holds exactly: one division or multiplication
    // rounds correctly, as the full conversion would.
    const int scale = exponent - fractionDigits;
    // "12.5" has mantissa 125 and scale -1, giving 125 / 10; "1.5e3" has mantissa 15 and scale 2,
    // giving 15 * 100. Negative scales divide because powers such as 0.1 are not exact doubles.
    if (mantissaDigits <= 19 && mantissa <= (std::uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
        double value = static_cast<double>(mantissa);
        value = scale < 0 ? value / ExactPowersOfTen[-scale] : value * ExactPowersOfTen[scale];
        // Negating the double at the end keeps the sign of "-0.0".
        _float = negative ? -value : value;
        return;
    }
    ScanDouble(start, p);
}

void JsonTextReader::ScanDouble(const char* start, const char* end) {
    _kind = ValueKind::Float;
    auto [stop, error] = std::from_chars(start, end, _float);
    // from_chars leaves the value unset when out of range and does not say in which direction.
    // strtod, which needs a terminated copy, tells them apart: 1e400 becomes infinity and is
    // rejected, 1e-400 becomes 0.
    if (error == std::errc::result_out_of_range) {
        // Too large is an error of the text; too small reads as the nearest double, as strtod gives it.
        std::string copy(start, end);
        _float = std::strtod(copy.c_str(), nullptr);
        if (!std::isfinite(_float)) Syntax();
    } else if (error != std::errc() || stop != end) {
        Syntax();
    }
}

ValueKind JsonTextReader::Kind() {
    // Repeated looks cost nothing and cannot move the position; the flag is cleared when the value
    // is consumed.
    if (_known) return _kind;
    SkipBlanks();
    if (_pos >= _text.size()) Syntax();
    switch (_text[_pos]) {
        case '{': _kind = ValueKind::Object; break;
        case '[': _kind = ValueKind::Array; break;
        case '"': _kind = ValueKind::String; break;
        // The first letter decides the kind; the rest of the word is compared by Literal when the
        // value is read or skipped.
        case 't':
        case 'f': _kind = ValueKind::Boolean; break;
        case 'n': _kind = ValueKind::Null; break;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9': ScanNumber(); break;
        default: Syntax();
    }
    _known = true;
    return _kind;
}

// Marks the looked-at value as consumed but does not move _pos past it; the calling method has to
// do that. On a mismatch the value stays pending.
void JsonTextReader::Take(ValueKind kind) {
    if (Kind() != kind)
        throw InvalidOperationException("Expected " + std::string(KindName(kind)) + " but the value is " +
                                        std::string(KindName(_kind)) + ".");
    _known = false;
    _expectValue = false;
}

// Does not look at what follows the word: in "nullx" the x fails where the next separator or the
// end is expected.
void JsonTextReader::Literal(std::string_view word) {
    if (_text.substr(_pos, word.size()) != word) Syntax();
    _pos += word.size();
}

void JsonTextReader::ReadNull() {
    Take(ValueKind::Null);
    Literal("null");
}

bool JsonTextReader::ReadBoolean() {
    Take(ValueKind::Boolean);
    bool value = _text[_pos] == 't';
    Literal(value ? "true" : "false");
    return value;
}

std::int64_t JsonTextReader::ReadInteger() {
    // The kind must match exactly. Non-negative integers are Unsigned, so "5" throws here, while
    // TryReadInteger accepts both kinds.
    Take(ValueKind::Integer);
    _pos = _numberEnd;
    return _integer;
}

std::uint64_t JsonTextReader::ReadUnsigned() {
    Take(ValueKind::Unsigned);
    _pos = _numberEnd;
    return _unsigned;
}

double JsonTextReader::ReadFloat() {
    Take(ValueKind::Float);
    _pos = _numberEnd;
    return _float;
}

bool JsonTextReader::TryReadInteger(std::int64_t& value) {
    ValueKind kind = Kind();
    if (kind == ValueKind::Integer) {
        value = _integer;
    } else if (kind == ValueKind::Unsigned && _unsigned <= static_cast<std::uint64_t>(INT64_MAX)) {
        value = static_cast<std::int64_t>(_unsigned);
    } else {
        // Nothing is consumed on this path, so the caller can still read the value another way. A
        // number written 1.0 is a Float and also ends here.
        return false;
    }
    _known = false;
    _expectValue = false;
    _pos = _numberEnd;
    return true;
}

bool JsonTextReader::TryReadNumber(double& value) {
    switch (Kind()) {
        case ValueKind::Float: value = _float; break;
        // Integers beyond 2^53 may be rounded to the nearest double.
        case ValueKind::Integer: value = static_cast<double>(_integer); break;
        case ValueKind::Unsigned: value = static_cast<double>(_unsigned); break;
        default: return false;
    }
    _known = false;
    _expectValue = false;
    _pos = _numberEnd;
    return true;
}

std::int64_t JsonTextReader::ReadDate() {
    // Kind never reports a date for JSON text, so this throws.
    Take(ValueKind::Date);
    return 0;
}

// Starts on the opening quote and ends past the closing one. Without escapes the result is a view
// into the text and the buffer is untouched; otherwise it is a view of the buffer, valid until
// that is used again.
std::string_view JsonTextReader::ScanString(std::string& buffer) {
    std::size_t start = ++_pos;
    for (;;) {
        if (_pos >= _text.size()) Syntax();
        switch (StringClasses[static_cast<unsigned char>(_text[_pos])]) {
            case Plain: ++_pos; continue;
            case Quote: return _text.substr(start, _pos++ - start);
            case Multibyte: {
                // The whole sequence is checked and stepped over at once; a length of 0 marks
                // invalid UTF-8.
                std::size_t length = Utf8::SequenceLength(_text, _pos);
                if (length == 0) Syntax();
                _pos += length;
                continue;
            }
            case Control: Syntax();
            default: break;
        }
        break;
    }
    // Escapes: the text is decoded into the buffer from here on.
    buffer.assign(_text.data() + start, _pos - start);
    for (;;) {
        if (_pos >= _text.size()) Syntax();
        char c = _text[_pos];
        switch (StringClasses[static_cast<unsigned char>(c)]) {
            case Plain: buffer += c; ++_pos; continue;
            case Quote: ++_pos; return buffer;
            case Control: Syntax();
            case Multibyte: {
                std::size_t length = Utf8::SequenceLength(_text, _pos);
                if (length == 0) Syntax();
                buffer.append(_text.data() + _pos, length);
                _pos += length;
                continue;
            }
            default: break;
        }
        // Steps over the backslash, then past the letter that names the escape.
        if (++_pos >= _text.size()) Syntax();
        char e = _text[_pos++];
        switch (e) {
            case '"': buffer += '"'; continue;
            case '\\': buffer += '\\'; continue;
            case '/': buffer += '/'; continue;
            case 'b': buffer += '\b'; continue;
            case 'f': buffer += '\f'; continue;
            case 'n': buffer += '\n'; continue;
            case 'r': buffer += '\r'; continue;
            case 't': buffer += '\t'; continue;
            case 'u': break;
            default: Syntax();
        }
        auto unit = [&] {
            if (_text.size() - _pos < 4) Syntax();
            std::uint32_t value = 0;
            for (int i = 0; i < 4; ++i) {
                int digit = HexDigit(_text[_pos++]);
                if (digit < 0) Syntax();
                value = value << 4 | static_cast<std::uint32_t>(digit);
            }
            return value;
        };
        std::uint32_t codepoint = unit();
        if (codepoint >= 0xD800 && codepoint <= 0xDBFF) {
            if (_text.substr(_pos, 2) != "\\u") Syntax();
            _pos += 2;
            std::uint32_t low = unit();
            if (low < 0xDC00 || low > 0xDFFF) Syntax();
            codepoint = 0x10000 + ((codepoint - 0xD800) << 10) + (low - 0xDC00);
        } else if (codepoint >= 0xDC00 && codepoint <= 0xDFFF) {
            // A low surrogate without a high one before it encodes no character.
            Syntax();
        }
        AppendUtf8(buffer, codepoint);
    }
}

std::string_view JsonTextReader::ReadString() {
    Take(ValueKind::String);
    // The view may lie in the shared scratch buffer, so it holds only until the next string value
    // is read or skipped.
    return ScanString(_scratch);
}

void JsonTextReader::Open(bool isArray) {
    Take(isArray ? ValueKind::Array : ValueKind::Object);
    // Also bounds the recursion of Skip, which opens containers through here.
    if (_frames.size() >= JsonText::MaxDepth) Syntax();
    ++_pos;
    _frames.push_back({isArray, true});
}

void JsonTextReader::BeginObject() { Open(false); }
void JsonTextReader::BeginArray() { Open(true); }

// Past the separator before the container's next value: false (and the container left) at its end.
bool JsonTextReader::Advance(char close) {
    // The last name or item was announced but its value never read; skipping it lets callers
    // ignore members they do not want.
    if (_expectValue) Skip();
    SkipBlanks();
    // Taken only after Skip, which may push and pop frames of its own.
    Frame& frame = _frames.back();
    if (_pos >= _text.size()) Syntax();
    // Tested before the comma, so an empty container closes at once. After "[1," the bracket is
    // not seen here but by Kind, which rejects it as no value.
    if (_text[_pos] == close) {
        ++_pos;
        _frames.pop_back();
        return false;
    }
    if (!frame.first) {
        if (_text[_pos] != ',') Syntax();
        ++_pos;
    }
    frame.first = false;
    _expectValue = true;
    return true;
}

std::string_view JsonTextReader::NextName() {
    // The end gives a view with a null data pointer, whereas an empty name "" points to real
    // characters.
    if (!Advance('}')) return {};
    SkipBlanks();
    if (_pos >= _text.size() || _text[_pos] != '"') Syntax();
    std::size_t level = _frames.size() - 1;
    // Each nesting level has its own name buffer, so an outer member's name survives while inner
    // objects are read. The strings sit behind pointers because growing the list would otherwise
    // move short ones and break views into them.
    if (_names.size() <= level) _names.resize(level + 1);
    if (!_names[level]) _names[level] = std::make_unique<std::string>();
    std::string_view name = ScanString(*_names[level]);
    SkipBlanks();
    if (_pos >= _text.size() || _text[_pos] != ':') Syntax();
    ++_pos;
    return name;
}

bool JsonTextReader::NextItem() { return Advance(']'); }

// The class is final: the calls below are direct, and inlined.
ValueReader::Item JsonTextReader::ReadIntegers(std::int64_t* values, std::size_t room, std::size_t& count) {
    // Item::Read means the room is full and the array still open. On Item::Other, `count` values
    // were stored and the unsuitable one is still pending; read it before asking for the next
    // item, or Advance skips it.
    for (count = 0; count < room; ++count) {
        if (!Advance(']')) return Item::End;
        if (!TryReadInteger(values[count])) return Item::Other;
    }
    return Item::Read;
}

ValueReader::Item JsonTextReader::ReadNumbers(double* values, std::size_t room, std::size_t& count) {
    for (count = 0; count < room; ++count) {
        if (!Advance(']')) return Item::End;
        if (!TryReadNumber(values[count])) return Item::Other;
    }
    return Item::Read;
}

void JsonTextReader::Skip() {
    switch (Kind()) {
        case ValueKind::Null: return ReadNull();
        case ValueKind::Boolean: ReadBoolean(); return;
        case ValueKind::Integer:
        case ValueKind::Unsigned:
        case ValueKind::Float:
            // Kind has already scanned the number, so its end is known.
            Take(_kind);
            _pos = _numberEnd;
            return;
        case ValueKind::String:
            Take(ValueKind::String);
            // Decoding is the way to find the closing quote, and it checks the escapes of skipped
            // strings too. This overwrites the scratch buffer.
            ScanString(_scratch);
            return;
        case ValueKind::Object: {
            BeginObject();
            std::string_view name;
            while (NextMember(name)) Skip();
            return;
        }
        case ValueKind::Array:
            BeginArray();
            while (NextItem()) Skip();
            return;
        default: break;
    }
}

void JsonTextReader::Finish() {
    // A value that is due but was never read counts as an error, as does anything but blanks and
    // comments after the last one.
    if (_expectValue) Syntax();
    SkipBlanks();
    if (_pos != _text.size()) Syntax();
}

}  // namespace Platform
