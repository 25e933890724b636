// The library's realtime socket against the in-process server's socket routes.
#include "platform/gamebackend/Socket.h"

#include <gtest/gtest.h>

#include "GameBackendTestSupport.h"
#include "platform/gamebackend/Session.h"
#include "platform/http/HttpClient.h"

namespace {

using namespace Platform::GameBackend;

// The members are built in the order they stand: the client signs in for the session, and the
// socket comes from the client. The sign-in already pumps frames, so a refused one throws from the
// constructor.
class GameBackendSocket : public GameBackendTests::GameBackendTest {
protected:
    std::shared_ptr<Client> client = MakeClient();
    std::shared_ptr<Session> session = SignInDevice(*client, "socket-device");
    std::shared_ptr<Socket> socket = client->NewSocket();

    // Closes the socket while this class's members and the base's server still exist; the base
    // destructor, which stops the server, runs after this body.
    ~GameBackendSocket() override {
        auto closing = socket->CloseAsync();
        Await(closing);
        Platform::Http::HttpClient::WaitIdle();
    }
    void Connect() {
        auto connecting = socket->ConnectAsync(session);
        Result(connecting);
        ASSERT_TRUE(socket->IsConnected());
    }
    /// A frame sent as it is, as a client of another kind might.
    Platform::Http::HttpResponse SendRaw(const std::string& socketId, const std::string& body) {
        // Goes past the Socket class, so the body reaches the server unchecked while the token is
        // still the session's own.
        Platform::Http::HttpRequest request;
        request.Method = Platform::Http::HttpMethod::Post;
        request.Url = LocalServer().BaseUrl() + "/backend/v2/socket/send?socket_id=" + socketId;
        request.Headers.emplace_back("Authorization", "Bearer " + session->AuthToken());
        request.Body = body;
        auto sending = Platform::Http::HttpClient::SendAsync(std::move(request));
        return Result(sending);
    }
};

TEST_F(GameBackendSocket, AFrameThatDoesNotParseGetsAnErrorEventAndIsDropped) {
    Connect();
    std::vector<SocketError> errors;
    auto subscription = socket->ReceivedError.Subscribe([&](const SocketError& e) { errors.push_back(e); });
    const auto ids = LocalServer().Realtime().OpenSocketIds();
    ASSERT_EQ(1u, ids.size());
    struct Case {
        const char* body;
        const char* message;
    };
    const Case cases[] = {{"{not json", "The frame could not be parsed."},
                          {R"({"dance":{}})", "The frame is not one this server knows."},
                          {R"({"channel_join":{"target":"","type":1}})", "The channel to join is not valid."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Clearing first means errors[0] below belongs to this case and not to the one before.
        errors.clear();
        EXPECT_EQ(400, SendRaw(ids[0], c.body).StatusCode);
        // The HTTP answer and the error event arrive separately, so frames are pumped until the
        // event is there.
        ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
        EXPECT_EQ(3, errors[0].Code);
        EXPECT_EQ(c.message, errors[0].Message);
    }
    EXPECT_TRUE(socket->IsConnected()) << "a bad frame leaves the socket as it was";
    // A join still works on the same connection, which shows more than the flag above: "room"
    // joined as a Room gives the id "1.room".
    auto joining = socket->JoinChatAsync("room", ChannelType::Room);
    EXPECT_EQ("1.room", Result(joining)->Id);
}

TEST_F(GameBackendSocket, RefusedConnectsFailAndAnUnknownSocketIsNotFound) {
    // One failure is planned and the first connect uses it up, so the retry at the end can
    // succeed.
    LocalServer().Realtime().FailNextConnects(1);
    auto refused = socket->ConnectAsync(session);
    Await(refused);
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_FALSE(socket->IsConnected());

    auto revoked = SignInDevice(*client, "revoked-device");
    Accounts().RevokeSessions(revoked->UserId());
    // A second socket on the same client, carrying the session of another user whose sessions were
    // just revoked.
    auto other = client->NewSocket();
    auto unknown = other->ConnectAsync(revoked);
    Await(unknown);
    EXPECT_TRUE(unknown.IsFaulted()) << "a session the server does not know is refused";
    // Neither refused connect may leave a socket open on the server.
    EXPECT_EQ(0u, LocalServer().Realtime().OpenSockets());
    EXPECT_EQ(404, SendRaw("no-such-socket", R"({"channel_leave":{"channel_id":"1.room"}})").StatusCode);

    auto retry = client->NewSocket();
    auto connecting = retry->ConnectAsync(session);
    Result(connecting);
    EXPECT_TRUE(retry->IsConnected());
    // The fixture's destructor closes its own socket and not this one.
    auto closing = retry->CloseAsync();
    Await(closing);
}

}  // namespace
