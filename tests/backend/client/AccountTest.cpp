// The signed-in user's account: its fields, the one update that carries their changes to the
// server, and its end when the connection closes.
#include "backend/client/Account.h"

#include <gtest/gtest.h>

#include "BackendClientTestSupport.h"
#include "app/AppHost.h"
#include "app/storage/StorageService.h"
#include "backend/client/BackendBaseClient.h"
#include "platform/core/Errors.h"

namespace {

using namespace Galvora;
using BackendClientTests::AccountRoute;
using BackendClientTests::BackendClientTest;
using Wendax::Loggers::LogLevel;

// Drives an account through a signed-in client and compares what it reports with the requests sent
// and the row the server holds.
class AccountTest : public BackendClientTest {
protected:
    /// A signed-in client with its account loaded.
    std::shared_ptr<IAccount> SignedIn() {
        // With mode None the client does not connect by itself, so the login that follows is the
        // only one.
        RunClient(ServerConfig(StartupConnectionMode::None));
        LogIn();
        return client->Account();
    }
    // The account is read and updated on one route; the method tells the two apart.
    std::size_t Updates() { return Requests("PUT", AccountRoute); }
    /// The account as the server keeps it.
    Server::AccountRow Stored(const IAccount& account) { return *Accounts().Store().FindAccount(*account.UserId()); }
    /// Frames until the update ran to its end, or the hang guard.
    void Finish(Platform::Task<void>& update) {
        // A failed ASSERT returns from this helper only, and the test that called it carries on.
        ASSERT_TRUE(PumpUntil([&] { return update.IsCompleted(); }));
        Settle();
    }
};

TEST_F(AccountTest, SettingAFieldToItsValueSendsNothing) {
    auto account = SignedIn();
    account->SetLocale(std::string(account->Locale()));
    // A setter that changes something starts an update by itself in a later frame. The frames give
    // such an update time to show up, so the zero below means something.
    RunFrames(2);
    Settle();
    EXPECT_EQ(0u, Updates());
    // Setting an equal value neither sends nor confirms anything, so the account stays as
    // unconfirmed as it was after loading.
    EXPECT_FALSE(account->IsSynchorized());
}

TEST_F(AccountTest, FieldsSetInOneStepGoOutInOneUpdate) {
    auto account = SignedIn();
    account->SetDisplayName("Ann");
    account->SetAvatarUrl("avatars/7.png");
    // Joins the update that the two setters already asked for, which is why one request carries
    // both fields.
    auto update = account->UpdateAccountAsync();
    Finish(update);
    EXPECT_EQ(1u, Updates());
    EXPECT_TRUE(account->IsSynchorized());
    // Taken from the server's store, so the client's own copy cannot make the check pass.
    const auto stored = Stored(*account);
    EXPECT_EQ("Ann", stored.DisplayName);
    EXPECT_EQ("avatars/7.png", stored.AvatarUrl);
    EXPECT_TRUE(Logged(LogLevel::Information, "Account updating started."));
    EXPECT_TRUE(Logged(LogLevel::Debug, "DisplayName: Ann, Avatar: avatars/7.png."));
}

// Equal to the server's values, but never confirmed by an update of its own.
TEST_F(AccountTest, AFreshAccountIsUnsynchronisedAndItsFirstUpdateSendsTheUnchangedValues) {
    auto account = SignedIn();
    EXPECT_FALSE(account->IsSynchorized());
    auto update = account->UpdateAccountAsync();
    Finish(update);
    EXPECT_EQ(1u, Updates());
    EXPECT_TRUE(account->IsSynchorized());
    auto again = account->UpdateAccountAsync();
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << "synchronised: nothing to send";
    // Gives a stray request time to arrive before the count is repeated.
    Settle();
    EXPECT_EQ(1u, Updates());
}

// A change made while the request is on its way is sent by one more update after it.
TEST_F(AccountTest, AChangeDuringAnUpdateIsSentAfterItAndOnlyThenIsTheAccountSynchronised) {
    auto account = SignedIn();
    account->SetDisplayName("first");
    auto update = account->UpdateAccountAsync();
    RunFrames(1);
    // Arrivals on the route include reads as well as updates. With no update seen so far, one more
    // than the reads is the first update.
    ASSERT_TRUE(WaitForArrivals(AccountRoute, Requests("GET", AccountRoute) + 1)) << "the first request is out";
    // Comes too late for the request under way, which carries "first"; a second request has to
    // bring this value.
    account->SetDisplayName("second");
    // The running update takes this call in, so both tasks end together, after the second request.
    auto joined = account->UpdateAccountAsync();
    EXPECT_FALSE(account->IsSynchorized());
    Finish(joined);
    EXPECT_TRUE(update.IsCompleted()) << "the change joined the running update";
    EXPECT_EQ(2u, Updates());
    EXPECT_TRUE(account->IsSynchorized());
    EXPECT_EQ("second", Stored(*account).DisplayName);
}

TEST_F(AccountTest, AnUpdateOverTakenByTheClosingConnectionIsCanceledAndStillLogged) {
    struct Case {
        const char* name;
        bool requestSent;  // the close comes after the request went out, not before
    };
    for (const Case c : {Case{"closed before the request", false}, Case{"closed while it is on its way", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one test, so the app host, the stored data provider and the log are put
        // back before the next client is built.
        Vornis::AppHost::ResetForTests();
        Vornis::Storage::StorageService::Instance().RemoveDataProvider(BackendBaseClient::StorageId);
        logger->lines.clear();
        auto account = SignedIn();
        account->SetDisplayName("Ann");
        auto update = account->UpdateAccountAsync();
        if (c.requestSent) {
            RunFrames(1);
            // Counts the updates seen so far as well, because the route's arrivals include them.
            ASSERT_TRUE(WaitForArrivals(AccountRoute, Requests("GET", AccountRoute) + Updates() + 1));
        }
        // Started but not waited for, so that it overtakes the update; waiting here first would
        // hide how the update itself ends.
        auto closing = client->CloseAsync();
        Finish(update);
        Result(closing);
        EXPECT_FALSE(client->HasAccount()) << "disposed at the close";
        EXPECT_FALSE(account->IsSynchorized());
        EXPECT_TRUE(Logged(LogLevel::Information, "Account updating canceled.")) << "its logger outlived the disposal";
        if (!c.requestSent) {
            // Holds only for the early close: in the other case the request had already reached
            // the server.
            EXPECT_EQ(0u, Updates());
        }
    }
}

TEST_F(AccountTest, TheCreateTimeIsUtcOrNoneWhenTheServersTextDoesNotParse) {
    struct Case {
        const char* text;
        std::optional<Platform::DateTime> expected;
    };
    // The second row is the first instant written with an offset: 07:06:07 at two hours ahead is
    // 05:06:07 UTC. Text that does not parse gives no time and does not stop the account from
    // being built.
    const Case cases[] = {
        {"2026-03-04T05:06:07Z", Platform::DateTime(2026, 3, 4, 5, 6, 7, Platform::DateTimeKind::Utc)},
        {"2026-03-04T07:06:07+02:00", Platform::DateTime(2026, 3, 4, 5, 6, 7, Platform::DateTimeKind::Utc)},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto record = std::make_shared<Platform::GameBackend::ApiAccount>();
        record->User.Id = "u1";
        record->User.CreateTime = c.text;
        auto account = Account::Create({}, record, nullptr, {});
        EXPECT_EQ("u1", account->UserId().value_or("")) << "built all the same";
        EXPECT_EQ(c.expected, account->CreateTime());
        if (c.expected) {
            // Looked at separately, so the check does not depend on whether comparing two times
            // takes their kind into account.
            EXPECT_EQ(Platform::DateTimeKind::Utc, account->CreateTime()->Kind());
        }
    }
}

TEST_F(AccountTest, ADisposedAccountKeepsItsFieldsReadableAndRefusesChanges) {
    auto record = std::make_shared<Platform::GameBackend::ApiAccount>();
    record->User = {.Id = "u1", .Username = "ann", .DisplayName = "Ann", .LangTag = "fr",
                    .CreateTime = "2026-03-04T05:06:07Z"};
    auto account = Account::Create({}, record, nullptr, {});
    account->Dispose();
    // Disposing twice has to be harmless.
    account->Dispose();
    EXPECT_TRUE(account->IsDisposed());
    // The id and the create time go with the disposal, while the display name and the locale can
    // still be read.
    EXPECT_EQ(std::nullopt, account->UserId());
    EXPECT_EQ(std::nullopt, account->CreateTime());
    EXPECT_EQ("Ann", account->DisplayName());
    EXPECT_EQ("fr", account->Locale());
    // The locale is set to the value it already has and is still refused, so the disposed check
    // comes before the shortcut for equal values. The asynchronous update throws at the call, not
    // through its task.
    const std::function<void()> refused[] = {
        [&] { account->SetUserName("bob"); },     [&] { account->SetDisplayName("Bob"); },
        [&] { account->SetAvatarUrl("a.png"); },  [&] { account->SetLocale("fr"); },
        [&] { account->SetLocation("Bern"); },    [&] { account->SetTimezone("UTC"); },
        [&] { (void)account->UpdateAccountAsync(); }, [&] { account->UpdateAccount(); },
    };
    for (const auto& change : refused) {
        try {
            change();
            ADD_FAILURE() << "accepted";
        } catch (const Platform::ObjectDisposedException& error) {
            EXPECT_EQ("Account", error.ObjectName());
        }
    }
}

}  // namespace
