#pragma once
// Opens the console on a three-finger tap.
#include "devconsole/IDevConsoleTrigger.h"

namespace Vornis::DevConsole {

/// Fires once when a third finger joins the screen; all but two must lift before it fires again.
/// Ended and cancelled touches do not count. A screen that never reports three touches never fires.
class CompleteStageTrigger : public IDevConsoleTrigger {
public:
    static constexpr int RequiredTouches = 3;
    bool Poll() override;

private:
    bool _wasDown = false;
};

}  // namespace Vornis::DevConsole
