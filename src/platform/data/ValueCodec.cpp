#include "platform/data/ValueCodec.h"

#include "platform/core/Errors.h"

namespace Platform {

const char* NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

bool ParseNonFinite(const JsonValue& json, double& value) {
    if (!json.is_string()) return false;
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN") value = std::numeric_limits<double>::quiet_NaN();
    else if (text == "Infinity") value = std::numeric_limits<double>::infinity();
    else if (text == "-Infinity") value = -std::numeric_limits<double>::infinity();
    else return false;
    return true;
}

double ReadDouble(const JsonValue& json, ReadContext& ctx) {
    double value = 0;
    if (json.is_number()) return json.get<double>();
    if (ParseNonFinite(json, value)) return value;
    ctx.Expected("a number", json);
}

JsonValue ValueCodec<double>::Write(double value, const WriteContext& ctx) {
    // JSON numbers cannot be NaN or infinite; BSON doubles can.
    if (!std::isfinite(value) && ctx.Format() == DataFormat::Text) return NonFiniteText(value);
    return value;
}

JsonValue ValueCodec<float>::Write(float value, const WriteContext& ctx) {
    return ValueCodec<double>::Write(FloatFormat::ShortestDouble(value), ctx);
}

void ValueCodec<float>::Read(const JsonValue& json, float& value, ReadContext& ctx) {
    double v = ReadDouble(json, ctx);
    if (!FloatFormat::FitsFloat(v)) ctx.Fail("the value " + json.dump() + " is outside the range of float");
    value = static_cast<float>(v);
}

void ValueCodec<std::string>::Read(const JsonValue& json, std::string& value, ReadContext& ctx) {
    if (json.is_null()) return value.clear();
    if (!json.is_string()) ctx.Expected("a string", json);
    value = json.get_ref<const std::string&>();
}

JsonValue ValueCodec<DateTime>::Write(const DateTime& value, const WriteContext& ctx) {
    if (ctx.Format() == DataFormat::Binary) return Bson::MakeDateTime(value.ToUnixTimeMilliseconds());
    return value.ToIsoString();
}

void ValueCodec<DateTime>::Read(const JsonValue& json, DateTime& value, ReadContext& ctx) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        auto parsed = DateTime::TryParseIso(text);
        if (!parsed) ctx.Fail("'" + text + "' is not a valid date and time");
        value = *parsed;
        return;
    }
    if (!Bson::IsDateTime(json)) ctx.Expected("a date", json);
    try {
        value = DateTime::FromUnixTimeMilliseconds(Bson::DateTimeMilliseconds(json));
    } catch (const ArgumentOutOfRangeException&) {
        ctx.Fail("the date is outside the calendar's range", std::current_exception());
    }
}

void ValueCodec<TimeSpan>::Read(const JsonValue& json, TimeSpan& value, ReadContext& ctx) {
    if (!json.is_string()) ctx.Expected("a duration text", json);
    const auto& text = json.get_ref<const std::string&>();
    auto parsed = TimeSpanText::TryParse(text);
    if (!parsed) ctx.Fail("'" + text + "' is not a valid duration");
    value = *parsed;
}

}  // namespace Platform
