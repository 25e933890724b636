#include "platform/core/SecureRandom.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/core/Errors.h"

namespace Platform {
namespace {

constexpr char HexDigits[] = "0123456789abcdef";

void AppendHex(std::string& text, std::uint8_t byte) {
    text += HexDigits[byte >> 4];
    text += HexDigits[byte & 0x0F];
}

}  // namespace

void SecureRandom::Fill(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t got = ::getrandom(bytes.data(), bytes.size(), 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw IOException("Cannot read the system's random source: " + std::string(std::strerror(errno)) + ".");
        }
        bytes = bytes.subspan(static_cast<std::size_t>(got));
    }
}

std::string SecureRandom::HexText(std::size_t byteCount) {
    std::string bytes(byteCount, '\0');
    Fill(std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    std::string text;
    text.reserve(byteCount * 2);
    for (char c : bytes) AppendHex(text, static_cast<std::uint8_t>(c));
    return text;
}

std::string Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    SecureRandom::Fill(bytes);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC's variant
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        AppendHex(text, bytes[i]);
    }
    return text;
}

}  // namespace Platform
