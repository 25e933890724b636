/*
 * Converts floats, vectors and integers between members and stored values. Writing floats goes
 * through one shared rounding converter; reading does not round them again. The readers differ in
 * strictness: the vector reader demands an array or null, while the single-number readers turn a
 * token that is not a number into 0.
 */
#include "state/FloatConverters.h"

#include <cmath>
#include <limits>

#include "platform/data/ValueCodec.h"

namespace Game {

namespace {

// A function-local static, so the converter is built on first use, whatever the order in which
// other statics start.
const Platform::RoundedFloatConverter& Rounded() {
    static const Platform::RoundedFloatConverter converter(SavedFloatDecimals);
    return converter;
}

}  // namespace

void FloatArrayConverter::Write(const std::vector<float>& values, Platform::ValueWriter& writer) const {
    Rounded().Write(values, writer);
}

void FloatArrayConverter::Read(Platform::ValueReader& reader, std::vector<float>& values, Platform::ReadContext& ctx) const {
    Platform::ValueCodec<std::vector<float>>::Read(reader, values, ctx);
}

void FloatArrayConverter::Write(const Platform::Vector3& value, Platform::ValueWriter& writer) const {
    writer.BeginArray();
    for (float component : {value.x, value.y, value.z}) Rounded().Write(component, writer);
    writer.EndArray();
}

// As a float array would be read and its leading entries assigned: every entry is checked, a
// null is an empty array, and a failed read changes nothing.
void FloatArrayConverter::Read(Platform::ValueReader& reader, Platform::Vector3& value, Platform::ReadContext& ctx) const {
    using Platform::ValueKind;
    const ValueKind kind = reader.Kind();
    // The null is consumed and the vector keeps the value it had, just as an empty array would
    // leave it.
    if (kind == ValueKind::Null) return reader.ReadNull();
    if (kind != ValueKind::Array) ctx.Expected("an array", kind);
    // Starts from the current value, so a short array changes only its leading components: [5]
    // read over (1, 2, 3) gives (5, 2, 3).
    Platform::Vector3 read = value;
    float* components[] = {&read.x, &read.y, &read.z};
    reader.BeginArray();
    Platform::ReadNumberItems<float>(reader, ctx, [&](std::size_t index, float component) {
        // Entries from the fourth on are still read and checked as numbers, but have no component
        // to go to.
        if (index < 3) *components[index] = component;
    });
    // Reached only when the whole array has been read, which keeps a failed read from leaving a
    // half-changed vector.
    value = read;
}

void FloatValueConverter::Write(float value, Platform::ValueWriter& writer) const { Rounded().Write(value, writer); }

void FloatValueConverter::Read(Platform::ValueReader& reader, float& value, Platform::ReadContext&) const {
    using Platform::ValueKind;
    switch (reader.Kind()) {
        case ValueKind::Float: value = static_cast<float>(reader.ReadFloat()); return;
        case ValueKind::Integer: value = static_cast<float>(static_cast<double>(reader.ReadInteger())); return;
        case ValueKind::Unsigned: value = static_cast<float>(static_cast<double>(reader.ReadUnsigned())); return;
        // The token must be skipped even though its content is not used, or the reader would stay
        // in front of it.
        default: reader.Skip(); value = 0.0f;
    }
}

void JsonFloatToIntConverter::Write(std::int32_t value, Platform::ValueWriter& writer) const { writer.Integer(value); }

void JsonFloatToIntConverter::Read(Platform::ValueReader& reader, std::int32_t& value, Platform::ReadContext& ctx) const {
    using Platform::ValueKind;
    ValueKind kind = reader.Kind();
    if (kind == ValueKind::Integer || kind == ValueKind::Unsigned) {
        value = Platform::ReadInteger<std::int32_t>(reader, ctx);
        return;
    }
    if (kind != ValueKind::Float) {
        reader.Skip();
        value = 0;
        return;
    }
    double number = reader.ReadFloat();
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    double rounded = std::nearbyint(number);
    using Limits = std::numeric_limits<std::int32_t>;
    // Tested after rounding, so 2147483647.4 still fits. The condition is negated so that NaN,
    // which fails both comparisons, is refused too. It must precede the cast, which is undefined
    // for a value out of range.
    if (!(rounded >= Limits::min() && rounded <= Limits::max()))
        ctx.Fail("the value " + Platform::NumberText(number) + " is outside the range of " + Platform::TypeName<std::int32_t>());
    value = static_cast<std::int32_t>(rounded);
}

}  // namespace Game
