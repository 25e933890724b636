#pragma once
// Byte-wise text helpers for protocol and file text (header names, ISO dates): ASCII rules only,
// never the culture's.
#include <algorithm>
#include <string>
#include <string_view>

namespace Platform {

/// Letters outside A-Z / a-z compare as they are; for culture-aware text use TextInfo.
class AsciiText {
public:
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
    }
    /// The text as a log line may show it: control characters, DEL and every byte outside ASCII
    /// become "\xNN" and a backslash "\\", so outside text can neither break a line nor pass
    /// for another one.
    static std::string Printable(std::string_view text) {
        static constexpr char Digits[] = "0123456789ABCDEF";
        std::string printable;
        printable.reserve(text.size());
        for (char c : text) {
            auto byte = static_cast<unsigned char>(c);
            if (byte == '\\') {
                printable += "\\\\";
            } else if (byte < 0x20 || byte >= 0x7F) {
                printable += "\\x";
                printable += Digits[byte >> 4];
                printable += Digits[byte & 0x0F];
            } else {
                printable += c;
            }
        }
        return printable;
    }
    /// The bytes as lower-case hexadecimal digits, two per byte.
    static std::string Hex(std::string_view bytes) {
        static constexpr char Digits[] = "0123456789abcdef";
        std::string hex;
        hex.reserve(bytes.size() * 2);
        for (char c : bytes) {
            hex += Digits[static_cast<unsigned char>(c) >> 4];
            hex += Digits[static_cast<unsigned char>(c) & 0x0F];
        }
        return hex;
    }
    /// Without leading and trailing spaces, tabs and line breaks.
    static std::string_view Trim(std::string_view text) {
        constexpr std::string_view blanks = " \t\r\n";
        auto first = text.find_first_not_of(blanks);
        if (first == std::string_view::npos) return {};
        return text.substr(first, text.find_last_not_of(blanks) - first + 1);
    }
    /// Letters, digits, '_', '-' and '.', not starting with '.', 1 to 128 characters: a name that
    /// can become a file name or a URL segment without ever naming anything outside its folder.
    static bool IsPlainName(std::string_view name) {
        if (name.empty() || name.size() > 128 || name.front() == '.') return false;
        return std::ranges::all_of(name, [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                   c == '.';
        });
    }

private:
    static constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
};

}  // namespace Platform
