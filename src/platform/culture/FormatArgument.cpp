#include "platform/culture/FormatArgument.h"

#include "platform/culture/CultureInfo.h"
#include "platform/culture/DateFormatter.h"
#include "platform/culture/NumberFormatter.h"

namespace Platform {

std::string FormatArgument::ToString(const CultureInfo& culture, std::string_view format) const {
    const CultureData& data = culture.Data();
    switch (GetKind()) {
        case Kind::Null: return {};
        case Kind::Bool: return std::get<bool>(_value) ? "True" : "False";
        case Kind::Int: return NumberFormatter::FormatInteger(std::get<std::int64_t>(_value), _bits, format, data);
        case Kind::UInt: return NumberFormatter::FormatInteger(std::get<std::uint64_t>(_value), _bits, format, data);
        case Kind::Double: return NumberFormatter::FormatDouble(std::get<double>(_value), format, data);
        case Kind::Single: return NumberFormatter::FormatSingle(std::get<float>(_value), format, data);
        case Kind::Text: return std::get<std::string>(_value);
        case Kind::Date: return DateFormatter::Format(std::get<DateTimeFields>(_value), format, culture);
    }
    return {};
}

}  // namespace Platform
