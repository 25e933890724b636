/*
 * Builds compact JSON text in one growing buffer, token by token, as the caller walks a value. Two
 * flags carry the punctuation between calls: a finished value asks for a comma before the next
 * one, and a key cancels that comma for its own value. Calls must therefore come in document
 * order, with one value after each key and a closing for each opening.
 */
#include "platform/data/JsonTextWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/Errors.h"
#include "platform/data/Bson.h"
#include "platform/data/DateTime.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Utf8.h"

namespace Platform {
namespace {

// 0: copied as it is; 1: the start of a multi-byte sequence; any other: the letter of a short
// escape, or 'u' for \u00XX.
constexpr std::array<char, 256> MakeEscapes() {
    std::array<char, 256> escapes{};
    // The long form goes in first for all control characters below 0x20; the assignments further
    // down overwrite five of them with short escapes, so the order matters.
    for (int c = 0; c < 0x20; ++c) escapes[c] = 'u';
    for (int c = 0x80; c < 0x100; ++c) escapes[c] = 1;
    escapes['\b'] = 'b';
    escapes['\t'] = 't';
    escapes['\n'] = 'n';
    escapes['\f'] = 'f';
    escapes['\r'] = 'r';
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    return escapes;
}
constexpr auto Escapes = MakeEscapes();

// Whether the text from `at` on is well-formed UTF-8 (what the document library prints as it is).
bool IsUtf8(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        std::size_t length = Utf8::SequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace

void JsonTextWriter::Quoted(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::size_t start = _out.Size();
    _out.Push('"');
    std::size_t plain = 0;  // start of the bytes not copied yet
    bool checked = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char escape = Escapes[static_cast<unsigned char>(text[i])];
        if (escape == 0) continue;
        if (escape == 1) {
            // Ill-formed UTF-8 is replaced the way the document library replaces it.
            if (!checked && !IsUtf8(text, i)) {
                // Drops the opening quote and the runs copied so far, because dump prints the
                // whole string again with its own quotes.
                _out.Shrink(_out.Size() - start);
                std::string printed = JsonValue(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                _out.Append(printed.data(), printed.size());
                return;
            }
            // The check ran from here to the end of the text, so later multi-byte sequences need
            // no second one.
            checked = true;
            continue;
        }
        // With a line feed at index 2 this copies bytes 0 and 1, and the next run starts at 3.
        _out.Append(text.data() + plain, i - plain);
        plain = i + 1;
        if (escape == 'u') {
            char* at = _out.Extend(6);
            auto c = static_cast<unsigned char>(text[i]);
            at[0] = '\\', at[1] = 'u', at[2] = '0', at[3] = '0', at[4] = Hex[c >> 4], at[5] = Hex[c & 15];
        } else {
            char* at = _out.Extend(2);
            at[0] = '\\', at[1] = escape;
        }
    }
    _out.Append(text.data() + plain, text.size() - plain);
    _out.Push('"');
}

void JsonTextWriter::Null() {
    Separate();
    _out.Append("null", 4);
    _needComma = true;
}

void JsonTextWriter::Boolean(bool value) {
    Separate();
    if (value) _out.Append("true", 4);
    else _out.Append("false", 5);
    _needComma = true;
}

void JsonTextWriter::Integer(std::int64_t value) {
    Separate();
    // Twenty characters fit the longest value, -9223372036854775808; for 42 two are used and 18
    // are given back.
    char* at = _out.Extend(20);
    _out.Shrink(static_cast<std::size_t>(at + 20 - std::to_chars(at, at + 20, value).ptr));
    _needComma = true;
}

void JsonTextWriter::Unsigned(std::uint64_t value) {
    Separate();
    char* at = _out.Extend(20);
    _out.Shrink(static_cast<std::size_t>(at + 20 - std::to_chars(at, at + 20, value).ptr));
    _needComma = true;
}

void JsonTextWriter::Float(double value) {
    // JSON has no NaN or infinity. Null writes its own separator, so this returns before Separate.
    if (!std::isfinite(value)) return Null();
    Separate();
    char* at = _out.Extend(64);
    _out.Shrink(static_cast<std::size_t>(at + 64 - nlohmann::detail::to_chars(at, at + 64, value)));
    _needComma = true;
}

void JsonTextWriter::String(std::string_view value) {
    Separate();
    Quoted(value);
    _needComma = true;
}

void JsonTextWriter::Date(std::int64_t unixMilliseconds) {
    String(DateTime::FromUnixTimeMilliseconds(unixMilliseconds).ToIsoString());
}

void JsonTextWriter::Open(char bracket) {
    // Tested before anything changes, so a refused bracket leaves neither text nor a raised depth.
    if (_depth >= MaxNestingDepth)
        throw ArgumentException("The document is nested deeper than " + std::to_string(MaxNestingDepth) + " levels.", "document");
    ++_depth;
    Separate();
    _out.Push(bracket);
    _needComma = false;
}

void JsonTextWriter::BeginObject() { Open('{'); }

void JsonTextWriter::Key(std::string_view name) {
    if (_needComma) _out.Push(',');
    Quoted(name);
    _out.Push(':');
    // _needComma may still be set from the previous member; this flag makes the value's Separate
    // skip that comma.
    _afterKey = true;
}

void JsonTextWriter::EndObject() {
    --_depth;
    _out.Push('}');
    // The closed object is itself a finished value, even when empty, so [{},1] gets its comma.
    _needComma = true;
}

void JsonTextWriter::BeginArray() { Open('['); }

void JsonTextWriter::EndArray() {
    --_depth;
    _out.Push(']');
    _needComma = true;
}

void JsonTextWriter::Binary(const JsonValue& value, Dates dates) {
    // Date separates through String, so a Separate before it could put a second comma in the text.
    if (dates == Dates::AsForm && Bson::IsDateTime(value)) return Date(Bson::DateTimeMilliseconds(value));
    Separate();
    std::string printed = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    _out.Append(printed.data(), printed.size());
    _needComma = true;
}

}  // namespace Platform
