/*
 * Fills buffers from the kernel's getrandom and builds hexadecimal text and identifiers from them.
 * HexText and NewGuid both draw through Fill, which either fills the whole buffer or throws.
 */
#include "platform/core/SecureRandom.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/core/AsciiText.h"
#include "platform/core/Errors.h"

namespace Platform {
namespace {

}  // namespace

void SecureRandom::Fill(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t got = ::getrandom(bytes.data(), bytes.size(), 0);
        if (got < 0) {
            // A signal arrived before any byte was delivered, so the same request is simply
            // repeated.
            if (errno == EINTR) continue;
            throw IOException("Cannot read the system's random source: " + std::string(std::strerror(errno)) + ".");
        }
        // getrandom may deliver fewer bytes than asked; the loop goes on with the rest.
        bytes = bytes.subspan(static_cast<std::size_t>(got));
    }
}

std::string SecureRandom::HexText(std::size_t byteCount) {
    std::string bytes(byteCount, '\0');
    Fill(std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    return AsciiText::Hex(bytes);
}

std::string Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    SecureRandom::Fill(bytes);
    // The mask keeps the low four random bits: 0xA7 becomes 0x47, so the third group starts with
    // 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC's variant
    std::string hex = AsciiText::Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

}  // namespace Platform
