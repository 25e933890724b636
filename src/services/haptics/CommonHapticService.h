#pragma once
// The haptic service: the switch, the rate limit and the degradation rules over the backends.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/tween/Sequence.h"
#include "services/haptics/HapticServiceConfig.h"
#include "services/haptics/IHapticService.h"
#include "services/haptics/IHapticServiceEmphasisModule.h"
#include "services/haptics/IHapticServiceModule.h"

namespace Vornis {
class IAppHost;
}

namespace Wendax {

/// Starts disabled and unsupported; its module's run step wires the backends. Without emphasis
/// support, kinds only an emphasis backend can give are degraded (SoftLightImpact to LightImpact,
/// RigidImpact to MediumImpact) or dropped (SoftNoneImpact). Repetitions run on the tween engine
/// and hold the service only weakly, so it must be owned by a shared_ptr. Main thread only.
class CommonHapticService : public IHapticService, public std::enable_shared_from_this<CommonHapticService> {
public:
    /// Takes the backends from the host's container (both may be absent).
    void Run(Vornis::IAppHost& host, const HapticServiceConfig& config);
    /// With the backends given; without a plain backend the service stays unsupported.
    void Run(const HapticServiceConfig& config, std::shared_ptr<IHapticServiceModule> commonModule,
             std::shared_ptr<IHapticServiceEmphasisModule> emphasisModule);

    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool value) override;
    bool IsSupported() const override { return _commonModule != nullptr; }
    void DoFeedback(HapticFeedbackType feedbackType) override;
    /// Ignored when disabled, unsupported, for None, a Count of 0 or an Interval of 0 or less.
    /// A negative Count repeats without end.
    void DoMultipleFeedback(const HapticMultipleFeedbackOptions& options) override;
    void StopMultipleFeedback(const std::string& tag) override;
    bool IsEmphasisSupported() const override;
    void DoCustomFeedback(const HapticEmphasisOptions& options, HapticFeedbackType fallback) override;
    void StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) override;
    void UpdateContinuousFeedback(const HapticEmphasisOptions& options) override;
    void StopContinuousFeedback() override;

    /// Repetitions running now.
    std::size_t ActiveMultipleFeedbackCount() const { return _activeMultipleFeedbacks.size(); }

private:
    /// Whether the rate limit lets a feedback through now; taking it starts a new lock.
    bool TakePlayingLock();
    /// The kind the backends can give, or None when it must not play.
    HapticFeedbackType Degrade(HapticFeedbackType feedbackType) const;
    void KillAllMultipleFeedbacks();
    void RemoveMultipleFeedback(const Platform::Tweening::Sequence& repetition);
    bool CanUseEmphasis() const { return _isEnabled && IsEmphasisSupported(); }

    bool _isEnabled = false;
    std::shared_ptr<IHapticServiceModule> _commonModule;
    std::shared_ptr<IHapticServiceEmphasisModule> _emphasisModule;
    std::vector<std::pair<Platform::Tweening::Sequence, std::string>> _activeMultipleFeedbacks;
    float _playingLockDuration = 0.0f;
    /// Real time since start-up, in seconds, before which feedback is dropped.
    double _playingLockTime = 0.0;
};

}  // namespace Wendax
