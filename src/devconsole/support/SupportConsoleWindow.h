#pragma once
// The console window "Support": a tester writes a message, sends it as a feedback through the
// support service and sees, and copies, the id the server gave it. No page of the game creates
// it; a page that does passes a callback that completes each feedback before it is sent.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/support/SupportRequests.h"
#include "devconsole/ui/ConsoleWindow.h"

namespace Vornis::DevConsole::UI {
class ConsoleButton;
class ConsoleText;
class ConsoleVertictalLayout;
class StringInputField;
}  // namespace Vornis::DevConsole::UI

/// The request view (the message field and "Send") until "Send", the response view (the status,
/// "Copy Id" and "Close") until "Close". The sending animation runs on the host's root object,
/// so it goes on while the console is closed, until the send ends.
class SupportConsoleWindow final : public Vornis::DevConsole::UI::CustomConsoleWindow,
                                   public Vornis::DevConsole::IConsoleOpeningHandler,
                                   public std::enable_shared_from_this<SupportConsoleWindow> {
public:
    /// Slash, hyphen, backslash, vertical bar: one shown every WaitingInterval seconds of real time.
    static constexpr const char* WaitingChars = "/-\\|";
    static constexpr double WaitingInterval = 0.2;

    explicit SupportConsoleWindow(std::function<void(Wendax::Support::Requests::SendFeedbackRequest&)> configureFeedbackForSubmission = {});
    ~SupportConsoleWindow() override;

    /// The window takes input exactly while the support service is ready.
    void OnConsoleOpening() override;

private:
    void OnSend();
    ::Platform::Task<void> SendAndShow();
    ::Platform::Task<Wendax::Support::Requests::SendFeedbackResponse> SendFeedback(::Platform::CancellationToken cancellationToken);
    void OnClose();
    void StartWaiting();
    void StopWaiting();
    void ShowWaitingChar();

    std::function<void(Wendax::Support::Requests::SendFeedbackRequest&)> _configureFeedbackForSubmission;
    Vornis::DevConsole::UI::ConsoleVertictalLayout* _requestGroup = nullptr;
    Vornis::DevConsole::UI::ConsoleVertictalLayout* _responseGroup = nullptr;
    Vornis::DevConsole::UI::StringInputField* _message = nullptr;
    Vornis::DevConsole::UI::ConsoleText* _status = nullptr;
    Vornis::DevConsole::UI::ConsoleButton* _copyButton = nullptr;
    Vornis::DevConsole::UI::ConsoleButton* _closeButton = nullptr;
    std::optional<std::string> _feedbackId;
    std::int32_t _waitingCharIndex = 0;
    std::optional<int> _waitingRoutine;
    // Bumped whenever the animation stops, so a routine left on a host that is gone cannot resume.
    std::uint64_t _waitingGeneration = 0;
};
