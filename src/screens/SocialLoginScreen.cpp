/*
 * Scales and fades the social login panel in and out, with input blocked while it opens and once
 * it starts to close. OnLoaded wires the close button and the social overlay to one Close, which
 * runs once. Its tweens carry the screen as id, so closing can stop an opening still in progress.
 */
#include "screens/SocialLoginScreen.h"

#include "platform/scene/GameObject.h"
#include "screens/ScreenFades.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;
using Wendax::UI::UITweens::LocalScaleTo;

}  // namespace

void SocialLoginScreen::OnLoaded(const std::any& parameters) {
    if (_contentMissing) {
        // The qualified call skips the animated override, as there may be nothing to animate.
        UIScreen::Close({});
        return;
    }
    if (auto* canvas = GetCanvas()) {
        canvas->SetPlaneDistance(PlaneDistance);
        canvas->SetSortingOrder(SortingOrder);
    }
    SetInteractable(false);
    Platform::ObjectRef<SocialLoginScreen> self(this);
    auto close = [self] {
        if (self) self->Close({});
    };
    if (auto* social = _socialButton.Get()) {
        social->Init();
        _subscriptions.push_back(social->OverlayClosed().Subscribe(close));
    }
    if (auto* button = _closeButton.Get()) _subscriptions.push_back(button->OnClick().Subscribe(close));
    UIScreen::OnLoaded(parameters);
    // Repeated after the base's OnLoaded, so input stays blocked until the opening ends whatever
    // the base leaves set.
    SetInteractable(false);

    ScreenFades::In(_shade.Get(), _shadeAlpha, _canvasGroup.Get(), Duration, this);
    auto interactable = [self] {
        if (self && !self->_closing) self->SetInteractable(true);
    };
    if (auto* back = _back.Get()) {
        back->GetTransform().SetLocalScale(Vector3::zero);
        LocalScaleTo(back->GetTransform(), Vector3::one, Duration).SetEase(Tw::Ease::OutBack).SetUpdate(true).SetId(this).OnComplete(
            interactable);
    } else {
        // With no panel there is no scale tween to wait for.
        interactable();
    }
}

void SocialLoginScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void SocialLoginScreen::Close(const std::any& result) {
    if (_closing) return;
    _closing = true;
    SetInteractable(false);
    ClosingStarted();
    // Must precede the closing tweens: they use the same id and would be killed too.
    Tw::Tweens::Kill(this);
    ScreenFades::Out(_shade.Get(), _canvasGroup.Get(), Duration, this);
    Platform::ObjectRef<SocialLoginScreen> self(this);
    // Calls the base directly, since Close would return at _closing. The result is copied because
    // the reference may not outlive the tween.
    auto finish = [self, result] {
        if (self) self->UIScreen::Close(result);
    };
    if (auto* back = _back.Get())
        LocalScaleTo(back->GetTransform(), Vector3::zero, Duration).SetUpdate(true).SetId(this).OnComplete(std::move(finish));
    else
        finish();
}

}  // namespace Game
