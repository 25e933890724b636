#pragma once
// The game's three-finger tap: completes the running level's stage, never opens the console.
#include <memory>

#include "devconsole/host/IDevConsole.h"
#include "platform/core/Event.h"
#include "platform/input/InputAction.h"

namespace Vornis::DevConsole {

/// A button action "CompleteStageTrigger" bound to "<Touchscreen>/touch2/tap", made at
/// construction when some touchscreen reports three touches; without one a warning is logged and
/// the trigger never fires. Enabled from binding on; a tap while a level runs asks it to complete
/// its stage (key None), whether the console is open or not.
class CompleteStageTrigger final : public IDevConsoleTrigger {
public:
    static constexpr int RequiredTouches = 3;
    static constexpr const char* ActionName = "CompleteStageTrigger";

    CompleteStageTrigger();
    ~CompleteStageTrigger() override = default;

    void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) override;
    /// Null when the device cannot do the gesture.
    const Platform::InputAction* Action() const { return _inputAction.get(); }

private:
    void OnTap();

    std::unique_ptr<Platform::InputAction> _inputAction;
    IDevConsole* _console = nullptr;
    Platform::Subscription _performed;
};

}  // namespace Vornis::DevConsole
