#pragma once
// The engine's player-preference store: string, int and float values by key, kept in memory and
// written to "prefs.json" in the persistent data folder on Save (and at quit). Main thread.
#include <string>

namespace Platform {

class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);

    /// Writes the store to disk (atomically: a temporary file renamed over the old one) when it
    /// changed since it was loaded or last written; otherwise does nothing. Throws IOException
    /// when it cannot be written; the values stay in memory, and the next Save tries again.
    static void Save();
    /// Drops the in-memory store so the next read loads it from the persistent data folder
    /// again (a restart, as tests see it).
    static void Reload();
};

}  // namespace Platform
