#pragma once
// Member converters of the level records and reward definitions: floats kept to 3 decimals, and
// integers that content may write as floats.
//
// Both float converters round halfway cases to the even digit, in the binary form (the rounded
// double) and in the text form (the shortest "0.###" number) alike, so the two stored forms of a
// record always agree: 0.0625 is written 0.062 and 0.1875 is written 0.188.
#include <cstdint>
#include <vector>

#include "platform/data/RoundedFloatConverter.h"
#include "platform/data/SerializationContext.h"
#include "platform/math/Vector3.h"

namespace Platform {
class ValueReader;
class ValueWriter;
}  // namespace Platform

namespace Game {

/// A float array; reading takes every number of the array, whatever its length.
class FloatArrayConverter {
public:
    void Write(const std::vector<float>& values, Platform::ValueWriter& writer) const;
    void Read(Platform::ValueReader& reader, std::vector<float>& values, Platform::ReadContext& ctx) const;
    /// A vector as its three floats; reading takes the leading ones of the array (extra entries
    /// are read and left), keeping the vector as it was when the read fails.
    void Write(const Platform::Vector3& value, Platform::ValueWriter& writer) const;
    void Read(Platform::ValueReader& reader, Platform::Vector3& value, Platform::ReadContext& ctx) const;
};

/// One float; reading a number converts it, any other token reads as 0.
class FloatValueConverter {
public:
    void Write(float value, Platform::ValueWriter& writer) const;
    void Read(Platform::ValueReader& reader, float& value, Platform::ReadContext& ctx) const;
};

/// An int32 written as a number. Reading rounds a number to the nearest integer, halves to even;
/// any other token reads as 0; a number outside the int32 range fails the read.
class JsonFloatToIntConverter {
public:
    void Write(std::int32_t value, Platform::ValueWriter& writer) const;
    void Read(Platform::ValueReader& reader, std::int32_t& value, Platform::ReadContext& ctx) const;
};

/// The decimals the level records keep.
inline constexpr int SavedFloatDecimals = 3;

}  // namespace Game
