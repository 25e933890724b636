/*
 * Opens and closes small reward and hint windows through one shared scheme. TryShow asks
 * IsAvailable, lets the window fill its elements, then pops the root in while the elements grow
 * one after another; Hide shrinks and fades the root, deactivates the object and runs the callback
 * given to TryShow. The reward windows grant currency through the save and fly it to the HUD, and
 * the timestamp and flags they write there decide whether they are offered again. Tweens carry the
 * window as id, so a new showing, a hide or destruction can stop them.
 */
#include "screens/PopupWindows.h"

#include <utility>

#include "economy/FeedbacksLibrary.h"
#include "game/GameHudManager.h"
#include "platform/core/Clock.h"
#include "platform/core/TimeSpan.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/TweenPresets.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

// Reads and writes the scale through an object reference, so a target destroyed in mid-tween is
// skipped. The id must be the owning window for KillTweens to find the tween.
Tw::Tween ScaleOf(Platform::GameObject& object, Vector3 scale, float duration, Tw::Ease ease, const void* id) {
    Platform::ObjectRef<Platform::GameObject> target(&object);
    return Tw::Tweens::To<Vector3>([target] { return target ? target->GetTransform().LocalScale() : Vector3::one; },
                                   [target](Vector3 value) {
                                       if (target) target->GetTransform().SetLocalScale(value);
                                   },
                                   scale, duration)
        .SetEase(ease)
        .SetUpdate(true)
        .SetId(id);
}

// The stored bonus time is in local ticks too; scheduling and checking must both use this clock,
// or the wait would shift by the UTC offset.
std::int64_t LocalNowTicks() { return Platform::Clock::UtcNowTicks() + Platform::Clock::LocalUtcOffset().Ticks(); }

/// Adds the currency with the placement and flies it from `source` to its HUD counter.
void GrantWithFx(Currency currency, std::int32_t amount, const std::string& placement, Vector3 source) {
    auto* save = GameSaveData::Instance();
    if (!save) return;
    save->ChangeCurrency(currency, amount, placement);
    if (auto* hud = GameHudManager::Instance())
        hud->SetCurrencyWithFx(currency, amount, [currency] {
            // Looks the save up again when the HUD asks, so the counter gets the balance of that
            // moment.
            auto* current = GameSaveData::Instance();
            return current ? current->GetCurrency(currency) : 0;
        }, source, 1.5f);
}

void PlayFlyingCurrency() {
    if (auto* feedbacks = FeedbacksLibrary::Instance())
        if (auto* flying = feedbacks->FlyingCurrency()) flying->Play(nullptr, true);
}

}  // namespace

// --- the shared window

void PopupBase::Awake() {
    // Windows with an Awake of their own call this one first; without that call their apply button
    // would do nothing.
    if (auto* apply = _applyButton.Get()) {
        Platform::ObjectRef<PopupBase> self(this);
        _applyClick = apply->OnClick().Subscribe([self] {
            if (self) self->Apply();
        });
    }
}

void PopupBase::OnDestroy() { KillTweens(); }

void PopupBase::KillTweens() { Tw::Tweens::Kill(this); }

void PopupBase::TryShow(std::function<void()> onHideCallback) {
    if (!IsAvailable()) {
        // An unavailable window still reports back, at once, so a caller that waits for the
        // callback can go on.
        if (onHideCallback) onHideCallback();
        return;
    }
    _onHideCallback = std::move(onHideCallback);
    // Stops what is left of an earlier showing or hide before the elements get their new start
    // values.
    KillTweens();
    InitializeElements();
    GetGameObject().SetActive(true);
    if (auto* blocker = _touchBlocker.Get()) blocker->SetActive(true);
    auto* root = _root.Get();
    // Input stays off until the apply button has grown in; its completion below turns it on.
    if (root) root->SetInteractable(false);
    float delay = OpenElementDelay;
    // AnimateElements moves `delay` on by reference, and the apply button uses the final value.
    // With three elements they start at 2, 3 and 4 times OpenElementDelay, and the button at 4
    // times, together with the last one.
    AnimateElements(OpenElementTime, OpenElementDelay, delay);
    if (auto* apply = _applyButton.Get()) {
        Platform::ObjectRef<PopupBase> self(this);
        DoShow(apply->GetTransform(), OpenElementTime, delay).OnComplete([self] {
            if (!self) return;
            if (auto* group = self->_root.Get()) group->SetInteractable(true);
            if (auto* button = self->_applyButton.Get(); button && self->_isApplyButtonBounced)
                Wendax::UI::TweenPresets::DOBounceInfinite(button->GetTransform(), 0.05f, 0.3f).SetUpdate(true).SetId(self.Get());
        });
    }
    if (root) {
        // Hide leaves the root transparent and at zero scale, so both are set again for a window
        // that is reopened.
        root->SetAlpha(1.0f);
        root->GetTransform().SetLocalScale(OpenStartScale);
        Tw::Tweens::CreateSequence()
            .Append(ScaleOf(root->GetGameObject(), OpenScale1, OpenScale1Time, Tw::Ease::OutQuad, this))
            .Append(ScaleOf(root->GetGameObject(), OpenScale2, OpenScale2Time, Tw::Ease::InQuad, this))
            .SetUpdate(true)
            .SetId(this);
    }
}

void PopupBase::Hide() {
    auto* root = _root.Get();
    if (root) root->SetInteractable(false);
    if (auto* blocker = _touchBlocker.Get()) blocker->SetActive(false);
    // Ends the endless bounce of the apply button and any opening tween that would work against
    // the shrinking.
    KillTweens();
    Platform::ObjectRef<PopupBase> self(this);
    const auto hidden = [self] {
        if (!self) return;
        self->GetGameObject().SetActive(false);
        // The member is emptied before the call, so the callback runs once and may itself call
        // TryShow with a new callback without having it wiped afterwards.
        if (auto callback = std::exchange(self->_onHideCallback, {})) callback();
    };
    // With no root there is nothing to animate, and the window is hidden and reported at once.
    if (!root) {
        hidden();
        return;
    }
    Tw::Tweens::CreateSequence()
        .Append(Wendax::UI::TweenPresets::DOFade(*root, 0.0f, 0.3f))
        .Join(ScaleOf(root->GetGameObject(), Vector3::zero, 0.3f, Tw::Ease::InSine, this))
        .SetUpdate(true)
        .SetId(this)
        .OnComplete(hidden);
}

Tw::Tween PopupBase::DoShow(Platform::Transform& transform, float duration, float delay) {
    // Zeroed right away, not when the delay ends, so the element is invisible while it waits its
    // turn.
    transform.SetLocalScale(Vector3::zero);
    return ScaleOf(transform.GetGameObject(), Vector3::one, duration, Tw::Ease::OutBack, this).SetDelay(delay);
}

void PopupBase::ShowNext(Platform::GameObject* element, float duration, float& delay, bool sameDelay) {
    // The delay grows even when the element is missing, which leaves a gap but keeps the timing of
    // the later ones. `sameDelay` starts the element together with the one before it.
    if (!sameDelay) delay += OpenElementDelay;
    if (element) DoShow(element->GetTransform(), duration, delay);
}

void PopupBase::CloseOnTouchBlocker(std::function<void()> action) {
    auto* blocker = _touchBlocker.Get();
    // Needs a WenButton on the blocker object itself; without one the blocker takes no action.
    auto* button = blocker ? blocker->GetComponent<Wendax::UI::WenButton>() : nullptr;
    if (button) _blockerClick = button->OnClick().Subscribe(std::move(action));
}

// --- the daily bonus

bool DailyBonusWindow::IsDailyBonusAvailable() {
    auto* save = GameSaveData::Instance();
    // The exact tick of the timestamp already counts as available, and so does having no save.
    return !save || LocalNowTicks() >= save->NextMoneyBonusTimestamp;
}

void DailyBonusWindow::ScheduleNextBonusTime() {
    auto* save = GameSaveData::Instance();
    auto* settings = GameSettings::NullableInstance();
    if (!save || !settings) return;
    const double hours = settings->MoneyBonusIntervalHours();
    // The product is cast only at the end, so part hours survive: 0.5 hours become 1800 seconds'
    // worth of ticks.
    save->NextMoneyBonusTimestamp = LocalNowTicks() + static_cast<std::int64_t>(hours * 3600.0 * Platform::TimeSpan::TicksPerSecond);
}

std::tuple<int, int, int> DailyBonusWindow::GetTimeToNextBonus() {
    auto* save = GameSaveData::Instance();
    if (!save || IsDailyBonusAvailable()) return {0, 0, 0};
    const std::int64_t seconds = (save->NextMoneyBonusTimestamp - LocalNowTicks()) / Platform::TimeSpan::TicksPerSecond;
    // Splits the rest into hours, minutes and seconds: 3725 seconds give 1, 2 and 5. A rest of
    // less than one second gives three zeros although the bonus is not available yet.
    return {static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

void DailyBonusWindow::GetDailyReward(const Platform::Component& sourceOfMoney, int multiplier) {
    // The next interval starts as the reward is taken, whichever button was used. Without settings
    // the timestamp stays and the amount is 0.
    ScheduleNextBonusTime();
    auto* settings = GameSettings::NullableInstance();
    // A daily reward of 50 pays 50 through Apply and 100 through the double button.
    const std::int32_t amount = multiplier * (settings ? settings->DailyBonusReward() : 0);
    GrantWithFx(Currency::Bucks, amount, "daily_bonus_popup", sourceOfMoney.GetTransform().Position());
    PlayFlyingCurrency();
}

void DailyBonusWindow::Awake() {
    PopupBase::Awake();
    Platform::ObjectRef<DailyBonusWindow> self(this);
    // Closing this way neither pays nor moves the timestamp, so the bonus can still be taken
    // later.
    CloseOnTouchBlocker([self] {
        if (self) self->Hide();
    });
}

void DailyBonusWindow::InitializeElements() {
    auto* settings = GameSettings::NullableInstance();
    if (auto* amount = _amount.Get()) amount->SetText(std::to_string(settings ? settings->DailyBonusReward() : 0));
    auto* button = _doubleRewardButton.Get();
    if (!button) return;
    const bool doubleAvailable = settings && settings->IsDailyBonusDoubleAvailable();
    button->GetGameObject().SetActive(doubleAvailable);
    // Without settings, or with doubling switched off, the button is hidden and gets no handler.
    if (!doubleAvailable) return;
    button->Initialize({"ad_rewarded_daily_bonus_double", "ad_rewarded_daily_bonus_double"}, true);
    Platform::ObjectRef<DailyBonusWindow> self(this);
    _doubleUsed = button->UseCompleted().Subscribe([self](Wendax::UI::ComplexButton&, Wendax::UI::ButtonContainerBase&, bool success) {
        // An unsuccessful use leaves the window open, and the single reward can still be applied.
        if (!self || !success) return;
        GetDailyReward(*self, 2);
        self->Hide();
    });
}

void DailyBonusWindow::AnimateElements(float duration, float, float& delay) {
    ShowNext(_icon.Get(), duration, delay);
    ShowNext(_description.Get(), duration, delay);
    ShowNext(_currencyContainer.Get(), duration, delay);
}

void DailyBonusWindow::Apply() {
    GetDailyReward(*this, 1);
    Hide();
}

// --- the starting gifts

void StartFreeBucksWindow::InitPopup(std::int32_t bucks, std::int32_t gems, bool isExtraMoney) {
    // Call it before TryShow: the amounts kept here are what InitializeElements prints and Apply
    // grants.
    _bucks = bucks;
    _gems = gems;
    _placement = isExtraMoney ? "extra_bucks_popup" : "free_bucks_popup";
    const auto show = [](const Platform::ObjectRef<Platform::GameObject>& object, bool visible) {
        if (auto* found = object.Get()) found->SetActive(visible);
    };
    // The two header and description pairs exclude each other, so only the set that fits the
    // placement is visible.
    show(_header, !isExtraMoney);
    show(_description, !isExtraMoney);
    show(_headerExtraMoney, isExtraMoney);
    show(_descriptionExtraMoney, isExtraMoney);
    show(_bucksIcon, bucks > 0);
    show(_gemsIcon, gems > 0);
    if (auto* amount = _bucksAmount.Get()) amount->GetGameObject().SetActive(bucks > 0);
    if (auto* amount = _gemsAmount.Get()) amount->GetGameObject().SetActive(gems > 0);
}

void StartFreeBucksWindow::InitializeElements() {
    if (auto* amount = _bucksAmount.Get()) amount->SetText(std::to_string(_bucks));
    if (auto* amount = _gemsAmount.Get()) amount->SetText(std::to_string(_gems));
}

void StartFreeBucksWindow::AnimateElements(float duration, float, float& delay) {
    ShowNext(_bucksIcon.Get(), duration, delay);
    ShowNext(_gemsIcon.Get(), duration, delay);
    // The extra-money header shares the gems icon's start and the normal one comes a step later.
    // The icons start at 2 and 3 delays, the headers at 3 and 4, the descriptions at 4 and 5, the
    // container at 6.
    ShowNext(_headerExtraMoney.Get(), duration, delay, true);
    ShowNext(_header.Get(), duration, delay);
    ShowNext(_descriptionExtraMoney.Get(), duration, delay, true);
    ShowNext(_description.Get(), duration, delay);
    ShowNext(_currencyContainer.Get(), duration, delay);
}

void StartFreeBucksWindow::Apply() {
    const auto from = [this](const Platform::ObjectRef<Platform::GameObject>& icon) {
        // The currency flies from its icon, or from the window itself when the icon is missing.
        return (icon ? icon->GetTransform() : GetTransform()).Position();
    };
    GrantWithFx(Currency::Bucks, _bucks, _placement, from(_bucksIcon));
    GrantWithFx(Currency::Gems, _gems, _placement, from(_gemsIcon));
    PlayFlyingCurrency();
    Hide();
}

bool StartFreeGemsWindow::IsAvailable() const {
    auto* save = GameSaveData::Instance();
    // Unlike the daily bonus, this one is not offered without a save, as the claim could not be
    // recorded.
    return save && !save->IsFreeGemsClaimed;
}

void StartFreeGemsWindow::InitializeElements() {
    auto* settings = GameSettings::NullableInstance();
    if (auto* amount = _amount.Get()) amount->SetText(std::to_string(settings ? settings->FreeStartGemsAmount() : 0));
}

void StartFreeGemsWindow::AnimateElements(float duration, float, float& delay) {
    ShowNext(_description.Get(), duration, delay);
    ShowNext(_currencyContainer.Get(), duration, delay);
}

void StartFreeGemsWindow::Apply() {
    auto* settings = GameSettings::NullableInstance();
    GrantWithFx(Currency::Gems, settings ? settings->FreeStartGemsAmount() : 0, "free_gems_popup", GetTransform().Position());
    PlayFlyingCurrency();
    // Marked before Hide, whose callback may ask for availability again and must find the gift
    // claimed.
    if (auto* save = GameSaveData::Instance()) save->IsFreeGemsClaimed = true;
    Hide();
}

// --- the third-star hint

bool ThirdStarTutorialPopup::IsAvailable() const {
    auto* save = GameSaveData::Instance();
    return save && !save->IsThirdStartTutorialShowed;
}

void ThirdStarTutorialPopup::Awake() {
    PopupBase::Awake();
    Platform::ObjectRef<ThirdStarTutorialPopup> self(this);
    // Goes through Close instead of Hide, so that dismissing the hint also marks it as shown.
    CloseOnTouchBlocker([self] {
        if (self) self->Close();
    });
}

void ThirdStarTutorialPopup::Close() {
    // The flag is what IsAvailable reads; once it is set, later TryShow calls only run their
    // callback.
    if (auto* save = GameSaveData::Instance()) save->IsThirdStartTutorialShowed = true;
    Hide();
}

void ThirdStarTutorialPopup::AnimateElements(float duration, float, float& delay) {
    // The four elements start at 2 to 5 delays, and the shared apply button comes in with the
    // description.
    ShowNext(_header.Get(), duration, delay);
    ShowNext(_targetsContainer.Get(), duration, delay);
    ShowNext(_progressBar.Get(), duration, delay);
    ShowNext(_description.Get(), duration, delay);
}

}  // namespace Game
