#include "devconsole/host/ConsoleUtils.h"

#include "devconsole/host/InternalResources.h"
#include "devconsole/ui/ToolbarToggleButton.h"
#include "platform/device/Clipboard.h"

namespace Vornis::DevConsole {

std::string ConsoleUtils::Clipboard() { return Platform::Clipboard::GetText(); }

void ConsoleUtils::SetClipboard(std::string text) { Platform::Clipboard::SetText(std::move(text)); }

UI::ToolbarToggleButton& ConsoleUtils::CreateToolbarToggleButton(const std::string& text, std::shared_ptr<const Platform::Sprite> icon) {
    auto& resources = InternalResources::Instance();
    auto& toggle = InternalResources::CreateFromTemplate<UI::ToolbarToggleButton>(
        resources._dashboardToolbarToggle.Get(), "Vornis.DevConsole/InternalResources/DashboardToolbarToggle");
    toggle.SetTopText(text);
    toggle.SetIcon(std::move(icon));
    return toggle;
}

}  // namespace Vornis::DevConsole
