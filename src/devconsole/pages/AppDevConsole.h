#pragma once
// The game's developer console.
#include "devconsole/host/DevConsole.h"

namespace Wendax {

/// Puts the clock and asset service windows on a scrollable "Misc" page when initialised.
class AppDevConsole : public Vornis::DevConsole::DevConsole {
public:
    static constexpr const char* MiscPageTitle = "Misc";

protected:
    void OnInitialize(Vornis::DevConsole::IDevConsoleDesigner& console) override;
};

}  // namespace Wendax
