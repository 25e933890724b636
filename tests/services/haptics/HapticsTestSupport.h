#pragma once
// Recording backends for the haptic service tests, and a frame-loop fixture that resets the
// recorded vibrations.
#include <memory>
#include <vector>

#include "platform/mobile/VibrationManager.h"
#include "services/haptics/CommonHapticService.h"
#include "support/FrameLoopFixture.h"

namespace HapticsTests {

/// A plain backend that keeps every feedback it is given.
class RecordingModule : public Wendax::IHapticServiceModule {
public:
    bool IsEnabled() const override { return enabled; }
    void SetIsEnabled(bool value) override { enabled = value; }
    void DoFeedback(Wendax::HapticFeedbackType feedbackType) override { played.push_back(feedbackType); }

    bool enabled = true;
    std::vector<Wendax::HapticFeedbackType> played;
};

/// An emphasis backend that counts its calls.
class CountingEmphasisModule : public Wendax::IHapticServiceEmphasisModule {
public:
    bool IsEmphasisSupported() const override { return supported; }
    void DoCustomFeedback(const Wendax::HapticEmphasisOptions&) override { ++custom; }
    void StartContinuousFeedback(const Wendax::HapticEmphasisContinuousOptions&) override { ++started; }
    void UpdateContinuousFeedback(const Wendax::HapticEmphasisOptions&) override { ++updated; }
    void StopContinuousFeedback() override { ++stopped; }

    bool supported = true;
    int custom = 0, started = 0, updated = 0, stopped = 0;
};

class HapticsTest : public TestSupport::FrameLoopTest {
protected:
    /// An enabled service over `module`, with an emphasis backend when one is given.
    static std::shared_ptr<Wendax::CommonHapticService> MakeService(
        std::shared_ptr<Wendax::IHapticServiceModule> module, float playingLockDuration = 0.0f,
        std::shared_ptr<Wendax::IHapticServiceEmphasisModule> emphasis = nullptr) {
        auto service = std::make_shared<Wendax::CommonHapticService>();
        service->Run(Wendax::HapticServiceConfig{playingLockDuration}, std::move(module), std::move(emphasis));
        service->SetIsEnabled(true);
        return service;
    }
};

}  // namespace HapticsTests
