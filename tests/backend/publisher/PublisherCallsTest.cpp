// The publisher's REST calls against the local server's publisher routes: the path rule, the
// bodies, queries and escaping they send, and the checks that keep a call unsent.
#include "backend/publisher/PublisherCalls.h"

#include <gtest/gtest.h>

#include <functional>

#include "PublisherTestSupport.h"
#include "backend/publisher/ClientExtensions.h"
#include "backend/publisher/GalvoraServicesInternal.h"

namespace {

using namespace Galvora;
using Platform::Task;

// Every test here starts with a signed-in session against the local server and an empty journal,
// so that requests can be counted exactly. The identity values turn up in the expected results:
// "K" in the paths and "dev 1" in the offers query.
class PublisherCallsTest : public PublisherTests::PublisherServerTest {
protected:
    void SetUp() override {
        GalvoraServicesConfig identity;
        identity.AppKey = "K";
        identity.DeviceId = "dev 1";
        // The identity comes before the client and the sign-in, so that it is in place for
        // whatever requests follow.
        GalvoraServicesInternal::Instance().Initialize(&identity);
        client = MakeClient();
        session = SignIn(*client);
        // This has to come last: requests made while signing in would otherwise be counted as the
        // test's own, and OnlyRequest would fail.
        LocalServer().Journal().Clear();
    }
    Server::PublisherEndpoint& Publisher() { return LocalServer().Publisher(); }
    /// The only request that reached the server.
    Server::JournalEntry OnlyRequest() {
        auto entries = LocalServer().Journal().Entries();
        EXPECT_EQ(1u, entries.size());
        // The expectation above does not stop the test, so an empty journal must be handled before
        // back() is called on it.
        return entries.empty() ? Server::JournalEntry{} : entries.back();
    }

    /// Runs the call to its end; the one request it sent to `path`.
    Server::JournalEntry Sent(const std::string& path, const std::function<Task<void>()>& start) {
        // Clearing here lets a test run many calls in a loop, with each one checked on its own.
        LocalServer().Journal().Clear();
        auto call = start();
        Await(call);
        // Counts the requests to this path alone, so requests to other paths do not disturb the
        // check. If none came, the caller gets an empty entry and its own comparisons fail too.
        auto entries = LocalServer().Journal().EntriesFor(path);
        EXPECT_EQ(1u, entries.size()) << path;
        return entries.empty() ? Server::JournalEntry{} : entries[0];
    }

    // Declared before the session and therefore destroyed after it.
    LibraryClient client;
    LibrarySession session;
};

// The path rule adds /api/ and the application key. A leading slash makes no difference, and an
// empty path gives "/api/K" with no slash at the end.
TEST_F(PublisherCallsTest, PathsGoUnderTheApplicationKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"v1/user", "/api/K/v1/user"}, {"/v1/user", "/api/K/v1/user"}, {"", "/api/K"}};
    for (const auto& [path, expected] : cases) {
        auto request = ClientExtensions::CreateHttpRequest(client);
        HttpRequestExtensions::SetAppKeyRelativePath(*request, path);
        EXPECT_EQ(std::optional<std::string>(expected), request->Path()) << path;
    }

    // This call does not follow the rule: it goes to /v2/group without the application key. The
    // ids are sent as one repeated key in their given order, each escaped, with the flag last.
    auto kick = BackendGroupsExtentions::KickGroupUsersExAsync(client, session, "g1", std::vector<std::string>{"u1", "u 2"}, true);
    Await(kick);
    auto entry = OnlyRequest();
    EXPECT_EQ("POST", entry.Method);
    EXPECT_EQ("/v2/group/g1/kick", entry.Path);
    EXPECT_EQ("user_ids=u1&user_ids=u%202&with_more_info=true", entry.Query);
}

TEST_F(PublisherCallsTest, BodiesCarryTheirRecords) {
    struct Case {
        const char* path;
        std::function<Task<void>()> call;
        const char* body;
    };
    // Awaits a task of any type and drops its result, so that calls with different results fit the
    // one signature in Case. The task is taken by value and so lives in the coroutine until it is
    // done.
    auto dropped = [](auto task) -> Task<void> { co_await std::move(task); };
    // Missing arguments are not all treated alike: a missing cursor is sent as "", missing user
    // metadata as {}, and the unset members of a new group are left out.
    const Case cases[] = {
        {"/api/K/v1/room_design",
         [&] { return dropped(BackendRoomDesignsExtensions::CreateRoomDesignAsync(client, session, "r1", "Ann", 3, "H4sI")); },
         R"({"room_id":"r1","username":"Ann","avatar_id":3,"data":"H4sI"})"},
        {"/api/K/v1/room_design/submit",
         [&] {
             return BackendRoomDesignsExtensions::VoteForRoomDesignAsync(client, session, {{"d1", true}, {"d2", false}});
         },
         R"([{"design_id":"d1","win":true},{"design_id":"d2","win":false}])"},
        {"/api/K/v1/storage/keys",
         [&] { return dropped(BackendStorageExtensions::ListUsersStorageDeclarationsAsync(client, session, 100, std::nullopt)); },
         R"({"cursor":"","limit":100})"},
        {"/api/K/v1/user", [&] { return BackendAccountExtensions::WriteUserMetadataAsync(client, session, std::nullopt); }, "{}"},
        {"/api/K/v1/groups",
         [&] {
             // Of the many arguments, just the name and the size have values, and just these two
             // reach the body.
             return dropped(BackendGroupsExtentions::CreateGroupExAsync(client, session, "G", std::nullopt, std::nullopt,
                                                                        std::nullopt, 10, std::nullopt, std::nullopt,
                                                                        std::nullopt, nullptr));
         },
         R"({"name":"G","max_count":10})"},
    };
    for (const auto& c : cases) EXPECT_EQ(std::optional<std::string>(c.body), Sent(c.path, c.call).Details.Body) << c.path;
}

// "[1]" is well-formed JSON but not an object, and it is refused before any request is made. The
// failure arrives through the task and is not thrown by the call itself.
TEST_F(PublisherCallsTest, MetadataThatIsNoJsonObjectFailsUnsent) {
    auto write = BackendAccountExtensions::WriteUserMetadataAsync(client, session, "[1]");
    Await(write);
    // Rethrowing is how the stored failure's type is checked. An exception of another type would
    // leave this block and fail the test.
    try {
        std::rethrow_exception(write.Error());
    } catch (const Platform::FormatException& error) {
        EXPECT_EQ("Failed to convert string to json object.", error.Message());
        // The cause of the failed conversion is kept inside the exception, so it is not lost to
        // callers.
        EXPECT_NE(nullptr, error.InnerException());
    }
    EXPECT_TRUE(LocalServer().Journal().Entries().empty());
}

// The expected texts fix the order of the pairs as well as their escaping. Mail versions are sent
// twice, first all under "version" and then all under "versions".
TEST_F(PublisherCallsTest, QueriesKeepTheirOrderAndEscapeTheirTexts) {
    struct Case {
        const char* path;
        std::function<Task<void>()> call;
        const char* query;
    };
    auto dropped = [](auto task) -> Task<void> { co_await std::move(task); };
    const Case cases[] = {
        {"/api/K/v1/mails/list",
         [&] { return dropped(BackendMailExtensions::FetchLettersAsync(client, session, std::vector<std::int32_t>{3, 4}, true)); },
         "version=3&version=4&versions=3&versions=4&force_locale=true"},
        {"/api/K/v1/room_design/voting",
         [&] {
             // The & inside an id must become %26, or the server would read "b" as a parameter of
             // its own.
             return dropped(BackendRoomDesignsExtensions::GetRoomDesignsForVotingAsync(client, session, 2, {"d1", "a&b"}));
         },
         "count=2&exclude=d1&exclude=a%26b"},
        // The identity has no advertising id: no "idfa" at all; the device id escaped.
        {"/api/K/v1/offers/generate",
         [&] {
             return dropped(BackendOffersExtensions::FetchOffersAsync(client, session, std::vector<std::int32_t>{1}, "b/2"));
         },
         "version=1&deviceId=dev%201&abGroup=b%2F2"},
        {"/api/K/v1/quests",
         [&] { return dropped(BackendQuestsExtensions::ListQuestsAsync(client, session, "s 1", "p1")); },
         "subject_id=s%201&profile_id=p1"},
    };
    for (const auto& c : cases) {
        auto entry = Sent(c.path, c.call);
        EXPECT_EQ(c.query, entry.Query) << c.path;
        // Status 200 shows that the server also accepted the request, so a right query on a wrong
        // route does not pass.
        EXPECT_EQ(200, entry.Status) << c.path;
    }
}

// Unescaped, "a/b" would be two path segments and would not name this letter. The proof is
// indirect: the letter comes back marked as read only if the server matched the whole id.
TEST_F(PublisherCallsTest, AnIdWithASlashStaysOneSegment) {
    Publisher().SetFixture("letters", R"([{"id":"a/b","title":"Hello"}])");
    auto read = BackendMailExtensions::ReadLetterAsync(client, session, "a/b");
    Result(read);
    // An empty list of versions is accepted and sent, while a missing list is an error, as the
    // test of missing arguments shows.
    auto fetch = BackendMailExtensions::FetchLettersAsync(client, session, std::vector<std::int32_t>{}, std::nullopt);
    auto letters = Result(fetch);
    ASSERT_EQ(1u, letters->Letters().size());
    EXPECT_TRUE(letters->Letters()[0]->Read());
}

TEST_F(PublisherCallsTest, MissingArgumentsFailNamedAndUnsent) {
    // Gives the name of the argument that the task's ArgumentNullException reports. Any other
    // failure becomes a text that matches none of the expected names.
    auto name = [](auto& task) -> std::string {
        try {
            std::rethrow_exception(task.Error());
        } catch (const Platform::ArgumentNullException& error) {
            return error.ParamName();
        } catch (...) {
            return "(another failure)";
        }
    };
    // Empty texts count as missing. The tasks are not awaited before their errors are read, so the
    // checks must fail them without waiting for the server.
    auto config = BackendGameConfigExtensions::GetCustomGameConfigJsonAsync(client, "");
    auto quest = BackendQuestsExtensions::ResetQuestTimerAsync(client, session, "q1", "s1", "");
    auto design = BackendRoomDesignsExtensions::CreateRoomDesignAsync(client, session, "", "Ann", 1, "H4sI");
    auto letter = BackendMailExtensions::ClaimLetterAsync(client, session, "");
    auto letters = BackendMailExtensions::FetchLettersAsync(client, session, std::nullopt, std::nullopt);
    // The optional's type is spelled out to choose the overload that takes an item; another
    // overload takes a name and a tag.
    auto board = BackendLeaderboardsExtensions::ListLeaderboardsAsync(client, session, std::optional<LeaderboardRequestItem>());
    EXPECT_EQ("id", name(config));
    EXPECT_EQ("profileId", name(quest));
    EXPECT_EQ("roomId", name(design));
    EXPECT_EQ("id", name(letter));
    EXPECT_EQ("versions", name(letters));
    EXPECT_EQ("item", name(board));
    // Two different failures: no channel at all is reported as "channel", while a channel that
    // exists but has no id gets past that check and is reported as "channelId".
    auto request = BackendResourceRequestsExtensions::CreateResourceRequestAsync(client, session, LibraryChannel(), "life");
    auto unnamed = BackendResourceRequestsExtensions::SendRequestedResourceAsync(
        client, session, std::make_shared<const Platform::GameBackend::Channel>(), "life", 5, "u1");
    EXPECT_EQ("channel", name(request));
    EXPECT_EQ("channelId", name(unnamed)) << "the channel's own id goes on to the id form";
    Settle();
    EXPECT_TRUE(LocalServer().Journal().Entries().empty());
}

// Runs against the server's real state, not fixed answers, so the order matters: the other
// player's design, then the player's own, then the vote, then the ranking.
TEST_F(PublisherCallsTest, AnswersDecodeIntoTheirRecords) {
    // Put straight into the server under another user, since the player's own design would never
    // be offered back.
    auto design = Publisher().AddDesign("another-user", "room_1", "Bo", 2, "H4sI");
    auto created = BackendRoomDesignsExtensions::CreateRoomDesignAsync(client, session, "room_1", "Ann", 3, "H4sI");
    auto mine = Result(created);
    ASSERT_NE(nullptr, mine);
    // Asserted because the id is dereferenced in the ranking check at the end.
    ASSERT_TRUE(mine->DesignId().has_value());

    // The player's own design is never offered for voting, nor one excluded.
    auto voting = BackendRoomDesignsExtensions::GetRoomDesignsForVotingAsync(client, session, 5, {});
    auto offered = Result(voting);
    ASSERT_EQ(1u, offered.size());
    EXPECT_EQ(design, offered[0]->DesignId());
    // Excluding the one design on offer leaves an empty list, which is not an error.
    auto excluded = BackendRoomDesignsExtensions::GetRoomDesignsForVotingAsync(client, session, 5, {design});
    EXPECT_TRUE(Result(excluded).empty());

    // The room's leaderboard sorts by wins; the other player's design, offered above, won one.
    auto win = BackendRoomDesignsExtensions::VoteForRoomDesignAsync(client, session, {{design, true}});
    // The vote must be finished before the leaderboard is asked for, or the two designs could
    // still be level.
    Result(win);
    auto board = BackendRoomDesignsExtensions::GetRoomDesignsLeaderboardAsync(client, session, "room_1", 10, {});
    auto ranked = Result(board);
    ASSERT_EQ(2u, ranked.size());
    EXPECT_EQ(design, ranked[0]->DesignId());
    EXPECT_EQ(*mine->DesignId(), ranked[1]->DesignId());

    auto byName = BackendLeaderboardsExtensions::ListLeaderboardsAsync(client, session, std::optional<std::string>("none"),
                                                                       std::optional<std::string>());
    EXPECT_EQ(nullptr, Result(byName)) << "an empty answer gives none";
}

}  // namespace
