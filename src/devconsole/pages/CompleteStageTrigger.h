#pragma once
// The game's three-finger tap trigger.
#include "devconsole/host/MultipleTapTrigger.h"

namespace Vornis::DevConsole {

/// For now a three-finger tap that toggles the console, as ThreeFingersTapTrigger does.
class CompleteStageTrigger final : public MultipleTapTrigger {
public:
    static constexpr int RequiredTouches = 3;
    CompleteStageTrigger() : MultipleTapTrigger(RequiredTouches) {}
};

}  // namespace Vornis::DevConsole
