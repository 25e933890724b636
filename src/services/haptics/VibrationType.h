#pragma once
// Vibration patterns the vibrations backend can play.
#include <cstdint>
#include <string>

namespace Wendax {

enum class VibrationType : std::int32_t {
    None = 0,
    Standard = 1,
    Alert = 2,
    Peek = 10,
    Pop = 11,
    Cancel = 12,
    TryAgain = 13,
    Failed = 14,
    NotificationSuccess = 100,
    NotificationWarning = 101,
    NotificationError = 102,
    ImpactLight = 103,
    ImpactMedium = 104,
    ImpactHeavy = 105,
    Selection = 106,
    ImpactSoft = 107,
};

/// The member's name; a value outside the enumeration prints as its number.
std::string ToString(VibrationType type);

}  // namespace Wendax
