#pragma once
// A small screen with the cloud-save sign-in button on its own; it closes itself once the
// button's loading overlay has closed. No flow of the game opens it.
#include <any>

#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "screens/CloudSavesSocialButtonController.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

/// Loaded as the scene "SocialLoginScreen"; its tweens carry the screen as id and run on real
/// time. The back button is consumed. Main thread.
class SocialLoginScreen final : public Wendax::UIScreen<SocialLoginScreen, std::any, std::any> {
public:
    static constexpr const char* SceneName = "SocialLoginScreen";
    static constexpr int SortingOrder = 20;
    static constexpr float PlaneDistance = -1000.0f;
    static constexpr float Duration = 0.3f;

    void Close(const std::any& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    Platform::ObjectRef<Platform::Image> _shade;
    Platform::ObjectRef<Platform::Graphic> _back;
    Platform::ObjectRef<CloudSavesSocialButtonController> _socialButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    bool _contentMissing = false;

protected:
    void OnLoaded(const std::any& parameters) override;

private:
    float _shadeAlpha = -1.0f;
    bool _closing = false;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::SocialLoginScreen, "Game.SocialLoginScreen")
