/*
 * Shows the product name in white on black, needing nothing from the configuration. CreateTemplate
 * builds the canvas, background and text and hands the splash the group and text it uses later;
 * Show fills in the text and applies the camera settings, which HideAndDestroy restores before the
 * fade.
 */
#include "framework/host/TemporaryAppSplash.h"

#include "framework/host/SplashCanvas.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/ui/Image.h"

namespace Wendax {

void TemporaryAppSplash::Show(const WenAppSplashConfig& /*config*/) {
    // A view without a text object still shows, just without the name.
    if (auto* text = _productNameText.Get()) text->SetText(Platform::ApplicationInfo::ProductName());
    ApplyCameraSettings();
}

void TemporaryAppSplash::HideAndDestroy(const WenAppSplashConfig& /*config*/) {
    RestoreCameraSettings();
    FadeOutAndDestroy(_canvasGroup.Get());
}

std::shared_ptr<WenAppSplashTemplate> TemporaryAppSplash::CreateTemplate() {
    return std::make_shared<WenAppSplashTemplate>("TemporaryWenAppSplash", [](Platform::GameObject& root) -> WenAppSplash& {
        auto& splash = root.AddComponent<TemporaryAppSplash>();
        splash.SetCanvasGroup(&SplashCanvas::Build(root));
        auto& background = SplashCanvas::AddStretchedChild(root, "Background").AddComponent<Platform::Image>();
        background.SetColor(Platform::Color::black);
        // The text gets its style here but no content; the name is read when Show runs.
        auto& name = SplashCanvas::AddStretchedChild(root, "ProductName").AddComponent<Platform::Text>();
        name.SetColor(Platform::Color::white);
        name.SetFontSize(SplashCanvas::ProductNameFontSize);
        splash.SetProductNameText(&name);
        return splash;
    });
}

}  // namespace Wendax
