#include "devconsole/AppDevConsole.h"

#include "devconsole/DateTimeConsoleWindow.h"

namespace Wendax {

void AppDevConsole::OnInitialize() {
    DevConsole::OnInitialize();
    Page("Misc").AddWindow(std::make_shared<Timing::DateTimeConsoleWindow>());
}

}  // namespace Wendax
