#pragma once
// The engine's crash reporter: user metadata attached to every later report. Headless, nothing
// is sent; each value set is written to the log so the metadata a report would carry is seen.
#include <map>
#include <optional>
#include <string>

namespace Platform {

/// Main thread.
class CrashReporter {
public:
    /// Sets (replaces) one key; logged as "CrashReporter: user metadata <key> = <value>".
    static void SetUserMetadata(const std::string& key, const std::string& value);
    static std::optional<std::string> UserMetadata(const std::string& key);
};

}  // namespace Platform
