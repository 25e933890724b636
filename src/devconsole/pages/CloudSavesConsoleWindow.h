#pragma once
// Console window "Cloud Save": the cloud save service's switches, whether it is connected and
// may sync or upload, and sync, upload and deletion of every cloud save by hand.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/SyncGameSaveResult.h"
#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/pages/ConsoleRefreshRoutine.h"
#include "devconsole/ui/ConsoleWindow.h"
#include "platform/core/Event.h"
#include "platform/runtime/Task.h"

namespace Vornis::DevConsole::UI {
class ConsoleButton;
class ConsoleText;
class ConsoleToggle;
}  // namespace Vornis::DevConsole::UI

namespace Wendax {

/// The figures show "N/A" until the first opening; while the console is open they are refreshed
/// every frame from the frame after the opening. A switch the service refuses ("Service is not
/// ready.") is logged and shows the service's value again.
class CloudSavesConsoleWindow final : public Vornis::DevConsole::UI::CustomConsoleWindow,
                                      public Vornis::DevConsole::IConsoleOpeningHandler,
                                      public Vornis::DevConsole::IConsoleClosedHandler,
                                      public std::enable_shared_from_this<CloudSavesConsoleWindow> {
public:
    static constexpr const char* NotAvailable = "N/A";
    static constexpr const char* AnalyticsStage = "DevConsole";

    explicit CloudSavesConsoleWindow(std::function<void()> closeConsole);
    ~CloudSavesConsoleWindow() override;

    void OnConsoleOpening() override;
    void OnConsoleClosed() override;
    /// Shows each figure that changed (all of them when forced) and sets the buttons.
    void UpdateView(bool force = false);
    bool IsRefreshing() const { return _refresh.IsRunning(); }

    /// The alert text of a sync's outcome.
    static std::string SyncResultText(Galvora::SyncGameSaveResult result);

    Vornis::DevConsole::UI::ConsoleToggle& ServiceToggle() const { return *_serviceEnabled; }
    Vornis::DevConsole::UI::ConsoleToggle& AutosyncToggle() const { return *_autosyncEnabled; }
    Vornis::DevConsole::UI::ConsoleToggle& AutouploadToggle() const { return *_autouploadEnabled; }
    Vornis::DevConsole::UI::ConsoleText& ConnectedText() const { return *_connectedText; }
    Vornis::DevConsole::UI::ConsoleText& CanSyncText() const { return *_canSyncText; }
    Vornis::DevConsole::UI::ConsoleText& CanUploadText() const { return *_canUploadText; }
    Vornis::DevConsole::UI::ConsoleButton& SyncButton() const { return *_syncButton; }
    Vornis::DevConsole::UI::ConsoleButton& UploadButton() const { return *_uploadButton; }
    Vornis::DevConsole::UI::ConsoleButton& DeleteButton() const { return *_deleteButton; }

private:
    void OnServiceChanged(bool value);
    void OnAutosyncChanged(bool value);
    void OnAutouploadChanged(bool value);
    void OnConnectionStatusChanged(bool connected);
    Platform::Task<void> SyncAsync();
    Platform::Task<void> UploadAsync();
    Platform::Task<void> DeleteAsync();
    static void ShowMessage(const std::string& text);

    Vornis::DevConsole::UI::ConsoleToggle* _serviceEnabled = nullptr;
    Vornis::DevConsole::UI::ConsoleToggle* _autosyncEnabled = nullptr;
    Vornis::DevConsole::UI::ConsoleToggle* _autouploadEnabled = nullptr;
    Vornis::DevConsole::UI::ConsoleText* _connectedText = nullptr;
    Vornis::DevConsole::UI::ConsoleText* _canSyncText = nullptr;
    Vornis::DevConsole::UI::ConsoleText* _canUploadText = nullptr;
    Vornis::DevConsole::UI::ConsoleButton* _syncButton = nullptr;
    Vornis::DevConsole::UI::ConsoleButton* _uploadButton = nullptr;
    Vornis::DevConsole::UI::ConsoleButton* _deleteButton = nullptr;
    ConsoleRefreshRoutine _refresh;
    std::function<void()> _closeConsole;
    Platform::Subscription _connectionStatus;
    bool _connected = false;
    bool _canSync = false;
    bool _canUpload = false;
};

}  // namespace Wendax
