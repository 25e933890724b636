#pragma once
// The engine's player-preference store: string, int and float values by key, kept in memory and
// written to "prefs.json" in the persistent data folder on Save (and at quit). Main thread.
#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <vector>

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

    /// Told of a failed write of the file, on the main thread.
    using WriteFailed = std::function<void(std::exception_ptr error)>;

    /// Writes the store to disk (atomically: a temporary file renamed over the old one) when it
    /// changed since it was loaded or last written; otherwise does nothing. Without a file writer
    /// the write is done at once and throws IOException when it fails; with one, the failure
    /// reaches `failed` (empty: the log, as an exception, unless the writer logs its failures)
    /// once the writer reports it. Either way
    /// the values stay in memory, and the next Save tries again.
    static void Save(const WriteFailed& failed = {});
    /// Drops the in-memory store so the next read loads it from the persistent data folder
    /// again (a restart, as tests see it).
    static void Reload();

    /// Who writes the file's bytes. `Write` may write them later, on a thread of its own; it
    /// reports a failure to its callback on the main thread. `Wait` returns once the writes of
    /// the path asked so far have ended: reading the file waits for it.
    struct FileWriter {
        std::function<void(const std::string& path, std::vector<std::uint8_t> bytes, WriteFailed failed)> Write;
        std::function<void(const std::string& path)> Wait;
        /// The writer logs the failed writes itself.
        bool LogsFailures = false;
    };
    /// Installs the writer (the composition root hands the file to the save worker); an empty one
    /// writes at once, on the caller's thread.
    static void SetFileWriter(FileWriter writer);
    /// The write itself, as Save does it without a writer: the folder made when missing, the file
    /// replaced atomically (any thread).
    static void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes);
};

}  // namespace Platform
