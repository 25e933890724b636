/*
 * Hashes text or bytes with one process-wide hasher and writes the digest as hexadecimal text. The
 * text overload views its characters as bytes, without copying, and passes them to the byte
 * overload.
 */
#include "framework/MD5HashUtils.h"

namespace Wendax {

MD5Hasher& MD5HashUtils::MD5() {
    // Initialisation of a function-local static is thread-safe; if the constructor throws, the
    // next call tries again.
    static MD5Hasher hasher;
    return hasher;
}

std::string MD5HashUtils::CalculateHash(std::optional<std::string_view> text) {
    if (!text || text->empty()) return {};
    const auto* data = reinterpret_cast<const std::uint8_t*>(text->data());
    return CalculateHash(std::span<const std::uint8_t>(data, text->size()));
}

std::string MD5HashUtils::CalculateHash(std::optional<std::span<const std::uint8_t>> bytes) {
    if (!bytes) return {};
    return GetHexString(MD5().ComputeHash(*bytes));
}

std::string MD5HashUtils::GetHexString(std::span<const std::uint8_t> bytes) {
    constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // For 0xA7 the shift gives 10, written 'a', and the mask gives 7, written '7'.
        hex.push_back(Digits[byte >> 4]);
        hex.push_back(Digits[byte & 0x0F]);
    }
    return hex;
}

}  // namespace Wendax
