#pragma once
// Contract of the player-input switch.

namespace Wendax {

/// Whether touches and the back button reach the game.
class IUserInputService {
public:
    virtual ~IUserInputService() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;
};

}  // namespace Wendax
