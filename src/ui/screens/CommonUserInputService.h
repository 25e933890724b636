#pragma once
// The user input service.
#include <memory>

#include "framework/IUserInputService.h"
#include "ui/screens/UserInputServiceConfig.h"

namespace Wendax {

/// The switch over the player's input (on at creation) and its two controllers, which exist
/// from Run on and live as long as the service.
class CommonUserInputService : public IUserInputService {
public:
    bool IsEnabled() const override { return _isEnabled; }
    /// Stores the flag, then writes it to the touches controller and to the back-button
    /// controller, each when present.
    void SetIsEnabled(bool value) override;
    ITouchesController* TouchesController() const override { return _touchesController.get(); }
    IBackButtonController* BackButtonController() const override { return _backButtonController.get(); }

    /// Called once by the module's run step: the configuration's controllers, or the input-system
    /// kinds for those it lacks; the screens already in the layout are registered for the back
    /// button, in the order they entered.
    void Run(const UserInputServiceConfig& config);

private:
    bool _isEnabled = true;
    std::shared_ptr<ITouchesController> _touchesController;
    std::shared_ptr<IBackButtonController> _backButtonController;
};

}  // namespace Wendax
