#pragma once
// The console's utilities: the system clipboard, the toolbar toggle factory, routines on the
// console's view and bringing a window above the pages.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Vornis::DevConsole {

class ConsoleView;

namespace UI {
class ToolbarToggleButton;
}  // namespace UI

class ConsoleUtils {
public:
    static std::string Clipboard();
    static void SetClipboard(std::string text);
    /// A copy of the toolbar toggle template of InternalResources with the top text and the icon
    /// set, at the root of the active scene; the caller adds it to the dashboard's toolbar.
    /// InternalResources' errors when the settings or the template are missing or broken.
    static UI::ToolbarToggleButton& CreateToolbarToggleButton(const std::string& text, std::shared_ptr<const Platform::Sprite> icon);

    /// The running console's view; null before the console initialised, or once it is gone.
    static ConsoleView* ViewController();
    static void SetViewController(ConsoleView* view);
    /// Runs the routine every frame on the console's view, so it lives as long as the console.
    /// InvalidOperationException without a view.
    static Platform::RoutineHandle StartRoutine(std::function<bool()> routine);
    /// Re-parents the object under the dashboard's frame (local layout kept) as its last child,
    /// so it draws above the pages. Nothing without a view.
    static void MoveToDashboardTop(Platform::GameObject& object);
};

}  // namespace Vornis::DevConsole
