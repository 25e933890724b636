#pragma once
// The console's utilities: the system clipboard and the toolbar toggle factory.
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace Vornis::DevConsole {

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
};

}  // namespace Vornis::DevConsole
