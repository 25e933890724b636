#pragma once
// The game's saves window: loads a test save as the player's record, copies the current record
// and replays the reinitialisation that follows a cloud-save download.
#include <functional>
#include <optional>
#include <string>

#include "devconsole/pages/SavesConsoleWindowBase.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax {

class SavesConsoleWindow final : public Vornis::DevConsole::SavesConsoleWindowBase {
public:
    static constexpr const char* AnalyticsStage = "DevConsole";
    static constexpr float SplashPostDelay = 0.2f;
    static constexpr int ReloadPauseMilliseconds = 1000;

    explicit SavesConsoleWindow(std::function<void()> closeAction);

    /// Writes the test save at `resourcePath` over the save file with the cloud flags of a manual
    /// change, switches the cloud save off and quits; the save plays at the next start. A missing
    /// resource does nothing; one that does not read as a save, or a cloud save service that is
    /// not ready, is logged and nothing is written.
    void LoadSave(const std::string& resourcePath) override;
    /// The current record as JSON text on the clipboard.
    void CopySaveToClipboard() override;
    /// Splash, teardown of the game layer, the save file read back as after a download, and the
    /// game layer built again (CloudSaveApplying). A failure after the splash showed hides it.
    Platform::Task<void> ReloadSaveAsync(std::optional<Platform::CancellationToken> cancellationToken = std::nullopt);

private:
    std::function<void()> _closeAction;
};

}  // namespace Wendax
