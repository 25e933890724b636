#pragma once
// The touch switch over every input action of the input system.
#include <optional>
#include <vector>

#include "framework/ITouchesController.h"
#include "platform/input/InputAction.h"

namespace Wendax {

/// Switching off disables every action enabled at that moment (the back-button action included)
/// and remembers them; switching on enables exactly those again, so actions that were off stay
/// off. Main thread only.
class InputSystemTouchesController : public ITouchesController {
public:
    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool value) override;

private:
    void SwitchOff();
    void SwitchOn();

    bool _isEnabled = true;
    /// The actions switched off, while input is off.
    std::optional<std::vector<Platform::InputAction*>> _inputActions;
};

}  // namespace Wendax
