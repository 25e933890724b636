/*
 * Mirrors the cloud save service in a console page and drives it by hand. State flows from the
 * service to the widgets through UpdateView, which runs at opening, on every refresh step after
 * the first, after a connection event and after a switch is changed. Clicks flow the other way:
 * toggles go through ApplySwitch, and the three buttons start coroutines that make the window not
 * interactable until their service call ends. The refresh holds the window weakly, whereas a
 * running coroutine holds it strongly, so the window has to be owned by a shared_ptr.
 */
#include "devconsole/pages/CloudSavesConsoleWindow.h"

#include <exception>
#include <utility>

#include "app/AppHost.h"
#include "app/EngineCancellationTokenSource.h"
#include "app/ServiceSingleton.h"
#include "app/TaskExtensions.h"
#include "backend/CloudSaveService.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/ConsoleSpaces.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/ConsoleToggle.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/screens/AlertOptions.h"
#include "ui/screens/AlertsServiceExtensions.h"
#include "ui/screens/IAlertsService.h"

namespace Wendax {

namespace ConsoleUI = Vornis::DevConsole::UI;

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

Galvora::CloudSaveService& Service() { return Galvora::CloudSaveService::Instance(); }

/// Runs a switch of the service; a refusal is logged and the toggle shows the service's value.
template <class Set, class Get>
void ApplySwitch(ConsoleUI::ConsoleToggle& toggle, const char* name, bool value, Set set, Get get) {
    // The setter and getter come in as callables, so the three switches share one way of handling
    // a refusal; the name serves the log line only.
    try {
        set(value);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("Cloud save switch \"") + name + "\" refused: " + error.what());
        // The toggle already shows the clicked value by now. If the service was off and refuses to
        // go on, this turns the toggle back to off.
        toggle.SetValue(get());
    }
}

}  // namespace

CloudSavesConsoleWindow::CloudSavesConsoleWindow(std::function<void()> closeConsole) : _closeConsole(std::move(closeConsole)) {
    SetCaption("Cloud Save");

    auto& switches = ConsoleUI::AddColumnsLayout(*this);
    switches.SetColumnsCount(2).SetFillMode(ConsoleUI::ColumnsLayoutFillMode::ByColumns);
    _serviceEnabled = &ConsoleUI::AddToggleProperty(switches, "Service");
    // Four items fill two columns one column after the other: the space takes the place below
    // Service, which puts Autosync and Autoupload together in the second column.
    ConsoleUI::AddSpace(switches);
    _autosyncEnabled = &ConsoleUI::AddToggleProperty(switches, "Autosync");
    _autouploadEnabled = &ConsoleUI::AddToggleProperty(switches, "Autoupload");
    _serviceEnabled->ValueChanged().SubscribeForever([this](ConsoleUI::ConsoleToggle& toggle) { OnServiceChanged(toggle.Value()); });
    _autosyncEnabled->ValueChanged().SubscribeForever([this](ConsoleUI::ConsoleToggle& toggle) { OnAutosyncChanged(toggle.Value()); });
    _autouploadEnabled->ValueChanged().SubscribeForever(
        [this](ConsoleUI::ConsoleToggle& toggle) { OnAutouploadChanged(toggle.Value()); });

    _connectedText = &ConsoleUI::AddLabelProperty(*this, "Connected", NotAvailable);
    _connectedText->SetTextAlignment(ConsoleUI::Alignment::MiddleRight);
    _canSyncText = &ConsoleUI::SetFlexibleWidth(ConsoleUI::AddLabelProperty(*this, "Can sync", NotAvailable), 1);
    _canUploadText = &ConsoleUI::SetFlexibleWidth(ConsoleUI::AddLabelProperty(*this, "Can upload", NotAvailable), 1);

    auto& buttons = ConsoleUI::AddHorizontalLayout(*this);
    _syncButton = &ConsoleUI::AddButton(buttons, "Sync");
    _uploadButton = &ConsoleUI::AddButton(buttons, "Upload");
    _deleteButton = &ConsoleUI::AddButton(buttons, "Delete");
    // A click handler cannot await, so the task is handed to Forget and the coroutine runs on
    // after the click returns.
    _syncButton->AddClickHandler([this](ConsoleUI::ConsoleButton&) { Vornis::Threading::TaskExtensions::Forget(SyncAsync()); });
    _uploadButton->AddClickHandler([this](ConsoleUI::ConsoleButton&) { Vornis::Threading::TaskExtensions::Forget(UploadAsync()); });
    _deleteButton->AddClickHandler([this](ConsoleUI::ConsoleButton&) { Vornis::Threading::TaskExtensions::Forget(DeleteAsync()); });
}

CloudSavesConsoleWindow::~CloudSavesConsoleWindow() = default;

void CloudSavesConsoleWindow::OnConsoleOpening() {
    auto& service = Service();
    _serviceEnabled->SetValue(service.Enabled());
    _autosyncEnabled->SetValue(service.AutosyncEnabled());
    _autouploadEnabled->SetValue(service.AutouploadEnabled());
    // Forced, because the remembered values start as false while the texts say "N/A". Unforced, a
    // disconnected service would compare equal to false and "N/A" would stay on screen.
    UpdateView(true);
    _connectionStatus = service.ConnectionStatusChanged().Subscribe([this](bool connected) { OnConnectionStatusChanged(connected); });

    // The routine must not keep the window alive. Once the window is gone the lock fails, and the
    // step ends the routine by answering false.
    std::weak_ptr<CloudSavesConsoleWindow> self = weak_from_this();
    bool first = true;
    // A routine's first step runs in the frame it starts: the refresh begins with the next one.
    _refresh.Start([self, first]() mutable {
        auto window = self.lock();
        if (!window) return false;
        if (first) first = false;
        else window->UpdateView();
        return true;
    });
}

// The texts and remembered values stay as they are; the forced update of the next opening
// overwrites them.
void CloudSavesConsoleWindow::OnConsoleClosed() {
    _connectionStatus.Reset();
    _refresh.Stop();
}

void CloudSavesConsoleWindow::UpdateView(bool force) {
    auto& service = Service();
    // Writes a text only when its value differs from the one last shown, so the update made every
    // frame normally sets no text. The remembered value is taken by reference and must change
    // together with the text.
    const auto show = [force](bool value, bool& shown, ConsoleUI::ConsoleText& text) {
        if (!force && value == shown) return;
        shown = value;
        text.SetText(BoolText(value));
    };
    show(service.Connected(), _connected, *_connectedText);
    show(service.CanSync(), _canSync, *_canSyncText);
    show(service.CanUpload(), _canUpload, *_canUploadText);
    // Has to follow the three calls above, since the buttons use the _canSync and _canUpload just
    // stored. Enabled and connected with sync barred but upload allowed gives Sync off, Upload and
    // Delete on; a lost connection turns all three off.
    const bool available = service.Enabled() && service.Connected();
    _syncButton->SetInteractable(available && _canSync);
    _uploadButton->SetInteractable(available && _canUpload);
    _deleteButton->SetInteractable(available);
}

void CloudSavesConsoleWindow::OnConnectionStatusChanged(bool connected) {
    // Shows the value the event carries at once; UpdateView then brings the other figures and the
    // buttons into line with the service.
    _connectedText->SetText(BoolText(connected));
    UpdateView();
}

void CloudSavesConsoleWindow::OnServiceChanged(bool value) {
    ApplySwitch(
        *_serviceEnabled, "Service", value,
        [](bool enabled) {
            Service().SetEnabled(enabled);
            // Reached only when SetEnabled did not throw, so a refused switch is not tracked.
            Analytics::AnalyticsHelper::TrackCloudSaveServiceState(std::string(AnalyticsStage), std::nullopt);
        },
        [] { return Service().Enabled(); });
    // The buttons depend on the service being enabled, so they are set again here after success
    // and refusal alike.
    UpdateView();
}

void CloudSavesConsoleWindow::OnAutosyncChanged(bool value) {
    ApplySwitch(
        *_autosyncEnabled, "Autosync", value, [](bool enabled) { Service().SetAutosyncEnabled(enabled); },
        [] { return Service().AutosyncEnabled(); });
    UpdateView();
}

void CloudSavesConsoleWindow::OnAutouploadChanged(bool value) {
    ApplySwitch(
        *_autouploadEnabled, "Autoupload", value, [](bool enabled) { Service().SetAutouploadEnabled(enabled); },
        [] { return Service().AutouploadEnabled(); });
    UpdateView();
}

std::string CloudSavesConsoleWindow::SyncResultText(Galvora::SyncGameSaveResult result) {
    using Galvora::SyncGameSaveResult;
    // The switch has no default, so a value that no case names drops out of it and is shown by
    // number: 99 would give "Sync result = '99'".
    switch (result) {
        case SyncGameSaveResult::Failed: return "Failed.";
        case SyncGameSaveResult::NoData: return "No cloud saves.";
        case SyncGameSaveResult::InvalidData: return "Cloud save doesn't fit to the game.";
        case SyncGameSaveResult::KeepLocalSave: return "Local save is newer.";
        case SyncGameSaveResult::ApplyLocalSave: return "Kept local save.";
        case SyncGameSaveResult::ApplyCloudSave: return "Applied cloud save.";
    }
    return "Sync result = '" + std::to_string(static_cast<std::int32_t>(result)) + "'";
}

void CloudSavesConsoleWindow::ShowMessage(const std::string& text) {
    // The alerts service is asked for only when a host exists. Without either of them the text
    // goes to the log, so a sync's outcome is still reported.
    auto* alerts = Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<IAlertsService>::Instance() : nullptr;
    if (!alerts) {
        Platform::Console::Log("Cloud save: " + text);
        return;
    }
    AlertsServiceExtensions::ShowMessage(*alerts, text, AlertOptions::DefaultDuration);
}

Platform::Task<void> CloudSavesConsoleWindow::SyncAsync() {
    // This reference lives in the coroutine's frame and keeps the window alive across the await;
    // without it the last lines could touch a destroyed window.
    auto self = shared_from_this();
    SetInteractable(false);
    // The console is asked to close before the sync starts, which is why the outcome goes to an
    // alert and not to a text in this window. An empty function is allowed and closes nothing.
    if (_closeConsole) _closeConsole();
    std::string message;
    try {
        message = SyncResultText(co_await Service().SyncGameSaveAsync(Vornis::Threading::EngineCancellationTokenSource::GlobalToken()));
    } catch (const std::exception& error) {
        message = error.what();
    }
    // Success and failure meet here: the message is either the text of the result or that of the
    // exception, and the window becomes interactable again in both cases.
    ShowMessage(message);
    SetInteractable(true);
}

// Unlike a sync, an upload leaves the console open and shows no alert: a failure is logged as a
// warning, and success is seen only in the refreshed figures.
Platform::Task<void> CloudSavesConsoleWindow::UploadAsync() {
    auto self = shared_from_this();
    SetInteractable(false);
    try {
        co_await Service().UploadGameSaveAsync(Vornis::Threading::EngineCancellationTokenSource::GlobalToken());
    } catch (const std::exception& error) {
        Platform::Console::LogWarning(std::string("Cloud save upload from the console failed: ") + error.what());
    }
    SetInteractable(true);
}

Platform::Task<void> CloudSavesConsoleWindow::DeleteAsync() {
    auto self = shared_from_this();
    // Stays in force for the whole wait and is lifted after success and failure alike, since the
    // catch lets control run on to the last line.
    SetInteractable(false);
    try {
        co_await Service().DeleteAllCloudSavesAsync(Vornis::Threading::EngineCancellationTokenSource::GlobalToken());
    } catch (const std::exception& error) {
        Platform::Console::LogWarning(std::string("Deleting the cloud saves from the console failed: ") + error.what());
    }
    SetInteractable(true);
}

}  // namespace Wendax
