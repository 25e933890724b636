/*
 * Runs the settings screen in its two modes, settings and pause: it fills the controls from the
 * services and the save, writes changes back, and passes restart and home on to the game flow.
 * OnLoaded does the setup in a fixed order: common controls, the rows of the mode, cloud save,
 * then the container of the in-game buttons, and last the opening animation. It also hides the
 * tutorials and, for a pause, remembers the time scale; Close puts both back once its animation
 * has ended. Tweens carry the screen as their id, so opening and closing can cancel each other's.
 */
#include "screens/SettingsScreen.h"

#include <utility>

#include "app/ServiceSingleton.h"
#include "backend/BackendClientHelper.h"
#include "screens/CloudSavesSocialButtonController.h"
#include "backend/SocialUtilities.h"
#include "framework/records/BuildInfo.h"
#include "economy/EconomyLinks.h"
#include "economy/EnergyController.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "game/level/Level.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/device/Clipboard.h"
#include "platform/device/UrlLauncher.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "screens/ScreenFades.h"
#include "platform/tween/Tweens.h"
#include "screens/EnergyPopups.h"
#include "sdk/Zentrik.h"
#include "services/audio/IAudioService.h"
#include "services/haptics/IHapticService.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/UITweens.h"
#include "ui/kit/UIToggle.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/AlertsServiceExtensions.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;
using Wendax::UI::UITweens::LocalScaleTo;

constexpr float ScreenPlaneDistance = 500.0f;
constexpr int SortingOrder = 10;
// Home shows only above this count: with 2 completed missions it's hidden, with 3 it may show.
constexpr std::int32_t HomeAfterCompletedMissions = 2;

// Asks for the service only while an app host exists. Callers must handle null, and the switches
// then fall back on the saved values.
template <class T>
T* Service() {
    return Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<T>::Instance() : nullptr;
}

// Both missing settings and an exception while reading them count as disabled, so a configuration
// problem hides the cloud save rows and doesn't stop the screen from loading.
bool CloudSaveEnabled() {
    try {
        if (const auto* hub = GameSettings::Instance()) return hub->CloudSaveSettings().IsEnabled();
    } catch (const std::exception& error) {
        Platform::Console::LogWarning(std::string("SettingsScreen: no cloud save settings (") + error.what() + ").");
    }
    return false;
}

// The default flow. It looks the game manager up on each call and keeps no pointer, so it can
// outlive a manager; without one it only logs a warning.
class GameManagerFlow final : public ISettingsGameFlow {
public:
    void RestartLevel() override {
        if (auto* game = GameManager::Instance())
            game->RestartLevel();
        else
            Platform::Console::LogWarning("SettingsScreen: no game controller to restart the level.");
    }
    void ExitFromLevelToMap() override {
        if (auto* game = GameManager::Instance())
            game->ExitFromLevelToMap();
        else
            Platform::Console::LogWarning("SettingsScreen: no game controller to leave the level.");
    }
};

// Returns a reference to the shared slot, which is how SetGameFlow replaces the flow. An empty
// slot is filled with the default on the next call, whether it was emptied by the registered reset
// or by setting null.
std::shared_ptr<ISettingsGameFlow>& Flow() {
    static std::shared_ptr<ISettingsGameFlow> flow;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Screens, [] { flow.reset(); });
    if (!flow) flow = std::make_shared<GameManagerFlow>();
    return flow;
}

}  // namespace

void SettingsScreen::SetGameFlow(std::shared_ptr<ISettingsGameFlow> flow) { Flow() = std::move(flow); }

void SettingsScreen::Open(Mode mode) { Show(Input{mode}); }

// Switches the element's parent, so a button goes together with its whole row, such as the id text
// beside the copy button. Not for restart and home: they share one parent, and hiding one this way
// would hide both.
void SettingsScreen::SetElementActive(Platform::Component* element, bool active) {
    if (!element) return;
    if (auto* parent = element->GetTransform().Parent())
        parent->GetGameObject().SetActive(active);
    else
        element->GetGameObject().SetActive(active);
}

void SettingsScreen::OnLoaded(const Input& parameters) {
    _params = parameters;
    if (_contentMissing) {
        // Calls the base directly: nothing has been set up yet, so there's no animation to play
        // and no tutorial or time scale to restore.
        UIScreen::Close(false);
        return;
    }
    // Handlers hold this reference and test it before each call, so an event that arrives after
    // the screen is gone does nothing.
    Platform::ObjectRef<SettingsScreen> self(this);
    auto on = [&](Platform::Button* button, void (SettingsScreen::*handler)()) {
        if (button) _subscriptions.push_back(button->OnClick().Subscribe([self, handler] {
            if (self) (self.Get()->*handler)();
        }));
    };
    on(_closeButton.Get(), &SettingsScreen::OnCloseButtonClicked);
    if (auto* version = _version.Get()) version->SetText(Wendax::BuildInfo::FormatedVersion());
    if (auto* canvas = GetCanvas()) {
        canvas->SetPlaneDistance(ScreenPlaneDistance);
        canvas->SetSortingOrder(SortingOrder);
    }
    if (_languageSelectionControllerWrapper) {
        auto* game = GameManager::Instance();
        _languageSelectionControllerWrapper->Initialize(game ? game->GetLocalizationServiceHandler() : nullptr);
    }

    const auto* audio = Service<Wendax::IAudioService>();
    const auto* haptics = Service<Wendax::IHapticService>();
    const auto* save = GameSaveData::Instance();
    auto toggle = [&](Wendax::UI::UIToggle* control, bool value, void (SettingsScreen::*handler)(bool)) {
        if (!control) return;
        // The starting value is set before the handler is attached, so showing the current state
        // isn't written back as a change by the user.
        control->InitWith(value);
        _subscriptions.push_back(control->AddOnValueChanged([self, handler](bool changed) {
            if (self) (self.Get()->*handler)(changed);
        }));
    };
    // Switches show "on" while services store "mute", hence the negation. The live service wins
    // over the save; with neither, music and sound show on, haptics and ambient occlusion off.
    toggle(_bgmToggle.Get(), audio ? !audio->MuteMusic() : !(save && save->MuteMusic()), &SettingsScreen::OnBgmToggleChanged);
    toggle(_sfxToggle.Get(), audio ? !audio->MuteSfx() : !(save && save->MuteSfx()), &SettingsScreen::OnSfxToggleChanged);
    toggle(_hapticToggle.Get(), haptics ? haptics->IsEnabled() : (save && save->IsHapticEnabled()), &SettingsScreen::OnHapticToggleChanged);
    toggle(_aoToggle.Get(), save && save->IsSSAOEnabled, &SettingsScreen::OnAOToggleChanged);
    on(_restartButton.Get(), &SettingsScreen::OnRestartButtonClicked);
    on(_homeButton.Get(), &SettingsScreen::OnHomeButtonClicked);

    if (_params.Mode == Mode::Pause)
        SetupPause();
    else
        SetupSettings();
    SetupCloudSave();

    if (auto* tutorials = GameFlowLinks::Tutorials()) {
        // Close restores this value, so tutorials that were already hidden stay hidden afterwards.
        _cachedTutorialVisible = tutorials->Visible();
        tutorials->SetVisible(false);
    }
    // Must come after the mode setup, which decides the buttons' active flags that this reads.
    UpdateIngameButtonsContainer();
    UIScreen::OnLoaded(parameters);
    AnimateIn();
}

// Hides what doesn't belong in a pause and then the in-game buttons that don't apply. Hiding is
// one way: each check can only take a button out, so their order doesn't matter.
void SettingsScreen::SetupPause() {
    if (auto* title = _title.Get()) title->SetKey("settings_pause_key", "PAUSE", true);
    _cachedTimeScale = Platform::FrameLoop::Instance().TimeScale();
    SetElementActive(_gdprButton.Get(), false);
    SetElementActive(_privacyPolicyButton.Get(), false);
    const auto* level = Level::Current();
    auto hide = [](Wendax::UI::WenButton* button) {
        if (button) button->GetGameObject().SetActive(false);
    };
    if (!level) hide(_homeButton.Get());
    // Without a level there's nothing to restart or leave; a house level loses only restart. With
    // 5 completed missions, a house level therefore still offers home.
    if (!level || level->IsHouseLevel()) hide(_restartButton.Get());
    if (EconomyLinks::CompletedMissionsCount() <= HomeAfterCompletedMissions) hide(_homeButton.Get());
}

// The GDPR and privacy clicks are subscribed only here, because pause mode hides both rows.
void SettingsScreen::SetupSettings() {
    if (auto* title = _title.Get()) title->SetKey("settings_title_key", "SETTINGS", true);
    for (auto* button : {_restartButton.Get(), _homeButton.Get()})
        if (button) button->GetGameObject().SetActive(false);
    Platform::ObjectRef<SettingsScreen> self(this);
    SetElementActive(_gdprButton.Get(), IsGdprApplicable());
    if (auto* gdpr = _gdprButton.Get()) _subscriptions.push_back(gdpr->OnClick().Subscribe([self] {
        if (self) self->OnGdprButtonClicked();
    }));
    SetElementActive(_privacyPolicyButton.Get(), true);
    if (auto* privacy = _privacyPolicyButton.Get()) _subscriptions.push_back(privacy->OnClick().Subscribe([self] {
        if (self) self->OnPrivacyPolicyButtonClicked();
    }));
}

void SettingsScreen::SetupCloudSave() {
    Platform::ObjectRef<SettingsScreen> self(this);
    // Leaves before Init, so with cloud save disabled the social button is neither initialised nor
    // listened to.
    if (!CloudSaveEnabled()) {
        SetElementActive(_socialButton.Get(), false);
        SetElementActive(_copyIdButton.Get(), false);
        return;
    }
    if (auto* social = _socialButton.Get()) {
        social->Init();
        _subscriptions.push_back(social->CloudSavesStatusChanged().Subscribe([self](bool activated) {
            if (self) self->OnCloudSavesStatusChanged(activated);
        }));
    }
    const auto* save = GameSaveData::Instance();
    // The saved flag gives the starting state of the copy id row; later changes arrive through the
    // subscription above.
    if (save && save->IsCloudSaveActivated)
        SetAuthenticated();
    else
        SetElementActive(_copyIdButton.Get(), false);
    // Subscribed even while the row is hidden, since the row can appear later, when cloud save
    // becomes active.
    if (auto* copy = _copyIdButton.Get()) _subscriptions.push_back(copy->OnClick().Subscribe([self] {
        if (self) self->OnCopyIdButtonClick();
    }));
}

// Reads each button's own flag and shows the container if at least one is on. If restart is hidden
// and home shown, the container stays; if both are hidden, it goes too.
void SettingsScreen::UpdateIngameButtonsContainer() {
    auto* restart = _restartButton.Get();
    if (!restart || !restart->GetTransform().Parent()) return;
    auto* home = _homeButton.Get();
    const bool shown = restart->GetGameObject().ActiveSelf() || (home && home->GetGameObject().ActiveSelf());
    restart->GetTransform().Parent()->GetGameObject().SetActive(shown);
}

void SettingsScreen::AnimateIn() {
    // Clears tweens still running under this id first, so that none of them works against the new
    // ones.
    Tw::Tweens::Kill(this);
    ScreenFades::In(_shade.Get(), _shadeAlpha, _canvasGroup.Get(), Duration, this);
    if (auto* back = _back.Get()) {
        back->GetTransform().SetLocalScale(Vector3::zero);
        LocalScaleTo(back->GetTransform(), Vector3::one, Duration).SetEase(Tw::Ease::OutBack).SetUpdate(true).SetId(this);
    }
}

// Starts the closing animation and returns at once; the base Close runs only when it ends. Further
// calls do nothing, so the closing steps and the result are taken from the first call.
void SettingsScreen::Close(const bool& result) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    // Has to come before the new tweens are made: they use the same id and would be cancelled as
    // well.
    Tw::Tweens::Kill(this);
    ScreenFades::Out(_shade.Get(), _canvasGroup.Get(), Duration, this);
    Platform::ObjectRef<SettingsScreen> self(this);
    auto finish = [self, result] {
        if (!self) return;
        // Only SetupPause caches a time scale, so only a pause may restore it.
        if (self->_params.Mode == Mode::Pause) Platform::FrameLoop::Instance().SetTimeScale(self->_cachedTimeScale);
        if (auto* tutorials = GameFlowLinks::Tutorials(); tutorials) tutorials->SetVisible(self->_cachedTutorialVisible);
        // The qualified call is needed: the override would see _closing already set and return
        // without closing.
        self->UIScreen::Close(result);
    };
    if (auto* back = _back.Get())
        LocalScaleTo(back->GetTransform(), Vector3::zero, Duration).SetUpdate(true).SetId(this).OnComplete(std::move(finish));
    else
        Tw::Tweens::DelayedCall(Duration, std::move(finish), true).SetId(this);
}

void SettingsScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // Suppressed even when the screen isn't interactable; the press is then used up without
    // closing anything.
    Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
    if (Interactable()) Close(false);
}

void SettingsScreen::OnCloseButtonClicked() { Close(false); }

// Writes the save and the live service separately, so the choice is stored even with no audio
// service. Both take the mute flag, the opposite of the switch.
void SettingsScreen::OnBgmToggleChanged(bool on) {
    if (auto* save = GameSaveData::Instance()) save->SetMuteMusic(!on);
    if (auto* audio = Service<Wendax::IAudioService>()) audio->SetMuteMusic(!on);
}

void SettingsScreen::OnSfxToggleChanged(bool on) {
    if (auto* save = GameSaveData::Instance()) save->SetMuteSfx(!on);
    if (auto* audio = Service<Wendax::IAudioService>()) audio->SetMuteSfx(!on);
}

// Unlike the two mute settings, this value is passed on without negation.
void SettingsScreen::OnHapticToggleChanged(bool on) {
    if (auto* save = GameSaveData::Instance()) save->SetHapticEnabled(on);
    if (auto* haptics = Service<Wendax::IHapticService>()) haptics->SetIsEnabled(on);
}

void SettingsScreen::OnAOToggleChanged(bool on) {
    auto* save = GameSaveData::Instance();
    if (save) {
        save->IsSSAOEnabled = on;
        // Records that the value comes from the user's own choice, alongside the value itself.
        save->IsUserChooseSSAO = true;
    }
    // The level gets the value read back from the save, or the switch's own when there's no save.
    if (auto* level = Level::Current()) level->SetSSAOEnabled(save ? save->IsSSAOEnabled : on);
}

// No answer from the SDK counts as not applicable, which keeps the row hidden.
bool SettingsScreen::IsGdprApplicable() { return ZentrikSdk::Zentrik::isGdprApplicable().value_or(false); }

void SettingsScreen::OnGdprButtonClicked() {
    // Hides the button alone and leaves its row active, so consent can't be revoked twice from one
    // opening of the screen.
    if (auto* gdpr = _gdprButton.Get()) gdpr->GetGameObject().SetActive(false);
    ZentrikSdk::Zentrik::revokeGdprConsent();
}

void SettingsScreen::OnPrivacyPolicyButtonClicked() { Platform::UrlLauncher::OpenURL(ZentrikSdk::Zentrik::GetPrivacyPolicyLink()); }

void SettingsScreen::OnRestartButtonClicked() {
    // The current level is told before the flow restarts it, while it's still the one being left.
    if (auto* level = Level::Current()) level->OnExitLevelFromSettingScreen(true);
    Flow()->RestartLevel();
    Close(false);
}

// Only one of three things follows: an open map is closed, the energy loss popup opens, or the
// flow leaves the level. The popup needs energy to be enabled and not unlimited, and a level with
// UseSelectorFrom3; otherwise the level is left directly.
void SettingsScreen::OnHomeButtonClicked() {
    // Only begins the closing; the code below runs while the screen is still animating out.
    Close(false);
    if (auto* map = GameFlowLinks::Map(); map && map->IsOpen()) {
        map->ForceClose();
        return;
    }
    const auto* energy = EconomyLinks::Energy();
    const auto* level = Level::Current();
    if (energy && energy->IsEnergyEnabled() && !energy->IsUnlimited() && level && level->UseSelectorFrom3()) {
        EnergyLossPopup::Open();
        return;
    }
    Flow()->ExitFromLevelToMap();
}

// Gives an empty string when there's no user id. The short form is for display, the long one for
// the clipboard.
std::string SettingsScreen::GetUserId(bool shortId) {
    const auto id = BackendClientHelper::UserId();
    if (!id || id->empty()) return {};
    return shortId ? SocialUtilities::TrimShortSocialID(*id) : SocialUtilities::TrimSocialID(*id);
}

void SettingsScreen::SetAuthenticated() {
    // The id is captured now and reused whenever the text is formatted, so a different id shows
    // only after another call.
    if (auto* text = _idText.Get())
        text->SetFormatter([id = GetUserId(true)](const Platform::CultureInfo& culture, const std::string& format) {
            return Platform::Format(culture, format, id);
        });
    SetElementActive(_copyIdButton.Get(), true);
}

void SettingsScreen::SetNotAuthenticated() { SetElementActive(_copyIdButton.Get(), false); }

void SettingsScreen::OnCloudSavesStatusChanged(bool isCloudSaveActivated) {
    if (isCloudSaveActivated)
        SetAuthenticated();
    else
        SetNotAuthenticated();
}

void SettingsScreen::OnCopyIdButtonClick() {
    Platform::Clipboard::SetText(GetUserId(false));
    if (auto* alerts = Service<Wendax::IAlertsService>())
        Wendax::AlertsServiceExtensions::ShowHint(*alerts, "Your ID was copied to the clipboard!", "social_id_copied_key", 1.0f);
}

}  // namespace Game
