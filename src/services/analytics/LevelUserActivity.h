#pragma once
// The activity (level or screen) whose time is being measured for "user_activity".
#include <string>

namespace Wendax::Analytics {

class LevelUserActivity {
public:
    std::string levelType;
    std::string levelSceneName;
    /// Real time since application start, seconds.
    float startTime = 0.0f;
};

}  // namespace Wendax::Analytics
