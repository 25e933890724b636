/*
 * Shows the system's HTTP proxy in a text area, looked up when the button's handler calls
 * `Update`.
 */
#include "devconsole/pages/ProxyConsoleWindow.h"

#include <exception>

#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/TextArea.h"
#include "framework/ProxyUtils.h"

namespace Wendax::DevProxy {

namespace ConsoleUI = Vornis::DevConsole::UI;

ProxyConsoleWindow::ProxyConsoleWindow() {
    SetCaption("Proxy");
    _info = &ConsoleUI::AddTextArea(*this);
    ConsoleUI::AddButton(*this, "Update").AddClickHandler([this](ConsoleUI::ConsoleButton&) { Update(); });
}

void ProxyConsoleWindow::Update() {
    try {
        // An empty result means no proxy is set, which differs from a failed lookup: that throws
        // and is shown with its reason instead of escaping the click handler.
        const auto uri = ProxyUtils::GetSystemProxyUri();
        _info->SetText(uri ? uri->ToString() : NoProxy);
    } catch (const std::exception& error) {
        _info->SetText(std::string(FailurePrefix) + error.what());
    }
}

}  // namespace Wendax::DevProxy
