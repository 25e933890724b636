#pragma once
// The 32-bit hash that keys saved scene objects and content entries by their id string.
#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

/// An id string with its hash, computed once. The hash runs over the UTF-16 code units of the
/// text (malformed UTF-8 counts as U+FFFD), so ids hash alike on every platform: two lanes start
/// at 5381, units go alternately to lane 1 and lane 2 as lane * 33 xor unit, and the result is
/// lane 1 + lane 2 * 1566083941, wrapping at 32 bits.
class HashedString {
public:
    HashedString() : HashedString(std::string()) {}
    explicit HashedString(std::string value);

    const std::string& Value() const { return _value; }
    std::int32_t HashCode() const { return _hashCode; }

    /// The hash of any text, without keeping it.
    static std::int32_t Compute(std::string_view text);

private:
    std::string _value;
    std::int32_t _hashCode;
};

}  // namespace Game
