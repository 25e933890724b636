#include "framework/records/RemoteConfigUtils.h"

#include "platform/core/AsciiText.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"

namespace Wendax::RemoteConfig::Detail {

bool IsTrivial(std::string_view json) {
    auto text = Platform::AsciiText::Trim(json);
    return text.empty() || text == "{}" || text == "[]";
}

Platform::JsonValue ParseOverlay(std::string_view json) {
    auto overlay = Platform::JsonText::Parse(json);
    if ((overlay.is_object() || overlay.is_array()) && overlay.empty()) return nullptr;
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
