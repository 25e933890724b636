#pragma once
// Toggles the console on a tap of several fingers at once.
#include <memory>

#include "devconsole/host/IDevConsole.h"
#include "platform/core/Event.h"
#include "platform/input/InputAction.h"

namespace Vornis::DevConsole {

/// A button action "MultipleTapTrigger_{touches}" bound to "<Touchscreen>/touch{touches-1}/tap",
/// made at construction when some touchscreen has enough touches; without one a warning is
/// logged and the trigger never fires. Enabled from binding on.
class MultipleTapTrigger : public IDevConsoleTrigger {
public:
    /// ArgumentException "Number of touches should not be less than 2." for fewer than 2.
    explicit MultipleTapTrigger(int touches);
    ~MultipleTapTrigger() override = default;

    void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) override;
    /// Null when the device cannot do the gesture.
    const Platform::InputAction* Action() const { return _action.get(); }

private:
    std::unique_ptr<Platform::InputAction> _action;
    IDevConsole* _console = nullptr;
    Platform::Subscription _performed;
};

class ThreeFingersTapTrigger : public MultipleTapTrigger {
public:
    ThreeFingersTapTrigger() : MultipleTapTrigger(3) {}
};

}  // namespace Vornis::DevConsole
