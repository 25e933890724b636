/*
 * Runs the sign-in button: Init wires the clicks and shows the saved state, a click switches cloud
 * saves on or off, and the answer updates the look and tells listeners. Callbacks hold an
 * ObjectRef and check it, since an answer or a tween may end after the controller has gone. A
 * separate part drives the info bubble through growing, waiting and shrinking; its tweens and its
 * timer carry the bubble as id, so one kill stops whichever is pending.
 */
#include "screens/CloudSavesSocialButtonController.h"

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "backend/CloudSavesHelper.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/AlertsServiceExtensions.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

void SetActive(Platform::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

void CloudSavesSocialButtonController::Init() {
    // Old clicks go first, so a second Init does not make one touch act twice.
    _clicks.clear();
    Platform::ObjectRef<CloudSavesSocialButtonController> self(this);
    if (auto* button = _button.Get())
        _clicks.push_back(button->OnClick().Subscribe([self] {
            if (self) self->OnSocialButtonClick();
        }));
    SetActive(_gameCenterIcon.Get(), !IsAndroid);
    SetActive(_playServicesIcon.Get(), IsAndroid);
    if (auto* bubble = _loginInfoPopup.Get()) bubble->SetActive(false);
    if (auto* info = _loginInfoButton.Get()) {
        info->GetGameObject().SetActive(_showLoginInfoButton);
        if (_showLoginInfoButton)
            _clicks.push_back(info->OnClick().Subscribe([self] {
                if (self) self->OnLoginInfoButtonClick();
            }));
    }
    const auto* save = GameSaveData::Instance();
    ShowLook(save && save->IsCloudSaveActivated);
}

void CloudSavesSocialButtonController::ShowLook(bool signedIn) {
    _signedIn = signedIn;
    if (auto* text = _socialButtonText.Get(); text && _changeText) {
        if (signedIn)
            text->SetKey(IsAndroid ? PlayServicesOutKey : GameCenterOutKey, "Sign out", true);
        else
            text->SetKey(IsAndroid ? PlayServicesInKey : GameCenterInKey, "Sign in", true);
    }
    // The info button goes away once signed in; with the option off it stays hidden as Init left
    // it.
    if (_showLoginInfoButton) SetActive(_loginInfoButton.Get(), !signedIn);
}

void CloudSavesSocialButtonController::CloseOverlay() {
    Platform::ObjectRef<CloudSavesSocialButtonController> self(this);
    auto closed = [self] {
        if (self) self->_overlayClosed.Raise();
    };
    // _overlayClosed is raised either way: after the overlay has gone, or at once without one.
    if (auto* overlay = _loadingOverlay.Get())
        overlay->Deactivate(std::move(closed));
    else
        closed();
}

void CloudSavesSocialButtonController::OnSocialButtonClick() {
    // The direction comes from the save, not from _signedIn, which ShowLook sets.
    const auto* save = GameSaveData::Instance();
    const bool activated = save && save->IsCloudSaveActivated;
    if (auto* overlay = _loadingOverlay.Get()) overlay->Activate();
    Platform::ObjectRef<CloudSavesSocialButtonController> self(this);
    if (activated) {
        CloudSavesHelper::DisableCloudSaves(CloudSaveEnableTrigger::Manual, [self] {
            if (!self) return;
            self->CloseOverlay();
            self->_statusChanged.Raise(false);
            self->ShowLook(false);
        });
        return;
    }
    CloudSavesHelper::EnableCloudSaves(CloudSaveEnableTrigger::Manual, [self](bool success) {
        if (!self) return;
        self->CloseOverlay();
        // On failure no status is raised and the look stays as it was. The alerts service is
        // looked up only while an app host exists; without either, the failure is just logged.
        if (!success) {
            auto* alerts = Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IAlertsService>::Instance() : nullptr;
            Platform::Console::Log("CloudSavesSocialButtonController: the sign-in failed.");
            if (alerts) Wendax::AlertsServiceExtensions::ShowHint(*alerts, "Failed to authenticate.", "auth_failed_key", 1.0f);
            return;
        }
        self->_statusChanged.Raise(true);
        self->ShowLook(true);
    });
}

void CloudSavesSocialButtonController::OnLoginInfoButtonClick() {
    auto* bubble = _loginInfoPopup.Get();
    if (!bubble) return;
    // Two flags give the phase: neither set means hidden, active alone means growing, both mean
    // shown or shrinking.
    if (!_isHintActive) {
        _isHintActive = true;
        bubble->SetActive(true);
        bubble->GetTransform().SetLocalScale(Vector3::zero);
        Platform::ObjectRef<CloudSavesSocialButtonController> self(this);
        Wendax::UI::UITweens::LocalScaleTo(bubble->GetTransform(), Vector3::one, BubbleGrowTime)
            .SetEase(Tw::Ease::OutBack)
            .SetId(bubble)
            .OnComplete([self] {
                if (!self) return;
                self->_isHintWaiting = true;
                self->StartHideHint();
            });
        return;
    }
    if (!_isHintWaiting) return;  // still growing
    // A touch while the bubble is shown drops the pending timer and starts the wait anew; during
    // the shrink it also brings the bubble back to full size.
    Tw::Tweens::Kill(bubble);
    bubble->GetTransform().SetLocalScale(Vector3::one);
    StartHideHint();
}

void CloudSavesSocialButtonController::StartHideHint() {
    auto* bubble = _loginInfoPopup.Get();
    if (!bubble) return;
    Platform::ObjectRef<CloudSavesSocialButtonController> self(this);
    Tw::Tweens::DelayedCall(BubbleShownTime, [self] {
        if (!self) return;
        auto* target = self->_loginInfoPopup.Get();
        if (!target) return;
        Wendax::UI::UITweens::LocalScaleTo(target->GetTransform(), Vector3::zero, BubbleShrinkTime)
            .SetEase(Tw::Ease::InBack)
            .SetId(target)
            .OnComplete([self] {
                if (!self) return;
                if (auto* shrunk = self->_loginInfoPopup.Get()) shrunk->SetActive(false);
                // Both flags fall only when the shrink completes, so until then a touch revives
                // this bubble rather than growing it from zero.
                self->_isHintActive = false;
                self->_isHintWaiting = false;
            });
    }).SetId(bubble);
}

void CloudSavesSocialButtonController::OnDestroy() {
    // The bubble is an object of its own, so its timer and tweens are ended here rather than left
    // to run on.
    if (auto* bubble = _loginInfoPopup.Get()) Tw::Tweens::Kill(bubble);
}

}  // namespace Game
