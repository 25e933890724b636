#pragma once
// Configuration of the haptic service.

namespace Wendax {

struct HapticServiceConfig {
    /// Seconds after a feedback during which further ones are dropped; 0 means no limit.
    float PlayingLockDuration = 0.0f;
};

}  // namespace Wendax
