#pragma once
// Configuration of the local notifications service.
#include <functional>

namespace Wendax::LocalNotifications {

struct LocalNotificationsServiceConfig {
    /// Run after the platform module's foreground hook: at start and on every resume.
    std::function<void()> EnterForegroud;
    /// Run after the platform module's background hook, on every pause.
    std::function<void()> EnterBackground;
    /// Carried for platforms that ask for permission; Android asks for none.
    bool RequestPermissionOnStart = true;
    bool RemoveAllNotificationsOnStart = true;
};

}  // namespace Wendax::LocalNotifications
