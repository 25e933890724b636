#pragma once
// A member converter for floats stored with a fixed number of decimals, to keep save documents
// small: the text form writes the shortest "0.###" number (1 as 1, 0.5 as 0.5, 0.12345 as 0.123),
// the binary form the rounded value as a double. Halfway cases round to the even digit in both.
// Serves float and std::vector<float> members; reading takes any number (or array of numbers).
#include <vector>

#include "platform/data/SerializationContext.h"

namespace Platform {
class ValueReader;
class ValueWriter;
}  // namespace Platform

namespace Platform {

class RoundedFloatConverter {
public:
    /// `decimals` is 0..15; other values throw ArgumentOutOfRangeException.
    explicit RoundedFloatConverter(int decimals = 3);

    void Write(float value, ValueWriter& writer) const;
    void Write(const std::vector<float>& values, ValueWriter& writer) const;
    void Read(ValueReader& reader, float& value, ReadContext& ctx) const;
    void Read(ValueReader& reader, std::vector<float>& values, ReadContext& ctx) const;

private:
    int _decimals;
};

}  // namespace Platform
