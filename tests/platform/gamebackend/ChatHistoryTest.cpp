// The library's chat history listing against the messages the in-process server keeps.
#include <gtest/gtest.h>

#include "GameBackendTestSupport.h"
#include "platform/gamebackend/Client.h"

namespace {

using namespace Platform::GameBackend;

constexpr const char* Lobby = "1.lobby";

// Members are initialized in the order they are declared, so client has to stay above session,
// whose sign-in goes through it. GoogleTest builds a new fixture for each test, so neither test
// sees the other's client or session.
class GameBackendChatHistory : public GameBackendTests::GameBackendTest {
protected:
    std::shared_ptr<Client> client = MakeClient();
    std::shared_ptr<Session> session = SignInDevice(*client, "history-device");

    /// Keeps messages {"n":1} to {"n":count} on the channel in that order, all in one second and
    /// with ids that sort against it, so only the order they were kept in tells them apart.
    void Keep(const std::string& channelId, int count) {
        // For Lobby, n = 1 gets the id 1.lobby-y and n = 5 gets 1.lobby-u, so sorting by id would
        // turn the order round. The letters last up to n = 25, which gives 'a'.
        for (int n = 1; n <= count; ++n)
            LocalServer().Social().Store().AddMessage({channelId + "-" + std::string(1, static_cast<char>('z' - n)), channelId,
                                                       "sender-1", "Ann", R"({"n":)" + std::to_string(n) + "}",
                                                       1700000000});
    }
    std::shared_ptr<ApiChannelMessageList> List(const std::string& channelId, std::optional<std::int32_t> limit,
                                                bool forward, std::string cursor = {}) {
        auto listing = client->ListChannelMessagesAsync(session, channelId, limit, forward, std::move(cursor));
        return Result(listing);
    }
    /// The page's message numbers, "1,2".
    static std::string Numbers(const ApiChannelMessageList& page) {
        std::string numbers;
        // The text before the number, {"n":, is 5 characters and the closing brace is 1, so the
        // number takes size - 6 characters: {"n":1} is 7 long and gives "1".
        for (const auto& message : page.Messages)
            numbers += (numbers.empty() ? "" : ",") + message.Content.substr(5, message.Content.size() - 6);
        return numbers;
    }
};

TEST_F(GameBackendChatHistory, PagesGoOnByTheirCursorsInTheOrderTheyWereListedIn) {
    Keep(Lobby, 5);
    Keep("1.other", 2);

    // Five messages at two a page make 1,2 then 3,4 then 5, so the walk meets a first page, a full
    // middle page and a short last one.
    auto first = List(Lobby, 2, true);
    EXPECT_EQ("1,2", Numbers(*first));
    EXPECT_TRUE(first->PrevCursor.empty()) << "nothing before the first page";
    auto second = List(Lobby, 2, true, first->NextCursor);
    EXPECT_EQ("3,4", Numbers(*second));
    auto last = List(Lobby, 2, true, second->NextCursor);
    EXPECT_EQ("5", Numbers(*last));
    EXPECT_TRUE(last->NextCursor.empty()) << "nothing after the last page";
    auto back = List(Lobby, 2, true, last->PrevCursor);
    EXPECT_EQ("3,4", Numbers(*back)) << "a previous page keeps the listing's order";
    auto front = List(Lobby, 2, true, back->PrevCursor);
    EXPECT_EQ("1,2", Numbers(*front));
    EXPECT_TRUE(front->PrevCursor.empty());
    EXPECT_EQ("3,4", Numbers(*List(Lobby, 2, true, front->NextCursor)));

    auto newest = List(Lobby, 2, false);
    EXPECT_EQ("5,4", Numbers(*newest));
    EXPECT_TRUE(newest->PrevCursor.empty());
    // The flag contradicts the newest-first listing this cursor came from. The cursor carries the
    // direction, so the page is 3,2 and not an oldest-first one.
    auto older = List(Lobby, 2, true, newest->NextCursor);
    EXPECT_EQ("3,2", Numbers(*older)) << "the cursor goes on newest first whatever the flag says";
    auto oldest = List(Lobby, 2, false, older->NextCursor);
    EXPECT_EQ("1", Numbers(*oldest));
    EXPECT_TRUE(oldest->NextCursor.empty());
    EXPECT_EQ("3,2", Numbers(*List(Lobby, 2, false, oldest->PrevCursor)));

    // With no limit given, both messages fit on one page, which leaves both cursors empty.
    auto other = List("1.other", std::nullopt, true);
    EXPECT_EQ("1,2", Numbers(*other)) << "only the channel's own";
    EXPECT_TRUE(other->NextCursor.empty());
    EXPECT_TRUE(other->PrevCursor.empty());
    auto none = List("1.nobody", 10, true);
    EXPECT_TRUE(none->Messages.empty());
    EXPECT_TRUE(none->NextCursor.empty());

    const auto& message = first->Messages[0];
    EXPECT_EQ(Lobby, message.ChannelId);
    EXPECT_EQ("1.lobby-y", message.MessageId);
    EXPECT_EQ("sender-1", message.SenderId);
    EXPECT_EQ("Ann", message.Username);
    EXPECT_EQ(R"({"n":1})", message.Content);
    // The store was given 1700000000 Unix seconds; the listing shows them as UTC text with
    // milliseconds.
    EXPECT_EQ("2023-11-14T22:13:20.000Z", message.CreateTime);
    EXPECT_TRUE(message.Persistent);
}

TEST_F(GameBackendChatHistory, RequestsThatDoNotFitAreRefusedAndValuesNeverReachTheSql) {
    Keep(Lobby, 3);
    struct Case {
        const char* channelId;
        std::optional<std::int32_t> limit;
        const char* cursor;
    };
    // Each row differs in one place from the request accepted further down (Lobby, 10, no cursor):
    // first the channel, then the limit on either side of its range, then the cursor. A refusal
    // can therefore be put down to that one value.
    const Case refused[] = {{"", 10, ""},         {Lobby, 0, ""},      {Lobby, 101, ""},
                            {Lobby, 10, "x"},      {Lobby, 10, "fn"},   {Lobby, 10, "qn1"},
                            {Lobby, 10, "f-1"},    {Lobby, 10, "fn-1"}, {Lobby, 10, "fn1 OR 1=1"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.channelId) + " " + c.cursor);
        auto listing = client->ListChannelMessagesAsync(session, c.channelId, c.limit, true, c.cursor);
        auto error = ApiErrorOf(listing);
        EXPECT_EQ(400, error.StatusCode());
        EXPECT_EQ(3, error.GrpcStatusCode());
    }
    // The quote is matched as part of a channel id that no message has, so the page is empty.
    // Spliced into a condition, the OR would have matched the three kept messages.
    EXPECT_TRUE(List("1.lobby' OR '1'='1", 10, true)->Messages.empty());
    EXPECT_EQ("1,2,3", Numbers(*List(Lobby, 10, true)));

    // The typed empty pointer picks the overload that takes a channel. Its failure is expected
    // inside the task, not thrown by the call itself.
    auto without = client->ListChannelMessagesAsync(session, std::shared_ptr<const Channel>(), 10);
    Await(without);
    try {
        // rethrow_exception does not return, so one of the two handlers runs.
        std::rethrow_exception(without.Error());
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ("channel", error.ParamName());
    } catch (...) {
        ADD_FAILURE() << "another failure";
    }

    // This comes last because the calls above need the session. The client's copy still holds its
    // tokens after the revocation, and only the server's answer, 401 with gRPC code 16
    // (unauthenticated), tells that they are void.
    Accounts().RevokeSessions(session->UserId());
    auto revoked = client->ListChannelMessagesAsync(session, Lobby, 10);
    auto error = ApiErrorOf(revoked);
    EXPECT_EQ(401, error.StatusCode());
    EXPECT_EQ(16, error.GrpcStatusCode());
}

}  // namespace
