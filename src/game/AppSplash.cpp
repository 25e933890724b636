#include "game/AppSplash.h"

#include "framework/host/SplashCanvas.h"
#include "platform/core/ProcessState.h"

namespace Game {

namespace {
bool g_supportButtonRequested = false;
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Game,
                                                 [] { g_supportButtonRequested = false; });
}  // namespace

void AppSplash::ShowSupportButton() { g_supportButtonRequested = true; }
bool AppSplash::IsSupportButtonRequested() { return g_supportButtonRequested; }

void AppSplash::Show(const Wendax::WenAppSplashConfig& /*config*/) {
    _shown = true;
    RefreshSupportButton();
    ApplyCameraSettings();
}

void AppSplash::HideAndDestroy(const Wendax::WenAppSplashConfig& /*config*/) {
    _shown = false;
    RestoreCameraSettings();
    FadeOutAndDestroy(_canvasGroup.Get());
}

void AppSplash::Update() {
    if (_shown) RefreshSupportButton();
}

void AppSplash::RefreshSupportButton() {
    if (auto* button = _supportButton.Get(); button && g_supportButtonRequested && !button->ActiveSelf())
        button->SetActive(true);
}

AppSplash& AppSplash::Build(Platform::GameObject& root) {
    auto& splash = root.AddComponent<AppSplash>();
    splash._canvasGroup = &Wendax::SplashCanvas::Build(root);
    auto& button = Wendax::SplashCanvas::AddStretchedChild(root, "SupportButton");
    button.SetActive(false);
    splash._supportButton = &button;
    return splash;
}

}  // namespace Game
