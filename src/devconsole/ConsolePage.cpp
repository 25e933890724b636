/*
 * Appends windows to a page and brings latecomers in step with an open console.
 */
#include "devconsole/ConsolePage.h"

#include "devconsole/DevConsole.h"
#include "platform/core/Errors.h"

namespace Vornis::DevConsole {

void ConsolePage::AddWindow(std::shared_ptr<CustomConsoleWindow> window) {
    if (!window) throw Platform::ArgumentNullException("window");
    // Copied rather than moved, because window is used again below.
    _windows.push_back(window);
    if (_console.IsOpen()) window->OnConsoleOpening();
}

}  // namespace Vornis::DevConsole
