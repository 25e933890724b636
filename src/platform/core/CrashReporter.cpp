/*
 * Keeps the metadata in one process-wide map without a lock, echoes each value set to the console
 * and empties the map through a registered reset.
 */
#include "platform/core/CrashReporter.h"

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"

namespace Platform {

namespace {

std::map<std::string, std::string>& Metadata() {
    static std::map<std::string, std::string> metadata;
    return metadata;
}

const ProcessStateRegistration g_reset(ProcessLayer::PlatformCore, [] { Metadata().clear(); });

}  // namespace

void CrashReporter::SetUserMetadata(const std::string& key, const std::string& value) {
    Metadata()[key] = value;
    Console::Log("CrashReporter: user metadata " + key + " = " + value);
}

std::optional<std::string> CrashReporter::UserMetadata(const std::string& key) {
    const auto found = Metadata().find(key);
    // A key never set gives nullopt, while one set to an empty text gives that text.
    if (found == Metadata().end()) return std::nullopt;
    return found->second;
}

}  // namespace Platform
