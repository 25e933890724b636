/*
 * Runs the budget bar: it compares the spent amount with the level budget plus the player's bucks,
 * and from that picks the text colour and decides whether the help panel appears. Init sets the
 * amounts, UpdateCurrentBudget changes the spent one, and Show and Hide scale the bar in and out.
 * The help panel has its own two flags, one for appearing and one for fully shown, which delayed
 * calls switch. The bar's tweens and delayed calls carry the bar as their id, so one kill stops
 * them together. A separate controller finds and shows the banner for a completed task.
 */
#include "gameplay/renovation/hud/RenovationStageBudgetUI.h"

#include <string>

#include "game/GameHudManager.h"
#include "gameplay/renovation/hud/HudParts.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "platform/data/JsonValue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/Currency.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/RewardedVideoButtonModule.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

/// Scales an object's transform to `to` over `time`, on unscaled time, with the bar as its id.
Platform::Tweening::Tween ScaleTo(const void* id, Platform::Transform& transform, float to, float time, Ease ease) {
    // The tween outlives this call, so its getter and setter look the object up again at every
    // step and skip it once it is gone.
    Platform::ObjectRef<Platform::GameObject> held(&transform.GetGameObject());
    return Tweens::To<Platform::Vector3>(
               [held] { return held.Get() ? held->GetTransform().LocalScale() : Platform::Vector3{}; },
               [held](Platform::Vector3 value) {
                   if (auto* object = held.Get()) object->GetTransform().SetLocalScale(value);
               },
               Platform::Vector3{to, to, to}, time)
        .SetEase(ease)
        .SetUpdate(true)
        .SetId(id);
}

using HudParts::SetAlpha;

}  // namespace

// Leaves out the amounts, the flags, the callback and the subscriptions. Subscribed handlers
// capture the source bar, so a copy has to make its own in Awake. A new scene field must be added
// here, and in RemapReferences as well if it is a reference.
RenovationStageBudgetUI::RenovationStageBudgetUI(const RenovationStageBudgetUI& other)
    : Platform::Component(),
      screenRoot(other.screenRoot),
      shade(other.shade),
      hideHelpButton(other.hideHelpButton),
      currencyIcon(other.currencyIcon),
      rewardAmountText(other.rewardAmountText),
      videoButton(other.videoButton),
      budgetContainer(other.budgetContainer),
      budgetAmountText(other.budgetAmountText),
      currentBudgetCounter(other.currentBudgetCounter),
      currentBudgetText(other.currentBudgetText),
      descriptionContainer(other.descriptionContainer),
      purchaseContainer(other.purchaseContainer),
      tapToContinueContainer(other.tapToContinueContainer),
      descriptionButton(other.descriptionButton),
      defaultColor(other.defaultColor),
      mixedColor(other.mixedColor),
      notEnoughColor(other.notEnoughColor) {}

void RenovationStageBudgetUI::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(screenRoot);
    remap.Remap(shade);
    remap.Remap(hideHelpButton);
    remap.Remap(currencyIcon);
    remap.Remap(rewardAmountText);
    remap.Remap(videoButton);
    remap.Remap(budgetContainer);
    remap.Remap(budgetAmountText);
    remap.Remap(currentBudgetCounter);
    remap.Remap(currentBudgetText);
    remap.Remap(descriptionContainer);
    remap.Remap(purchaseContainer);
    remap.Remap(tapToContinueContainer);
    remap.Remap(descriptionButton);
}

// Both buttons close the help panel. The video button pays out only when the result says the video
// was watched; an impression that completes without that changes nothing.
void RenovationStageBudgetUI::Awake() {
    for (auto* button : {hideHelpButton.Get(), descriptionButton.Get()})
        if (button) _subscriptions.push_back(button->OnClick().Subscribe([this] { HideHelp(); }));
    if (auto* video = videoButton.Get()) {
        video->SetAdsPlacement(AdsPlacement);
        _subscriptions.push_back(video->AdImpressionCompleted().Subscribe(
            [this](Wendax::UI::RewardedVideoButtonModule&, const Wendax::IAdsImpressionResult& result) {
                if (result.IsWatched()) OnRewardedVideoWatched();
            }));
    }
}

// Makes the shade cover the whole screen root, wherever the shade sits in the hierarchy. With both
// anchors on one point the size delta is the full size, so the root's size can be used directly;
// the position is then copied from the root. Without a root or a shade nothing is changed.
void RenovationStageBudgetUI::OnEnable() {
    auto* cover = shade.Get();
    auto* root = screenRoot.Get();
    auto* rect = cover ? cover->GetComponent<Platform::RectTransform>() : nullptr;
    if (!rect || !root) return;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(root->GetRect().Size());
    rect->GetTransform().SetPosition(root->GetTransform().Position());
}

// The delayed calls and the counter's pulse capture the bar directly, so they must be stopped
// before it goes.
void RenovationStageBudgetUI::OnDestroy() { Tweens::Kill(this); }

std::int32_t RenovationStageBudgetUI::PlayerBucks() {
    auto* save = GameSaveData::Instance();
    return save ? save->GetCurrency(static_cast<std::int32_t>(Currency::Bucks)) : 0;
}

// Falls back to 250 when no settings are loaded. The label, the analytics and the payout all take
// the amount from here, so they agree.
std::int32_t RenovationStageBudgetUI::RewardAmount() {
    const auto* settings = GameSettings::NullableInstance();
    return settings ? settings->NotEnoughCurrencyAmount() : 250;
}

// The comparison is strict: with a budget of 100 and 50 bucks, spending 150 is still covered and
// 151 asks for help.
bool RenovationStageBudgetUI::IsHelpEnabled() const { return _helpSwitch && _budget + PlayerBucks() < _currentBudget; }

// NotEnough has to be tested first, since a spent amount above budget and bucks together is
// normally above the budget too. With a budget of 100 and 50 bucks, 100 gives Default, 101 to 150
// Mixed and 151 NotEnough.
RenovationStageBudgetUI::SpentColor RenovationStageBudgetUI::CurrentSpentColor() const {
    if (_budget + PlayerBucks() < _currentBudget) return SpentColor::NotEnough;
    if (_budget < _currentBudget) return SpentColor::Mixed;
    return SpentColor::Default;
}

void RenovationStageBudgetUI::Recolor() {
    auto* text = currentBudgetText.Get();
    if (!text) return;
    switch (CurrentSpentColor()) {
        case SpentColor::NotEnough: text->SetColor(notEnoughColor); break;
        case SpentColor::Mixed: text->SetColor(mixedColor); break;
        case SpentColor::Default: text->SetColor(defaultColor); break;
    }
}

// The amounts are stored before Recolor and the help check, which both read them. The count of
// help showings starts again at zero. On a hidden bar the help waits for Show, which does its own
// check.
void RenovationStageBudgetUI::Init(std::int32_t currentBudget, std::int32_t budget, std::function<void()> budgetChanged) {
    _currentBudget = currentBudget;
    _budget = budget;
    _budgetChanged = std::move(budgetChanged);
    _helpCount = 0;
    if (auto* text = budgetAmountText.Get()) text->SetText(std::to_string(budget));
    if (auto* text = currentBudgetText.Get()) text->SetText(std::to_string(currentBudget));
    if (auto* text = rewardAmountText.Get()) text->SetText(std::to_string(RewardAmount()));
    Recolor();
    if (IsHelpEnabled() && _active) ShowHelp(0.0f);
}

void RenovationStageBudgetUI::UpdateCurrentBudget(std::int32_t spent) {
    // An unchanged amount returns before any animation, so the counter pulses only on a real
    // change.
    if (spent == _currentBudget) return;
    const auto from = _currentBudget;
    _currentBudget = spent;
    if (auto* counter = currentBudgetCounter.Get()) {
        Platform::ObjectRef<Platform::RectTransform> held(counter);
        // The counter grows to 1.3 and the completion callback starts the way back, 0.15 s each,
        // so one pulse takes 0.3 s.
        ScaleTo(this, counter->GetTransform(), 1.3f, 0.15f, Ease::OutCubic).OnComplete([this, held] {
            if (auto* pulsed = held.Get()) ScaleTo(this, pulsed->GetTransform(), 1.0f, 0.15f, Ease::InCubic);
        });
    }
    if (auto* text = currentBudgetText.Get()) {
        Platform::ObjectRef<Platform::Text> held(text);
        Tweens::Virtual<float>(static_cast<float>(from), static_cast<float>(spent), 0.5f,
                               [held](float value) {
                                   // The cast drops the fraction so that the running number stays
                                   // whole: a value of 12.9 is shown as 12.
                                   if (auto* shown = held.Get()) shown->SetText(std::to_string(static_cast<std::int32_t>(value)));
                               })
            .SetUpdate(true)
            .SetId(this);
        text->SetText(std::to_string(spent));
    }
    Recolor();
    // On a hidden bar only the text and its colour follow the new amount; the help panel is left
    // alone.
    if (!_active) return;
    if (IsHelpEnabled()) ShowHelp(0.0f);
    else HideHelp();
}

void RenovationStageBudgetUI::SetHelpInteractable(bool value) {
    if (auto* button = hideHelpButton.Get()) button->SetInteractable(value);
}

void RenovationStageBudgetUI::Show() {
    if (_active) return;
    SetHelpInteractable(false);
    _active = true;
    // Drops a running Hide, whose completion would switch the object off again after it was shown.
    // This has to come before the new tweens, because they carry the same id and would be killed
    // too.
    Tweens::Kill(this);
    SetAlpha(shade.Get(), 0.0f);
    GetGameObject().SetActive(true);
    if (auto* container = budgetContainer.Get()) {
        container->GetTransform().SetLocalScale({0, 0, 0});
        ScaleTo(this, container->GetTransform(), 1.0f, Duration, Ease::OutBack).SetDelay(0.1f);
    }
    // Called even when the budget is sufficient, because ShowHelp then switches off the help parts
    // and the shade.
    ShowHelp(0.1f);
}

void RenovationStageBudgetUI::Hide() {
    if (!_active) return;
    _active = false;
    // Stops the tweens still running for the bar, so that a scale-in does not work against the
    // scale-out started below.
    Tweens::Kill(this);
    Platform::ObjectRef<Platform::GameObject> held(&GetGameObject());
    auto* container = budgetContainer.Get();
    if (!container) {
        GetGameObject().SetActive(false);
        return;
    }
    // The object is switched off only after the scale-out; switching it off at once would cut the
    // animation short. Without a container there is nothing to scale, so that case above does it
    // directly.
    ScaleTo(this, container->GetTransform(), 0.0f, Duration, Ease::InBack).OnComplete([held] {
        if (auto* object = held.Get()) object->SetActive(false);
    });
}

void RenovationStageBudgetUI::ShowHelp(float delay) {
    // Refuses a second start while the panel is appearing or already shown, which also keeps the
    // showing count and the analytics from being repeated.
    if (_helpShown || _helpShowing) return;
    SetHelpInteractable(false);
    const bool enabled = IsHelpEnabled();
    // The parts and the shade follow the check in both directions: when help is not needed they
    // are switched off and the call ends before anything is counted or tracked.
    for (auto* part : {descriptionContainer.Get(), purchaseContainer.Get(), tapToContinueContainer.Get()})
        if (part) part->SetActive(enabled);
    if (auto* cover = shade.Get()) cover->GetGameObject().SetActive(enabled);
    if (!enabled) return;
    ++_helpCount;
    // Read once, so the tracked balance is one consistent value.
    const auto bucks = PlayerBucks();
    Platform::JsonValue extra = Platform::JsonValue::object();
    extra["level_balance"] = _budget;
    extra["spent_balance"] = _currentBudget;
    extra["current_balance"] = bucks;
    extra["get_bucks"] = RewardAmount();
    extra["showing_count"] = _helpCount;
    Wendax::Analytics::AnalyticsHelper::TrackLevelNotEnoughBudget(GetGameObject().GetScene().Name(), extra);
    Wendax::Analytics::AnalyticsHelper::TrackRewardedVideoOffer(std::optional<std::string>(AdsPlacement));
    _helpShowing = true;
    if (auto* cover = shade.Get()) {
        Platform::ObjectRef<Platform::Image> held(cover);
        // Starts from the shade's present alpha instead of zero, so a shade that is partly faded
        // does not jump.
        Tweens::Virtual<float>(cover->GetColor().a, 0.5f, Duration, [held](float a) { SetAlpha(held.Get(), a); })
            .SetUpdate(true)
            .SetId(this);
    }
    // Each part starts 0.1 s after the one before it. With a delay of 0.1 the starts are at 0.2,
    // 0.3 and 0.4 s. The step also grows for a missing part, so the others keep their times.
    float step = 0.1f;
    for (auto* part : {descriptionContainer.Get(), purchaseContainer.Get(), tapToContinueContainer.Get()}) {
        if (part) {
            part->GetTransform().SetLocalScale({0, 0, 0});
            ScaleTo(this, part->GetTransform(), 1.0f, Duration, Ease::OutBack).SetDelay(delay + step);
        }
        step += 0.1f;
    }
    // Timed to the end of the last part: it starts at delay + 0.3 and takes Duration, so a delay
    // of 0.1 ends at 0.7 s. Only then does the panel count as shown and its hide button react.
    Tweens::DelayedCall(delay + 0.3f + Duration, [this] {
        _helpShowing = false;
        _helpShown = true;
        SetHelpInteractable(true);
    }, true).SetId(this);
}

void RenovationStageBudgetUI::HideHelp() {
    // A panel that is still appearing cannot be hidden; the request is ignored, not queued.
    if (!_helpShown) return;
    SetHelpInteractable(false);
    if (auto* cover = shade.Get()) {
        Platform::ObjectRef<Platform::Image> held(cover);
        Tweens::Virtual<float>(cover->GetColor().a, 0.0f, Duration, [held](float a) { SetAlpha(held.Get(), a); })
            .SetUpdate(true)
            .SetId(this);
    }
    for (auto* part : {descriptionContainer.Get(), purchaseContainer.Get(), tapToContinueContainer.Get()})
        if (part) {
            Platform::ObjectRef<Platform::GameObject> held(part);
            // Each part is switched off by its own completion, after it has shrunk to nothing.
            ScaleTo(this, part->GetTransform(), 0.0f, Duration, Ease::InBack).OnComplete([held] {
                if (auto* object = held.Get()) object->SetActive(false);
            });
        }
    // Lasts as long as the parts' scale-out, so the shown flag is cleared when the panel has
    // finished closing.
    Tweens::DelayedCall(Duration, [this] {
        _helpShown = false;
        SetHelpInteractable(true);
    }, true).SetId(this);
}

void RenovationStageBudgetUI::OnRewardedVideoWatched() {
    auto* save = GameSaveData::Instance();
    if (!save) return;
    // Taken once, so the amount saved and the amount shown flying in are the same.
    const auto amount = RewardAmount();
    // The bucks are added before the effect, the callback and the colour check, since these may
    // read the balance. The effect gets a function that reads the balance when it is called, not a
    // number fixed here.
    save->ChangeCurrency(static_cast<std::int32_t>(Currency::Bucks), amount, Placement);
    if (auto* hud = GameHudManager::Instance()) {
        // The effect starts at the currency icon, or at the bar itself if no icon is set.
        const auto from = currencyIcon.Get() ? currencyIcon->GetTransform().Position() : GetTransform().Position();
        hud->SetCurrencyWithFx(Currency::Bucks, amount, [] { return PlayerBucks(); }, from, 1.5f);
    }
    if (_budgetChanged) _budgetChanged();
    Recolor();
    // One reward may not be enough. With a budget of 100, 400 spent and no bucks, a reward of 250
    // makes 350 and the help stays; with 60 bucks before it the sum is 410 and the help closes.
    if (!IsHelpEnabled()) HideHelp();
}

void RenovationStageBudgetUI::MoveTo(float y, bool top) {
    // Set at once, so IsOnTopPos tells the position the bar is heading for, not whether it has
    // arrived.
    _isOnTopPos = top;
    auto* container = budgetContainer.Get();
    if (!container) return;
    Platform::ObjectRef<Platform::RectTransform> held(container);
    Tweens::To<float>([held] { return held.Get() ? held->AnchoredPosition().y : 0.0f; },
                      [held](float value) {
                          // The x value is read again at each step, so only the height is animated
                          // and a horizontal change made meanwhile is kept.
                          if (auto* rect = held.Get()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
                      },
                      y, MoveTime)
        .SetEase(Ease::OutQuad)
        .SetUpdate(true)
        .SetId(this);
}

// --- completion banners ---

void RenovationTaskCompletionUI::OnDestroy() { Tweens::Kill(this); }

// The first call collects the banners, inactive ones included, and keeps the first one of each
// kind. The banner gets its task before it is shown, and the result tells the caller whether there
// was a banner to show.
bool RenovationTaskCompletionsUIController::TryShowTaskCompletion(RenovationTask* task) {
    if (!task) return false;
    if (!_byKind) {
        _byKind.emplace();
        for (auto* banner : GetGameObject().GetComponentsInChildren<RenovationTaskCompletionUI>(true))
            _byKind->try_emplace(banner->TaskType, banner);
    }
    const auto found = _byKind->find(task->TaskType());
    auto* banner = found == _byKind->end() ? nullptr : found->second.Get();
    if (!banner) return false;
    banner->Initialize(*task);
    banner->Show();
    return true;
}

}  // namespace Game
