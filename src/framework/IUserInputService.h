#pragma once
// Contract of the player-input switch.
#include "framework/IBackButtonController.h"
#include "framework/ITouchesController.h"

namespace Wendax {

/// Whether touches and the back button reach the game, and the two controllers behind it.
class IUserInputService {
public:
    virtual ~IUserInputService() = default;
    virtual bool IsEnabled() const = 0;
    /// Passed on to both controllers.
    virtual void SetIsEnabled(bool value) = 0;
    /// Null until the service runs.
    virtual ITouchesController* TouchesController() const = 0;
    virtual IBackButtonController* BackButtonController() const = 0;
};

}  // namespace Wendax
