#include "screens/SocialLoginScreen.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;
using Wendax::UI::UITweens::AlphaTo;
using Wendax::UI::UITweens::LocalScaleTo;

}  // namespace

void SocialLoginScreen::OnLoaded(const std::any& parameters) {
    if (_contentMissing) {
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
    SetInteractable(false);

    if (auto* shade = _shade.Get()) {
        auto colour = shade->GetColor();
        if (_shadeAlpha < 0.0f) _shadeAlpha = colour.a;
        colour.a = 0.0f;
        shade->SetColor(colour);
        AlphaTo(*shade, _shadeAlpha, Duration).SetUpdate(true).SetId(this);
    }
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        AlphaTo(*group, 1.0f, Duration).SetUpdate(true).SetId(this);
    }
    auto interactable = [self] {
        if (self && !self->_closing) self->SetInteractable(true);
    };
    if (auto* back = _back.Get()) {
        back->GetTransform().SetLocalScale(Vector3::zero);
        LocalScaleTo(back->GetTransform(), Vector3::one, Duration).SetEase(Tw::Ease::OutBack).SetUpdate(true).SetId(this).OnComplete(
            interactable);
    } else {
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
    Tw::Tweens::Kill(this);
    if (auto* shade = _shade.Get()) AlphaTo(*shade, 0.0f, Duration).SetUpdate(true).SetId(this);
    if (auto* group = _canvasGroup.Get()) AlphaTo(*group, 0.0f, Duration).SetEase(Tw::Ease::OutExpo).SetUpdate(true).SetId(this);
    Platform::ObjectRef<SocialLoginScreen> self(this);
    auto finish = [self, result] {
        if (self) self->UIScreen::Close(result);
    };
    if (auto* back = _back.Get())
        LocalScaleTo(back->GetTransform(), Vector3::zero, Duration).SetUpdate(true).SetId(this).OnComplete(std::move(finish));
    else
        finish();
}

}  // namespace Game
