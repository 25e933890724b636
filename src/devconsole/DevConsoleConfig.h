#pragma once
// Configuration of the developer console, filled before start-up.
#include <memory>
#include <vector>

#include "devconsole/IDevConsoleTrigger.h"

namespace Vornis::DevConsole {

struct DevConsoleConfig {
    /// Polled in this order every frame once the console is initialised; empty by default.
    std::vector<std::shared_ptr<IDevConsoleTrigger>> consoleTriggers;
};

}  // namespace Vornis::DevConsole
