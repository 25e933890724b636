#include "devconsole/pages/AppDevConsole.h"

#include "devconsole/host/ConsolePage.h"
#include "devconsole/pages/AddressableConsoleWindow.h"
#include "devconsole/pages/DateTimeConsoleWindow.h"

namespace Wendax {

void AppDevConsole::OnInitialize(Vornis::DevConsole::IDevConsoleDesigner& console) {
    DevConsole::OnInitialize(console);
    auto& misc = Vornis::DevConsole::ConsolePageExtensions::AddPage(console, MiscPageTitle, true);
    Vornis::DevConsole::AddOwnedWidget(misc, std::make_shared<Timing::DateTimeConsoleWindow>());
    Vornis::DevConsole::AddOwnedWidget(misc, std::make_shared<Assets::AddressableConsoleWindow>());
}

}  // namespace Wendax
