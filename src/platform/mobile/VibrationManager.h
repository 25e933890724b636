#pragma once
// Headless stand-in for the native vibration class the vibrations backend calls.
#include <cstdint>
#include <vector>

namespace Platform::Mobile {

/// One call of the native "playVibration".
struct VibrationCall {
    std::int64_t Milliseconds = 0;
    std::int32_t Amplitude = 0;
    bool IsLowAmplitude = false;
    friend bool operator==(const VibrationCall&, const VibrationCall&) = default;
};

/// The native class "com.custom.tools.VibrationManager": its static "playVibration" makes the
/// device vibrate; here each call is only recorded. Safe from any thread.
class VibrationManager {
public:
    static constexpr const char* ClassName = "com.custom.tools.VibrationManager";

    static void PlayVibration(std::int64_t milliseconds, std::int32_t amplitude, bool isLowAmplitude);
    /// Every call since the last Reset, oldest first.
    static std::vector<VibrationCall> Calls();
    static void Reset();
};

}  // namespace Platform::Mobile
