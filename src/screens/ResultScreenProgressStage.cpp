/*
 * Plays the experience stage on the HUD copy of the experience, which still holds the old values
 * when the stage starts. PrepareElements displays that old state, UpdateBar syncs the copy and
 * sends the bar after it, and LevelUp follows one bar duration later if a level was reached. Show
 * chooses the short or the complex timeline by whether a reward waits on the bar's level. The
 * order of the steps matters, because the same controller getters return different values before
 * and after the sync and the level-up.
 */
#include "screens/ResultScreenProgressStage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "economy/EconomyLinks.h"
#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "economy/FeedbacksLibrary.h"
#include "economy/ProgressController.h"
#include "economy/UIProgressViews.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/Confetti.h"
#include "ui/kit/ShiningRaysController.h"
#include "ui/kit/WenButton.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

// For the steps that cannot work without the controller: it throws instead of returning null.
// RemainingXpFormatter asks EconomyLinks itself and makes do with 0.
ProgressController& Progress() {
    auto* progress = EconomyLinks::Progress();
    if (!progress) throw Platform::InvalidOperationException("ResultScreen ProgressStage: there is no experience controller.");
    return *progress;
}

Platform::RectTransform* RectOf(Platform::Component* element) {
    return element ? element->GetComponent<Platform::RectTransform>() : nullptr;
}

/// Moves the element to the marker's anchored position; returns where it was.
Platform::Vector2 MoveToMarker(Platform::Component* element, const Platform::RectTransform* marker) {
    auto* rect = RectOf(element);
    // An element without a rect yields a zero vector. A missing marker leaves the element in place
    // but still returns its position.
    if (!rect) return {};
    const auto was = rect->AnchoredPosition();
    if (marker) rect->SetAnchoredPosition(marker->AnchoredPosition());
    return was;
}

}  // namespace

ResultScreenProgressStage::ResultScreenProgressStage() = default;
ResultScreenProgressStage::~ResultScreenProgressStage() = default;

void ResultScreenProgressStage::Awake() { _nextClick = HideOnClick(_view._nextButton.Get()); }

void ResultScreenProgressStage::SetXP(float value) {
    // Keeps the unrounded value: after SetXP(2.5), XP() returns 2.5 while the text reads "2 XP".
    _xpValue = value;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    if (auto* xp = _xp.Get()) xp->SetText(std::to_string(static_cast<long long>(std::nearbyint(value))) + " XP");
}

// The timelines space their steps by this value, so without a bar the fallback still leaves a gap
// before the level-up.
float ResultScreenProgressStage::BarDuration() const {
    const auto* bar = _progressElement.Get();
    return bar ? bar->_animationDuration : 0.2f;
}

void ResultScreenProgressStage::Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) {
    // Copied because the short timeline reads RewardXp from it later, in Show.
    _parameters = parameters;
    _canvas = &canvas;
    GetGameObject().SetActive(false);
    auto& progress = Progress();
    // Read once and kept, so that the layout and the timing work from one answer even after
    // LevelUp has advanced the controller.
    _isLevelUpped = progress.UIIsLevelUpped();
    const auto& rewards = progress.UIRewards();
    // True whenever the bar's level holds a reward, even if no level was reached; _isLevelUpped
    // alone tells that.
    _isRewardedLevelUp = rewards && !rewards->empty();
    if (rewards && rewards->size() > 1)
        throw Platform::ArgumentException("ResultScreen ProgressStage doesn't support multiply rewards");
    // Stays null without a reward, and the view is then presented with null.
    _rewardEntity = _isRewardedLevelUp ? EntitiesHelper::GetEntity(rewards->front()) : nullptr;
    _view.Present(_rewardEntity.get());
}

void ResultScreenProgressStage::PrepareElements() {
    // Input stays off until the next button has finished scaling in, see
    // ShowProgressDescriptionAndNext.
    SetInteractable(false);
    if (auto* xp = _xp.Get()) {
        xp->GetGameObject().SetActive(!_isRewardedLevelUp);
        if (!_isRewardedLevelUp) {
            xp->GetTransform().SetLocalScale(Vector3::zero);
            SetXP(0);
        }
    }
    // Only the short layout uses the markers; with a reward these elements keep their own places.
    if (!_isRewardedLevelUp) {
        _captionPosition = MoveToMarker(_caption.Get(), _captionTransform.Get());
        _progressDescriptionPosition = MoveToMarker(_progressDescription.Get(), _progressDescriptionTransform.Get());
        _progressPosition = MoveToMarker(_progress.Get(), _progressTransform.Get());
        if (auto* bar = _progressElement.Get(); bar && _progressTransform)
            bar->GetTransform().SetLocalScale(_progressTransform->GetTransform().LocalScale());
    }
    if (auto* rays = _view._raysController.Get()) rays->SetEnabled(false);
    if (auto* rays = _view._rays.Get()) {
        rays->GetGameObject().SetActive(_isLevelUpped);
        rays->GetTransform().SetLocalScale(Vector3::zero);
    }
    // Everything starts at scale zero and the timelines scale up what they need. The short one
    // never touches the icon or the reward's texts, so these stay at zero.
    for (Platform::Component* element :
         std::initializer_list<Platform::Component*>{_caption.Get(), _progressDescription.Get(), _progress.Get(),
                                                     _view._iconContainer.Get(), _view._descriptionCaption.Get(),
                                                     _view._description.Get(), _view._nextButton.Get()})
        if (element) element->GetTransform().SetLocalScale(Vector3::zero);
    // This count is taken before the sync and serves only until ShowProgressDescriptionAndNext
    // replaces it.
    if (auto* description = _progressDescription.Get()) description->SetFormatter(RemainingXpFormatter());
    const auto& progress = Progress();
    // Shows the level and progress from before the sync, so that UpdateBar has a starting point to
    // animate from.
    if (auto* bar = _progressElement.Get()) {
        bar->SetLevelImmediate(progress.UILevel());
        bar->SetProgressImmediate(progress.UIProgress());
    }
    // The silhouette covers the part still to be earned: a progress of 0.25 gives a fill of 0.75.
    if (auto* silhouette = _view._iconSilhouette.Get()) silhouette->SetFillAmount(1.0f - progress.UIProgress());
    GetGameObject().SetActive(true);
    if (auto* canvas = _canvas.Get()) SetHUDElementsOnTop(*canvas, true);
}

void ResultScreenProgressStage::Show(float delay) {
    PrepareElements();
    if (_isRewardedLevelUp)
        RunComplexTimeline(delay);
    else
        RunShortTimeline(delay);
    ResultScreenRewardView::TrackMechanicTutorialStep(_rewardEntity.get());
}

// With delay 0 and a bar duration of 0.5, the count starts at 0.60, the bar at 0.75 and the
// level-up at 1.25; the description follows at 2.05 and the next button at 2.25. Without a
// level-up the description comes at 1.05.
void ResultScreenProgressStage::RunShortTimeline(float delay) {
    if (auto* caption = _caption.Get()) DoShow(caption->GetTransform(), Duration, delay + 0.15f);
    if (auto* bar = _progress.Get()) DoShow(bar->GetTransform(), Duration, delay + 0.30f);
    if (auto* xp = _xp.Get()) DoShow(xp->GetTransform(), Duration, delay + 0.45f);
    // No experience given (-1) counts to nothing rather than to a negative number.
    const float gained = std::max(_parameters.RewardXp, 0.0f);
    At(delay + 0.60f, [this, gained] {
        Tw::Tweens::Virtual<float>(0.0f, gained, Duration, [this](float value) { SetXP(value); }).SetUpdate(true).SetId(this);
    });
    const float t = delay + 0.75f;
    At(t, [this] { UpdateBar(); });
    const float d = BarDuration();
    if (_isLevelUpped) At(t + d, [this] { LevelUp(); });
    // A level-up needs two bar durations, one for the fill before it and one for the new level's
    // progress after it.
    ShowProgressDescriptionAndNext(_isLevelUpped ? t + 2 * d + 0.3f : t + 0.3f);
}

void ResultScreenProgressStage::RunComplexTimeline(float delay) {
    if (auto* caption = _caption.Get()) DoShow(caption->GetTransform(), Duration, delay + 0.15f);
    if (auto* bar = _progress.Get()) DoShow(bar->GetTransform(), Duration, delay + 0.30f);
    // Moves on only for the texts that are shown. With delay 0 and both texts, they start at 0.60
    // and 0.75 and the bar at 1.05; with neither, the bar starts at 0.75.
    float at = delay + 0.45f;
    if (auto* icon = _view._iconContainer.Get()) DoShow(icon->GetTransform(), Duration, at);
    if (_view.DescriptionCaptionShown()) DoShow(_view._descriptionCaption->GetTransform(), Duration, at += 0.15f);
    if (auto* description = _view._description.Get(); description && description->GetGameObject().ActiveSelf())
        DoShow(description->GetTransform(), Duration, at += 0.15f);
    const float t = at + 0.3f;
    At(t, [this] {
        // Must come before RewardFill, which reads the progress that this call syncs.
        UpdateBar();
        RewardFill();
    });
    const float d = BarDuration();
    if (_isLevelUpped) At(t + d, [this] { LevelUp(); });
    // Without a level-up the description waits a full bar duration, the time the silhouette takes
    // to reach its new fill.
    ShowProgressDescriptionAndNext(_isLevelUpped ? t + 2 * d + 0.3f : t + d);
}

Wendax::Localization::LocalizedModuleBase::Formatter ResultScreenProgressStage::RemainingXpFormatter() {
    // The value is taken now: the text is rebuilt later (a language change) with the same count.
    const auto* progress = EconomyLinks::Progress();
    const std::int32_t remaining = progress ? progress->UIRemainingXP() : 0;
    return [remaining](const Platform::CultureInfo& culture, const std::string& text) {
        // The text comes from a translation, so formatting may throw. For example, "{0} XP left"
        // with 40 remaining becomes "40 XP left".
        try {
            return Platform::Format(culture, text, remaining);
        } catch (const std::exception& error) {
            Platform::Console::LogError(std::string("ResultScreen ProgressStage: the description '") + text +
                                        "' cannot take the experience left (" + error.what() + ")");
            return text;  // a translation with a broken placeholder shows as it is
        }
    };
}

void ResultScreenProgressStage::ShowProgressDescriptionAndNext(float at) {
    At(at, [this] {
        auto* description = _progressDescription.Get();
        // Leaves only this callback; the next button below is scheduled separately and still
        // appears.
        if (!description) return;
        // Written at once, with what is left now that the bar has caught up.
        description->SetFormatter(RemainingXpFormatter());
        description->UpdateView(true);
        DoShow(description->GetTransform(), Duration, 0);
    });
    if (auto* next = _view._nextButton.Get())
        DoShow(next->GetTransform(), Duration, at + 0.2f).OnComplete([this] { SetInteractable(true); });
}

void ResultScreenProgressStage::UpdateBar() {
    auto& progress = Progress();
    // The sync has to precede the read of UIProgress, or the bar would animate to the value it
    // already shows.
    progress.SyncUIXp();
    if (auto* bar = _progressElement.Get()) bar->SetProgress(progress.UIProgress());
}

void ResultScreenProgressStage::RewardFill() {
    // A reached level reveals the reward completely; otherwise the silhouette only shrinks to the
    // new progress.
    if (_isLevelUpped) {
        _view.Reveal(this, BarDuration());
        return;
    }
    Platform::ObjectRef<Platform::Image> silhouette = _view._iconSilhouette;
    if (!silhouette) return;
    // Starts from the current fill: if progress went from 0.25 to 0.6, it runs from 0.75 down to
    // 0.4. The lambdas test their own handle, so the image may disappear during the tween.
    Tw::Tweens::To<float>([silhouette] { return silhouette ? silhouette->FillAmount() : 0.0f; },
                          [silhouette](float value) {
                              if (silhouette) silhouette->SetFillAmount(value);
                          },
                          1.0f - Progress().UIProgress(), BarDuration())
        .SetUpdate(true)
        .SetId(this);
}

void ResultScreenProgressStage::LevelUp() {
    auto& progress = Progress();
    // Advances the HUD copy first, so that the level and progress read below belong to the new
    // level.
    progress.UILevelUpIfNeeded();
    if (auto* bar = _progressElement.Get()) {
        bar->SetLevel(progress.UILevel());
        // Empties the bar at once, so that the new level fills from 0 instead of the bar running
        // back from its old position.
        bar->SetProgressImmediate(0);
        bar->SetProgress(progress.UIProgress());
    }
    if (auto* feedbacks = FeedbacksLibrary::Instance())
        if (auto* complete = feedbacks->GiftProgressComplete()) complete->Play(nullptr, true);
    if (auto* confetti = _confetti.Get()) {
        confetti->GetGameObject().SetActive(true);
        confetti->Show();
    }
    if (auto* caption = _caption.Get()) {
        Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> handle(caption);
        auto sequence = Tw::Tweens::CreateSequence();
        sequence.Append(ScaleTo(caption->GetTransform(), 0, Duration, Tw::Ease::InBack));
        // The key changes while the caption is at scale zero, so the player does not see the text
        // switch. The handle is tested because the caption may be gone by then.
        sequence.AppendCallback([handle] {
            if (handle) handle->SetKey(LevelUpKey);
        });
        sequence.Append(ScaleTo(caption->GetTransform(), 1, Duration, Tw::Ease::OutBack));
        sequence.SetUpdate(true).SetId(this);
    }
}

void ResultScreenProgressStage::Hide() {
    if (!BeginHide()) return;
    // Has to come before the closing tweens, which would otherwise be stopped along with the
    // entrance.
    KillTweens();
    for (Platform::Component* element :
         std::initializer_list<Platform::Component*>{_caption.Get(), _progressDescription.Get(), _progress.Get(),
                                                     _view._iconContainer.Get()})
        if (element) DoHide(element->GetTransform(), Duration, 0);
    if (_view.DescriptionCaptionShown()) DoHide(_view._descriptionCaption->GetTransform(), Duration, 0);
    // Texts that are not active are left out, as in the complex timeline.
    if (auto* description = _view._description.Get(); description && description->GetGameObject().ActiveSelf())
        DoHide(description->GetTransform(), Duration, 0);
    if (auto* xp = _xp.Get(); xp && xp->GetGameObject().ActiveSelf()) DoHide(xp->GetTransform(), Duration, 0);
    // The next button is missing from the list above because the stage's completion hangs on its
    // closing animation.
    HideLastThenComplete(_view._nextButton.Get(), _canvas.Get());
}

}  // namespace Game
