// Chat over the connection's realtime socket, against the in-process backend's socket.
#include "backend/client/ChatSocket.h"

#include <gtest/gtest.h>

#include "BackendClientTestSupport.h"
#include "backend/client/BackendBaseClient.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace {

using namespace Galvora;
using BackendClientTests::BackendClientTest;
using BackendClientTests::ServicesTestClient;

constexpr const char* ConnectRoute = "/backend/v2/socket";

// Signs in before each test without a startup connection. No test connects the socket itself: the
// first join does it, and each test then works through the channel and chat view that the join
// returns.
class ChatSocketTest : public BackendClientTest {
protected:
    void SetUp() override {
        RunServicesClient(ServerConfig(StartupConnectionMode::None));
        LogIn();
    }
    // The socket's stream lasts until the connection drops it.
    void TearDown() override {
        auto closing = base->CloseAsync();
        Await(closing);
    }
    JoinedChat Join(const std::string& room, Platform::CancellationToken token = {}) {
        auto joining = base->JoinChatAsync(room, ChannelType::Room, token);
        return Result(joining);
    }
    // Counts finished connects only, because the journal has no entry for a connect the server is
    // still holding.
    std::size_t Connects() { return LocalServer().Journal().EntriesFor(ConnectRoute).size(); }
};

TEST_F(ChatSocketTest, TwoJoinsShareOneConnectedSocketAndBothViewsGetEachMessage) {
    auto [channel, first] = Join("lobby");
    EXPECT_EQ("1.lobby", channel->Id);
    EXPECT_TRUE(first->IsConnected());
    EXPECT_EQ(1u, Connects());
    auto [again, second] = Join("lobby");
    EXPECT_EQ(1u, Connects()) << "a connected socket joins without connecting";
    EXPECT_NE(first.get(), second.get()) << "one chat view per join";

    std::vector<std::string> seenByFirst, seenBySecond;
    auto a = first->ReceivedMessage().Subscribe([&](const ChannelMessage& m) { seenByFirst.push_back(m.Content); });
    auto b = second->ReceivedMessage().Subscribe([&](const ChannelMessage& m) { seenBySecond.push_back(m.Content); });
    std::optional<ChannelMessageAck> ack;
    first->SendMessage(*channel, R"({"text":"hi"})", [&](const ChannelMessageAck& received) { ack = received; });
    // Each view sees the socket's whole traffic, including what the other view sends, so two sends
    // give two messages per view. The wait also covers the acknowledgement, which arrives
    // separately from the messages.
    second->SendMessage(*channel, R"({"text":"quiet"})");
    ASSERT_TRUE(PumpUntil([&] { return seenByFirst.size() == 2 && seenBySecond.size() == 2 && ack; }));
    EXPECT_EQ(seenByFirst, seenBySecond);
    EXPECT_EQ("1.lobby", ack->ChannelId);
    EXPECT_TRUE(ack->Persistent) << "the client joins with persistence on";
    EXPECT_EQ(2u, LocalServer().Social().Store().Messages("1.lobby").size()) << "persisted";
}

TEST_F(ChatSocketTest, AFailedSendIsLoggedByTheFrameLoopAndItsCallbackNotCalled) {
    auto [channel, chat] = Join("lobby");
    std::vector<SocketError> errors;
    auto subscription = chat->ReceivedError().Subscribe([&](const SocketError& e) { errors.push_back(e); });
    // The capture must exist before the send, otherwise the logged failure could be printed before
    // anything counts it.
    Platform::ConsoleCapture console;
    bool called = false;
    chat->SendMessage(*channel, "not json", [&](const ChannelMessageAck&) { called = true; });
    ASSERT_TRUE(PumpUntil([&] { return console.Count("The message content is not a JSON object.") > 0 && !errors.empty(); }));
    // Two extra frames give a late callback the chance to run, so the check below does not pass
    // merely by looking too early.
    RunFrames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(3, errors.front().Code) << "the server's error event";
}

TEST_F(ChatSocketTest, AConnectHeldByTheServerEndsOnlyByTheToken) {
    LocalServer().Realtime().SetHoldConnects(true);
    auto connecting = base->JoinChatAsync("lobby", ChannelType::Room);
    // The second join may start only once the server holds the first connect. It then meets a
    // socket that is still connecting, which is the case under test.
    ASSERT_TRUE(LocalServer().Realtime().WaitForOpenSockets(1, TestSupport::HangGuard));
    Platform::CancellationTokenSource source;
    auto waiting = base->JoinChatAsync("lobby", ChannelType::Room, source.Token());
    RunFrames(20);
    EXPECT_FALSE(waiting.IsCompleted()) << "a socket that stays connecting keeps the join waiting";
    // A held connect has no journal entry until it ends: count the server's open sockets.
    EXPECT_EQ(1u, LocalServer().Realtime().OpenSockets()) << "the second join does not connect again";
    // The token belongs to the second join alone. Cancelling it ends that wait, while the first
    // join, started without a token, stays pending on the same connect.
    source.Cancel();
    Await(waiting);
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(connecting.IsCompleted());

    // Releasing the hold lets the first join finish, which shows that the cancelled join did not
    // take the shared connect down with it.
    LocalServer().Realtime().SetHoldConnects(false);
    EXPECT_TRUE(Result(connecting).second->IsConnected());
}

TEST_F(ChatSocketTest, ASessionTheServerNoLongerKnowsClosesTheSocket) {
    auto [channel, chat] = Join("lobby");
    bool closed = false;
    auto subscription = chat->Closed().Subscribe([&] { closed = true; });
    // The message must follow the revocation, so that the server handles it for a session it has
    // already dropped. The client learns of this through the Closed event.
    Accounts().RevokeSessions(*base->Account()->UserId());
    chat->SendMessage(*channel, R"({"text":"late"})");
    ASSERT_TRUE(PumpUntil([&] { return closed; }));
    EXPECT_FALSE(chat->IsConnected());
}

}  // namespace
