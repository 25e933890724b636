#include "framework/records/RemoteConfigUtils.h"

#include "platform/core/Console.h"
#include "platform/data/JsonText.h"

namespace Wendax::RemoteConfig::Detail {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

bool IsTrivial(std::string_view json) {
    auto text = Trim(json);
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
