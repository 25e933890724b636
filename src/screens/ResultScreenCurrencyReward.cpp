/*
 * Pays the level's currency reward, once at its base amount or multiplied through the extra
 * button. Initialize fills texts and icons and credits the stars, Show plays the elements in on
 * one running delay, and both buttons end in Pay, which books the amount, saves, starts the HUD
 * effect and schedules Hide. Hide then either completes at once, as the last stage, or scales the
 * elements out first. The collected-resources panel builds its own rows and moves the stage's
 * running delay on for each of them.
 */
#include "screens/ResultScreenCurrencyReward.h"

#include <cmath>
#include <string>

#include "economy/Descriptors.h"
#include "economy/EntityViews.h"
#include "game/GameHudManager.h"
#include "platform/scene/GameObject.h"
#include "screens/NoticePopups.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/ResourcesSettings.h"

namespace Game {

namespace Tw = Platform::Tweening;

void CollectedResourceItem::Initialize(std::shared_ptr<const Platform::Sprite> icon, std::int32_t count) {
    if (auto* image = _icon.Get()) image->SetSprite(std::move(icon));
    if (auto* text = _count.Get()) text->SetText(std::to_string(count));
}

// Decides which earned currencies get a row in the collected panel; the others are skipped there
// without a message.
bool ResultScreenCollectedResources::IsRecyclingResource(Currency currency) {
    switch (currency) {
        case Currency::Paper:
        case Currency::Metal:
        case Currency::Brick:
        case Currency::Plastic:
        case Currency::Wood: return true;
        default: return false;
    }
}

// Clones the template once per recycling resource that has a descriptor. A null map leaves the
// panel as it is, while a map that yields no row switches the panel off, which Animate later takes
// as its sign to do nothing.
void ResultScreenCollectedResources::Initialize(const std::map<Currency, std::int32_t>* resources) {
    if (!resources) return;
    const auto* library = ResourcesLibrary::Instance();
    auto* original = _collectedResourceItem.Get();
    for (const auto& [currency, count] : *resources) {
        if (!IsRecyclingResource(currency)) continue;
        const auto* pile = library ? library->GetResourceDescriptor(currency, count) : nullptr;
        if (!pile || !original) continue;
        auto& row = Platform::Object::Instantiate(*original, &GetTransform());
        // Activates the copy explicitly, since a template kept inactive in the layout would give
        // inactive rows.
        row.GetGameObject().SetActive(true);
        row.Initialize(NamedSprite(pile->smallIcon.empty() ? pile->bigIcon : pile->smallIcon), count);
        _items.emplace_back(&row);
    }
    if (_items.empty()) GetGameObject().SetActive(false);
}

void ResultScreenCollectedResources::Animate(float& delay, float duration, const AnimationMethod& method) {
    if (!GetGameObject().ActiveSelf()) return;
    for (const auto& item : _items) {
        delay += 0.1f;
        if (auto* row = item.Get()) method(row->GetTransform(), duration, delay);
    }
}

// Reads both numbers afresh on each call and falls back to 0 for a missing save or settings, so 2
// used of 5 shows as "2/5".
void ResultScreenCurrentRewardAdsCounter::UpdateCounter() {
    auto* text = _counter.Get();
    if (!text) return;
    const auto* save = GameSaveData::Instance();
    const auto* settings = GameSettings::NullableInstance();
    const auto used = save ? save->CurrentRewardAvailableAdsCount : 0;
    const auto limit = settings ? settings->LevelRewardsSettings().CurrencyRewardAdsLimit() : 0;
    text->SetText(std::to_string(used) + "/" + std::to_string(limit));
}

void ResultScreenCurrentRewardAdsCounter::Start() {
    auto* container = _buttonContainer.Get();
    if (!container) return;
    Platform::ObjectRef<ResultScreenCurrentRewardAdsCounter> self(this);
    _used = container->UseCompleted().Subscribe([self](Wendax::UI::ButtonContainerBase&, bool success) {
        // A failed use leaves the text as it was.
        if (self && success) self->UpdateCounter();
    });
}

ResultScreenCurrencyReward::ResultScreenCurrencyReward() = default;
ResultScreenCurrencyReward::~ResultScreenCurrencyReward() = default;

std::int32_t ResultScreenCurrencyReward::MultipliedAmount(std::int32_t base, float multiplier) {
    // As the game computes it: a single-precision product, then the nearest integer, ties to even.
    const float product = multiplier * static_cast<float>(base);
    // Under the default rounding mode 15 at 1.5 gives 22.5 and becomes 22, while 25 at 1.5 gives
    // 37.5 and becomes 38. Rounding half up would pay 23 in the first case.
    return static_cast<std::int32_t>(std::nearbyint(product));
}

void ResultScreenCurrencyReward::Awake() {
    // The plain button leads to ClaimReward and the extra one to
    // GetDoubleRewardButton_OnUseCompleted; the two subscriptions are kept in the members passed
    // along.
    BindPaymentButtons(*this, _getRewardButton.Get(), _getExtraRewardButton.Get(), _claimClick, _extraUsed,
                       &ResultScreenCurrencyReward::ClaimReward, &ResultScreenCurrencyReward::GetDoubleRewardButton_OnUseCompleted);
}

// ResultScreen calls this while loading, before any stage is shown, so the object ends up inactive
// and waits for PrepareElements.
void ResultScreenCurrencyReward::Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) {
    _parameters = parameters;
    _canvas = &canvas;
    if (auto* stars = roomStarsProgress.Get()) {
        stars->Initialize(false);
        stars->SetProgress(0, true);
    }
    if (auto* before = _beforeLevelView.Get()) before->SetSprite(parameters.LevelViewBefore);
    if (auto* after = _afterLevelView.Get()) after->SetSprite(parameters.LevelViewAfter);
    // The bar shows the balance before this level's stars.
    if (auto* keys = _keysProgressController.Get()) keys->UpdateProgress(true);
    // Credited here and not on claiming, so the stars are kept however the stage ends. It must
    // follow the bar's update above, which needs the old balance; Show later moves the bar to the
    // new one. A second Initialize would credit them again.
    if (auto* save = GameSaveData::Instance()) save->ChangeCurrency(Currency::Stars, parameters.QualityStars, Placement);

    const auto reward = parameters.CurrencyReward.value_or(LevelCurrencyReward{});
    _currency = reward.reward.currency;
    _baseAmount = reward.reward.value;
    _multipliedAmount = MultipliedAmount(_baseAmount, reward.rewardMultiplier);
    const auto* library = ResourcesLibrary::Instance();
    // Looked up by pack type, so the icon does not depend on the amount, unlike the rows of
    // collected resources.
    const auto* pile = library ? library->GetResourceDescriptor(_currency, ResourcePackType::Pack0) : nullptr;
    const auto icon = pile ? NamedSprite(pile->smallIcon) : nullptr;
    for (auto* image : {_rewardCurrencyIcon.Get(), _extraRewardAdsCurrencyIcon.Get(), _extraRewardTicketsCurrencyIcon.Get()})
        if (image) image->SetSprite(icon);
    if (auto* text = _rewardCurrencyAmount.Get()) text->SetText(std::to_string(_baseAmount));
    for (auto* text : {_extraRewardAdsCurrencyAmount.Get(), _extraRewardTicketsCurrencyAmount.Get()})
        if (text) text->SetText(std::to_string(_multipliedAmount));
    if (auto* collected = _resultScreenCollectedResources.Get()) collected->Initialize(&parameters.EarnedCurrency);
    GetGameObject().SetActive(false);
}

void ResultScreenCurrencyReward::PrepareElements() {
    using Platform::Vector3;
    // Accepts null so that a layout may leave elements out.
    auto zero = [](Platform::Component* element) {
        if (element) element->GetTransform().SetLocalScale(Vector3::zero);
    };
    zero(_caption.Get());
    for (const auto& part : _levelViewParts) zero(part.Get());
    if (auto* stars = roomStarsProgress.Get())
        for (const auto& star : stars->GetProgressItems()) zero(star.Get());
    zero(_keysProgressController.Get());
    zero(_rewardCurrencyContainer.Get());
    zero(_getExtraRewardButton.Get());
    zero(_getRewardButton.Get());
    SetInteractable(false);
    GetGameObject().SetActive(true);
    // Raises the HUD elements over the stage's canvas so the payout can be seen arriving; Hide
    // passes the same canvas on when it ends the stage.
    if (auto* canvas = _canvas.Get()) SetHUDElementsOnTop(*canvas, true);
}

// One delay `d` runs through the whole method, so an added step shifts all later ones. From 0 with
// four level parts and no collected rows: caption 0.1, parts 0.15 to 0.3, stars and keys 0.5,
// reward panel 0.6, extra button 0.7, claim button 2.7.
void ResultScreenCurrencyReward::Show(float delay) {
    PrepareElements();
    float d = delay;
    d += 0.1f;
    if (auto* caption = _caption.Get()) DoShow(caption->GetTransform(), Duration, d).OnComplete([this] { PlayFeedback(); });
    for (const auto& part : _levelViewParts) {
        d += 0.05f;
        if (auto* piece = part.Get()) DoShow(piece->GetTransform(), Duration, d);
    }
    d -= 0.2f;
    d += 0.4f;
    if (auto* stars = roomStarsProgress.Get()) {
        // The stars overlap, each starting 0.05 after the one before and lasting 0.15, so three of
        // them end at 0.25, and then the bar gets its progress. Their own delay is 0 because the
        // whole sequence waits for `d`.
        auto sequence = Tw::Tweens::CreateSequence();
        float at = 0;
        for (const auto& star : stars->GetProgressItems()) {
            if (auto* item = star.Get()) sequence.Insert(at, DoShow(item->GetTransform(), 0.15f, 0));
            at += 0.05f;
        }
        Platform::ObjectRef<Wendax::UI::StarsProgress> bar(stars);
        const float progress = _parameters.Progress;
        sequence.AppendCallback([bar, progress] {
            if (bar) bar->SetProgress(progress);
        });
        sequence.SetDelay(d).SetUpdate(true).SetId(this);
    }
    if (auto* keys = _keysProgressController.Get()) {
        Platform::ObjectRef<KeysProgressController> bar(keys);
        DoShow(keys->GetTransform(), Duration, d).OnComplete([bar] {
            if (bar) bar->UpdateProgress(false);
        });
    }
    // `d` goes in by reference, so each row pushes the reward panel and both buttons back by 0.1.
    if (auto* collected = _resultScreenCollectedResources.Get())
        collected->Animate(d, Duration, [this](Platform::Transform& row, float duration, float at) { DoShow(row, duration, at); });
    d += 0.1f;
    if (auto* panel = _rewardCurrencyContainer.Get()) DoShow(panel->GetTransform(), Duration, d);
    d += 0.1f;
    // Input opens when the extra button is in, well before the claim button appears. Without an
    // extra button the timer opens it at the same moment.
    if (auto* extra = _getExtraRewardButton.Get())
        DoShow(extra->GetTransform(), Duration, d).OnComplete([this] { SetInteractable(true); });
    else
        At(d + Duration, [this] { SetInteractable(true); });
    d += 2.0f;
    if (auto* claim = _getRewardButton.Get()) DoShow(claim->GetTransform(), Duration, d);
}

void ResultScreenCurrencyReward::PlayFeedback() {
    if (auto* confetti = _confetti.Get()) {
        confetti->GetGameObject().SetActive(true);
        confetti->Show();
    }
    // The base class must be named: the parameterless PlayFeedback here hides its overload from
    // unqualified calls.
    ResultScreenStageBase::PlayFeedback(&FeedbacksLibrary::GiftProgressComplete);
}

// Shared by both buttons. The balance changes and is saved before any effect starts, so leaving
// during the animation does not cost the player the reward.
void ResultScreenCurrencyReward::Pay(std::int32_t amount, const char* placement, const Platform::Image* source) {
    ResultScreenStageBase::PlayFeedback(&FeedbacksLibrary::RewardCurrency);
    auto* save = GameSaveData::Instance();
    if (save) save->ChangeCurrency(_currency, amount, placement);
    GameSaveData::SaveMoment();
    if (auto* hud = GameHudManager::Instance()) {
        const auto from = source ? source->GetTransform().Position() : GetTransform().Position();
        // Copied to a local so the HUD's callback does not capture the stage, which may be gone
        // while the effect runs. The callback reads the balance anew and does not rely on a stored
        // total.
        const auto currency = _currency;
        hud->SetCurrencyWithFx(currency, amount, [currency] {
            const auto* player = GameSaveData::Instance();
            return player ? player->GetCurrency(currency) : 0;
        }, from, GameHudManager::CurrencyFxDuration);
    }
    // Needed because isHiding stays false until HideDelay has passed, so that flag alone would let
    // a second press pay again.
    SetInteractable(false);
    // Carries the stage as id: a stage gone first (or hidden by the back button) is not hidden again.
    At(HideDelay, [this] { Hide(); });
}

void ResultScreenCurrencyReward::ShowInfoPopup() { ResultBonusInfoPopup::Open(); }

void ResultScreenCurrencyReward::ClaimReward() {
    if (isHiding) return;
    Pay(_baseAmount, Placement, _rewardCurrencyIcon.Get());
}

void ResultScreenCurrencyReward::GetDoubleRewardButton_OnUseCompleted(Wendax::UI::ComplexButton& /*button*/,
                                                                     Wendax::UI::ButtonContainerBase& /*container*/, bool succeed) {
    // A failed use pays nothing and leaves the stage open for another choice.
    if (!succeed || isHiding) return;
    const auto* adsIcon = _extraRewardAdsCurrencyIcon.Get();
    // The effect starts from the icon the player sees: the ads one when it is active in the
    // hierarchy, otherwise the tickets one.
    Pay(_multipliedAmount, DoubleRewardPlacement,
        adsIcon && adsIcon->GetGameObject().ActiveInHierarchy() ? adsIcon : _extraRewardTicketsCurrencyIcon.Get());
}

void ResultScreenCurrencyReward::Hide() {
    if (isHiding) return;
    SetInteractable(false);
    BeginHide();
    // Also drops the Hide that Pay scheduled, and stops in-tweens before the out-tweens take over
    // the same scales.
    KillTweens();
    if (IsLastStage()) {
        // No out-animation: the screen closes now and the HUD panel stays raised for it.
        ResultScreenStageBase::Hide();
        return;
    }
    for (auto* element : {static_cast<Platform::Component*>(_getExtraRewardButton.Get()), static_cast<Platform::Component*>(_getRewardButton.Get()),
                          static_cast<Platform::Component*>(_rewardCurrencyContainer.Get())})
        if (element) DoHide(element->GetTransform(), Duration, 0);
    if (auto* collected = _resultScreenCollectedResources.Get()) {
        float at = 0;
        // The first row leaves at 0.1 and the second at 0.2; a destroyed row takes no slot here,
        // unlike in Animate.
        for (const auto& item : collected->Items())
            if (auto* row = item.Get()) DoHide(row->GetTransform(), Duration, at += 0.1f);
    }
    for (const auto& part : _levelViewParts)
        if (auto* piece = part.Get()) DoHide(piece->GetTransform(), Duration, 0);
    if (auto* stars = roomStarsProgress.Get())
        for (const auto& star : stars->GetProgressItems())
            if (auto* item = star.Get()) DoHide(item->GetTransform(), Duration, 0);
    // The caption goes last because the end of its tween completes the stage and lets ResultScreen
    // show the next one.
    HideLastThenComplete(_caption.Get(), _canvas.Get());
}

}  // namespace Game
