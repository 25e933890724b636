#pragma once
// A member converter for date-times stored as whole seconds since 1970-01-01T00:00:00Z, as other
// services' documents often carry them: written as an integer (a fraction of a second dropped,
// rounding towards the past), read from any whole number into a UTC date-time. A null is none.
#include <optional>

#include "platform/data/DateTime.h"
#include "platform/data/SerializationContext.h"

namespace Platform {
class ValueReader;
class ValueWriter;
}  // namespace Platform

namespace Platform {

class UnixSecondsConverter {
public:
    void Write(const DateTime& value, ValueWriter& writer) const;
    void Write(const std::optional<DateTime>& value, ValueWriter& writer) const;
    /// A number outside the calendar's range fails naming the member.
    void Read(ValueReader& reader, DateTime& value, ReadContext& ctx) const;
    void Read(ValueReader& reader, std::optional<DateTime>& value, ReadContext& ctx) const;
};

}  // namespace Platform
