#pragma once
// Console window "Proxy": the device's HTTP proxy, asked again at each "Update".
#include "devconsole/ui/ConsoleWindow.h"

namespace Vornis::DevConsole::UI {
class TextArea;
}  // namespace Vornis::DevConsole::UI

namespace Wendax::DevProxy {

/// Shows nothing until "Update" is pressed.
class ProxyConsoleWindow final : public Vornis::DevConsole::UI::CustomConsoleWindow {
public:
    static constexpr const char* NoProxy = "No proxy";
    static constexpr const char* FailurePrefix = "Failed to get system proxy. ";

    ProxyConsoleWindow();

    Vornis::DevConsole::UI::TextArea& InfoText() const { return *_info; }
    /// What "Update" does: the proxy's address, "No proxy", or the failure.
    void Update();

private:
    Vornis::DevConsole::UI::TextArea* _info = nullptr;
};

}  // namespace Wendax::DevProxy
