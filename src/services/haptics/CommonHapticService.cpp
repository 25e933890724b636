/*
 * Routes haptic requests to a plain backend and, where supported, to an emphasis backend. A single
 * feedback passes the switch, then the rate lock, then the degradation rules. Repetitions are
 * tween sequences that call that same path on each loop, so the switch and the lock hold for them
 * too. Starting, stopping and completing a repetition all work on one list of active sequences.
 */
#include "services/haptics/CommonHapticService.h"

#include <algorithm>

#include "app/IAppHost.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "platform/core/Clock.h"
#include "platform/tween/Tweens.h"

namespace Wendax {

using Platform::Tweening::Sequence;

void CommonHapticService::Run(Vornis::IAppHost& host, const HapticServiceConfig& config) {
    using Vornis::Ioc::ServiceProviderExtensions::GetService;
    auto& container = host.ServiceContainer();
    auto commonModule = GetService<IHapticServiceModule>(container);
    // The emphasis backend is only looked for when there is a plain one to fall back on.
    auto emphasisModule = commonModule ? GetService<IHapticServiceEmphasisModule>(container) : nullptr;
    Run(config, std::move(commonModule), std::move(emphasisModule));
}

void CommonHapticService::Run(const HapticServiceConfig& config, std::shared_ptr<IHapticServiceModule> commonModule,
                              std::shared_ptr<IHapticServiceEmphasisModule> emphasisModule) {
    // Nothing is stored in this case, neither the emphasis backend nor the lock duration.
    if (!commonModule) return;
    _commonModule = std::move(commonModule);
    // The switch may have been set before any backend existed, so its kept value is passed on now.
    _commonModule->SetIsEnabled(_isEnabled);
    _emphasisModule = std::move(emphasisModule);
    _playingLockDuration = config.PlayingLockDuration;
}

void CommonHapticService::SetIsEnabled(bool value) {
    _isEnabled = value;
    if (_commonModule) _commonModule->SetIsEnabled(value);
    if (value) return;
    // Calls the backend directly because this class's own StopContinuousFeedback checks the
    // switch, which is already off here, and would do nothing.
    if (IsEmphasisSupported()) _emphasisModule->StopContinuousFeedback();
    if (_commonModule) KillAllMultipleFeedbacks();
}

bool CommonHapticService::IsEmphasisSupported() const {
    return _emphasisModule && _emphasisModule->IsEmphasisSupported();
}

void CommonHapticService::DoFeedback(HapticFeedbackType feedbackType) {
    if (!_isEnabled || feedbackType == HapticFeedbackType::None || !_commonModule) return;
    // The lock is taken before degrading: a kind this device cannot give still holds back the
    // next feedback, as if it had played.
    if (!TakePlayingLock()) return;
    const auto kind = Degrade(feedbackType);
    // Only SoftNoneImpact without emphasis support ends here, as a requested None was turned away
    // at the top.
    if (kind == HapticFeedbackType::None) return;
    _commonModule->DoFeedback(kind);
}

bool CommonHapticService::TakePlayingLock() {
    if (_playingLockDuration <= 0.0f) return true;
    const double now = Platform::Clock::RealtimeSinceStartup();
    // With a lock of 0.5 s, a feedback at 10.0 drops one at 10.2 and lets one at 10.5 through.
    // Dropped calls leave the lock time unchanged, so a steady stream of requests cannot hold it
    // shut.
    if (now < _playingLockTime) return false;
    _playingLockTime = now + _playingLockDuration;
    return true;
}

HapticFeedbackType CommonHapticService::Degrade(HapticFeedbackType feedbackType) const {
    const bool emphasis = IsEmphasisSupported();
    switch (feedbackType) {
        case HapticFeedbackType::SoftNoneImpact: return emphasis ? feedbackType : HapticFeedbackType::None;
        case HapticFeedbackType::RigidImpact: return emphasis ? feedbackType : HapticFeedbackType::MediumImpact;
        case HapticFeedbackType::SoftLightImpact: return emphasis ? feedbackType : HapticFeedbackType::LightImpact;
        default: return feedbackType;
    }
}

void CommonHapticService::DoCustomFeedback(const HapticEmphasisOptions& options, HapticFeedbackType fallback) {
    if (!_isEnabled) return;
    // The emphasis path neither checks nor takes the rate lock; the fallback does both, through
    // DoFeedback.
    if (IsEmphasisSupported())
        _emphasisModule->DoCustomFeedback(options);
    else
        DoFeedback(fallback);
}

void CommonHapticService::StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) {
    if (CanUseEmphasis()) _emphasisModule->StartContinuousFeedback(options);
}

void CommonHapticService::UpdateContinuousFeedback(const HapticEmphasisOptions& options) {
    if (CanUseEmphasis()) _emphasisModule->UpdateContinuousFeedback(options);
}

void CommonHapticService::StopContinuousFeedback() {
    if (CanUseEmphasis()) _emphasisModule->StopContinuousFeedback();
}

void CommonHapticService::DoMultipleFeedback(const HapticMultipleFeedbackOptions& options) {
    // `!(Interval > 0)` also turns away NaN, which would never let the timeline move.
    if (!_isEnabled || !_commonModule || options.FeedbackType == HapticFeedbackType::None || options.Count == 0 ||
        !(options.Interval > 0.0f))
        return;
    // The service's list holds the sequence, so a strong pointer in its callbacks would make the
    // two keep each other alive.
    std::weak_ptr<CommonHapticService> weak = weak_from_this();
    const auto type = options.FeedbackType;
    auto repetition = Platform::Tweening::Tweens::CreateSequence();
    // The callback comes before the interval, so each loop plays first and then waits: a Count of
    // 3 at 0.5 s asks for feedback at about 0, 0.5 and 1.0 s. A rate lock longer than the interval
    // drops some of these.
    repetition.AppendCallback([weak, type] {
        if (auto self = weak.lock()) self->DoFeedback(type);
    });
    repetition.AppendInterval(options.Interval);
    // An endless repetition does not complete, so it leaves the list only through a stop or when
    // the service is disabled.
    repetition.SetLoops(options.Count < 0 ? -1 : options.Count);
    repetition.OnComplete([weak, repetition] {
        if (auto self = weak.lock()) self->RemoveMultipleFeedback(repetition);
    });
    _activeMultipleFeedbacks.emplace_back(repetition, options.Tag);
}

void CommonHapticService::StopMultipleFeedback(const std::string& tag) {
    if (!_isEnabled || !_commonModule) return;
    if (tag.empty()) {
        KillAllMultipleFeedbacks();
        return;
    }
    // RemoveMultipleFeedback erases from the live list, which would invalidate the iterators of a
    // loop running over it, so the loop walks a copy.
    const auto snapshot = _activeMultipleFeedbacks;
    for (const auto& [repetition, entryTag] : snapshot) {
        if (entryTag != tag) continue;
        auto handle = repetition;
        handle.Kill();
        RemoveMultipleFeedback(repetition);
    }
}

void CommonHapticService::KillAllMultipleFeedbacks() {
    // The list is emptied before the kills, so code that a kill might trigger finds no entries
    // left to remove. The clear is needed because a moved-from vector has no guaranteed content.
    auto active = std::move(_activeMultipleFeedbacks);
    _activeMultipleFeedbacks.clear();
    for (auto& [repetition, tag] : active) repetition.Kill();
}

void CommonHapticService::RemoveMultipleFeedback(const Sequence& repetition) {
    auto& active = _activeMultipleFeedbacks;
    // Matches by sequence and not by tag, so others under the same tag stay; a sequence already
    // removed is simply not found.
    active.erase(
        std::remove_if(active.begin(), active.end(), [&](const auto& entry) { return entry.first == repetition; }),
        active.end());
}

}  // namespace Wendax
