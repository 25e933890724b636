/*
 * Fills the game's console with its windows while Init runs, so they are in place before trigger
 * polling starts.
 */
#include "devconsole/AppDevConsole.h"

#include "devconsole/AddressableConsoleWindow.h"
#include "devconsole/DateTimeConsoleWindow.h"

namespace Wendax {

void AppDevConsole::OnInitialize() {
    DevConsole::OnInitialize();
    auto& misc = Page("Misc");
    misc.AddWindow(std::make_shared<Timing::DateTimeConsoleWindow>());
    misc.AddWindow(std::make_shared<Assets::AddressableConsoleWindow>());
}

}  // namespace Wendax
