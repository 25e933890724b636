#pragma once
// The two screens about game versions: the alert that the cloud save comes from a newer version,
// and the lock screen that asks for an update and covers every other screen until the
// forced-update check takes it away.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/forcedupdate/IGameVersionLockScreen.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

/// The shade and content of both screens: in, a shade fade (0.24 s) under a bounce (0.3 s, 1.1);
/// out, the reverse (0.3 s), then `closed`. Tweens carry `owner` as their id.
class VersionScreenLook {
public:
    Platform::ObjectRef<Platform::Image> _shade;
    void AnimateIn(const void* owner, Platform::CanvasGroup* content, std::function<void()> shown);
    void AnimateOut(const void* owner, Platform::CanvasGroup* content, std::function<void()> closed);

private:
    float _shadeAlpha = -1.0f;
};

struct CloudSaveAlertScreenInput {
    /// The cloud save's newer version, without a leading "v".
    std::string RemoteGameVersion;
};

/// Loaded as the scene "CloudSaveAlertScreen"; the message's format takes {0} the remote version
/// and {1} the installed one ("v" + version). Main thread.
class CloudSaveAlertScreen final : public Wendax::UIScreen<CloudSaveAlertScreen, CloudSaveAlertScreenInput, std::any> {
public:
    using Input = CloudSaveAlertScreenInput;
    static constexpr const char* SceneName = "CloudSaveAlertScreen";

    /// Closes with the out-animation; once.
    void Close(const std::any& result) override;
    /// Suppressed; once the screen is interactable it closes it.
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _message;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    VersionScreenLook _look;
    /// Set by the scene's builder when an element is missing: the screen closes as it loads.
    bool _contentMissing = false;

protected:
    void OnLoaded(const Input& parameters) override;

private:
    bool _closing = false;
    Platform::Subscription _closeClick;
};

struct GameVersionLockScreenParameters {
    /// The version to update to.
    std::string ActualGameVersion;
};

/// Loaded as the scene "GameVersionLockScreen": sorting order 1000, plane distance 1, the back
/// button swallowed (the layout holds it as a back-button handler while it is open, so it takes
/// no entry of its own that could outlive it); its button opens the store page. Only ForceClose
/// closes it. Main thread.
class GameVersionLockScreen final
    : public Wendax::UIScreen<GameVersionLockScreen, GameVersionLockScreenParameters, std::any> {
public:
    using Parameters = GameVersionLockScreenParameters;
    static constexpr const char* SceneName = "GameVersionLockScreen";
    static constexpr int SortingOrder = 1000;

    /// Out-animation, then closed (its back-button entry goes with it).
    void ForceClose();
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _message;
    Platform::ObjectRef<Wendax::UI::WenButton> _goToStoreButton;
    VersionScreenLook _look;
    bool _contentMissing = false;

protected:
    void OnLoaded(const Parameters& parameters) override;

private:
    bool _closing = false;
    Platform::Subscription _storeClick;
};

/// The forced-update check's hook: Show opens the lock screen, Hide force-closes it (at once
/// when it has loaded, else as soon as it does).
class GameVersionLockScreenHook final : public Wendax::IGameVersionLockScreen {
public:
    void Show(const std::string& actualGameVersion) override;
    void Hide() override;

private:
    Platform::ObjectRef<GameVersionLockScreen> _screen;
    bool _requested = false;
    bool _hideWhenShown = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::CloudSaveAlertScreen, "Game.CloudSaveAlertScreen")
PLATFORM_TYPE_NAME(Game::GameVersionLockScreen, "Game.GameVersionLockScreen")
