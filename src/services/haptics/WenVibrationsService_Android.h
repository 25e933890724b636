#pragma once
// The vibrations backend on Android: presets played through the native vibration class.
#include <cstdint>
#include <map>

#include "services/haptics/WenVibrationsService.h"

namespace Wendax {

/// How one pattern vibrates on Android.
struct AndroidVibrationPreset {
    std::int64_t Duration = 0;  // milliseconds
    std::int32_t Amplitude = 0;
    bool IsLowAmplitude = false;
    friend bool operator==(const AndroidVibrationPreset&, const AndroidVibrationPreset&) = default;
};

/// Every pattern but None has a preset; playing one without a preset logs an internal error.
class WenVibrationsService_Android : public WenVibrationsService {
public:
    WenVibrationsService_Android();
    const std::map<VibrationType, AndroidVibrationPreset>& Presets() const { return _presets; }

protected:
    void PlayVibrationImpl(VibrationType vibrationType) override;

private:
    std::map<VibrationType, AndroidVibrationPreset> _presets;
};

}  // namespace Wendax
