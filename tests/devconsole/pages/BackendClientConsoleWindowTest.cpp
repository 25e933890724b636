/*
 * Tests a console window that shows a client's connection status and user id and has buttons for
 * the client's operations. MakeWindow builds a host around a scripted client, or none, attaches it
 * and then creates the window. Tests call OnConsoleOpening and OnConsoleClosed by hand, change the
 * client's fields or raise its events, and read the outcome from the widgets, found by title or
 * caption. A field and its event are independent in the scripted client, which separates what the
 * window reads on opening from what it is told later. The attached host and the clipboard live
 * outside the window, so a test that loops over cases sets both anew in each pass.
 */
#include "devconsole/pages/BackendClientConsoleWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConsoleWidgetLookup.h"
#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "backend/OtherServicesClient.h"
#include "devconsole/DevConsoleTestSupport.h"
#include "devconsole/host/ConsoleUtils.h"

namespace {

using ConsoleTests::Click;
using Galvora::ConnectionStatus;
using Vornis::DevConsole::ConsoleUtils;
using Vornis::DevConsole::UI::ConsoleButton;
using Vornis::DevConsole::UI::ConsoleText;
using Wendax::BackendClientConsoleWindow;

/// An account that knows its user id only.
class TestAccount final : public Galvora::IAccount {
public:
    explicit TestAccount(std::string userId) : _userId(std::move(userId)) {}
    bool IsSynchorized() const override { return true; }
    std::optional<std::string> UserId() const override { return _userId; }
    const std::string& UserName() const override { return _empty; }
    // The setters drop their argument, so the getters beside them keep answering with the empty
    // text whatever is set.
    void SetUserName(std::string) override {}
    const std::string& DisplayName() const override { return _empty; }
    void SetDisplayName(std::string) override {}
    const std::string& AvatarUrl() const override { return _empty; }
    void SetAvatarUrl(std::string) override {}
    const std::string& Locale() const override { return _empty; }
    void SetLocale(std::string) override {}
    const std::string& Location() const override { return _empty; }
    void SetLocation(std::string) override {}
    const std::string& Timezone() const override { return _empty; }
    void SetTimezone(std::string) override {}
    std::optional<Platform::DateTime> CreateTime() const override { return std::nullopt; }
    void UpdateAccount() override {}
    Platform::Task<void> UpdateAccountAsync() override { return Platform::CompletedTask(); }

private:
    std::string _userId;
    // The text getters return references, so the empty text has to be a member that lives as long
    // as the account; a reference to a local string would dangle.
    std::string _empty;
};

/// The connection and account members of a client, set and raised by the test; the four
/// operations are noted and fail when `failing`.
class ScriptedClient final : public Galvora::CloudSaveServiceTests::OtherServicesClient {
public:
    // What ConnectionStatus() answers. Assigning it raises no event, and raising statusChanged
    // leaves it as it is; a test that wants both must do both.
    Galvora::ConnectionStatus status = Galvora::ConnectionStatus::Closed;
    Galvora::AccountPtr account;
    // Operation names in the order they were called, failed ones included.
    std::vector<std::string> calls;
    bool failing = false;
    Platform::ConcurrentEvent<Galvora::ConnectionStatus> statusChanged;
    Platform::ConcurrentEvent<Galvora::AccountPtr> accountChanged;

    Platform::ConcurrentEvent<Galvora::ConnectionStatus>& ConnectionStatusChanged() override { return statusChanged; }
    // Inside this class the plain name ConnectionStatus means this method and hides the enum, so
    // the type is written with its namespace.
    Galvora::ConnectionStatus ConnectionStatus() const override { return status; }
    Platform::ConcurrentEvent<Galvora::AccountPtr>& AccountChanged() override { return accountChanged; }
    Galvora::AccountPtr Account() const override { return account; }
    Platform::Task<void> OpenAsync() override { return Note("open"); }
    Platform::Task<void> CloseAsync() override { return Note("close"); }
    Platform::Task<void> LoginAsync() override { return Note("login"); }
    Platform::Task<void> LogoutAsync() override { return Note("logout"); }

private:
    // Records first and decides the outcome afterwards, so a failing operation still shows up in
    // `calls`. The failure travels in the returned task and is not thrown here: the caller meets
    // it when it looks at the task, not at the call itself.
    Platform::Task<void> Note(const char* name) {
        calls.emplace_back(name);
        if (failing) return Platform::Task<void>::FromException(std::make_exception_ptr(Platform::InvalidOperationException("Service not ready.")));
        return Platform::CompletedTask();
    }
};

class BackendClientConsoleWindowTest : public ConsoleTests::ConsoleTest {
protected:
    /// A host whose container holds the client (when given), and the window.
    std::shared_ptr<BackendClientConsoleWindow> MakeWindow(std::shared_ptr<ScriptedClient> client) {
        // Starts from the default builder, so the container also holds whatever that builder
        // registers; the client is the one service added here.
        auto builder = Vornis::AppHost::CreateDefault();
        // With a null client nothing is registered, which is how a test gets a window that finds
        // no client.
        if (client)
            Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService(builder->ServiceContainer())
                .SetImplementationInstance(std::shared_ptr<Galvora::IGalvoraServicesClient>(client))
                .ExclusivelyBindTo<Galvora::IGalvoraServicesClient>()
                .AsSingleton();
        host = builder->Build();
        // The window's constructor takes no arguments, so it depends on the attached host to reach
        // the client. Attaching has to come before the window is made; `host` keeps the host after
        // this method returns.
        Vornis::AppHost::AttachAppHost(host);
        return std::make_shared<BackendClientConsoleWindow>();
    }
    // The window must have a "Connection" row with a text on it: PropertyValue gives null for a
    // missing row, and the result is dereferenced at once.
    static std::string Connection(const BackendClientConsoleWindow& window) {
        return ConsoleTests::PropertyValue<ConsoleText>(window, "Connection")->Text();
    }
    // The caption must exist in the window. The search runs depth first and takes the first match,
    // so a caption used twice would give the earlier button.
    static ConsoleButton& Button(const BackendClientConsoleWindow& window, const char* caption) {
        return *ConsoleTests::ButtonOf(window, caption);
    }
};

// The window is never opened here, so this is the state its constructor leaves.
TEST_F(BackendClientConsoleWindowTest, TheWindowShowsItsRowsAndButtonsWithNothingKnownYet) {
    auto window = MakeWindow(nullptr);
    EXPECT_EQ("Backend Client", window->Caption());
    EXPECT_EQ("N/A", Connection(*window));
    auto* userRow = ConsoleTests::Property(*window, "User ID");
    ASSERT_NE(nullptr, userRow);
    // An assertion that stops the test, because the lines below index both widgets.
    ASSERT_EQ(2u, userRow->Widgets().size());
    // Comparing addresses proves that the accessor hands out the very widget on the row, and that
    // the text stands before the button.
    EXPECT_EQ(&window->UserIdText(), userRow->Widgets()[0]);
    EXPECT_EQ("N/A", window->UserIdText().Text());
    EXPECT_EQ(1.0f, window->UserIdText().FlexibleWidth());
    EXPECT_EQ(&window->CopyUserIdButton(), userRow->Widgets()[1]);
    EXPECT_EQ("Copy", window->CopyUserIdButton().Text());
    EXPECT_EQ(100.0f, window->CopyUserIdButton().PreferredWidth());
    for (const char* caption : {"Open", "Close", "Login", "Logout"}) EXPECT_NE(nullptr, ConsoleTests::ButtonOf(*window, caption)) << caption;
}

// Closing and opening a second time must not revive the window: with no client in the container it
// stays disabled.
TEST_F(BackendClientConsoleWindowTest, WithoutAClientTheWindowIsInertForGood) {
    auto window = MakeWindow(nullptr);
    window->OnConsoleOpening();
    EXPECT_FALSE(window->Interactable());
    EXPECT_EQ("N/A", Connection(*window));
    window->OnConsoleClosed();
    window->OnConsoleOpening();
    EXPECT_FALSE(window->Interactable());
}

// The limit is tested from both sides. The 19 characters up to "s" are shown whole; with "t" there
// are 20, so the first 19 are kept and "..." is added, giving 22 characters on screen. An id of 31
// characters is shown in the same cut form. The copy button must deliver the full id in all four
// cases, so it cannot take its text from the label.
TEST_F(BackendClientConsoleWindowTest, TheUserIdIsCutFromTwentyCharactersAndCopiedWhole) {
    struct Case {
        std::string id;
        std::string shown;
    };
    const Case cases[] = {
        {"short", "short"},
        {"abcdefghijklmnopqrs", "abcdefghijklmnopqrs"},
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrs..."},
        {"abcdefghijklmnopqrstuvwxyz-0123", "abcdefghijklmnopqrs..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // MakeWindow attaches a host in each pass, so the one from the pass before is reset first.
        Vornis::AppHost::ResetForTests();
        auto client = std::make_shared<ScriptedClient>();
        client->status = ConnectionStatus::Open;
        client->account = std::make_shared<TestAccount>(c.id);
        auto window = MakeWindow(client);
        window->OnConsoleOpening();
        EXPECT_TRUE(window->Interactable());
        EXPECT_EQ("Open", Connection(*window));
        EXPECT_EQ(c.shown, window->UserIdText().Text());
        ASSERT_TRUE(window->CopyUserIdButton().Interactable());
        // Emptied so that an id found afterwards can only come from this click.
        ConsoleUtils::SetClipboard("");
        EXPECT_TRUE(Click(window->CopyUserIdButton()));
        EXPECT_EQ(c.id, ConsoleUtils::Clipboard());
        window->OnConsoleClosed();
    }
}

TEST_F(BackendClientConsoleWindowTest, EventsAreFollowedOnlyWhileOpenAndEachOpeningReadsTheClientAgain) {
    auto client = std::make_shared<ScriptedClient>();
    client->status = ConnectionStatus::Closed;
    auto window = MakeWindow(client);
    window->OnConsoleOpening();
    EXPECT_EQ("Closed", Connection(*window));
    EXPECT_EQ("Not authenticated", window->UserIdText().Text());
    EXPECT_FALSE(window->CopyUserIdButton().Interactable());

    // The client's own `status` is still Closed, so "LoggingIn" can only come from the event's
    // argument. The same holds for the account raised next, while `account` stays null.
    client->statusChanged.Raise(ConnectionStatus::LoggingIn);
    EXPECT_EQ("LoggingIn", Connection(*window));
    client->accountChanged.Raise(std::make_shared<TestAccount>("player-1"));
    EXPECT_EQ("player-1", window->UserIdText().Text());
    EXPECT_TRUE(window->CopyUserIdButton().Interactable());

    // Logging out while open: the text and the button change at once.
    client->accountChanged.Raise(nullptr);
    EXPECT_EQ("Not authenticated", window->UserIdText().Text());
    EXPECT_FALSE(window->CopyUserIdButton().Interactable());
    // A marker that would be overwritten if the click copied anything, even an empty text.
    ConsoleUtils::SetClipboard("kept");
    Click(window->CopyUserIdButton());
    EXPECT_EQ("kept", ConsoleUtils::Clipboard()) << "nothing to copy";

    window->OnConsoleClosed();
    // Raised after closing, so the text must stay at "LoggingIn", the last status seen while open.
    // The listener counts then show that the window has unsubscribed from both events and does not
    // merely ignore them.
    client->statusChanged.Raise(ConnectionStatus::Closing);
    EXPECT_EQ("LoggingIn", Connection(*window)) << "closed: not followed";
    EXPECT_EQ(0u, client->statusChanged.ListenerCount());
    EXPECT_EQ(0u, client->accountChanged.ListenerCount());

    // Fields are changed without raising an event, so the new texts must come from the reading
    // done on opening.
    client->status = ConnectionStatus::Open;
    client->account = std::make_shared<TestAccount>("player-2");
    window->OnConsoleOpening();
    EXPECT_EQ("Open", Connection(*window)) << "read again without an event";
    EXPECT_EQ("player-2", window->UserIdText().Text());
    window->OnConsoleClosed();
}

TEST_F(BackendClientConsoleWindowTest, TheButtonsStartTheClientsOperationsWhoseFailuresChangeNothing) {
    auto client = std::make_shared<ScriptedClient>();
    client->status = ConnectionStatus::Open;
    client->account = std::make_shared<TestAccount>("player-1");
    auto window = MakeWindow(client);
    window->OnConsoleOpening();
    // The click order matters, since the whole list of recorded calls is compared with it.
    for (const char* caption : {"Open", "Close", "Login", "Logout"}) EXPECT_TRUE(Click(Button(*window, caption))) << caption;
    EXPECT_EQ((std::vector<std::string>{"open", "close", "login", "logout"}), client->calls);

    // Set after the four successful clicks, so that just the extra "Logout" below returns a failed
    // task.
    client->failing = true;
    EXPECT_TRUE(Click(Button(*window, "Logout")));
    // Gives the failed task two frames to be dealt with before the texts are compared. The
    // client's fields were not touched, so the window must still show the values read on opening.
    RunFrames(2);
    EXPECT_EQ("Open", Connection(*window));
    EXPECT_EQ("player-1", window->UserIdText().Text());
    window->OnConsoleClosed();
}

}  // namespace
