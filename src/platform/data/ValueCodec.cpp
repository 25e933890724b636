/*
 * Holds the codec bodies that need no template: floating-point numbers, strings, dates and
 * durations. The readers choose by the kind of value under the cursor, and a mismatch or bad text
 * ends in the context's Fail or Expected, which do not return. Targets are assigned after those
 * checks, so a refused value leaves the old one in place.
 */
#include "platform/data/ValueCodec.h"

#include "platform/core/Errors.h"

namespace Platform {

// Meant for non-finite values only: a finite one would also come out as an infinity.
const char* NonFiniteText(double value) {
    // NaN must be tested first, since it compares false with 0 and would become "-Infinity".
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// The match is exact, case included; on false, value is left as it was.
bool ParseNonFinite(std::string_view text, double& value) {
    if (text == "NaN") value = std::numeric_limits<double>::quiet_NaN();
    else if (text == "Infinity") value = std::numeric_limits<double>::infinity();
    else if (text == "-Infinity") value = -std::numeric_limits<double>::infinity();
    else return false;
    return true;
}

double ReadDouble(ValueReader& reader, ReadContext& ctx) {
    if (double value; reader.TryReadNumber(value)) return value;
    switch (reader.Kind()) {
        case ValueKind::Float: return reader.ReadFloat();
        // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
        case ValueKind::Integer: return static_cast<double>(reader.ReadInteger());
        case ValueKind::Unsigned: return static_cast<double>(reader.ReadUnsigned());
        case ValueKind::String: {
            double value = 0;
            if (ParseNonFinite(reader.ReadString(), value)) return value;
            // The text is already consumed, so the kind is stated rather than asked of the reader.
            ctx.Expected("a number", ValueKind::String);
        }
        default: ctx.Expected("a number", reader.Kind());
    }
}

void ValueCodec<double>::Write(double value, ValueWriter& writer) {
    // JSON numbers cannot be NaN or infinite; BSON doubles can.
    if (!std::isfinite(value) && writer.Format() == DataFormat::Text) return writer.String(NonFiniteText(value));
    writer.Float(value);
}

void ValueCodec<float>::Write(float value, ValueWriter& writer) {
    // Widening alone would turn 0.1f into 0.10000000149011612 in the output.
    ValueCodec<double>::Write(FloatFormat::ShortestDouble(value), writer);
}

// FromNumber sends here NaN and whatever has a magnitude of 2^127 or more. Some of these still
// fit: 2e38 is above 2^127 (about 1.7e38) but below float's maximum of about 3.4e38.
void ValueCodec<float>::ReadBeyond(double v, float& value, ReadContext& ctx) {
    if (!FloatFormat::FitsFloat(v)) ctx.Fail("the value " + NumberText(v) + " is outside the range of float");
    value = static_cast<float>(v);
}

void ValueCodec<std::string>::Read(ValueReader& reader, std::string& value, ReadContext& ctx) {
    switch (reader.Kind()) {
        case ValueKind::Null: reader.ReadNull(); return value.clear();
        case ValueKind::String: value.assign(reader.ReadString()); return;
        default: ctx.Expected("a string", reader.Kind());
    }
}

void ValueCodec<DateTime>::Write(const DateTime& value, ValueWriter& writer) {
    if (writer.Format() == DataFormat::Binary) return writer.Date(value.ToUnixTimeMilliseconds());
    writer.String(value.ToIsoString());
}

void ValueCodec<DateTime>::Read(ValueReader& reader, DateTime& value, ReadContext& ctx) {
    // Text is accepted in either format, so a binary document may also carry ISO dates.
    if (reader.Kind() == ValueKind::String) {
        std::string_view text = reader.ReadString();
        auto parsed = DateTime::TryParseIso(text);
        if (!parsed) ctx.Fail("'" + std::string(text) + "' is not a valid date and time");
        value = *parsed;
        return;
    }
    if (reader.Kind() != ValueKind::Date) ctx.Expected("a date", reader.Kind());
    std::int64_t milliseconds = reader.ReadDate();
    try {
        value = DateTime::FromUnixTimeMilliseconds(milliseconds);
    } catch (const ArgumentOutOfRangeException&) {
        ctx.Fail("the date is outside the calendar's range", std::current_exception());
    }
}

void ValueCodec<TimeSpan>::Read(ValueReader& reader, TimeSpan& value, ReadContext& ctx) {
    // Null is refused here, unlike for strings; a duration that may be null needs std::optional,
    // whose codec handles null first.
    if (reader.Kind() != ValueKind::String) ctx.Expected("a duration text", reader.Kind());
    std::string_view text = reader.ReadString();
    auto parsed = TimeSpanText::TryParse(text);
    if (!parsed) ctx.Fail("'" + std::string(text) + "' is not a valid duration");
    value = *parsed;
}

}  // namespace Platform
