/*
 * Checks the SNTP client at two levels. The SntpReply tests build 48-byte packets by hand and pass
 * them to the static parsing functions, with no network involved. The fixture's tests run whole
 * exchanges over the loopback address with a responder whose clock is set to a fixed time. The
 * provider's settings are static, so SetUp writes them anew for each test, and a test that wants a
 * short time-out replaces them before it makes its provider.
 */
#include "services/time/NtpDateTimeProvider.h"

#include <gtest/gtest.h>

#include "ClockTestSupport.h"
#include "platform/data/DataErrors.h"
#include "platform/net/SocketException.h"
#include "platform/runtime/WorkerPool.h"
#include "server/SntpResponder.h"

namespace {

using Platform::DateTime;
using Wendax::Timing::NtpDateTimeProvider;
using Bytes = std::vector<std::uint8_t>;

/// A server reply: byte 0, stratum and the transmit time's seconds and fraction.
Bytes Reply(std::uint8_t first, std::uint8_t stratum, std::uint32_t seconds, std::uint32_t fraction) {
    // Bytes that are not set below stay zero, so a rejected reply can be traced to the one field
    // its case changes.
    Bytes reply(48, 0);
    reply[0] = first;
    reply[1] = stratum;
    for (int i = 0; i < 4; ++i) {
        // Network byte order: the shift goes 24, 16, 8, 0, so 0xE8000000 puts 0xE8 in byte 40 and
        // zeros in 41 to 43.
        reply[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        reply[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    return reply;
}

// Takes its argument by value, so the caller's packet keeps its length.
Bytes Shortened(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(SntpReply, ConvertsTheTransmitTimeToTheMillisecond) {
    auto reply = Reply(0x24, 2, 0, 0);
    // Written out byte by byte so that the byte order is tested without the help of Reply. The
    // seconds 0xE8000000 count from 1900 and give 22:21:52; the fraction 0x80000000 is half of
    // 2^32, hence 500 ms.
    const std::uint8_t transmit[] = {0xE8, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00};
    std::copy(std::begin(transmit), std::end(transmit), reply.begin() + 40);
    auto time = NtpDateTimeProvider::ReadTransmitTime(reply);
    EXPECT_EQ(DateTime(2023, 5, 5, 22, 21, 52, 500, Platform::DateTimeKind::Utc), time);
    EXPECT_EQ(Platform::DateTimeKind::Utc, time.Kind());
}

// The top bit of the seconds picks the era: when set, they count from 1900, and when clear, from
// 2036-02-07 06:28:16, where the 32-bit counter wraps. That gives a window from 1968 to 2104. In
// the last case the fraction 0x0020C49C is 2147484 / 2^32 s, a hair over half a millisecond, and
// so rounds up to 1 ms.
TEST(SntpReply, MapsTheSecondsAcrossThe2036Era) {
    struct Case {
        const char* name;
        std::uint32_t seconds;
        std::uint32_t fraction;
        DateTime expected;
    };
    const Case cases[] = {
        {"last second of era 0", 0xFFFFFFFF, 0, DateTime(2036, 2, 7, 6, 28, 15)},
        {"first second of era 1", 0x00000000, 1u << 31, DateTime(2036, 2, 7, 6, 28, 16, 500)},
        {"era 1", 0x00000001, 0, DateTime(2036, 2, 7, 6, 28, 17)},
        {"era 1 end of the window", 0x7FFFFFFF, 0, DateTime(2104, 2, 26, 9, 42, 23)},
        {"era 0 start of the window", 0x80000000, 0, DateTime(1968, 1, 20, 3, 14, 8)},
        {"fraction rounds to the millisecond", 0xE8000000, 0x0020C49C, DateTime(2023, 5, 5, 22, 21, 52, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, NtpDateTimeProvider::ReadTransmitTime(Reply(0x24, 2, c.seconds, c.fraction)));
    }
}

// The first byte packs the leap indicator (2 bits), version (3) and mode (3). 0x24 is 00 100 100:
// no warning, version 4, server. The bad cases alter one part each: 0x23 has mode 3, 0x14 version
// 2, 0x2C version 5 and 0xE4 leap indicator 3. A transmit time counts as missing only if seconds
// and fraction are both zero; zero seconds with a fraction is a valid instant in 2036.
TEST(SntpReply, RejectsRepliesThatAreNoUsableServerTime) {
    struct Case {
        const char* name;
        Bytes reply;
    };
    const Case cases[] = {
        {"all zero", Bytes(48, 0)},
        {"47 bytes", Shortened(Reply(0x24, 2, 0xE8000000, 0), 47)},
        {"stratum 0", Reply(0x24, 0, 0xE8000000, 0)},
        {"client mode", Reply(0x23, 2, 0xE8000000, 0)},
        {"version 2", Reply(0x14, 2, 0xE8000000, 0)},
        {"version 5", Reply(0x2C, 2, 0xE8000000, 0)},
        {"leap indicator 3", Reply(0xE4, 2, 0xE8000000, 0)},
        {"no transmit time", Reply(0x24, 2, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(NtpDateTimeProvider::ReadTransmitTime(c.reply), Platform::InvalidDataException);
    }
    // Version 3 and a warning leap indicator are still good answers.
    EXPECT_NO_THROW(NtpDateTimeProvider::ReadTransmitTime(Reply(0x1C, 1, 0xE8000000, 0)));
    EXPECT_NO_THROW(NtpDateTimeProvider::ReadTransmitTime(Reply(0x64, 3, 0xE8000000, 0)));
}

TEST(SntpReply, RequestIsAVersion3ClientPacket) {
    auto request = NtpDateTimeProvider::BuildRequest();
    ASSERT_EQ(48u, request.size());
    // 0x1B is 00 011 011: leap indicator 0, version 3, mode 3 for a client.
    EXPECT_EQ(0x1B, request[0]);
    EXPECT_TRUE(std::all_of(request.begin() + 1, request.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(SntpReply, ProviderNeedsAServerName) {
    try {
        NtpDateTimeProvider provider("");
        // Reached only if the constructor did not throw; without this line the test would then
        // pass.
        FAIL() << "no error";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ("server", error.ParamName());
    }
}

class NtpDateTimeProviderTest : public ClockTests::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        // The clock is set before the responder starts, so no reply can carry another time.
        serverClock.Set(ServerTime);
        responder.Start(0);
        // A reply is awaited as long as the hang guard: a busy machine may be slow to answer.
        Wendax::Timing::NtpSettings settings;
        settings.ReceiveTimeout = Platform::TimeSpan::FromSeconds(static_cast<double>(TestSupport::HangGuard.count()));
        NtpDateTimeProvider::SetSettings(settings);
    }
    void TearDown() override {
        responder.Stop();
        ClockTest::TearDown();
    }
    // The responder is started with port 0, so its real port is known only afterwards; call this
    // after SetUp.
    NtpDateTimeProvider Provider() { return NtpDateTimeProvider("127.0.0.1", static_cast<std::uint16_t>(responder.Port())); }
    Platform::Task<DateTime> Ask(NtpDateTimeProvider& provider, Platform::CancellationToken token = {}) {
        auto task = provider.GetDateTimeAsync(token);
        PumpUntil([&] { return task.IsCompleted(); });
        return task;
    }

    // 2030-06-01T12:00:00.250Z
    static constexpr std::chrono::milliseconds ServerMs{1'906'459'200'250};
    const Server::ServerClock::TimePoint ServerTime{ServerMs};
    Server::ServerClock serverClock;
    // Must stay declared after serverClock, from which it is constructed: members are initialised
    // in the order of their declaration.
    Server::SntpResponder responder{serverClock};
};

TEST_F(NtpDateTimeProviderTest, ReadsTheResponderTime) {
    auto provider = Provider();
    auto task = Ask(provider);
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << Platform::FullText(task.Error());
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(ServerMs.count()), task.Result());
    // The direct call makes its own exchange and returns the time without a task; the two agree
    // because the responder's clock stands still.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(ServerMs.count()), provider.GetNetworkTime());
}

TEST_F(NtpDateTimeProviderTest, PortAndTimeOutComeFromTheSettings) {
    Wendax::Timing::NtpSettings settings;
    settings.GoogleNtpServer = "127.0.0.1";
    settings.Port = static_cast<std::uint16_t>(responder.Port());
    // Replaces the long wait from SetUp, so that the silent responder below costs only a tenth of
    // a second.
    settings.ReceiveTimeout = Platform::TimeSpan::FromMilliseconds(100);
    NtpDateTimeProvider::SetSettings(settings);
    NtpDateTimeProvider provider(NtpDateTimeProvider::GoogleNtpServer());
    EXPECT_EQ(responder.Port(), provider.Port());
    EXPECT_EQ(Platform::TimeSpan::FromMilliseconds(100), provider.ReceiveTimeout());

    // A responder that never answers: the exchange ends at the time-out.
    responder.SetFault({Server::FaultMode::Error});
    auto silent = Ask(provider);
    ASSERT_TRUE(silent.IsFaulted());
    EXPECT_EQ("System.Net.Sockets.SocketException", Platform::ErrorTypeName(silent.Error()));
}

TEST_F(NtpDateTimeProviderTest, GarbageReplyIsAFailure) {
    responder.SetFault({Server::FaultMode::Garbage});
    auto provider = Provider();
    auto task = Ask(provider);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ("System.IO.InvalidDataException", Platform::ErrorTypeName(task.Error()));
}

TEST_F(NtpDateTimeProviderTest, CancelledTokenSendsNothing) {
    Platform::CancellationTokenSource source;
    source.Cancel();
    auto provider = Provider();
    auto task = provider.GetDateTimeAsync(source.Token());
    EXPECT_TRUE(task.IsCanceled());
    // Lets the workers finish first; otherwise a count of zero could merely mean that a request
    // had not gone out yet.
    Platform::WorkerPool::Instance().WaitIdle();
    EXPECT_EQ(0u, responder.RequestsHandled());
}

}  // namespace
