/*
 * Turns JSON text into version records keyed by platform, working from the document root down to
 * each record's fields. An absent member and a null one read the same, while a wrong kind throws
 * with the path of the member. One bad record therefore rejects the whole text.
 */
#include "services/forcedupdate/GameVersionServiceData.h"

#include <limits>

#include "platform/core/AsciiText.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"

namespace Wendax {
namespace {

using Platform::JsonValue;
using Platform::SerializationException;

/// The member named `name` in any case, or null when absent (a JSON null counts as absent).
const JsonValue* Member(const JsonValue& object, std::string_view name) {
    // The first match in iteration order decides: if two names differ only in case and the first
    // holds null, the second is not tried.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (Platform::AsciiText::EqualsIgnoreCase(it.key(), name)) return it->is_null() ? nullptr : &*it;
    return nullptr;
}

void RequireObject(const JsonValue& value, const std::string& path) {
    if (!value.is_object())
        throw SerializationException("Expected an object at '" + path + "', found " +
                                         std::string(Platform::JsonText::KindName(value)) + ".",
                                     path);
}

std::optional<Version> ReadVersion(const JsonValue& record, const char* name, const std::string& path) {
    const auto* value = Member(record, name);
    if (!value) return std::nullopt;
    const auto memberPath = path + "." + name;
    if (!value->is_string())
        throw SerializationException("Expected a version text at '" + memberPath + "'.", memberPath);
    auto version = Version::TryParse(value->get_ref<const std::string&>());
    if (!version) throw SerializationException("The version at '" + memberPath + "' is not valid.", memberPath);
    return version;
}

std::optional<std::int32_t> ReadLevel(const JsonValue& record, const std::string& path) {
    const auto* value = Member(record, "Level");
    if (!value) return std::nullopt;
    const auto memberPath = path + ".Level";
    using Limits = std::numeric_limits<std::int32_t>;
    bool fits = false;
    // Unsigned values are compared as unsigned, so a huge one cannot turn negative and slip under
    // the limit: 3000000000 is above 2147483647 and throws.
    if (value->is_number_unsigned())
        fits = value->get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    else if (value->is_number_integer())
        fits = value->get<std::int64_t>() >= Limits::min() && value->get<std::int64_t>() <= Limits::max();
    if (!fits) throw SerializationException("Expected a 32-bit integer at '" + memberPath + "'.", memberPath);
    return static_cast<std::int32_t>(value->get<std::int64_t>());
}

GameVersionRecord ReadRecord(const JsonValue& value, const std::string& path) {
    RequireObject(value, path);
    // Braced initialisers run left to right, so when several members are bad the error names
    // ActualVersion first, then MinVersion, then Level.
    return {ReadVersion(value, "ActualVersion", path), ReadVersion(value, "MinVersion", path), ReadLevel(value, path)};
}

}  // namespace

std::optional<GameVersionServiceData> GameVersionServiceData::FromJson(std::string_view text) {
    const auto document = Platform::JsonText::Parse(text);
    if (document.is_null()) return std::nullopt;
    RequireObject(document, "$");
    GameVersionServiceData data;
    const auto* platforms = Member(document, "Platforms");
    // The result exists here but its Platforms is empty, unlike the null document above, which
    // gives no result at all.
    if (!platforms) return data;
    RequireObject(*platforms, "Platforms");
    data.Platforms.emplace();
    // Keys keep their case, and the path grows with them, so a bad value is reported as, for
    // example, "Platforms.android.MinVersion".
    for (auto it = platforms->begin(); it != platforms->end(); ++it)
        (*data.Platforms)[it.key()] = ReadRecord(*it, "Platforms." + it.key());
    return data;
}

}  // namespace Wendax
