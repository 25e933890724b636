/*
 * Builds a console page over the services client and keeps two texts in step with it. The
 * constructor only lays out widgets and click handlers; each opening looks the client up afresh,
 * shows its present state and then subscribes to its two events, and closing drops those
 * subscriptions. The four operation buttons share one path, which hands a member function of the
 * client to a common starter and returns without waiting.
 */
#include "devconsole/pages/BackendClientConsoleWindow.h"

#include "app/AppHost.h"
#include "app/TaskExtensions.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "backend/client/IGalvoraServicesClient.h"
#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/ConsoleText.h"

namespace Wendax {

namespace ConsoleUI = Vornis::DevConsole::UI;

namespace {

constexpr float CopyButtonWidth = 100;

// The host is checked before its container is touched, so a lookup with no application running
// gives null. Callers must be ready for null.
std::shared_ptr<Galvora::IGalvoraServicesClient> FindClient() {
    if (!Vornis::AppHost::Instance()) return nullptr;
    return Vornis::Ioc::ServiceProviderExtensions::GetService<Galvora::IGalvoraServicesClient>(Vornis::AppHost::ServiceContainer());
}

}  // namespace

BackendClientConsoleWindow::BackendClientConsoleWindow() {
    SetCaption("Backend Client");

    _connectionText = &ConsoleUI::AddLabelProperty(*this, "Connection", NotAvailable);

    auto& userRow = ConsoleUI::AddPropertyLayout(*this, "User ID");
    _userIdText = &ConsoleUI::SetFlexibleWidth(ConsoleUI::AddText(userRow, NotAvailable), 1);
    _copyUserIdButton = &ConsoleUI::SetFixedWidth(ConsoleUI::AddButton(userRow, "Copy"), CopyButtonWidth);
    _copyUserIdButton->AddClickHandler([this](ConsoleUI::ConsoleButton&) { CopyUserId(); });

    auto& operations = ConsoleUI::AddHorizontalLayout(*this);
    ConsoleUI::AddButton(operations, "Open").AddClickHandler([this](ConsoleUI::ConsoleButton&) { Start(&Galvora::IBackendClient::OpenAsync); });
    ConsoleUI::AddButton(operations, "Close").AddClickHandler([this](ConsoleUI::ConsoleButton&) { Start(&Galvora::IBackendClient::CloseAsync); });
    ConsoleUI::AddButton(operations, "Login").AddClickHandler([this](ConsoleUI::ConsoleButton&) { Start(&Galvora::IBackendClient::LoginAsync); });
    ConsoleUI::AddButton(operations, "Logout").AddClickHandler([this](ConsoleUI::ConsoleButton&) { Start(&Galvora::IBackendClient::LogoutAsync); });
}

// The limit counts bytes of the string. An id of 19 is returned unchanged, while one of 20 becomes
// 19 plus three dots, 22 in all, so the result is for display and cannot stand in for the id.
std::string BackendClientConsoleWindow::ShortUserId(const std::string& userId) {
    if (userId.size() <= ShownUserIdLength) return userId;
    return userId.substr(0, ShownUserIdLength) + "...";
}

void BackendClientConsoleWindow::OnConsoleOpening() {
    _client = FindClient();
    if (!_client) {
        SetInteractable(false);
        return;
    }
    // The state is read once by hand, so both texts are right even if no event arrives while the
    // console is open.
    ShowStatus(_client->ConnectionStatus());
    ShowAccount(_client->Account());
    _statusChanged = _client->ConnectionStatusChanged().Subscribe([this](Galvora::ConnectionStatus status) { ShowStatus(status); });
    _accountChanged = _client->AccountChanged().Subscribe([this](Galvora::AccountPtr account) { ShowAccount(account); });
}

void BackendClientConsoleWindow::OnConsoleClosed() {
    // Only the event flow ends here; _client is kept until the next opening replaces it.
    _statusChanged.Reset();
    _accountChanged.Reset();
}

void BackendClientConsoleWindow::ShowStatus(Galvora::ConnectionStatus status) { _connectionText->SetText(Galvora::ToString(status)); }

void BackendClientConsoleWindow::ShowAccount(const Galvora::AccountPtr& account) {
    if (!account) {
        _userIdText->SetText(NotAuthenticated);
        _copyUserIdButton->SetInteractable(false);
        return;
    }
    // An account that carries no id shows as an empty text, which stays distinct from the text for
    // no account at all.
    _userIdText->SetText(ShortUserId(account->UserId().value_or("")));
    _copyUserIdButton->SetInteractable(true);
}

void BackendClientConsoleWindow::CopyUserId() {
    // Asks the client again instead of reading the text, which may hold the shortened id.
    const auto account = _client ? _client->Account() : nullptr;
    if (!account) return;
    Vornis::DevConsole::ConsoleUtils::SetClipboard(account->UserId().value_or(""));
}

void BackendClientConsoleWindow::Start(Platform::Task<void> (Galvora::IBackendClient::*operation)()) {
    if (!_client) return;
    // A failing operation leaves the texts as the client's events last set them.
    try {
        // The catch covers what is thrown while the call is being made; a failure inside the
        // returned task is left to Forget. The client is dereferenced first because shared_ptr has
        // no operator for member pointers.
        Vornis::Threading::TaskExtensions::Forget(((*_client).*operation)());
    } catch (const std::exception&) {
    }
}

}  // namespace Wendax
