#pragma once
// The signed-in player's account in the platform's game service.
#include <string>

namespace Wendax {

class IGameSocialAccount {
public:
    virtual ~IGameSocialAccount() = default;
    /// The player's id in the game service.
    virtual const std::string& Id() const = 0;
};

}  // namespace Wendax
