// A host with recording haptics and sound for the kit's controls, and pointer events to send them.
#pragma once
#include <memory>
#include <vector>

#include "app/IAppHost.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/PointerEventData.h"
#include "services/ads/AdsServiceStub.h"
#include "services/audio/AudioServiceStub.h"
#include "services/haptics/IHapticService.h"
#include "support/FrameLoopFixture.h"

namespace KitTests {

class RecordingHaptics : public Wendax::IHapticService {
public:
    bool IsEnabled() const override { return enabled; }
    void SetIsEnabled(bool value) override { enabled = value; }
    bool IsSupported() const override { return true; }
    void DoFeedback(Wendax::HapticFeedbackType type) override { feedback.push_back(type); }
    void DoMultipleFeedback(const Wendax::HapticMultipleFeedbackOptions&) override {}
    void StopMultipleFeedback(const std::string&) override {}
    bool IsEmphasisSupported() const override { return false; }
    void DoCustomFeedback(const Wendax::HapticEmphasisOptions&, Wendax::HapticFeedbackType) override {}
    void StartContinuousFeedback(const Wendax::HapticEmphasisContinuousOptions&) override {}
    void UpdateContinuousFeedback(const Wendax::HapticEmphasisOptions&) override {}
    void StopContinuousFeedback() override {}

    bool enabled = true;
    std::vector<Wendax::HapticFeedbackType> feedback;
};

class RecordingAudio : public Wendax::AudioServiceStub {
public:
    void PlaySfx(std::shared_ptr<Platform::AudioClip> clip) override { sfx.push_back(std::move(clip)); }
    std::vector<std::shared_ptr<Platform::AudioClip>> sfx;
};

/// Counts availability checks by placement and keeps each show's callback until the test ends it.
class FakeAds : public Wendax::AdsServiceStub {
public:
    bool IsRewardedVideoAvailable(const std::string& placement) override {
        checks.push_back(placement);
        return available;
    }
    void ShowRewardedVideo(const std::string& placement, Wendax::AdsImpressionCallback callback) override {
        shown.push_back(placement);
        pending.push_back(std::move(callback));
    }
    /// Ends the oldest pending video.
    void Close(bool watched);

    bool available = true;
    std::vector<std::string> checks;
    std::vector<std::string> shown;
    std::vector<Wendax::AdsImpressionCallback> pending;
};

/// Unscaled seconds in engine ticks of `step`, the game's time standing still.
void TickUnscaled(double seconds, double step = 0.01);

/// Runs a host whose container holds the two recorders.
class KitTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static Platform::PointerEventData Pointer(Platform::InputButton button = Platform::InputButton::Left) {
        Platform::PointerEventData data;
        data.Button = button;
        return data;
    }

    std::shared_ptr<RecordingHaptics> _haptics = std::make_shared<RecordingHaptics>();
    std::shared_ptr<RecordingAudio> _audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<FakeAds> _ads = std::make_shared<FakeAds>();
    std::shared_ptr<Vornis::IAppHost> _host;
};

}  // namespace KitTests
