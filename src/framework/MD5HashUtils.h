#pragma once
// MD5 digests of texts and bytes as lower-case hexadecimal text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/MD5Hasher.h"

namespace Wendax {

/// Content and model hashes (storage objects, mail models). Safe from any thread.
class MD5HashUtils {
public:
    /// The shared hasher, created on first use and kept.
    static MD5Hasher& MD5();
    /// Absent or empty text gives ""; otherwise the digest of the text's bytes (UTF-8) as 32
    /// lower-case hexadecimal characters.
    static std::string CalculateHash(std::optional<std::string_view> text);
    /// Absent bytes give ""; otherwise (even when empty) the digest as hexadecimal text.
    static std::string CalculateHash(std::optional<std::span<const std::uint8_t>> bytes);
    /// Two lower-case hexadecimal digits per byte, high half first.
    static std::string GetHexString(std::span<const std::uint8_t> bytes);
};

}  // namespace Wendax
