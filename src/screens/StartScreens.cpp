/*
 * Animates two screens in and out and turns their button presses into a close with a result.
 * OnLoaded fills in the content, calls the base class and then starts the show tweens. Close runs
 * once: it kills what is still moving, plays the hide tweens and calls the base Close when they
 * are due to end. Tweens are filed under an id, mostly the screen's own pointer, so that
 * KillTweens can stop them together. Callbacks that may run after the screen has gone hold an
 * ObjectRef to it and test that first.
 */
#include "screens/StartScreens.h"

#include <utility>

#include "platform/culture/CompositeFormatter.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "services/ads/AdsImpressionResult.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/RewardedVideoButtonModule.h"
#include "ui/kit/TweenPresets.h"
#include "ui/kit/UITweens.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;
using Wendax::UI::UITweens::AlphaTo;
using Wendax::UI::UITweens::LocalScaleTo;

/// Scales from 0 to 1 (show) on real time with the screen as id.
Tw::Tween ShowScale(Platform::Transform& target, float duration, float delay, Tw::Ease ease, const void* id) {
    // The scale drops to zero at once, not when the delay ends; otherwise the target would stand
    // at full size during the delay and then jump.
    target.SetLocalScale(Vector3::zero);
    return LocalScaleTo(target, Vector3::one, duration).SetEase(ease).SetDelay(delay).SetUpdate(true).SetId(id);
}

// Starts from the scale the target has now, so a close in the middle of the show animation shrinks
// it from there without a jump.
Tw::Tween HideScale(Platform::Transform& target, float duration, float delay, Tw::Ease ease, const void* id) {
    return LocalScaleTo(target, Vector3::zero, duration).SetEase(ease).SetDelay(delay).SetUpdate(true).SetId(id);
}

}  // namespace

// --- the level start screen

bool StartScreen::CaptionShown() const { return _caption && _caption->GetGameObject().ActiveSelf(); }

void StartScreen::OnLoaded(const Input& parameters) {
    _params = parameters;
    if (_contentMissing) {
        // Goes straight to the base Close: there is nothing to animate, and the override would
        // wait half a second for it.
        UIScreen::Close({});
        return;
    }
    // Level 0, the default, hides the caption. CaptionShown reads this flag back later, so it also
    // decides the delay of the button's text and the length of the close.
    if (auto* caption = _caption.Get()) caption->GetGameObject().SetActive(_params.Level > 0);
    // The number is copied into the formatter, which gets the culture and format on each call and
    // so needs neither the screen nor _params.
    if (auto* level = _level.Get())
        level->SetFormatter([number = _params.Level](const Platform::CultureInfo& culture, const std::string& format) {
            return Platform::Format(culture, format, number);
        });
    if (auto* button = _startButton.Get()) {
        Platform::ObjectRef<StartScreen> self(this);
        _click = button->OnClick().Subscribe([self] {
            if (self) self->OnStartButtonClicked();
        });
    }
    UIScreen::OnLoaded(parameters);
    auto* text = _startButtonText.Get();
    float textDelay = 0.0f;
    if (CaptionShown()) {
        ShowScale(_caption->GetTransform(), Duration, 0.0f, Tw::Ease::OutBack, this);
        // With a caption the two overlap: the caption grows from 0 to 0.4 s, the text from 0.1 to
        // 0.5 s. Without one the text starts at once.
        textDelay = 0.1f;
    }
    if (!text) return;
    Platform::ObjectRef<Platform::Text> textRef(text);
    // The endless bounce waits for the scale-in because both work on the text's transform. It
    // never ends by itself; the screen's id on it is what lets KillTweens stop it.
    ShowScale(text->GetTransform(), Duration, textDelay, Tw::Ease::OutBack, this).OnComplete([this, textRef] {
        if (textRef) Wendax::UI::TweenPresets::DOBounceInfinite(textRef->GetTransform(), 0.05f, 0.3f).SetUpdate(true).SetId(this);
    });
}

void StartScreen::OnStartButtonClicked() { Close({}); }

// Clears tweens filed under the screen and also those filed under one of the three elements. Close
// calls it before the hide animation, OnDestroy when the screen goes away early.
void StartScreen::KillTweens() {
    Tw::Tweens::Kill(this);
    for (const void* target : {static_cast<const void*>(_caption.Get()), static_cast<const void*>(_startButton.Get()),
                               static_cast<const void*>(_startButtonText.Get())})
        if (target) Tw::Tweens::Kill(target);
}

void StartScreen::Close(const std::any& result) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    // Has to come before the hide tweens: they carry the same id and would be killed with the
    // rest, while a bounce left running would work against the shrinking text.
    KillTweens();
    if (auto* text = _startButtonText.Get()) HideScale(text->GetTransform(), Duration, 0.1f, Tw::Ease::InBack, this);
    // Read once, so that the hide tween and the waiting time below agree on whether there is a
    // caption.
    const bool caption = CaptionShown();
    if (caption) HideScale(_caption->GetTransform(), Duration, 0.2f, Tw::Ease::InBack, this);
    Platform::ObjectRef<StartScreen> self(this);
    // Game time: the screen goes with the level's own clock.
    Tw::Tweens::DelayedCall(caption ? 0.6f : 0.5f, [self, result] {
        // The qualified name skips the override, which would return at once because _closing is
        // already set.
        if (self) self->UIScreen::Close(result);
    }).SetId(this);
}

void StartScreen::OnDestroy() {
    UIScreen::OnDestroy();
    // The delayed close carries the screen's id too, so it is dropped along with the tweens.
    KillTweens();
}

// --- the premium box screen

void OpenPremiumBoxScreen::Awake() {
    UIScreen::Awake();
    Platform::ObjectRef<OpenPremiumBoxScreen> self(this);
    if (auto* close = _closeButton.Get())
        _closeClick = close->OnClick().Subscribe([self] {
            if (self) self->OnCloseButtonClicked();
        });
    if (auto* open = _openBoxButton.Get()) {
        // Set before the button is shown, because AnimateIn reads the placement back from it to
        // track the offer.
        open->SetAdsPlacement(AdsPlacement);
        _videoWatched = open->AdImpressionCompleted().Subscribe(
            [self](Wendax::UI::RewardedVideoButtonModule& sender, const Wendax::IAdsImpressionResult& result) {
                if (self) self->OnOpenPremuimBox(sender, result);
            });
    }
}

void OpenPremiumBoxScreen::OnLoaded(const Input& parameters) {
    // Starts from ShouldOpenBox false, so a close without a watched video never opens the box.
    _result = {};
    if (_contentMissing) {
        UIScreen::Close(_result);
        return;
    }
    // Both buttons stay hidden until AnimateIn switches them on, each with its own start values.
    if (auto* open = _openBoxButton.Get()) open->GetGameObject().SetActive(false);
    if (auto* close = _closeButton.Get()) {
        close->GetGameObject().SetActive(false);
        close->SetInteractable(false);
    }
    UIScreen::OnLoaded(parameters);
    ForceRebuildLayoutImmediate();
    AnimateIn();
}

void OpenPremiumBoxScreen::AnimateIn() {
    if (auto* shade = _shade.Get()) {
        shade->SetAlpha(0.0f);
        AlphaTo(*shade, 1.0f, Duration).SetEase(FadeInEase).SetUpdate(true).SetId(this);
    }
    auto* text = _text.Get();
    if (text) ShowScale(text->GetTransform(), Duration, 0.1f, ShowEase, this);
    if (auto* open = _openBoxButton.Get()) {
        open->GetGameObject().SetActive(true);
        // Scales the inner button, not the module's own object. The 0.1 s delay keeps it in step
        // with the text and falls away when there is no text.
        if (auto* button = open->Button()) ShowScale(button->GetTransform(), Duration, text ? 0.1f : 0.0f, ShowEase, this);
        // Tracked only when there is a button to offer, once for each run of the animation.
        Wendax::Analytics::AnalyticsHelper::TrackRewardedVideoOffer(open->AdsPlacement());
    }
    ShowCloseButton();
}

void OpenPremiumBoxScreen::ShowCloseButton() {
    auto* close = _closeButton.Get();
    if (!close) return;
    // The fade below has the button as its id, so an earlier one can be replaced here without
    // stopping the screen's other tweens.
    Tw::Tweens::Kill(close);
    close->GetGameObject().SetActive(true);
    // The button is active but transparent and deaf until its fade begins, so an unseen button
    // can't be pressed.
    close->SetInteractable(false);
    close->set_alpha(0.0f);
    Platform::ObjectRef<Wendax::UI::WenButton> button(close);
    Wendax::UI::TweenPresets::DOFade(*close, 1.0f, Duration)
        .SetEase(FadeInEase)
        .SetDelay(CloseButtonDelay)
        .SetUpdate(true)
        .SetId(close)
        .OnStart([button] {
            // Runs when the delay is over, not when the fade is: presses count from 3 s, while the
            // button is fully visible at 3.5 s.
            if (button) button->SetInteractable(true);
        });
}

void OpenPremiumBoxScreen::OnOpenPremuimBox(Wendax::UI::RewardedVideoButtonModule& /*sender*/, const Wendax::IAdsImpressionResult& result) {
    // A video that was not watched to the end changes nothing; the screen stays open and both
    // choices remain.
    if (!result.IsWatched()) return;
    _result.ShouldOpenBox = true;
    InternalClose(_result);
}

void OpenPremiumBoxScreen::OnCloseButtonClicked() {
    _result.ShouldOpenBox = false;
    InternalClose(_result);
}

void OpenPremiumBoxScreen::InternalClose(const Output& output) {
    // Input goes off first, so no second press arrives during the 0.5 s out-animation.
    SetInteractable(false);
    Close(output);
}

void OpenPremiumBoxScreen::KillTweens() {
    Tw::Tweens::Kill(this);
    if (auto* shade = _shade.Get()) Tw::Tweens::Kill(shade);
    // The close button's fade is not filed under the screen, so it needs a kill of its own.
    if (auto* close = _closeButton.Get()) Tw::Tweens::Kill(close);
    if (auto* open = _openBoxButton.Get(); open && open->Button()) Tw::Tweens::Kill(&open->Button()->GetTransform());
}

void OpenPremiumBoxScreen::Close(const Output& result) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    KillTweens();
    // When a video closes the screen before the button has appeared, its alpha is still 0 and this
    // fade shows nothing.
    if (auto* close = _closeButton.Get(); close && close->GetGameObject().ActiveSelf())
        Wendax::UI::TweenPresets::DOFade(*close, 0.0f, Duration).SetEase(FadeOutEase).SetUpdate(true).SetId(this);
    if (auto* text = _text.Get()) HideScale(text->GetTransform(), Duration, 0.0f, HideEase, this);
    Platform::ObjectRef<OpenPremiumBoxScreen> self(this);
    // Holds a copy of the result, so later changes to _result don't reach the caller.
    auto finish = [self, result] {
        if (self) self->UIScreen::Close(result);
    };
    // The shade's fade doubles as the timer for the close; the text shrinks over the same 0.5 s.
    // Without a shade the screen closes at once.
    if (auto* shade = _shade.Get())
        AlphaTo(*shade, 0.0f, Duration).SetEase(FadeOutEase).SetUpdate(true).SetId(this).OnComplete(std::move(finish));
    else
        finish();
}

void OpenPremiumBoxScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    auto* close = _closeButton.Get();
    // Until the close button takes presses, the back button is consumed without effect, so it
    // can't be used to skip the 3 s wait.
    if (!Interactable() || !close || !close->Interactable()) {
        Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    // The event is suppressed only while the video button is showing; in either case the screen
    // then closes as if its close button had been pressed.
    if (auto* open = _openBoxButton.Get(); open && open->GetGameObject().ActiveInHierarchy()) Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
    OnCloseButtonClicked();
}

}  // namespace Game
