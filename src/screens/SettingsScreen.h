#pragma once
// The settings screen as the HUD opens it: on the map for the settings (music, sound, haptics,
// ambient occlusion, language, cloud save and the player's id, privacy), in a level as the pause
// screen (restart the level, go home). It returns no result.
#include <memory>
#include <optional>
#include <string>

#include "screens/CloudSavesSocialButtonController.h"
#include "game/HudNeighbours.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/UIToggle.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

class LocalizationServiceHandler;

/// The language selector the screen's scene carries (the contests build it).
class ILanguageSelector {
public:
    virtual ~ILanguageSelector() = default;
    /// Shows itself only when switching the language is available; a null handler hides it.
    virtual void Initialize(const std::shared_ptr<LocalizationServiceHandler>& handler) = 0;
};

/// What the screen asks of the game controller.
class ISettingsGameFlow {
public:
    virtual ~ISettingsGameFlow() = default;
    virtual void RestartLevel() = 0;
    virtual void ExitFromLevelToMap() = 0;
};

struct SettingsScreenInput {
    SettingsScreenMode Mode = SettingsScreenMode::Settings;
};

/// Loaded as the scene "SettingsScreen". All its tweens carry the screen as id and run on real
/// time. The toggles change the save in memory only. Main thread.
class SettingsScreen final : public Wendax::UIScreen<SettingsScreen, SettingsScreenInput, bool> {
public:
    using Mode = SettingsScreenMode;
    using Input = SettingsScreenInput;
    static constexpr const char* SceneName = "SettingsScreen";
    static constexpr float Duration = 0.3f;

    /// Shows the screen in the mode (the HUD's settings button).
    static void Open(Mode mode);

    Mode CurrentMode() const { return _params.Mode; }

    /// The animated close; the framework's close follows (once).
    void Close(const bool& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    void OnCloseButtonClicked();
    void OnBgmToggleChanged(bool on);
    void OnSfxToggleChanged(bool on);
    void OnHapticToggleChanged(bool on);
    void OnAOToggleChanged(bool on);
    void OnGdprButtonClicked();
    void OnPrivacyPolicyButtonClicked();
    void OnRestartButtonClicked();
    void OnHomeButtonClicked();
    void OnCopyIdButtonClick();
    void OnCloudSavesStatusChanged(bool isCloudSaveActivated);

    /// The signed-in backend id, trimmed for display when `shortId`; "" without one.
    static std::string GetUserId(bool shortId);
    void SetAuthenticated();
    void SetNotAuthenticated();
    /// The restart and home buttons' shared container shows while either of them does.
    void UpdateIngameButtonsContainer();
    /// The SDK's answer; no answer counts as false.
    static bool IsGdprApplicable();
    /// The game controller's own calls (logged and skipped without one) unless replaced; null
    /// restores them.
    static void SetGameFlow(std::shared_ptr<ISettingsGameFlow> flow);

    // The view.
    Platform::ObjectRef<Platform::Image> _shade;
    Platform::ObjectRef<Platform::Graphic> _back;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _title;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    Platform::ObjectRef<Wendax::UI::UIToggle> _bgmToggle;
    Platform::ObjectRef<Wendax::UI::UIToggle> _sfxToggle;
    Platform::ObjectRef<Wendax::UI::UIToggle> _hapticToggle;
    Platform::ObjectRef<Wendax::UI::UIToggle> _aoToggle;
    Platform::ObjectRef<Wendax::UI::WenButton> _restartButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _homeButton;
    /// A component of the scene that is also the selector; may be null.
    ILanguageSelector* _languageSelectionControllerWrapper = nullptr;
    Platform::ObjectRef<CloudSavesSocialButtonController> _socialButton;
    Platform::ObjectRef<Platform::Button> _copyIdButton;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _idText;
    Platform::ObjectRef<Wendax::UI::WenButton> _gdprButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _privacyPolicyButton;
    Platform::ObjectRef<Platform::Text> _version;
    /// A scene without one of the screen's elements closes the screen as soon as it opens.
    bool _contentMissing = false;

protected:
    void OnLoaded(const Input& parameters) override;

private:
    /// Shows or hides the element's row (its parent), not the element itself.
    static void SetElementActive(Platform::Component* element, bool active);
    void SetupPause();
    void SetupSettings();
    void SetupCloudSave();
    void AnimateIn();

    Input _params;
    float _cachedTimeScale = 1.0f;
    bool _cachedTutorialVisible = false;
    float _shadeAlpha = -1.0f;
    bool _closing = false;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::SettingsScreen, "Game.SettingsScreen")
