#pragma once
// The platforms a start-up step can be limited to.
#include <cstdint>

namespace Wendax::RemoteConfig {

/// Flags; Player is every device build (Android and Ios).
enum class Platforms : std::int32_t { None = 0, Editor = 1, Android = 2, Ios = 4, Player = 6 };

constexpr Platforms operator|(Platforms a, Platforms b) {
    return static_cast<Platforms>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Platforms operator&(Platforms a, Platforms b) {
    return static_cast<Platforms>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

namespace PlatformsExtensions {
/// The flag of the platform this build runs on: Android.
Platforms CurrentPlatform();
/// `platforms` contains the current platform's flag.
bool IsEnabled(Platforms platforms);
}  // namespace PlatformsExtensions

}  // namespace Wendax::RemoteConfig
