#pragma once
// Bytes from the system's secure random source, for identifiers and secrets nobody may guess.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Platform {

/// Any thread. IOException when the system cannot give random bytes (never a weaker fallback).
class SecureRandom {
public:
    static void Fill(std::span<std::uint8_t> bytes);
    /// `byteCount` random bytes as lower-case hexadecimal text (twice as many characters).
    static std::string HexText(std::size_t byteCount);
};

/// Globally unique identifiers.
class Guid {
public:
    /// A random (version 4, RFC 9562) identifier in its 36-character lower-case hyphenated form,
    /// e.g. "3f2b8c1e-9d4a-4e7b-a1c6-70867728950e".
    static std::string NewGuid();
};

}  // namespace Platform
