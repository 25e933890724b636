/*
 * Converts date-times to whole Unix seconds and back. The optional overloads settle null
 * themselves and hand a present value to the plain ones, which keeps the range check in one place.
 */
#include "platform/data/UnixSecondsConverter.h"

#include "platform/core/Errors.h"
#include "platform/data/ValueCodec.h"

namespace Platform {

void UnixSecondsConverter::Write(const DateTime& value, ValueWriter& writer) const {
    writer.Integer(value.ToUnixTimeSeconds());
}

void UnixSecondsConverter::Write(const std::optional<DateTime>& value, ValueWriter& writer) const {
    if (value) Write(*value, writer);
    else writer.Null();
}

void UnixSecondsConverter::Read(ValueReader& reader, DateTime& value, ReadContext& ctx) const {
    const auto seconds = ReadInteger<std::int64_t>(reader, ctx);
    try {
        // Assigned only if the conversion succeeds, so a failure leaves the old date.
        value = DateTime::FromUnixTimeSeconds(seconds);
    } catch (const ArgumentOutOfRangeException&) {
        ctx.Fail("the value " + std::to_string(seconds) + " is outside the calendar's range", std::current_exception());
    }
}

void UnixSecondsConverter::Read(ValueReader& reader, std::optional<DateTime>& value, ReadContext& ctx) const {
    if (reader.Kind() == ValueKind::Null) {
        reader.ReadNull();
        return value.reset();
    }
    // The old date is dropped before reading, so a failure leaves a default one.
    Read(reader, value.emplace(), ctx);
}

}  // namespace Platform
