/*
 * Shows a picture splash over the whole screen and later takes it away. CreateTemplate builds the
 * view and wires its parts into the splash; Show then picks the sprite, fits the picture and
 * applies the camera settings, and HideAndDestroy restores those settings before it starts the
 * fade.
 */
#include "framework/host/DefaultAppSplash.h"

#include "framework/host/SplashCanvas.h"
#include "framework/host/WenAppSplashConfig.h"

namespace Wendax {

void DefaultAppSplash::Show(const WenAppSplashConfig& config) {
    // A configuration without a sprite keeps the one already set on the component.
    if (config.Sprite) _sprite = config.Sprite;
    RefreshView();
    ApplyCameraSettings();
}

void DefaultAppSplash::HideAndDestroy(const WenAppSplashConfig& /*config*/) {
    RestoreCameraSettings();
    FadeOutAndDestroy(_canvasGroup.Get());
}

void DefaultAppSplash::RefreshView() {
    if (auto* image = _image.Get()) {
        image->SetSprite(_sprite);
        image->SetRaycastTarget(true);
        image->SetPreserveAspect(false);
    }
    auto* fitter = _aspectRatioFitter.Get();
    // Without a sprite there is no ratio to compute, so the fitter keeps its settings; the image
    // above has still been made to catch touches.
    if (!_sprite || !fitter) return;
    const float height = _sprite->Height();
    fitter->SetAspectMode(Platform::AspectRatioFitter::AspectMode::EnvelopeParent);
    // A 1920 by 1080 sprite gives about 1.78; a sprite of zero height gives 0 instead of a
    // division by zero.
    fitter->SetAspectRatio(height == 0.0f ? 0.0f : _sprite->Width() / height);
}

std::shared_ptr<WenAppSplashTemplate> DefaultAppSplash::CreateTemplate() {
    return std::make_shared<WenAppSplashTemplate>("DefaultWenAppSplash", [](Platform::GameObject& root) -> WenAppSplash& {
        auto& splash = root.AddComponent<DefaultAppSplash>();
        splash.SetCanvasGroup(&SplashCanvas::Build(root));
        auto& picture = SplashCanvas::AddStretchedChild(root, "Image");
        splash.SetImage(&picture.AddComponent<Platform::Image>());
        splash.SetAspectRatioFitter(&picture.AddComponent<Platform::AspectRatioFitter>());
        return splash;
    });
}

}  // namespace Wendax
