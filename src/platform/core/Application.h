#pragma once
// Facts about the running application that the engine would provide.
#include <string>

namespace Platform {

class Application {
public:
    /// The folder for persistent data (saves, state files); set at start-up by the executable.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    /// Development builds enable the developer tools.
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool value);
};

}  // namespace Platform
