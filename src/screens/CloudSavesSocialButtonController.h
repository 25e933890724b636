#pragma once
// The cloud-save sign-in button: signs in to the game service and switches cloud saving on, or
// switches it off again; beside it an info button opens a short explanation bubble.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/OverlayLoadingController.h"

namespace Game {

/// The look mirrors the save's IsCloudSaveActivated at Init and then follows its own toggle; the
/// loading overlay blocks a second press while a toggle runs. The bubble's tweens carry its
/// object as id. Main thread.
class CloudSavesSocialButtonController final : public Platform::Component {
public:
    static constexpr const char* PlayServicesInKey = "play_services_in_key";
    static constexpr const char* PlayServicesOutKey = "play_services_out_key";
    static constexpr const char* GameCenterInKey = "game_center_in_key";
    static constexpr const char* GameCenterOutKey = "game_center_out_key";
    static constexpr bool IsAndroid = true;
    static constexpr float BubbleGrowTime = 0.3f;
    static constexpr float BubbleShownTime = 3.0f;
    static constexpr float BubbleShrinkTime = 0.2f;

    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::Image> _gameCenterIcon;
    Platform::ObjectRef<Platform::Image> _playServicesIcon;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _socialButtonText;
    bool _changeText = true;
    Platform::ObjectRef<Wendax::UI::WenButton> _loginInfoButton;
    /// The info bubble.
    Platform::ObjectRef<Platform::GameObject> _loginInfoPopup;
    bool _showLoginInfoButton = true;
    Platform::ObjectRef<Wendax::OverlayLoadingController> _loadingOverlay;

    /// Wires both buttons and shows the look of the save's flag; once, after loading.
    void Init();
    /// Raised with true after a successful sign-in and with false after a sign-out.
    Platform::Event<bool>& CloudSavesStatusChanged() { return _statusChanged; }
    /// Raised when the loading overlay has closed after a sign-in attempt or a sign-out.
    Platform::Event<>& OverlayClosed() { return _overlayClosed; }

    /// The button's click: signs out when active, else signs in.
    void OnSocialButtonClick();
    /// The info button's click.
    void OnLoginInfoButtonClick();
    bool ShowsSignedIn() const { return _signedIn; }
    bool IsHintActive() const { return _isHintActive; }

    void OnDestroy() override;

private:
    void ShowLook(bool signedIn);
    void CloseOverlay();
    void StartHideHint();

    Platform::Event<bool> _statusChanged;
    Platform::Event<> _overlayClosed;
    std::vector<Platform::Subscription> _clicks;
    bool _signedIn = false;
    bool _isHintActive = false;
    bool _isHintWaiting = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::CloudSavesSocialButtonController, "Game.CloudSavesSocialButtonController")
