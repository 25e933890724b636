/*
 * Carries out what the cloud-save controller asks of the running game: covering the view with the
 * splash, taking the game layer down and building it again, showing hints and alerts, and asking
 * which save to keep. The layer has no fields; the splash, the game controller and the alerts are
 * looked up at the time of the call. A save choice lives in a SaveSelection that the caller owns
 * and the screen's callbacks reach through weak pointers, so it ends by a choice, a cancel or the
 * caller letting go.
 */
#include "bootstrap/CloudSaveGameLayer.h"

#include <utility>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "screens/SaveSelectionScreen.h"
#include "screens/VersionScreens.h"
#include "ui/screens/AlertsServiceExtensions.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

SplashTransition* Splash() {
    auto* hud = GameHudManager::Instance();
    return hud ? hud->LoadingSplash() : nullptr;
}

// Unlike the splash, which is skipped when absent, the game controller is required: a tear-down or
// rebuild without it throws.
GameManager& Manager() {
    auto* manager = GameManager::Instance();
    if (!manager) throw Platform::InvalidOperationException("There is no game controller.");
    return *manager;
}

// Filled by position, so the order here must follow the field order of SavePreview::Data.
SavePreview::Data PreviewOf(const CloudSaveSummary& save) {
    return {save.Level, save.PlayerLevel, save.Money, save.Gems, save.Time, save.IsCloud};
}

/// The choice of one screen: its callback runs once, unless the wait was cancelled first.
class SaveSelection final : public ISaveSelection {
public:
    explicit SaveSelection(std::function<void(std::optional<bool>)> chosen) : _chosen(std::move(chosen)) {}

    void Choose(const std::optional<bool>& result) {
        // The callback is moved out before it runs, so a second result, even one arriving from
        // inside the callback, finds nothing to call.
        if (auto chosen = std::exchange(_chosen, {})) chosen(result);
    }
    void Cancel() override {
        // Emptied before the screen closes, so a result reported by the closing itself goes
        // nowhere. If the screen is still loading and is not found here, the opening hook in
        // ShowSaveSelection closes it later.
        _chosen = {};
        if (auto* screen = Wendax::UIScreenLayout::FindScreen<SaveSelectionScreen>()) {
            Platform::Console::Log("Cloud save: the save selection is no longer awaited; its screen closes.");
            screen->Close(std::nullopt);
        }
    }
    // Also true once a choice has been made, since Choose empties the same field.
    bool Cancelled() const { return !_chosen; }

private:
    std::function<void(std::optional<bool>)> _chosen;
};

}  // namespace

CloudSaveGameLayer& CloudSaveGameLayer::Shared() {
    static CloudSaveGameLayer layer;
    return layer;
}

Platform::Task<void> CloudSaveGameLayer::ShowSplashAsync(float preDelay, float postDelay) {
    // Without a splash the task finishes at once and neither delay is waited.
    if (auto* splash = Splash()) co_await splash->ShowAsync(SplashTransition::ViewStyle::Auto, preDelay, postDelay);
}

Platform::Task<void> CloudSaveGameLayer::HideSplashAsync(float preDelay, float postDelay) {
    if (auto* splash = Splash()) co_await splash->HideAsync(preDelay, postDelay);
}

Platform::Task<void> CloudSaveGameLayer::DeinitGameAsync(Platform::CancellationToken token) {
    Platform::Console::Log("Cloud save: tearing the game layer down.");
    co_await Manager().DeinitAsync(token);
}

Platform::Task<void> CloudSaveGameLayer::InitGameAsync(Platform::CancellationToken token) {
    Platform::Console::Log("Cloud save: building the game layer again.");
    co_await Manager().InitAsync(GameReinitSource::CloudSaveApplying, token);
}

bool CloudSaveGameLayer::IsGameLayerBuilt() const {
    const auto* manager = GameManager::Instance();
    return manager && manager->IsInited();
}

void CloudSaveGameLayer::ShowHint(const std::string& message, const std::string& localizationKey, float seconds) {
    // The service is asked for only when an application host exists; otherwise the hint ends up in
    // the log.
    auto* alerts = Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IAlertsService>::Instance() : nullptr;
    if (!alerts) {
        Platform::Console::LogWarning("Cloud save: no alerts to show \"" + message + "\".");
        return;
    }
    Wendax::AlertsServiceExtensions::ShowHint(*alerts, message, localizationKey, seconds);
}

void CloudSaveGameLayer::ShowCloudSaveAlert(const std::string& remoteGameVersion) {
    CloudSaveAlertScreen::Show(CloudSaveAlertScreen::Input{remoteGameVersion});
}

std::shared_ptr<ISaveSelection> CloudSaveGameLayer::ShowSaveSelection(const CloudSaveSummary& local, const CloudSaveSummary& cloud,
                                                                      std::function<void(std::optional<bool>)> chosen) {
    auto selection = std::make_shared<SaveSelection>(std::move(chosen));
    // The screen's callbacks must not keep the selection alive. If the caller drops the returned
    // pointer, a later result is ignored, and a screen still loading closes as it opens.
    std::weak_ptr<SaveSelection> weak = selection;
    Platform::Console::Log("Cloud save: the save selection screen opens (local level " + std::to_string(local.Level) +
                           ", cloud level " + std::to_string(cloud.Level) + ").");
    SaveSelectionScreen::Show(
        SaveSelectionScreen::Input{PreviewOf(local), PreviewOf(cloud)},
        [weak](const std::optional<bool>& result) {
            if (auto held = weak.lock()) held->Choose(result);
        },
        false, {}, [weak](SaveSelectionScreen& screen) {
            // Cancelled while it was loading: nobody waits for it.
            auto held = weak.lock();
            if (!held || held->Cancelled()) screen.Close(std::nullopt);
        });
    return selection;
}

}  // namespace Game
