#pragma once
// Configuration of the developer console, filled before start-up.
#include <memory>
#include <vector>

#include "devconsole/host/IDevConsole.h"

namespace Vornis::DevConsole {

struct CanvasSettings {
    /// The sorting order of the console's canvas.
    int SortingOrder = 10;
};

struct DevConsoleConfig {
    CanvasSettings canvas;
    /// Bound in this order at initialisation; an empty list gets the default triggers.
    std::vector<std::shared_ptr<IDevConsoleTrigger>> consoleTriggers;
    /// Nothing reads these: the meter and the button come from the game's console and the triggers.
    bool showFpsMonitor = true;
    bool showConsoleButton = true;
};

}  // namespace Vornis::DevConsole
