#pragma once
// The 32-bit hash that keys saved scene objects and content entries by their id string.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Game {

/// An id string with its hash, computed on the first read and cached. The hash is a stored
/// format: saves key objects by it, so it must never change between builds. Main thread.
class HashedString {
public:
    /// An empty id: no text, hash 0.
    HashedString() = default;
    /// The hash is not computed here.
    explicit HashedString(std::string value) : _value(std::move(value)) {}

    const std::string& String() const { return _value; }
    /// 0 for an empty id; otherwise Compute of the text, cached. A text that happens to hash to 0
    /// is hashed again on every read (0 marks "not computed").
    std::int32_t HashCode() const;
    std::int32_t GetHashCode() const { return HashCode(); }

    /// Both ids exist, the hash of `a` is not 0 and both hashes are equal; texts are never
    /// compared. Both hashes are read (and so cached) whenever both ids exist.
    static bool IsEqual(const HashedString* a, const HashedString* b);

    /// The raw string hash of any text, without keeping it (371857150 for the empty text). It runs
    /// over the UTF-16 code units of the text (malformed UTF-8 counts as U+FFFD): two lanes start
    /// at 5381, units go alternately to lane 1 and lane 2 as lane * 33 xor unit, a NUL unit ends
    /// the walk, and the result is lane 1 + lane 2 * 1566083941, wrapping at 32 bits.
    static std::int32_t Compute(std::string_view text);

private:
    std::string _value;
    mutable std::int32_t _hashCode = 0;
};

/// Hash and equality for tables keyed by id: both go by the id hash, never by the text, so a key
/// finds the entry of any id with the same hash (as the save's dictionaries do).
struct HashedStringKeyHash {
    std::size_t operator()(const HashedString& id) const { return static_cast<std::uint32_t>(id.HashCode()); }
};
struct HashedStringKeyEqual {
    bool operator()(const HashedString& a, const HashedString& b) const { return a.HashCode() == b.HashCode(); }
};

}  // namespace Game

template <>
struct std::hash<Game::HashedString> : Game::HashedStringKeyHash {};
template <>
struct std::equal_to<Game::HashedString> : Game::HashedStringKeyEqual {};
