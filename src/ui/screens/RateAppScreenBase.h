#pragma once
// The base of a game's own rate-the-app screen: a rate button that opens the application's store
// page and closes the screen, a close button a subclass may reveal after a delay, and a back
// button that closes only once the close button can be used. No screen of this game derives
// from it; the SDK's native rate popups do not use it.
#include <any>
#include <utility>

#include "platform/core/Event.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/device/UrlLauncher.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/TweenPresets.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/BackButtonPressedEventArgs.h"
#include "ui/screens/UIScreen.h"

namespace Wendax {

/// T is the concrete screen class. Main thread.
template <class T>
class RateAppScreenBase : public UIScreen<T> {
public:
    using Base = UIScreen<T>;
    static constexpr float CloseButtonFadeSeconds = 0.55f;

    /// Set on the screen's template.
    Platform::ObjectRef<UI::WenButton> _rateButton;
    Platform::ObjectRef<UI::WenButton> _closeButton;

    /// Always shows the screen: no transit shadow, no transit or shown callback.
    static void ShowIfRequired(typename Base::ResultCallback callback) { Base::Show(std::move(callback), false, {}, {}); }
    /// The application's page in the device's store, through the store's own link.
    static void OpenGooglePlay() {
        Platform::UrlLauncher::OpenURL("market://details?id=" + Platform::ApplicationInfo::PackageId());
    }

    /// While the close button cannot be used the press is suppressed: no lower handler acts.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
        auto* close = _closeButton.Get();
        if (close && close->Interactable())
            this->Close(std::any{});
        else
            BackButtonPressedEventArgsExtensions::Suppress(args);
    }

protected:
    RateAppScreenBase() = default;

    void Awake() override {
        Base::Awake();
        _rateClick = Connect(_rateButton, &RateAppScreenBase::OnRateButtonClicked);
        _closeClick = Connect(_closeButton, &RateAppScreenBase::OnCloseButtonClicked);
    }

    void OnDestroy() override {
        if (auto* close = _closeButton.Get()) Platform::Tweening::Tweens::Kill(close);
        Base::OnDestroy();
    }

    /// The close button hidden and not interactable, then faded in over 0.55 s (out-quad) after
    /// `delay` seconds; it can be used from the moment the fade starts.
    void ShowCloseButtonAfterDelay(float delay) {
        auto* close = _closeButton.Get();
        if (!close) return;
        close->set_alpha(0);
        close->SetInteractable(false);
        UI::TweenPresets::DOFade(*close, 1.0f, CloseButtonFadeSeconds)
            .SetEase(Platform::Tweening::Ease::OutQuad)
            .SetDelay(delay)
            .SetId(close)
            .OnStart([button = Platform::ObjectRef<UI::WenButton>(close)] {
                if (auto* target = button.Get()) target->SetInteractable(true);
            });
    }

    /// The store page, then the screen closes whether or not the store could be opened.
    virtual void OnRateButtonClicked() {
        OpenGooglePlay();
        this->Close(std::any{});
    }
    virtual void OnCloseButtonClicked() { this->Close(std::any{}); }

private:
    Platform::Subscription Connect(const Platform::ObjectRef<UI::WenButton>& button, void (RateAppScreenBase::*handler)()) {
        auto* target = button.Get();
        if (!target) return {};
        return target->OnClick().Subscribe([self = Platform::ObjectRef<T>(static_cast<T*>(this)), handler] {
            if (auto* screen = self.Get()) (static_cast<RateAppScreenBase&>(*screen).*handler)();
        });
    }

    Platform::Subscription _rateClick;
    Platform::Subscription _closeClick;
};

}  // namespace Wendax
