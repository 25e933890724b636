#pragma once
// The game's start-up splash: stripes, headphones and a support button the start-up can reveal.
#include <vector>

#include "framework/host/WenAppSplash.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// Covers the screen while the host starts. When created, its stripes fade in one after the
/// other (0.1 s apart) and the headphones with them; the support button stays hidden until
/// ShowSupportButton is called (process-wide, at any time), then fades in. HideAndDestroy fades
/// every piece out over 0.6 s (unscaled) and then destroys the splash. Its tweens carry the
/// splash as target and die with it. Main thread.
class AppSplash : public Wendax::WenAppSplash {
public:
    static constexpr float StripeFadeDuration = 0.5f;
    static constexpr float StripeFadeStep = 0.1f;
    static constexpr float SupportButtonFadeDuration = 0.3f;

    static void ShowSupportButton();
    static bool IsSupportButtonRequested();

    void Show(const Wendax::WenAppSplashConfig& config) override;
    void HideAndDestroy(const Wendax::WenAppSplashConfig& config) override;

    bool IsShown() const { return _shown; }
    Platform::GameObject* SupportButton() const;
    const std::vector<Platform::ObjectRef<Platform::Image>>& Stripes() const { return _stripes; }
    Platform::Image* Headphones() const { return _headphones.Get(); }
    Platform::Text* HeadphonesText() const { return _headphonesText.Get(); }
    Platform::Image* Background() const { return _bg.Get(); }
    Platform::Image* Logo() const { return _logoImg.Get(); }

    /// The scene's view: an overlay canvas with background, logo, three stripes, the headphones
    /// with their text and the hidden support button.
    static AppSplash& Build(Platform::GameObject& root);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RevealSupportButton();

    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    Platform::ObjectRef<Platform::Image> _bg;
    Platform::ObjectRef<Platform::Image> _logoImg;
    std::vector<Platform::ObjectRef<Platform::Image>> _stripes;
    Platform::ObjectRef<Platform::Image> _headphones;
    Platform::ObjectRef<Platform::Text> _headphonesText;
    Platform::ObjectRef<Wendax::UI::WenButton> _supportButton;
    bool _supportButtonShown = false;
    bool _shown = false;
};

}  // namespace Game
