/*
 * Runs two modal screens that share one pattern: Open shows the screen with a callback, OnLoaded
 * wires the button and plays the entrance, and Close plays the exit before handing the result to
 * the base class. Callbacks hold an ObjectRef to the screen and test it, because an animation or a
 * click may outlive the object. In both, `_closing` makes the exit run once. The reward screen
 * adds a small state machine, kept in `_index`, `_giftBoxShown` and `_opening`, that each tap
 * moves on by one step.
 */
#include "contests/liveops/LiveOpsScreens.h"

#include <utility>

#include "contests/liveops/LiveOpsModel.h"
#include "economy/EntitiesHelper.h"
#include "economy/Entities.h"
#include "map/InputsHelper.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "services/localization/LocalizationService.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

// Until the localization service is ready, the key itself is returned as the text.
std::string Localized(const char* key) {
    auto& localization = Wendax::Localization::LocalizationService::Instance();
    return localization.IsReady() ? localization.GetLocalizedString(key) : std::string(key);
}

/// Runs `then` once the animation has played out, at once without one.
void AfterAnimationOut(Wendax::UI::UIBaseAnimatedElement* animation, std::function<void()> then) {
    if (!animation) {
        then();
        return;
    }
    animation->AnimateOut(0, std::move(then));
}

}  // namespace

// --- tutorial ---

void LiveOpsTutorialScreen::Open(std::function<void()> closed) {
    Show(LiveOpsTutorialScreenInput{}, [closed = std::move(closed)](const LiveOpsTutorialScreenOutput&) {
        if (closed) closed();
    });
}

void LiveOpsTutorialScreen::OnLoaded(const LiveOpsTutorialScreenInput& parameters) {
    UIScreen::OnLoaded(parameters);
    auto* close = _closeButton.Get();
    if (close) {
        // Scaled to nothing here, the button stays out of sight until ShowCloseButton grows it.
        close->GetTransform().SetLocalScale(Wendax::UI::UITweens::Uniform(0));
        Platform::ObjectRef<LiveOpsTutorialScreen> self(this);
        _closeClick = close->OnClick().Subscribe([self] {
            if (self) self->Close({});
        });
    }
    auto* global = _globalAnimation.Get();
    auto* elements = _elementsAnimation.Get();
    // Both animations are prepared before either plays, as the contents start only from the outer
    // animation's callback.
    if (global) global->Prepare();
    if (elements) elements->Prepare();
    Platform::ObjectRef<LiveOpsTutorialScreen> self(this);
    auto afterElements = [self] {
        if (self) self->ShowCloseButton();
    };
    // A missing animation passes straight on to the next step, so the chain ends in
    // ShowCloseButton either way. That matters because ShowCloseButton is what turns UI input back
    // on.
    auto afterGlobal = [self, afterElements] {
        auto* screen = self.Get();
        if (!screen) return;
        if (auto* contents = screen->_elementsAnimation.Get()) contents->AnimateIn(0, afterElements);
        else afterElements();
    };
    if (global) global->AnimateIn(0, afterGlobal);
    else afterGlobal();
}

void LiveOpsTutorialScreen::ShowCloseButton() {
    auto* close = _closeButton.Get();
    // Only the tween depends on the button; input is enabled without one too, and at once rather
    // than when the tween ends. The button reaches full size 1.5 + 0.2 = 1.7 s after this call.
    if (close) {
        _closeTween = Wendax::UI::UITweens::LocalScaleTo(close->GetTransform(), Wendax::UI::UITweens::Uniform(1), CloseButtonDuration);
        _closeTween.SetDelay(CloseButtonDelay).SetEase(Platform::Tweening::Ease::OutQuad);
    }
    // The tutorial's start switched every input off.
    InputsHelper::SetInputsEnabled(InputType::UI, true);
}

void LiveOpsTutorialScreen::Close(const LiveOpsTutorialScreenOutput& result) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    _closeClick.Reset();
    Platform::ObjectRef<LiveOpsTutorialScreen> self(this);
    // The base Close is named explicitly: a plain call would come back to this override and stop
    // at `_closing`.
    AfterAnimationOut(_globalAnimation.Get(), [self, result] {
        if (self) self->UIScreen::Close(result);
    });
}

void LiveOpsTutorialScreen::OnDestroy() {
    // The tween works on the button's transform, so it must not run on once the screen is
    // destroyed.
    _closeTween.Kill();
    UIScreen::OnDestroy();
}

// --- rewards ---

void LiveOpsRewardScreen::Open(std::shared_ptr<const Contests::LiveOpsEvent> contest, std::function<void()> closed) {
    Show(LiveOpsRewardScreenInput{std::move(contest)}, [closed = std::move(closed)](const LiveOpsRewardScreenOutput&) {
        if (closed) closed();
    });
}

void LiveOpsRewardScreen::OnLoaded(const LiveOpsRewardScreenInput& parameters) {
    // The copy shares ownership of the contest, which keeps its reward list alive for as long as
    // the screen steps through it.
    _input = parameters;
    UIScreen::OnLoaded(parameters);
    if (auto* container = _rewardContainer.Get()) container->SetTier(RewardContainerTier::None);
    // Taps are ignored until the entrance has ended and the first step has been made; the click
    // handler tests this flag.
    SetInteractable(false);
    if (auto* button = _continueButton.Get()) {
        Platform::ObjectRef<LiveOpsRewardScreen> self(this);
        _continueClick = button->OnClick().Subscribe([self] {
            if (self && self->Interactable()) self->GiveNextReward();
        });
    }
    Platform::ObjectRef<LiveOpsRewardScreen> self(this);
    auto shown = [self] {
        auto* screen = self.Get();
        if (!screen) return;
        screen->GiveNextReward();
        screen->SetInteractable(true);
    };
    auto* animation = _animation.Get();
    if (!animation) {
        shown();
        return;
    }
    animation->Prepare();
    animation->AnimateIn(0, shown);
}

// For one open reward followed by a hidden one, the entrance's call shows the first, the next tap
// puts up the box, the third call opens it and shows the second, and the fourth closes the screen.
void LiveOpsRewardScreen::GiveNextReward() {
    // While the box opens, `_giftBoxShown` is already false and `_index` has not moved yet, so
    // without the `_opening` test a tap would put the same box up again.
    if (_closing || _opening) return;
    const auto* rewards = _input.Event ? &_input.Event->RewardsSettings : nullptr;
    auto* container = _rewardContainer.Get();
    if (_giftBoxShown) {
        // The closed box opens, then shows its reward.
        _giftBoxShown = false;
        if (!container) {
            ShowReward();
            return;
        }
        _opening = true;
        Platform::ObjectRef<LiveOpsRewardScreen> self(this);
        container->OpenGiftBox([self] {
            auto* screen = self.Get();
            if (!screen) return;
            screen->_opening = false;
            screen->ShowReward();
        });
        return;
    }
    // A missing contest or an empty list ends here on the first call, so the screen closes right
    // after its entrance.
    if (!rewards || _index >= static_cast<std::int32_t>(rewards->size())) {
        Close({});
        return;
    }
    if (container) container->HideReward();
    // `_index` stays on this reward while the box is closed; ShowReward advances it after the
    // opening.
    if ((*rewards)[static_cast<std::size_t>(_index)].IsHiden) {
        _giftBoxShown = true;
        if (container) container->ShowGiftBox();
        SetTapText(TapToOpenKey);
        return;
    }
    ShowReward();
}

void LiveOpsRewardScreen::ShowReward() {
    // Needs a contest and an `_index` inside its list. GiveNextReward checks both before it calls
    // here or puts up a box.
    const auto& entry = _input.Event->RewardsSettings[static_cast<std::size_t>(_index)];
    try {
        // A reward that cannot be built is logged and skipped, yet `_index` still advances, so the
        // next tap goes on. The container gets a raw pointer; `_shown` owns the entity until the
        // next reward replaces it.
        _shown = EntitiesHelper::GetEntity(entry.Reward);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("LiveOpsRewardScreen: the reward does not show: ") + error.what());
        _shown.reset();
    }
    if (auto* container = _rewardContainer.Get(); container && _shown) container->Show(_shown.get(), true);
    ++_index;
    SetTapText(TapToContinueKey);
}

void LiveOpsRewardScreen::SetTapText(const char* key) {
    if (auto* text = _tapText.Get()) text->SetText(Localized(key));
}

void LiveOpsRewardScreen::Close(const LiveOpsRewardScreenOutput& result) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    _continueClick.Reset();
    if (auto* container = _rewardContainer.Get()) container->Hide();
    Platform::ObjectRef<LiveOpsRewardScreen> self(this);
    AfterAnimationOut(_animation.Get(), [self, result] {
        if (self) self->UIScreen::Close(result);
    });
}

}  // namespace Game
