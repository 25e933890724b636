/*
 * Animates the start-up splash with tweens that carry the splash as their target, so OnDestroy can
 * kill them in one call. Build assembles the view and fills the fields while the root is inactive;
 * Awake then starts the fade-ins, and Update watches a process-wide flag that reveals the support
 * button. HideAndDestroy fades the pieces out and destroys the object from a delayed call of the
 * same length.
 */
#include "game/AppSplash.h"

#include <memory>

#include "framework/host/SplashCanvas.h"
#include "platform/core/ProcessState.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/TweenPresets.h"

namespace Game {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Wendax::UI::TweenPresets;

namespace {
// Kept outside the instance, so a request made before the splash exists is still seen by its first
// Update.
bool g_supportButtonRequested = false;
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Game,
                                                 [] { g_supportButtonRequested = false; });
}  // namespace

void AppSplash::ShowSupportButton() { g_supportButtonRequested = true; }
bool AppSplash::IsSupportButtonRequested() { return g_supportButtonRequested; }

Platform::GameObject* AppSplash::SupportButton() const {
    auto* button = _supportButton.Get();
    return button ? &button->GetGameObject() : nullptr;
}

void AppSplash::Awake() {
    if (auto* button = SupportButton()) button->SetActive(false);
    auto fadeIn = [this](Platform::Graphic* graphic, float delay) {
        if (!graphic) return;
        // The alpha is read before it is zeroed, so each piece fades up to its own opacity; with
        // the two steps swapped the fade would end at 0.
        const float alpha = graphic->GetColor().a;
        graphic->SetColor(graphic->GetColor().WithAlpha(0));
        TweenPresets::DOFade(*graphic, alpha, StripeFadeDuration).SetEase(Ease::OutSine).SetDelay(delay).SetTarget(this);
    };
    // The delay grows with the index: three stripes start at 0, 0.1 and 0.2 s and, at 0.5 s each,
    // the last is done at 0.7 s. An unset stripe is skipped but still takes up its slot.
    for (std::size_t i = 0; i < _stripes.size(); ++i)
        fadeIn(_stripes[i].Get(), StripeFadeStep * static_cast<float>(i));
    fadeIn(_headphones.Get(), 0);
    fadeIn(_headphonesText.Get(), 0);
}

void AppSplash::Update() {
    // The instance flag limits the reveal to once per splash, because the process-wide request
    // stays set afterwards.
    if (!_supportButtonShown && g_supportButtonRequested) RevealSupportButton();
}

void AppSplash::RevealSupportButton() {
    // Set before the null check, so a splash without a button does not try again on every frame.
    _supportButtonShown = true;
    auto* button = _supportButton.Get();
    if (!button) return;
    button->GetGameObject().SetActive(true);
    // The tween starts from the current alpha, so it is zeroed first to give a fade from 0 to 1.
    button->set_alpha(0);
    TweenPresets::DOFade(*button, 1, SupportButtonFadeDuration).SetEase(Ease::OutSine).SetTarget(this);
}

// The fade-ins belong to Awake, so showing only sets the flag and applies the camera settings.
void AppSplash::Show(const Wendax::WenAppSplashConfig& /*config*/) {
    _shown = true;
    ApplyCameraSettings();
}

void AppSplash::HideAndDestroy(const Wendax::WenAppSplashConfig& /*config*/) {
    _shown = false;
    RestoreCameraSettings();
    // The casts give the list a single element type; Image and Text pointers mixed together would
    // not deduce one.
    for (Platform::Graphic* graphic : {static_cast<Platform::Graphic*>(_bg.Get()), static_cast<Platform::Graphic*>(_logoImg.Get()),
                                       static_cast<Platform::Graphic*>(_headphones.Get()),
                                       static_cast<Platform::Graphic*>(_headphonesText.Get())})
        if (graphic) TweenPresets::DOFade(*graphic, 0, FadeDuration).SetEase(Ease::InExpo).SetTarget(this);
    for (const auto& stripe : _stripes)
        if (auto* image = stripe.Get()) TweenPresets::DOFade(*image, 0, FadeDuration).SetEase(Ease::InExpo).SetTarget(this);
    if (auto* button = _supportButton.Get())
        TweenPresets::DOFade(*button, 0, FadeDuration).SetEase(Ease::InExpo).SetTarget(this);
    // The callback holds a reference that it checks again when it runs, so it does nothing if the
    // splash is gone by then.
    Platform::ObjectRef<AppSplash> self(this);
    Tweens::DelayedCall(
        FadeDuration,
        [self] {
            if (auto* splash = self.Get()) {
                splash->GetGameObject().SetActive(false);
                Platform::Object::Destroy(&splash->GetGameObject());
            }
        },
        true)
        .SetTarget(this);
}

// The kill also cancels a pending delayed destroy call, since that shares this target, and it
// comes before the base class tears down.
void AppSplash::OnDestroy() {
    Tweens::Kill(this);
    WenAppSplash::OnDestroy();
}

AppSplash& AppSplash::Build(Platform::GameObject& root) {
    const bool wasActive = root.ActiveSelf();
    auto& group = Wendax::SplashCanvas::Build(root);
    // The background is a plain fill; the logo, stripes and headphones are pictures.
    auto image = [&](const char* name, Platform::Color color, const char* sprite) -> Platform::Image& {
        auto& image = Wendax::SplashCanvas::AddStretchedChild(root, name).AddComponent<Platform::Image>();
        image.SetColor(color);
        if (sprite) image.SetSprite(std::make_shared<const Platform::Sprite>(sprite));
        image.SetPreserveAspect(sprite != nullptr);
        return image;
    };
    auto& bg = image("Background", Platform::Color(0.96f, 0.93f, 0.86f, 1), nullptr);
    auto& logo = image("Logo", Platform::Color::white, "splash_logo");
    auto& stripe1 = image("Stripe1", Platform::Color(0.98f, 0.76f, 0.33f, 1), "splash_stripe_1");
    auto& stripe2 = image("Stripe2", Platform::Color(0.45f, 0.76f, 0.69f, 1), "splash_stripe_2");
    auto& stripe3 = image("Stripe3", Platform::Color(0.91f, 0.45f, 0.42f, 1), "splash_stripe_3");
    auto& headphones = image("Headphones", Platform::Color::white, "splash_headphones");
    auto& text = Wendax::SplashCanvas::AddStretchedChild(root, "HeadphonesText").AddComponent<Platform::Text>();
    text.SetText("Use headphones for a better experience");
    auto& buttonObject = Wendax::SplashCanvas::AddStretchedChild(root, "SupportButton");
    auto& button = buttonObject.AddComponent<Wendax::UI::WenButton>();
    button.SetGroup(&buttonObject.AddComponent<Platform::CanvasGroup>());

    // The fields are in place before the splash wakes.
    root.SetActive(false);
    auto& splash = root.AddComponent<AppSplash>();
    splash._canvasGroup = &group;
    splash._bg = &bg;
    splash._logoImg = &logo;
    splash._stripes = {&stripe1, &stripe2, &stripe3};
    splash._headphones = &headphones;
    splash._headphonesText = &text;
    splash._supportButton = &button;
    // Gives the root back the state the caller had it in: an active root wakes the splash here,
    // while an inactive one leaves it asleep until it is activated.
    root.SetActive(wasActive);
    return splash;
}

}  // namespace Game
