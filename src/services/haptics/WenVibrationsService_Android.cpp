#include "services/haptics/WenVibrationsService_Android.h"

#include "platform/core/Console.h"
#include "platform/mobile/VibrationManager.h"

namespace Wendax {

WenVibrationsService_Android::WenVibrationsService_Android()
    : _presets{
          {VibrationType::Pop, {15, 10, true}},
          {VibrationType::Peek, {15, 10, true}},
          {VibrationType::NotificationError, {15, 20, true}},
          {VibrationType::NotificationSuccess, {15, 20, true}},
          {VibrationType::NotificationWarning, {15, 20, true}},
          {VibrationType::ImpactSoft, {15, 40, true}},
          {VibrationType::ImpactLight, {10, 40, true}},
          {VibrationType::ImpactMedium, {15, 100, false}},
          {VibrationType::ImpactHeavy, {35, 200, false}},
          {VibrationType::Selection, {10, 20, true}},
          {VibrationType::Failed, {150, 70, false}},
          {VibrationType::Cancel, {50, 70, false}},
          {VibrationType::TryAgain, {150, 50, false}},
          {VibrationType::Standard, {150, 50, false}},
          {VibrationType::Alert, {150, 50, false}},
      } {}

void WenVibrationsService_Android::PlayVibrationImpl(VibrationType vibrationType) {
    auto it = _presets.find(vibrationType);
    if (it == _presets.end()) {
        Platform::Console::LogError("Internal error. Vibration type '" + ToString(vibrationType) +
                                    "' is not implemented.");
        return;
    }
    const auto& preset = it->second;
    Platform::Mobile::VibrationManager::PlayVibration(preset.Duration, preset.Amplitude, preset.IsLowAmplitude);
}

}  // namespace Wendax
