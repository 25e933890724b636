/*
 * Writes floats rounded to the number of decimals fixed at construction, and reads them back
 * through the ordinary codecs. Rounding happens only on writing, so a stored 0.12345 is read with
 * all its digits. The list overloads apply the same rules item by item.
 */
#include "platform/data/RoundedFloatConverter.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/data/FloatFormat.h"
#include "platform/data/ValueCodec.h"

namespace Platform {

RoundedFloatConverter::RoundedFloatConverter(int decimals) : _decimals(decimals) {
    if (decimals < 0 || decimals > 15)
        throw ArgumentOutOfRangeException("decimals", "Rounding digits must be between 0 and 15, inclusive.");
}

void RoundedFloatConverter::Write(float value, ValueWriter& writer) const {
    double rounded = FloatFormat::RoundToEven(value, _decimals);
    // NaN and infinities leave here, so the cast and the Float call below see finite values only.
    if (!std::isfinite(rounded)) return ValueCodec<double>::Write(rounded, writer);
    // Whole values have no decimals to show in text; below 2^53 they convert exactly.
    if (writer.Format() == DataFormat::Text && std::trunc(rounded) == rounded && std::fabs(rounded) < 0x1p53)
        return writer.Integer(static_cast<std::int64_t>(rounded));
    // Reached by fractions, by whole values from 2^53 up, and by every finite value in binary,
    // where 1 stays a double.
    writer.Float(rounded);
}

void RoundedFloatConverter::Write(const std::vector<float>& values, ValueWriter& writer) const {
    writer.BeginArray();
    for (float value : values) Write(value, writer);
    writer.EndArray();
}

void RoundedFloatConverter::Read(ValueReader& reader, float& value, ReadContext& ctx) const {
    ValueCodec<float>::Read(reader, value, ctx);
}

void RoundedFloatConverter::Read(ValueReader& reader, std::vector<float>& values, ReadContext& ctx) const {
    ValueCodec<std::vector<float>>::Read(reader, values, ctx);
}

}  // namespace Platform
