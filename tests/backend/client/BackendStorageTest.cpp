// The base client's storage objects, groups and leaderboards against the in-process backend:
// its checks, what each operation sends, and what the server keeps.
#include <gtest/gtest.h>

#include "BackendClientTestSupport.h"
#include "backend/client/Account.h"
#include "backend/client/BackendBaseClient.h"
#include "backend/client/IChatSocket.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/Base64.h"
#include "platform/gamebackend/ApiErrors.h"

namespace {

using namespace Galvora;
using BackendClientTests::BackendClientTest;
using BackendClientTests::ServicesTestClient;

constexpr const char* StorageRoute = "/backend/v2/storage";

// The helpers work through `base`, so a client has to be run before they are used.
class BackendStorageTest : public BackendClientTest {
protected:
    // Waits for the task and returns its error text, or an empty string on success. An operation
    // that wrongly succeeds therefore shows up as a mismatch with the expected message.
    template <class T>
    std::string FailureOf(Platform::Task<T>& task) {
        Await(task);
        return task.Error() ? Platform::ErrorMessage(task.Error()) : std::string();
    }
    // Dereferences both the account and its user id, so it is valid only once the account has been
    // loaded, as after LogIn.
    std::string OwnId() { return *base->Account()->UserId(); }
    /// Writes the own object with the permissions and waits for it.
    void Store(const std::string& key, const std::string& value, ReadPermissions read = ReadPermissions::Owner) {
        // Every object goes into the collection "c" and can be written by its owner only; callers
        // choose just the key, the value and who may read.
        auto writing = base->WriteStorageObjectAsync("c", key, value, read, WritePermissions::Owner);
        Result(writing);
    }
    // Counts requests of any method on the storage path since the journal was last cleared.
    std::size_t StorageRequests() { return LocalServer().Journal().EntriesFor(StorageRoute).size(); }
};

TEST_F(BackendStorageTest, NotReadyEveryStorageOperationFailsAndSendsNothing) {
    // The client is constructed but never run, which is what keeps it not ready.
    auto pure = std::make_shared<ServicesTestClient>();
    // The operations return tasks of different types, so each is wrapped in a function that
    // reduces it to its error text. The entries with empty lists matter: a ready client completes
    // those without a request, so here they show that readiness is checked before that shortcut.
    std::vector<std::pair<const char*, std::function<std::string()>>> operations = {
        {"list", [&] { auto t = pure->ListStorageObjectsAsync("c"); return FailureOf(t); }},
        {"list a user's", [&] { auto t = pure->ListUsersStorageObjectsAsync("u", "c"); return FailureOf(t); }},
        {"read", [&] { auto t = pure->ReadStorageObjectAsync("c", "k"); return FailureOf(t); }},
        {"read none", [&] { auto t = pure->ReadStorageObjectsAsync("c", {}); return FailureOf(t); }},
        {"write", [&] {
             auto t = pure->WriteStorageObjectAsync("c", "k", "{}", ReadPermissions::Owner, WritePermissions::Owner);
             return FailureOf(t);
         }},
        {"write none", [&] { auto t = pure->WriteStorageObjectsAsync({}); return FailureOf(t); }},
        {"delete", [&] { auto t = pure->DeleteStorageObjectAsync("c", "k"); return FailureOf(t); }},
        {"delete none", [&] { auto t = pure->DeleteStorageObjectsAsync("c", {}); return FailureOf(t); }},
        {"leaderboard", [&] { auto t = pure->ListLeaderboardRecordsAsync("b"); return FailureOf(t); }},
        {"group", [&] { auto t = pure->AddGroupUserAsync("g", "u"); return FailureOf(t); }},
        {"chat", [&] { auto t = pure->JoinChatAsync("room", ChannelType::Room); return FailureOf(t); }},
    };
    for (auto& [name, run] : operations) EXPECT_EQ("Service not ready.", run()) << name;
    EXPECT_TRUE(LocalServer().Journal().Entries().empty());
}

TEST_F(BackendStorageTest, WithoutAnAccountOwnObjectsFailWhileWritesAndOtherUsersListsWaitForTheConnection) {
    // Mode None leaves the client ready but signed out, so these failures come from the missing
    // account and not from the readiness check.
    RunServicesClient(ServerConfig(StartupConnectionMode::None));
    // These five address the user's own objects and need the own user id, which is unknown without
    // an account. They fail at once instead of waiting for a sign-in.
    std::vector<std::pair<const char*, std::function<std::string()>>> own = {
        {"list", [&] { auto t = base->ListStorageObjectsAsync("c"); return FailureOf(t); }},
        {"read", [&] { auto t = base->ReadStorageObjectAsync("c", "k"); return FailureOf(t); }},
        {"read many", [&] { auto t = base->ReadStorageObjectsAsync("c", {"k"}); return FailureOf(t); }},
        {"delete", [&] { auto t = base->DeleteStorageObjectAsync("c", "k"); return FailureOf(t); }},
        {"delete many", [&] { auto t = base->DeleteStorageObjectsAsync("c", {"k"}); return FailureOf(t); }},
    };
    for (auto& [name, run] : own) EXPECT_EQ("No account.", run()) << name;
    EXPECT_TRUE(LocalServer().Journal().Entries().empty());

    // Signing in: neither needs the own user id, so both wait for the open connection.
    auto login = base->LoginAsync();
    // Guards the premise of the test: the login has only been started, so the write and the list
    // below are really issued before an account exists.
    ASSERT_FALSE(base->HasAccount());
    auto write = base->WriteStorageObjectAsync("c", "early", R"({"a":1})", ReadPermissions::Anybody,
                                               WritePermissions::Owner);
    auto list = base->ListUsersStorageObjectsAsync("nobody", "c");
    Result(login);
    Result(write);
    // A user the server does not know gives an empty list, not an error.
    EXPECT_TRUE(Result(list)->Objects.empty());
    ASSERT_TRUE(PumpUntil([&] { return base->HasAccount(); }));
    // The object is read straight from the server's store under the own id, which shows that the
    // early write was made as the user who signed in. OwnId needs the account, hence the wait
    // above.
    auto stored = LocalServer().Social().Store().ReadObject("c", "early", OwnId());
    ASSERT_TRUE(stored);
    EXPECT_EQ(R"({"a":1})", stored->Value);
}

TEST_F(BackendStorageTest, ReadsWritesAndDeletesGoAsTheServerKeepsThem) {
    RunServicesClient(ServerConfig(StartupConnectionMode::None));
    LogIn();
    LocalServer().Journal().Clear();

    // Nothing to send: no request at all.
    auto none = base->ReadStorageObjectsAsync("c", {});
    // An empty request still completes successfully with an empty result; only the trip to the
    // server is left out.
    EXPECT_TRUE(Result(none).empty());
    auto noWrites = base->WriteStorageObjectsAsync({});
    Result(noWrites);
    auto noDeletes = base->DeleteStorageObjectsAsync("c", {});
    Result(noDeletes);
    EXPECT_EQ(0u, StorageRequests());

    auto missing = base->ReadStorageObjectAsync("c", "x");
    EXPECT_EQ(nullptr, Result(missing)) << "a missing key reads none";

    // "b" is written before "a" on purpose. The read below follows the order of the keys asked for
    // and the list returns "a" first, so neither result can be mistaken for the order of writing.
    Store("b", R"({"v":"b"})", ReadPermissions::Anybody);
    Store("a", R"({"v":"a"})");
    // Owner is stored as 1 and Anybody as 2. "a" was stored with the default read permission,
    // Owner, and "b" with Anybody; both have the write permission Owner, hence 1 below.
    for (const auto& [key, permission] : {std::pair{"a", 1}, std::pair{"b", 2}}) {
        auto row = LocalServer().Social().Store().ReadObject("c", key, OwnId());
        ASSERT_TRUE(row) << key;
        EXPECT_EQ(permission, row->PermissionRead) << "permissions go as numbers";
        EXPECT_EQ(1, row->PermissionWrite);
    }

    // The read of the missing key and the two writes are in the journal by now, so it is emptied
    // before the requests of one combined read are counted.
    LocalServer().Journal().Clear();
    auto many = base->ReadStorageObjectsAsync("c", {"b", "x", "a"});
    const auto objects = Result(many);
    ASSERT_EQ(2u, objects.size());
    EXPECT_EQ("b", objects[0].Key) << "in the order asked, the missing one left out";
    EXPECT_EQ("a", objects[1].Key);
    EXPECT_EQ(1u, StorageRequests()) << "one read for all keys";

    // With a limit of 1 the two objects need two pages. The first holds "a", and passing its
    // cursor back gives the page with "b".
    auto page = base->ListStorageObjectsAsync("c", 1);
    auto first = Result(page);
    ASSERT_EQ(1u, first->Objects.size());
    EXPECT_EQ("a", first->Objects[0].Key);
    auto next = base->ListStorageObjectsAsync("c", 1, first->Cursor);
    EXPECT_EQ("b", Result(next)->Objects.at(0).Key);

    auto removing = base->DeleteStorageObjectsAsync("c", {"a", "b"});
    Result(removing);
    // The server's store is asked directly, so the check does not rely on the client's own
    // reading.
    EXPECT_FALSE(LocalServer().Social().Store().ReadObject("c", "a", OwnId()));
    EXPECT_FALSE(LocalServer().Social().Store().ReadObject("c", "b", OwnId()));
}

TEST_F(BackendStorageTest, AStaleVersionFailsWithTheServersErrorAndWritesNothing) {
    RunServicesClient(ServerConfig(StartupConnectionMode::None));
    LogIn();
    Store("k", R"({"n":1})");
    // This version belongs to the first write. The second write replaces the object, which makes
    // the version stale.
    const auto version = LocalServer().Social().Store().ReadObject("c", "k", OwnId())->Version;
    Store("k", R"({"n":2})");

    // The fields are collection, key, value, expected version, read permission and write
    // permission. The server compares the expected version with the stored one before it writes.
    auto stale = base->WriteStorageObjectsAsync({{"c", "k", R"({"n":3})", version, 1, 1}});
    auto error = ApiErrorOf(stale);
    EXPECT_EQ(409, error.StatusCode());
    EXPECT_EQ("Storage write rejected - version check failed.", error.Message());
    // The value is still the one from the second write, so the rejected write changed nothing.
    EXPECT_EQ(R"({"n":2})", LocalServer().Social().Store().ReadObject("c", "k", OwnId())->Value);

    // The same write with the current version goes through, which shows that the version alone
    // caused the rejection.
    const auto current = LocalServer().Social().Store().ReadObject("c", "k", OwnId())->Version;
    auto fresh = base->WriteStorageObjectsAsync({{"c", "k", R"({"n":3})", current, 1, 1}});
    Result(fresh);
    EXPECT_EQ(R"({"n":3})", LocalServer().Social().Store().ReadObject("c", "k", OwnId())->Value);
}

TEST_F(BackendStorageTest, AnotherUsersListShowsOnlyTheObjectsAnybodyMayRead) {
    // The other user stores one object of each kind through a client of the test's own.
    auto other = MakeClient();
    auto session = SignInDevice(*other, "other-device");
    // No expected version is given, and the two objects differ only in key and read permission: 1
    // for the owner alone, 2 for anybody.
    auto writing = other->WriteStorageObjectsAsync(
        session, {{"c", "private", "{}", std::nullopt, 1, 1}, {"c", "public", "{}", std::nullopt, 2, 1}});
    Result(writing);
    auto account = other->GetAccountAsync(session);
    // The id is needed to ask for this user's list; it is taken from the account the session
    // belongs to.
    const auto otherId = Result(account)->User.Id;

    RunServicesClient(ServerConfig(StartupConnectionMode::None));
    LogIn();
    auto list = base->ListUsersStorageObjectsAsync(otherId, "c");
    const auto objects = Result(list)->Objects;
    ASSERT_EQ(1u, objects.size());
    EXPECT_EQ("public", objects[0].Key);
    // Reading by key takes no user id and looks among the caller's own objects. Even "public" is
    // not found this way, although the list above showed it.
    auto read = base->ReadStorageObjectsAsync("c", {"private", "public"});
    EXPECT_TRUE(Result(read).empty()) << "the own user has none of these";
}

TEST_F(BackendStorageTest, LeaderboardsSendFiftyWithoutALimitAndOneUserJoinsAGroup) {
    RunServicesClient(ServerConfig(StartupConnectionMode::None));
    LogIn();
    auto writing = base->WriteLeaderboardRecordAsync("weekly", 120, 3);
    EXPECT_EQ(120, Result(writing)->Score);
    // Clearing the journal after the write leaves the listing as the only leaderboard request, so
    // the entry count and its query can be checked exactly.
    LocalServer().Journal().Clear();
    auto listing = base->ListLeaderboardRecordsAsync("weekly");
    auto records = Result(listing);
    ASSERT_EQ(1u, records->Records.size());
    EXPECT_EQ(1, records->Records[0].Rank);
    auto entries = LocalServer().Journal().EntriesFor("/backend/v2/leaderboard");
    ASSERT_EQ(1u, entries.size());
    // The call above names no limit, so the 50 in the query was filled in by the client.
    EXPECT_NE(std::string::npos, entries[0].Query.find("limit=50")) << entries[0].Query;

    auto creating = base->CreateGroupAsync("Movers");
    const auto group = Result(creating);
    auto other = MakeClient();
    auto session = SignInDevice(*other, "member-device");
    auto account = other->GetAccountAsync(session);
    const auto memberId = Result(account)->User.Id;
    auto adding = base->AddGroupUserAsync(group->Id, memberId);
    Result(adding);
    // The other user takes no step of their own: adding them makes them a full member at once.
    EXPECT_EQ(Server::GroupState::Member, LocalServer().Social().Store().MemberState(group->Id, memberId));
    auto members = base->ListGroupUsersAsync(group->Id);
    EXPECT_EQ(2u, Result(members)->GroupUsers.size()) << "the creator and the one added";
}

// The engine log shows each storage request, but none of the ids, keys or tokens it carried.
TEST_F(BackendStorageTest, HttpLoggingOfAStorageWriteShowsNoTokenKeyOrId) {
    auto config = ServerConfig(StartupConnectionMode::None);
    // Logging is off by default and has to be switched on before the client is run.
    config->EnableHttpLogging = true;
    RunServicesClient(config);
    LogIn();
    // The device_id and app_key values must not show up in the log. The level is harmless and
    // serves at the end to prove that the query reached the server.
    Platform::GameBackend::Client::SetStorageWriteQuery([] { return std::string("device_id=dev-77&app_key=k-secret&level=3"); });
    // Read while the client is signed in, because the id is compared only after the client has
    // been closed.
    const auto ownId = OwnId();
    // The capture starts after the sign-in, so the lines of the login are neither checked nor
    // counted.
    Platform::ConsoleCapture console;
    Store("object-key-9", R"({"secret":"value-x"})");
    auto listing = base->ListUsersStorageObjectsAsync(ownId, "c");
    Result(listing);
    // The socket's connect sends the session's token too, and its frames the socket's id.
    auto joining = base->JoinChatAsync("room-1", ChannelType::Room);
    auto [channel, chat] = Result(joining);
    bool delivered = false;
    auto subscription = chat->ReceivedMessage().Subscribe([&](const ChannelMessage&) { delivered = true; });
    chat->SendMessage(*channel, R"({"text":"hello"})");
    // The sender receives its own message back. Waiting for it makes sure that the message was
    // sent, and so logged, before the lines are counted.
    ASSERT_TRUE(PumpUntil([&] { return delivered; }));
    auto closing = base->CloseAsync();
    Await(closing);

    const std::string secrets[] = {ownId, "object-key-9", "value-x", "dev-77", "k-secret", GameBackendTests::ServerKey};
    std::size_t storageLines = 0;
    for (const auto& line : console.Messages()) {
        if (line.rfind("[GameBackend] Send: ", 0) == 0 && line.find("/backend/v2/storage") != std::string::npos)
            ++storageLines;
        // Every captured line is searched for every secret, not just the storage lines, so the
        // socket requests are covered as well.
        for (const auto& secret : secrets) EXPECT_EQ(std::string::npos, line.find(secret)) << line;
        EXPECT_EQ(std::string::npos, line.find("Bearer")) << line;
    }
    EXPECT_EQ(2u, storageLines) << "the write and the list were logged";
    EXPECT_EQ(3u, console.Count("[GameBackend] Send: POST http://127.0.0.1:" + std::to_string(LocalServer().Port()) +
                                "/backend/v2/socket"))
        << "the connect, the join and the message";
    // The connect request carries no socket id, so of the three socket lines only two show the
    // masked one.
    EXPECT_EQ(2u, console.Count("socket_id=***")) << "the join and the message";
    const auto writes = LocalServer().Journal().EntriesFor(StorageRoute);
    ASSERT_FALSE(writes.empty());
    // The write was the first storage request of this test, so it is the first entry for the
    // route; the list came after it.
    EXPECT_NE(std::string::npos, writes.front().Query.find("level=3")) << "the write carries its query";
}

}  // namespace
