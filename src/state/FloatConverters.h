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

namespace Game {

/// A float array; reading takes every number of the array, whatever its length.
class FloatArrayConverter {
public:
    Platform::JsonValue Write(const std::vector<float>& values, const Platform::WriteContext& ctx) const;
    void Read(const Platform::JsonValue& json, std::vector<float>& values, Platform::ReadContext& ctx) const;
};

/// One float; reading a number converts it, any other token reads as 0.
class FloatValueConverter {
public:
    Platform::JsonValue Write(float value, const Platform::WriteContext& ctx) const;
    void Read(const Platform::JsonValue& json, float& value, Platform::ReadContext& ctx) const;
};

/// An int32 written as a number. Reading rounds a number to the nearest integer, halves to even;
/// any other token reads as 0; a number outside the int32 range fails the read.
class JsonFloatToIntConverter {
public:
    Platform::JsonValue Write(std::int32_t value, const Platform::WriteContext& ctx) const;
    void Read(const Platform::JsonValue& json, std::int32_t& value, Platform::ReadContext& ctx) const;
};

/// The decimals the level records keep.
inline constexpr int SavedFloatDecimals = 3;

}  // namespace Game
