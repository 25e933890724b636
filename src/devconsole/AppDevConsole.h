#pragma once
// The game's developer console.
#include "devconsole/DevConsole.h"

namespace Wendax {

/// Puts the clock and asset service windows on the "Misc" page when initialised.
class AppDevConsole : public Vornis::DevConsole::DevConsole {
protected:
    void OnInitialize() override;
};

}  // namespace Wendax
