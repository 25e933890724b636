/*
 * Drives the console's support window through its own controls and checks the text, buttons and
 * field after each step. The service is a singleton: a test runs it with StartService, then either
 * HoldRequests puts a HeldHandler on its client, so that the test decides when the answer comes,
 * or a CaptureServer takes the form over a real connection. MakeWindow must come before Field,
 * Status or Button, which all search the fixture's window. Leaving the service unstarted is itself
 * a case: the window then has to show the refusal as a failure.
 */
#include "devconsole/support/SupportConsoleWindow.h"

#include <gtest/gtest.h>

#include "devconsole/DevConsoleTestSupport.h"
#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/pages/ConsoleWidgetLookup.h"
#include "devconsole/support/CaptureServerSupport.h"
#include "devconsole/support/SupportService.h"

namespace {

using ConsoleTests::ButtonOf;
using ConsoleTests::Click;
using ConsoleTests::IsShown;
using Vornis::DevConsole::UI::ConsoleButton;
using Vornis::DevConsole::UI::ConsoleText;
using Vornis::DevConsole::UI::StringInputField;
using Wendax::Support::SupportService;

/// Holds every request until the test answers it.
class HeldHandler final : public Platform::Http::IHttpMessageHandler {
public:
    Platform::Task<Platform::Http::HttpResponse> SendAsync(Platform::Http::HttpRequest, Platform::CancellationToken) override {
        // The source is stored before its task is handed out, so the send stays open until Answer
        // completes it. The cancellation token is ignored: cancelling does not end the task.
        pending.emplace_back();
        return pending.back().GetTask();
    }
    void Answer(int status, std::string body) {
        Platform::Http::HttpResponse response;
        response.StatusCode = status;
        response.Body = std::move(body);
        // Oldest first: the front request gets the answer and is then dropped, so the next call
        // answers the one after it. At least one request must be pending.
        pending.front().TrySetResult(std::move(response));
        pending.erase(pending.begin());
    }
    std::vector<Platform::TaskCompletionSource<Platform::Http::HttpResponse>> pending;
};

class SupportConsoleWindowTest : public ConsoleTests::ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        AttachHostWith(nullptr);
    }
    void StartService(const std::string& endpoint) {
        Wendax::Support::SupportServiceConfig config;
        config.Endpoint = endpoint;
        config.AppId = "com.example.game";
        config.AppVersion = "1.2.3";
        config.AppToken = "token";
        SupportService::Instance().Run(config);
    }
    std::shared_ptr<HeldHandler> HoldRequests() {
        auto handler = std::make_shared<HeldHandler>();
        // The handler goes on the client the service holds now, so StartService comes first.
        SupportService::Instance().HttpClient()->SetHandler(handler);
        return handler;
    }
    std::shared_ptr<SupportConsoleWindow> MakeWindow(std::function<void(Wendax::Support::Requests::SendFeedbackRequest&)> callback = {}) {
        window = std::make_shared<SupportConsoleWindow>(std::move(callback));
        return window;
    }
    StringInputField& Field() const { return *ConsoleTests::FindWidget<StringInputField>(*window, [](auto&) { return true; }); }
    ConsoleText& Status() const {
        // The line break tells the status from the button captions: "Sending\n/", "Done!\nFeedback
        // Id: fb-1" and "Failed!\n" each have one. A status written without it would not be found
        // here.
        return *ConsoleTests::FindWidget<ConsoleText>(*window, [](auto& text) { return text.Text().find('\n') != std::string::npos; });
    }
    ConsoleButton& Button(const char* caption) const { return *ButtonOf(*window, caption); }
    /// Frames of 10 ms of real time until `ms` have passed.
    void Step(double ms) {
        // The small margin keeps a rounding error in the sum from adding a frame. Step(200) runs
        // 20 frames; Step(25) rounds up to three.
        for (double passed = 0; passed < ms - 1e-6; passed += 10) Advance(10);
    }

    std::shared_ptr<SupportConsoleWindow> window;
};

// Sending: the response view shows the spinner, a character every 0.2 s of real time from the
// slash on; success shows the id, empties the field and lets the id be copied; Close goes back.
TEST_F(SupportConsoleWindowTest, SendShowsTheSpinnerThenTheIdAndEmptiesTheField) {
    // Nothing needs to listen at this address, since the held handler takes the request in place
    // of the network.
    StartService("http://127.0.0.1:9/support/");
    auto held = HoldRequests();
    MakeWindow();
    EXPECT_EQ(window->Caption(), "Support");
    EXPECT_TRUE(IsShown(Button("Send")));
    EXPECT_FALSE(IsShown(Button("Close")));
    Field().SetValue(std::string("The sofa floats"));
    Loop().SetTimeScale(0);  // the console is open: real time goes on
    ASSERT_TRUE(Click(Button("Send")));
    EXPECT_FALSE(IsShown(Button("Send")));
    EXPECT_TRUE(IsShown(Button("Close")));
    EXPECT_FALSE(Button("Close").Interactable());
    EXPECT_FALSE(Button("Copy Id").Interactable());
    // Read halfway between the changes.
    std::vector<std::string> shown = {Status().Text()};
    // This half step shifts the readings to 100, 300, 500, 700 and 900 ms, while the character
    // changes at 200, 400, 600 and 800, so a change that comes a frame early or late does not
    // matter.
    Step(100);
    EXPECT_EQ(Status().Text(), shown.front());
    for (int i = 0; i < 4; ++i) {
        Step(200);
        shown.push_back(Status().Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Sending\n/", "Sending\n-", "Sending\n\\", "Sending\n|", "Sending\n/"}));
    ASSERT_EQ(held->pending.size(), 1u);
    held->Answer(200, R"({"Id":"fb-42","Timestamp":1700000000})");
    // The answer only completes the task; the window gets frames here to take it up.
    RunFrames(2);
    EXPECT_EQ(Status().Text(), "Done!\nFeedback Id: fb-42");
    EXPECT_TRUE(Button("Copy Id").Interactable());
    EXPECT_TRUE(Button("Close").Interactable());
    EXPECT_FALSE(Field().Value().has_value() && !Field().Value()->empty());
    // Long enough for two more characters, had the spinner gone on.
    Step(400);
    EXPECT_EQ(Status().Text(), "Done!\nFeedback Id: fb-42");  // the spinner has stopped
    ASSERT_TRUE(Click(Button("Copy Id")));
    EXPECT_EQ(Vornis::DevConsole::ConsoleUtils::Clipboard(), "fb-42");
    ASSERT_TRUE(Click(Button("Close")));
    EXPECT_TRUE(IsShown(Button("Send")));
    EXPECT_FALSE(IsShown(Button("Close")));
}

// Failures keep the message: a service that is not ready, and an answer without an id.
TEST_F(SupportConsoleWindowTest, FailuresShowTheirMessageAndKeepTheField) {
    MakeWindow();
    window->OnConsoleOpening();
    EXPECT_FALSE(window->Interactable());
    Field().SetValue(std::string("kept"));
    window->SetInteractable(true);  // a send started anyway
    ASSERT_TRUE(Click(Button("Send")));
    RunFrames(2);
    EXPECT_EQ(Status().Text(), "Failed!\nService is not ready.");
    EXPECT_EQ(Field().Value(), std::optional<std::string>("kept"));
    EXPECT_TRUE(Button("Close").Interactable());
    EXPECT_FALSE(Button("Copy Id").Interactable());

    StartService("http://127.0.0.1:9/support/");
    auto held = HoldRequests();
    window->OnConsoleOpening();
    EXPECT_TRUE(window->Interactable());
    // Send is on the form, not on the response view, so the failure has to be closed first. The
    // field still holds its text and is not set again.
    ASSERT_TRUE(Click(Button("Close")));
    ASSERT_TRUE(Click(Button("Send")));
    // The status is 200 and the JSON is well formed; the missing id alone makes this a failure,
    // and no text follows "Failed!".
    held->Answer(200, R"({"Timestamp":1700000000})");
    RunFrames(2);
    EXPECT_EQ(Status().Text(), "Failed!\n");
    EXPECT_FALSE(Button("Copy Id").Interactable());
    EXPECT_EQ(Field().Value(), std::optional<std::string>("kept"));
}

// An empty message sends no "Message" part; the creator's callback completes each feedback.
TEST_F(SupportConsoleWindowTest, TheCallbackCompletesTheFeedbackAndAnEmptyMessageIsLeftOut) {
    SupportTests::CaptureServer server;
    StartService(server.BaseUrl());
    int completed = 0;
    MakeWindow([&](Wendax::Support::Requests::SendFeedbackRequest& request) {
        ++completed;
        request.SetBackendUserId("user-9");
    });
    ASSERT_TRUE(Click(Button("Send")));
    // The answer comes over a real connection, so the number of frames is not known and the test
    // pumps until the text changes.
    ASSERT_TRUE(PumpUntil([&] { return Status().Text().starts_with("Done!"); }));
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto names = server.Requests()[0].PartNames();
    // Part would give "" for an empty part and for a missing one alike, so the names are counted
    // instead.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Message"), 0);
    EXPECT_EQ(server.Requests()[0].Part("uids.BackendUserId"), "user-9");
    EXPECT_EQ(Status().Text(), "Done!\nFeedback Id: fb-1");
}

}  // namespace
