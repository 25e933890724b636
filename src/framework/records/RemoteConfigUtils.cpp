/*
 * Does the non-template work behind RemoteConfigUtils: parsing happens inside the caller's try
 * block, so a ParseOverlay error ends in LogFailure, while ThrowUnsupportedTarget is called
 * outside that block and reaches the caller.
 */
#include "framework/records/RemoteConfigUtils.h"

#include "platform/core/Console.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonText.h"

namespace Wendax::RemoteConfig::Detail {

// Compares the raw text without parsing it, so "{ }" with a space is not trivial and goes on to
// ParseOverlay.
bool IsTrivial(std::string_view json) { return json.empty() || json == "{}" || json == "[]"; }

Platform::JsonValue ParseOverlay(std::string_view json) {
    auto overlay = Platform::JsonText::Parse(json);
    // Only an object or an array can be read into a live object; "null" is no exception.
    if (!overlay.is_object() && !overlay.is_array())
        throw Platform::SerializationException(
            "Unexpected initial token when populating object. Expected JSON object or array.");
    return overlay;
}

void LogFailure(const std::exception_ptr& error) {
    Platform::Console::LogError("Failed to apply remote config. See details below.");
    Platform::Console::LogException(error);
}

void ThrowUnsupportedTarget(const std::string& typeFullName) {
    throw Platform::NotSupportedException("Type " + typeFullName + " cannot be used as a remote config target.");
}

}  // namespace Wendax::RemoteConfig::Detail
