#pragma once
// Console window "Backend Client": the publisher services client's connection status and
// signed-in user, and its open, close, login and logout by hand.
#include <memory>
#include <string>

#include "backend/client/IBackendClient.h"
#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/ui/ConsoleWindow.h"
#include "platform/core/Event.h"

namespace Galvora {
class IGalvoraServicesClient;
}  // namespace Galvora

namespace Vornis::DevConsole::UI {
class ConsoleButton;
class ConsoleText;
}  // namespace Vornis::DevConsole::UI

namespace Wendax {

/// Follows the client's events between an opening and the next closing. Without a registered
/// client at an opening the window becomes not interactable for good; the operations are started
/// and not awaited, so the window learns of their effect only through the events.
class BackendClientConsoleWindow final : public Vornis::DevConsole::UI::CustomConsoleWindow,
                                         public Vornis::DevConsole::IConsoleOpeningHandler,
                                         public Vornis::DevConsole::IConsoleClosedHandler {
public:
    static constexpr const char* NotAvailable = "N/A";
    static constexpr const char* NotAuthenticated = "Not authenticated";
    /// Longer ids show this many characters and "...".
    static constexpr std::size_t ShownUserIdLength = 19;

    BackendClientConsoleWindow();

    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

    /// The id whole when shorter than 20 characters, else its first 19 and "...".
    static std::string ShortUserId(const std::string& userId);

    Vornis::DevConsole::UI::ConsoleText& ConnectionText() const { return *_connectionText; }
    Vornis::DevConsole::UI::ConsoleText& UserIdText() const { return *_userIdText; }
    Vornis::DevConsole::UI::ConsoleButton& CopyUserIdButton() const { return *_copyUserIdButton; }

private:
    void ShowStatus(Galvora::ConnectionStatus status);
    void ShowAccount(const Galvora::AccountPtr& account);
    void CopyUserId();
    /// Starts the operation, observing nothing of its result.
    void Start(Platform::Task<void> (Galvora::IBackendClient::*operation)());

    Vornis::DevConsole::UI::ConsoleText* _connectionText = nullptr;
    Vornis::DevConsole::UI::ConsoleText* _userIdText = nullptr;
    Vornis::DevConsole::UI::ConsoleButton* _copyUserIdButton = nullptr;
    std::shared_ptr<Galvora::IGalvoraServicesClient> _client;
    Platform::Subscription _statusChanged;
    Platform::Subscription _accountChanged;
};

}  // namespace Wendax
