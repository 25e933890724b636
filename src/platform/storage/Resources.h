#pragma once
// The game's built-in assets by name: text, bytes and settings documents from the content folder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/data/RecordSerializer.h"

namespace Platform {

/// Names are paths under Application::ContentPath() with "/" between folders, with or without
/// the file's extension: "GameSettings" finds "GameSettings.json" (then ".txt", ".bytes", ".png").
/// Assets registered in memory (by tests, or by the game) win over files. A missing asset is an
/// empty optional, never an error; names that leave the content folder find nothing. Main thread.
class Resources {
public:
    static std::optional<std::string> LoadText(const std::string& name);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& name);
    /// A settings asset as a JSON document. Malformed text is logged and gives none.
    static std::optional<JsonValue> LoadDocument(const std::string& name);
    /// A settings asset read into a fresh record T; a document that does not fit is logged and
    /// gives none.
    template <class T>
    static std::optional<T> LoadSettings(const std::string& name);

    /// Registers (or replaces) an asset under a name, hiding a file of that name.
    static void RegisterText(const std::string& name, std::string text);
    static void RegisterBytes(const std::string& name, std::vector<std::uint8_t> bytes);
    /// False when nothing was registered under the name.
    static bool Unregister(const std::string& name);
    static void UnregisterAll();

private:
    static void LogUnreadable(const std::string& name, const std::exception& error);
};

template <class T>
std::optional<T> Resources::LoadSettings(const std::string& name) {
    auto document = LoadDocument(name);
    if (!document) return std::nullopt;
    try {
        return RecordSerializer::FromDocument<T>(*document);
    } catch (const std::exception& error) {
        LogUnreadable(name, error);
        return std::nullopt;
    }
}

}  // namespace Platform
