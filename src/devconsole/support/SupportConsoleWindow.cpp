/*
 * Switches between a message form and a status view while a feedback is sent. "Send" swaps the
 * views, starts the waiting animation and launches a detached task; when that ends, it stops the
 * animation and shows either the id or the error, and "Close" brings the form back. The task and
 * the animation routine can both outlive the window and reach it through weak_from_this, so the
 * window must be owned by a shared_ptr.
 */
#include "devconsole/support/SupportConsoleWindow.h"

#include "app/AppHost.h"
#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"
#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/support/SupportService.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/InputFields.h"
#include "platform/runtime/FrameLoop.h"

namespace UI = Vornis::DevConsole::UI;
using Wendax::Support::SupportService;

namespace {

double RealTimeNow() { return ::Platform::FrameLoop::Instance().Now(::Platform::FrameLoop::TimeKind::Realtime); }

}  // namespace

SupportConsoleWindow::SupportConsoleWindow(std::function<void(Wendax::Support::Requests::SendFeedbackRequest&)> configureFeedbackForSubmission)
    : _configureFeedbackForSubmission(std::move(configureFeedbackForSubmission)) {
    SetCaption("Support");
    _requestGroup = &UI::AddVerticalLayout(*this);
    _message = &UI::AddStringInputField(*_requestGroup);
    UI::SetFixedHeight(*_message, 200);
    _message->SetMultiline(true).SetTextAlignment(::Platform::TextAnchor::UpperLeft);
    UI::AddButton(*_requestGroup, "Send").AddClickHandler([this](UI::ConsoleButton&) { OnSend(); });

    _responseGroup = &UI::AddVerticalLayout(*this);
    _status = &UI::AddText(*_responseGroup, "Status\n...");
    UI::SetFixedHeight(*_status, 200);
    UI::SetFlexibleWidth(*_status, 1);
    _status->SetTextAlignment(::Platform::TextAnchor::MiddleCenter);
    auto& buttons = UI::AddHorizontalLayout(*_responseGroup);
    _copyButton = &UI::AddButton(buttons, "Copy Id").AddClickHandler([this](UI::ConsoleButton&) {
        if (_feedbackId) Vornis::DevConsole::ConsoleUtils::SetClipboard(*_feedbackId);
    });
    _closeButton = &UI::AddButton(buttons, "Close").AddClickHandler([this](UI::ConsoleButton&) { OnClose(); });
    _responseGroup->SetVisible(false);
}

SupportConsoleWindow::~SupportConsoleWindow() { StopWaiting(); }

// Readiness is read only at opening; a change while the console stays open shows at the next
// opening.
void SupportConsoleWindow::OnConsoleOpening() { SetInteractable(SupportService::Instance().IsReady()); }

void SupportConsoleWindow::OnSend() {
    _requestGroup->SetVisible(false);
    _responseGroup->SetVisible(true);
    // With "Close" disabled the form can't come back during a send, so a second send can't start
    // over the first.
    _closeButton->SetInteractable(false);
    _copyButton->SetInteractable(false);
    _feedbackId.reset();
    // Has to precede the task: if the send finished without suspending, its StopWaiting would
    // otherwise run first and leave the animation going.
    StartWaiting();
    Vornis::Threading::TaskExtensions::Forget(SendAndShow());
}

::Platform::Task<void> SupportConsoleWindow::SendAndShow() {
    // The window may go while the send runs: what follows it checks it is still there.
    std::weak_ptr<SupportConsoleWindow> weak = weak_from_this();
    // The outcome is kept in locals, because the members may be touched again only once the window
    // is known to be alive.
    std::string error;
    std::optional<std::string> id;
    try {
        auto response = co_await SendFeedback(Vornis::Threading::EngineCancellationTokenSource::GlobalToken());
        // An answer with an empty id is treated as a failure and leaves the error text empty.
        if (!response.Id.empty()) id = response.Id;
    } catch (const std::exception& failure) {
        error = failure.what();
    } catch (...) {
        error = "Unknown error.";
    }
    // The strong reference also keeps the window alive to the end of this function.
    auto self = weak.lock();
    if (!self) co_return;
    _feedbackId = std::move(id);
    StopWaiting();
    _closeButton->SetInteractable(true);
    if (_feedbackId) {
        _status->SetText("Done!\nFeedback Id: " + *_feedbackId);
        _copyButton->SetInteractable(true);
        // Cleared only on success; after a failure the message is still in the field for another
        // try.
        _message->SetValue(std::nullopt);
    } else {
        _status->SetText("Failed!\n" + error);
    }
}

::Platform::Task<Wendax::Support::Requests::SendFeedbackResponse> SupportConsoleWindow::SendFeedback(::Platform::CancellationToken cancellationToken) {
    // Every member is read before the send suspends, as the window may be gone afterwards. The
    // callback runs after the message is set, so it sees the request as it stands just before
    // sending.
    auto request = SupportService::Instance().SendFeedbackRequest();
    if (auto message = _message->Value(); message && !message->empty()) request->SetMessage(*message);
    if (_configureFeedbackForSubmission) _configureFeedbackForSubmission(*request);
    co_return co_await request->SendAsync(std::move(cancellationToken));
}

void SupportConsoleWindow::OnClose() {
    _responseGroup->SetVisible(false);
    _requestGroup->SetVisible(true);
}

void SupportConsoleWindow::ShowWaitingChar() {
    _status->SetText(std::string("Sending\n") + WaitingChars[_waitingCharIndex]);
}

void SupportConsoleWindow::StartWaiting() {
    auto* host = Vornis::AppHost::Instance();
    // A routine already running is not doubled, and without a host there is no animation, though
    // the send goes on.
    if (_waitingRoutine || !host) return;
    _waitingCharIndex = 0;
    ShowWaitingChar();
    std::weak_ptr<SupportConsoleWindow> self = weak_from_this();
    const auto generation = _waitingGeneration;
    auto next = RealTimeNow() + WaitingInterval;
    _waitingRoutine = host->SceneObject().StartRoutine([self, generation, next]() mutable {
        auto window = self.lock();
        // Returning false ends the routine, either because the window is gone or because
        // StopWaiting has moved the generation on.
        if (!window || window->_waitingGeneration != generation) return false;
        if (RealTimeNow() >= next) {
            // The 4 must match the length of WaitingChars.
            window->_waitingCharIndex = (window->_waitingCharIndex + 1) % 4;
            window->ShowWaitingChar();
            // On the schedule, so that frame lengths add no drift; a long stall skips ahead.
            next += WaitingInterval;
            // With next at 10.0 and the time at 10.05, next becomes 10.2; at 11.0 that is already
            // past, so it becomes 11.2 and the missed steps are not replayed.
            if (next <= RealTimeNow()) next = RealTimeNow() + WaitingInterval;
        }
        return true;
    });
}

void SupportConsoleWindow::StopWaiting() {
    // Bumped before the early return, so every stop outdates earlier routines, even when no host
    // is left to remove them.
    ++_waitingGeneration;
    if (!_waitingRoutine) return;
    if (auto* host = Vornis::AppHost::Instance()) host->SceneObject().StopRoutine(*_waitingRoutine);
    _waitingRoutine.reset();
}
