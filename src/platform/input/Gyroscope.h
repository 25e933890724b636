#pragma once
// The device's gyroscope, headless: a switch and the attitude the device (or a test) sets.
#include "platform/math/Quaternion.h"

namespace Platform {

/// One per device. The attitude reads as set, enabled or not (an app that reads a switched-off
/// gyroscope gets its last attitude, as devices do). Main thread only.
class Gyroscope {
public:
    static Gyroscope& Device();

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    /// The device's orientation in space; identity at rest.
    Quaternion Attitude() const { return _attitude; }

    // Injection (device layer, tests).
    void SetAttitude(Quaternion attitude) { _attitude = attitude; }

private:
    Gyroscope() = default;

    bool _enabled = false;
    Quaternion _attitude;
};

}  // namespace Platform
