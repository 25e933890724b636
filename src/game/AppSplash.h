#pragma once
// The game's start-up splash, with a support button the start-up can reveal.
#include "framework/host/WenAppSplash.h"
#include "platform/scene/GameObject.h"

namespace Game {

/// Covers the screen while the host starts, fades out when the launch is done. The support
/// button stays hidden until ShowSupportButton is called (process-wide), then appears on the
/// next frame the splash is up.
class AppSplash : public Wendax::WenAppSplash {
public:
    static void ShowSupportButton();
    static bool IsSupportButtonRequested();

    void Show(const Wendax::WenAppSplashConfig& config) override;
    void HideAndDestroy(const Wendax::WenAppSplashConfig& config) override;

    bool IsShown() const { return _shown; }
    Platform::GameObject* SupportButton() const { return _supportButton.Get(); }

    /// The scene's view: an overlay canvas with a fading group and the hidden support button.
    static AppSplash& Build(Platform::GameObject& root);

protected:
    void Update() override;

private:
    void RefreshSupportButton();

    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    Platform::ObjectRef<Platform::GameObject> _supportButton;
    bool _shown = false;
};

}  // namespace Game
