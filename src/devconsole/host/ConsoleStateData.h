#pragma once
// The console's remembered choices (overlay positions and flags) in the player preferences,
// under the prefix "Vornis.DevConsole.".
#include <optional>
#include <string>

#include "platform/math/Vector2.h"

namespace Vornis::DevConsole {

/// Flags are one int entry (above 0 is true); a position is two float entries, ".x" and ".y",
/// present only when both are. Nothing here asks the preferences to be written out. Main thread.
class ConsoleStateData {
public:
    static constexpr const char* KeyPrefix = "Vornis.DevConsole.";

    static std::string GetFullQualifiedKey(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static std::optional<Platform::Vector2> GetVector2(const std::string& key);
    static Platform::Vector2 GetVector2(const std::string& key, Platform::Vector2 defaultValue);
    /// None deletes both entries.
    static void SetVector2(const std::string& key, std::optional<Platform::Vector2> value);
};

}  // namespace Vornis::DevConsole
