/*
 * Plays the shared in and out animation of the two version screens and ties their input to it.
 * Each screen fills its message, goes deaf, and becomes interactable when the look reports that it
 * is in; closing runs once and reaches the base Close from the look's last callback. The hook at
 * the end turns Show and Hide calls into one lock screen at a time and remembers a Hide that comes
 * before the screen has loaded.
 */
#include "screens/VersionScreens.h"

#include <utility>

#include "framework/BackButtonPressedEventResult.h"
#include "framework/records/BuildInfo.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/runtime/Dispatcher.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/review/AppReviewService.h"
#include "ui/kit/TweenPresets.h"

namespace Game {

namespace {

using Wendax::UI::TweenPresets;

constexpr float ShadeInTime = 0.24f;
constexpr float BounceTime = 0.3f;
constexpr float BounceScale = 1.1f;

}  // namespace

// Calls `shown` exactly when the content's bounce completes, or before returning when there is no
// content, so callers must have their state ready beforehand.
void VersionScreenLook::AnimateIn(const void* owner, Platform::CanvasGroup* content, std::function<void()> shown) {
    if (auto* shade = _shade.Get()) {
        auto color = shade->GetColor();
        // A negative value means not read yet. The scene's alpha has to be kept before the next
        // line clears it: a shade of 0.7 is stored as 0.7, set to 0 and faded back to 0.7.
        if (_shadeAlpha < 0.0f) _shadeAlpha = color.a;
        color.a = 0.0f;
        shade->SetColor(color);
        TweenPresets::DOFade(*shade, _shadeAlpha, ShadeInTime).SetUpdate(true).SetId(owner);
    }
    if (content) {
        auto [fade, bounce] = TweenPresets::DOShowBounce(*content, BounceTime, BounceScale, 0.0f);
        fade.SetId(owner);
        // The bounce takes longer than the shade's fade, 0.3 s against 0.24 s, so the shade is
        // fully in when `shown` runs.
        bounce.SetId(owner).OnComplete(std::move(shown));
        return;
    }
    shown();
}

void VersionScreenLook::AnimateOut(const void* owner, Platform::CanvasGroup* content, std::function<void()> closed) {
    // Stops an in-animation that is still running. It must precede the new tweens, which carry the
    // same id.
    Platform::Tweening::Tweens::Kill(owner);
    if (content) {
        auto [fade, scale] = TweenPresets::DOHideBounce(*content, BounceTime, BounceScale, 0.0f);
        fade.SetId(owner);
        scale.SetId(owner);
    }
    auto* shade = _shade.Get();
    // The shade's fade is what reports the end; without a shade `closed` runs at once and the
    // content's animation is not waited for.
    if (!shade) {
        closed();
        return;
    }
    TweenPresets::DOFade(*shade, 0.0f, BounceTime).SetUpdate(true).SetId(owner).OnComplete(std::move(closed));
}

// --- the cloud-save alert

void CloudSaveAlertScreen::OnLoaded(const Input& parameters) {
    if (_contentMissing) {
        UIScreen::Close({});
        return;
    }
    if (auto* message = _message.Get()) {
        // The remote version is copied, as the parameters may be gone when the text is formatted
        // again; the installed one is read on each call.
        message->SetFormatter([remote = parameters.RemoteGameVersion](const Platform::CultureInfo& culture, const std::string& format) {
            return Platform::Format(culture, format, remote, Wendax::BuildInfo::FormatedVersion());
        });
    }
    if (auto* close = _closeButton.Get()) {
        Platform::ObjectRef<CloudSaveAlertScreen> self(this);
        _closeClick = close->OnClick().Subscribe([self] {
            if (self) self->Close({});
        });
    }
    UIScreen::OnLoaded(parameters);
    // Interactable once it is in.
    SetInteractable(false);
    Platform::ObjectRef<CloudSaveAlertScreen> self(this);
    _look.AnimateIn(this, RootCanvasGroup(), [self] {
        // A close that began during the in-animation must not be undone by making the screen
        // interactable again.
        if (self && !self->_closing) self->SetInteractable(true);
    });
}

void CloudSaveAlertScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
    // During the in-animation the press is used up without closing anything.
    if (Interactable()) Close({});
}

void CloudSaveAlertScreen::Close(const std::any& result) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    // Drops the click handler before the animation, so the button does nothing while the screen
    // leaves.
    _closeClick.Reset();
    Platform::ObjectRef<CloudSaveAlertScreen> self(this);
    _look.AnimateOut(this, RootCanvasGroup(), [self, result] {
        // Calls the base directly; the override would stop at _closing.
        if (self) self->UIScreen::Close(result);
    });
}

// --- the version lock

void GameVersionLockScreen::OnLoaded(const Parameters& parameters) {
    if (_contentMissing) {
        UIScreen::Close({});
        return;
    }
    if (auto* canvas = GetCanvas()) {
        canvas->SetSortingOrder(SortingOrder);
        canvas->SetPlaneDistance(1.0f);
    }
    if (auto* message = _message.Get()) {
        message->SetFormatter([version = parameters.ActualGameVersion](const Platform::CultureInfo& culture, const std::string& format) {
            return Platform::Format(culture, format, version);
        });
    }
    if (auto* store = _goToStoreButton.Get()) {
        // Opening the store leaves the lock in place, so a player who comes back without updating
        // still finds it.
        _storeClick = store->OnClick().Subscribe([] {
            if (const auto& review = Wendax::AppReviewService::Instance()) review->OpenApplicationPage();
        });
    }
    UIScreen::OnLoaded(parameters);
    SetInteractable(false);
    Platform::ObjectRef<GameVersionLockScreen> self(this);
    _look.AnimateIn(this, RootCanvasGroup(), [self] {
        if (self && !self->_closing) self->SetInteractable(true);
    });
    // Reached only with complete content, so a lock screen that closed itself on loading is not
    // counted as opened.
    Wendax::Analytics::AnalyticsHelper::TrackGameVersionLookScreenOpen(parameters.ActualGameVersion);
}

void GameVersionLockScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
}

void GameVersionLockScreen::ForceClose() {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    // The store button stops working as soon as the screen starts to leave.
    _storeClick.Reset();
    Platform::ObjectRef<GameVersionLockScreen> self(this);
    _look.AnimateOut(this, RootCanvasGroup(), [self] {
        if (self) self->UIScreen::Close({});
    });
}

// --- the forced-update check's hook

void GameVersionLockScreenHook::Show(const std::string& actualGameVersion) {
    // A second Show while the screen is loading or open is ignored, including its version; the
    // first one's text stays.
    if (_requested) return;
    _requested = true;
    _hideWhenShown = false;
    // The first callback runs when the screen closes and makes room for the next Show; the second
    // runs when it has loaded. Both use the hook itself, so it must outlive the request.
    GameVersionLockScreen::Show(
        GameVersionLockScreen::Parameters{actualGameVersion},
        [this](const std::any&) { _requested = false, _screen = nullptr; }, false, {},
        [this](GameVersionLockScreen& screen) {
            _screen = &screen;
            // Closed on the next turn, once the load has finished registering the screen.
            if (std::exchange(_hideWhenShown, false))
                Platform::Dispatcher::Post([screen = Platform::ObjectRef<GameVersionLockScreen>(&screen)] {
                    // The screen may have gone by the next turn, hence the reference and the test.
                    if (screen) screen->ForceClose();
                });
        });
}

void GameVersionLockScreenHook::Hide() {
    // A loaded screen closes now, one still loading is marked to close on arrival, and without a
    // request nothing happens.
    if (auto* screen = _screen.Get())
        screen->ForceClose();
    else if (_requested)
        _hideWhenShown = true;
}

}  // namespace Game
