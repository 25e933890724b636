#pragma once
// What the publisher services client knows of the game when it fills the identity.
#include <cstdint>
#include <functional>
#include <string>

namespace Galvora {

struct GalvoraServicesConfig {
    /// The application key of the publisher's backend; required.
    std::string AppKey;
    /// Empty: the application's version.
    std::string AppVersion;
    /// Empty: the device's unique identifier.
    std::string DeviceId;
    /// The advertising id; empty when the device gives none.
    std::string Idfa;
    /// The player's level and playing time; either may be empty (0 is reported).
    std::function<std::int32_t()> GetLevel;
    std::function<std::int32_t()> GetPlayingTime;
};

}  // namespace Galvora
