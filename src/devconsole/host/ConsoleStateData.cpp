/*
 * Maps each remembered value to prefixed player preference entries, with getters and setters
 * building the same names from a key.
 */
#include "devconsole/host/ConsoleStateData.h"

#include "platform/storage/PlayerPrefs.h"

namespace Vornis::DevConsole {

using Platform::PlayerPrefs;

std::string ConsoleStateData::GetFullQualifiedKey(const std::string& key) { return KeyPrefix + key; }

bool ConsoleStateData::GetBool(const std::string& key, bool defaultValue) {
    // The default travels as 1 or 0, so an absent entry gives the default back.
    return PlayerPrefs::GetInt(GetFullQualifiedKey(key), defaultValue ? 1 : 0) > 0;
}

void ConsoleStateData::SetBool(const std::string& key, bool value) {
    PlayerPrefs::SetInt(GetFullQualifiedKey(key), value ? 1 : 0);
}

std::optional<Platform::Vector2> ConsoleStateData::GetVector2(const std::string& key) {
    const auto full = GetFullQualifiedKey(key);
    const auto x = full + ".x", y = full + ".y";
    // Presence is asked for explicitly because 0 is a valid coordinate. With just ".x" stored
    // there is no position, and a caller's default replaces both axes.
    if (!PlayerPrefs::HasKey(x) || !PlayerPrefs::HasKey(y)) return std::nullopt;
    return Platform::Vector2(PlayerPrefs::GetFloat(x), PlayerPrefs::GetFloat(y));
}

Platform::Vector2 ConsoleStateData::GetVector2(const std::string& key, Platform::Vector2 defaultValue) {
    return GetVector2(key).value_or(defaultValue);
}

void ConsoleStateData::SetVector2(const std::string& key, std::optional<Platform::Vector2> value) {
    const auto full = GetFullQualifiedKey(key);
    if (value) {
        PlayerPrefs::SetFloat(full + ".x", value->x);
        PlayerPrefs::SetFloat(full + ".y", value->y);
    } else {
        // Afterwards GetVector2 finds no position.
        PlayerPrefs::DeleteKey(full + ".x");
        PlayerPrefs::DeleteKey(full + ".y");
    }
}

}  // namespace Vornis::DevConsole
