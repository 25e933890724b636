#pragma once
// The other mobile platform's game-service account; no implementation exists on this platform.
#include <cstdint>
#include <string>

#include "services/signin/IGameSocialAccount.h"

namespace Wendax {

/// The identity signature the other platform hands out for the game's backend to verify.
class IGameCenterAccount : public IGameSocialAccount {
public:
    /// Bytes.
    virtual const std::string& Salt() const = 0;
    /// Bytes.
    virtual const std::string& Signature() const = 0;
    virtual const std::string& PublicKeyUrl() const = 0;
    virtual std::uint64_t Timestamp() const = 0;
};

}  // namespace Wendax
