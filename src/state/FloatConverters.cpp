#include "state/FloatConverters.h"

#include <cmath>
#include <limits>

#include "platform/data/ValueCodec.h"

namespace Game {

namespace {

const Platform::RoundedFloatConverter& Rounded() {
    static const Platform::RoundedFloatConverter converter(SavedFloatDecimals);
    return converter;
}

}  // namespace

Platform::JsonValue FloatArrayConverter::Write(const std::vector<float>& values, const Platform::WriteContext& ctx) const {
    return Rounded().Write(values, ctx);
}

void FloatArrayConverter::Read(const Platform::JsonValue& json, std::vector<float>& values, Platform::ReadContext& ctx) const {
    Platform::ValueCodec<std::vector<float>>::Read(json, values, ctx);
}

Platform::JsonValue FloatValueConverter::Write(float value, const Platform::WriteContext& ctx) const {
    return Rounded().Write(value, ctx);
}

void FloatValueConverter::Read(const Platform::JsonValue& json, float& value, Platform::ReadContext&) const {
    value = json.is_number() ? static_cast<float>(json.get<double>()) : 0.0f;
}

Platform::JsonValue JsonFloatToIntConverter::Write(std::int32_t value, const Platform::WriteContext&) const { return value; }

void JsonFloatToIntConverter::Read(const Platform::JsonValue& json, std::int32_t& value, Platform::ReadContext& ctx) const {
    if (!json.is_number()) {
        value = 0;
        return;
    }
    if (!json.is_number_float()) {
        value = Platform::ReadInteger<std::int32_t>(json, ctx);
        return;
    }
    double rounded = std::nearbyint(json.get<double>());
    using Limits = std::numeric_limits<std::int32_t>;
    if (!(rounded >= Limits::min() && rounded <= Limits::max()))
        ctx.Fail("the value " + json.dump() + " is outside the range of " + Platform::TypeName<std::int32_t>());
    value = static_cast<std::int32_t>(rounded);
}

}  // namespace Game
