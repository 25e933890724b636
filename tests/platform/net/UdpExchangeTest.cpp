/*
 * Sends single UDP requests over loopback and checks the reply, the error or the cancellation that
 * follows. Most tests start a responder whose script decides the answer, then look at the requests
 * it recorded to see what was really sent. The blocking call is tested directly; the asynchronous
 * one needs the frame loop pumped before its task can complete here.
 */
#include "platform/net/UdpExchange.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

#include "UdpResponderSupport.h"
#include "platform/net/SocketException.h"
#include "platform/runtime/WorkerPool.h"
#include "support/FrameLoopFixture.h"

namespace {

using NetTests::Bytes;
using NetTests::UdpResponder;
using Platform::Net::SocketException;
using Platform::Net::UdpExchange;
using Platform::TimeSpan;

// Waits for a reply that comes as long as the hang guard; only a silent peer is given less.
const TimeSpan ShortWait = TimeSpan::FromMilliseconds(100);
const TimeSpan LongWait = TimeSpan::FromSeconds(static_cast<double>(TestSupport::HangGuard.count()));

// Adds nothing of its own; the base supplies PumpUntil for the asynchronous tests.
class UdpExchangeTest : public TestSupport::FrameLoopTest {};

// The script owns a copy of the bytes and ignores the request. Returning an empty optional
// instead, as the silent peer does, means no answer.
UdpResponder::Script Reply(Bytes reply) {
    return [reply](const Bytes&) { return std::optional<Bytes>(reply); };
}

TEST_F(UdpExchangeTest, SendsTheRequestAndReturnsTheReply) {
    UdpResponder responder(Reply({9, 8, 7}));
    auto reply = UdpExchange::Exchange("127.0.0.1", responder.Port(), Bytes{1, 2, 3, 4}, 48, LongWait);
    EXPECT_EQ((Bytes{9, 8, 7}), reply);
    ASSERT_EQ(1u, responder.Requests().size());
    EXPECT_EQ((Bytes{1, 2, 3, 4}), responder.Requests().front());
}

TEST_F(UdpExchangeTest, CutsALongerReplyToTheCapacity) {
    UdpResponder responder(Reply(Bytes(100, 0xAB)));
    auto reply = UdpExchange::Exchange("localhost", responder.Port(), Bytes{1}, 48, LongWait);
    EXPECT_EQ(Bytes(48, 0xAB), reply);
}

TEST_F(UdpExchangeTest, SilentPeerFailsWithATimeOut) {
    UdpResponder responder([](const Bytes&) { return std::optional<Bytes>(); });
    try {
        UdpExchange::Exchange("127.0.0.1", responder.Port(), Bytes{1}, 48, ShortWait);
        FAIL() << "no error";
    } catch (const SocketException& error) {
        EXPECT_EQ("Connection timed out", error.Message());
        EXPECT_EQ("System.Net.Sockets.SocketException", error.TypeName());
    }
    // One request only: the exchange doesn't send again while it waits.
    EXPECT_EQ(1u, responder.Requests().size());
}

TEST_F(UdpExchangeTest, NobodyListeningFailsWithTheSocketError) {
    auto port = NetTests::UnusedPort();
    try {
        // The long wait shows that the failure comes from the refused port and not from running
        // out of time.
        UdpExchange::Exchange("127.0.0.1", port, Bytes{1}, 48, LongWait);
        FAIL() << "no error";
    } catch (const SocketException& error) {
        EXPECT_EQ(ECONNREFUSED, error.ErrorCode());
    }
}

TEST_F(UdpExchangeTest, AsyncExchangeCompletesOnTheMainThread) {
    UdpResponder responder(Reply({5}));
    auto task = UdpExchange::ExchangeAsync("127.0.0.1", responder.Port(), Bytes{1}, 48, LongWait);
    std::thread::id resumedOn;
    // The task and the thread id are parameters, not captures: the closure is a temporary that
    // dies at the end of this statement, while the coroutine's parameters live on in its frame
    // after it suspends.
    auto watcher = [](Platform::Task<Bytes> t, std::thread::id& on) -> Platform::Task<Bytes> {
        auto result = co_await t;
        on = std::this_thread::get_id();
        co_return result;
    }(task.Share(), resumedOn);
    PumpUntil([&] { return watcher.IsCompleted(); });
    ASSERT_TRUE(watcher.IsCompletedSuccessfully());
    EXPECT_EQ(Bytes{5}, watcher.Result());
    EXPECT_EQ(std::this_thread::get_id(), resumedOn);
}

TEST_F(UdpExchangeTest, AlreadyCancelledTokenKeepsTheExchangeFromStarting) {
    UdpResponder responder(Reply({5}));
    Platform::CancellationTokenSource source;
    source.Cancel();
    auto task = UdpExchange::ExchangeAsync("127.0.0.1", responder.Port(), Bytes{1}, 48, LongWait, source.Token());
    EXPECT_TRUE(task.IsCanceled());
    // Any work that had been queued would be finished after this, so an empty request list really
    // means that nothing was sent.
    Platform::WorkerPool::Instance().WaitIdle();
    EXPECT_TRUE(responder.Requests().empty());
}

TEST_F(UdpExchangeTest, CancellingDuringTheExchangeDoesNotInterruptIt) {
    std::promise<void> release;
    // A shared future can be copied into the script, which then holds its reply back until the
    // test releases it.
    auto released = release.get_future().share();
    UdpResponder responder([released](const Bytes&) {
        released.wait();
        return std::optional<Bytes>(Bytes{7});
    });
    Platform::CancellationTokenSource source;
    auto task = UdpExchange::ExchangeAsync("127.0.0.1", responder.Port(), Bytes{1}, 48, LongWait, source.Token());
    // Waits until the request has arrived, so the cancellation falls in the middle of the
    // exchange; the deadline keeps a lost request from hanging the loop.
    auto guard = std::chrono::steady_clock::now() + TestSupport::HangGuard;
    while (responder.Requests().empty() && std::chrono::steady_clock::now() < guard) std::this_thread::yield();
    // Cancelling comes before the release, so the reply can't have completed the exchange first.
    source.Cancel();
    release.set_value();
    PumpUntil([&] { return task.IsCompleted(); });
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Bytes{7}, task.Result());
}

}  // namespace
