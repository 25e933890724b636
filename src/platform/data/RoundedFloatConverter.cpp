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

JsonValue RoundedFloatConverter::Write(float value, const WriteContext& ctx) const {
    double rounded = FloatFormat::RoundToEven(value, _decimals);
    if (!std::isfinite(rounded)) return ValueCodec<double>::Write(rounded, ctx);
    // Whole values have no decimals to show in text; below 2^53 they convert exactly.
    if (ctx.Format() == DataFormat::Text && std::trunc(rounded) == rounded && std::fabs(rounded) < 0x1p53)
        return static_cast<std::int64_t>(rounded);
    return rounded;
}

JsonValue RoundedFloatConverter::Write(const std::vector<float>& values, const WriteContext& ctx) const {
    JsonValue array = JsonValue::array();
    for (float value : values) array.push_back(Write(value, ctx));
    return array;
}

void RoundedFloatConverter::Read(const JsonValue& json, float& value, ReadContext& ctx) const {
    ValueCodec<float>::Read(json, value, ctx);
}

void RoundedFloatConverter::Read(const JsonValue& json, std::vector<float>& values, ReadContext& ctx) const {
    ValueCodec<std::vector<float>>::Read(json, values, ctx);
}

}  // namespace Platform
