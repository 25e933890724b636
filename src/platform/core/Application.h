#pragma once
// Facts about the running application that the engine would provide.
#include <string>

namespace Platform {

/// Getters return copies: the native SDK's thread reads the folders while a setter may run.
class Application {
public:
    /// The folder for persistent data (saves, state files); set at start-up by the executable.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    /// The game's data folder (`content/`): the setting GAME_CONTENT_DIR when set, else the folder
    /// installed next to the executable (../content or ./content), else the source tree's.
    static std::string ContentPath();
    static void SetContentPath(std::string path);
    /// Development builds enable the developer tools.
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool value);
    /// The engine's product name and version: this headless platform layer's.
    static std::string EngineName() { return "Headless Platform"; }
    static std::string EngineVersion() { return "1.0.0"; }
};

}  // namespace Platform
