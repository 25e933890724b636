#include "server/SntpResponder.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "server/LocalServer.h"
#include "support/HangGuard.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using Server::FaultMode;
using Server::SntpResponder;

// Every wait below ends as soon as its datagram is there.
using TestSupport::HangGuard;

// 1900-01-01 + 3,892,314,112 s + 0.5 s.
const auto MayFifth = sys_days(year(2023) / May / 5) + hours(22) + minutes(21) + seconds(52) + milliseconds(500);

std::uint32_t ReadU32(const std::uint8_t* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

/// A UDP client like the game's SNTP provider: 48-byte requests, one reply per receive.
class SntpClient {
public:
    explicit SntpClient(int port) : _socket(::socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        timeval guard{duration_cast<seconds>(HangGuard).count(), 0};
        ::setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    }
    ~SntpClient() { ::close(_socket); }

    /// Sends a client request whose transmit timestamp is `tag` (to tell replies apart).
    void SendRequest(std::uint32_t tag) {
        std::uint8_t request[48] = {0x1B};
        request[40] = static_cast<std::uint8_t>(tag >> 24);
        request[43] = static_cast<std::uint8_t>(tag);
        Send(request, sizeof request);
    }
    void Send(const std::uint8_t* bytes, std::size_t size) { ::send(_socket, bytes, size, 0); }
    std::vector<std::uint8_t> Receive() {
        std::vector<std::uint8_t> buffer(512);
        auto size = ::recv(_socket, buffer.data(), buffer.size(), 0);
        buffer.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
        return buffer;
    }
    /// The tag a reply carries back in its originate timestamp.
    static std::uint32_t TagOf(const std::vector<std::uint8_t>& reply) {
        return reply.size() >= 48 ? (std::uint32_t{reply[24]} << 24) | reply[27] : 0xFFFFFFFF;
    }

private:
    int _socket;
};

TEST(SntpResponder, TimestampsUseTheSntpEpochAndBinaryFractions) {
    std::uint8_t bytes[8];
    SntpResponder::WriteTimestamp(bytes, MayFifth);
    EXPECT_EQ(ReadU32(bytes), 3'892'314'112u);
    EXPECT_EQ(ReadU32(bytes + 4), 2'147'483'648u);
    EXPECT_EQ(SntpResponder::ReadTimestamp(bytes), MayFifth);

    SntpResponder::WriteTimestamp(bytes, Server::ServerClock::TimePoint{});
    EXPECT_EQ(ReadU32(bytes), SntpResponder::EpochOffsetSeconds);
    EXPECT_EQ(ReadU32(bytes + 4), 0u);
}

TEST(SntpResponder, ReplyIsAVersion4ServerPacketEchoingTheClientTime) {
    SntpResponder::Packet request{};
    request[0] = 0x1B;
    request[2] = 6;
    for (int i = 40; i < 48; ++i) request[i] = static_cast<std::uint8_t>(i);
    auto reply = SntpResponder::BuildReply(request, MayFifth);
    EXPECT_EQ(reply[0] >> 6, 0);          // no leap second warning
    EXPECT_EQ((reply[0] >> 3) & 7, 4);    // version
    EXPECT_EQ(reply[0] & 7, 4);           // server mode
    EXPECT_EQ(reply[1], 2);               // stratum
    EXPECT_EQ(reply[2], 6);               // poll interval echoed
    EXPECT_TRUE(std::equal(request.begin() + 40, request.end(), reply.begin() + 24));
    EXPECT_EQ(SntpResponder::ReadTimestamp(&reply[32]), MayFifth);
    EXPECT_EQ(SntpResponder::ReadTimestamp(&reply[40]), MayFifth);
}

TEST(SntpResponderInLocalServer, StartsOnlyWhenAPortIsGiven) {
    Server::LocalServer withResponder({.sntpPort = 0});
    withResponder.Start();
    EXPECT_GT(withResponder.SntpPort(), 0);
    Server::LocalServer without;
    without.Start();
    EXPECT_EQ(without.SntpPort(), 0);
}

// The responder itself, started on its own: its request counter orders the steps below.
class SntpResponderOnItsOwn : public ::testing::Test {
protected:
    void SetUp() override {
        _clock.Set(MayFifth);
        _responder.Start(0);
    }
    void Handled(std::size_t count) { ASSERT_TRUE(_responder.WaitForRequests(count, HangGuard)); }

    Server::ServerClock _clock;
    SntpResponder _responder{_clock};
};

TEST_F(SntpResponderOnItsOwn, AnswersARequestWithAValidReply) {
    SntpClient client(_responder.Port());
    client.SendRequest(7);
    auto reply = client.Receive();
    ASSERT_EQ(reply.size(), 48u);
    EXPECT_EQ(reply[0], 0x24);
    EXPECT_EQ(reply[1], 2);
    EXPECT_EQ(SntpClient::TagOf(reply), 7u);
    EXPECT_EQ(ReadU32(&reply[40]), 3'892'314'112u);
    EXPECT_EQ(ReadU32(&reply[44]), 2'147'483'648u);
}

TEST_F(SntpResponderOnItsOwn, IgnoresDatagramsThatAreNoClientRequest) {
    SntpClient client(_responder.Port());
    std::uint8_t shortRequest[47] = {0x1B};
    std::uint8_t serverPacket[48] = {0x24};
    client.Send(shortRequest, sizeof shortRequest);
    client.Send(serverPacket, sizeof serverPacket);
    Handled(2);
    client.SendRequest(3);
    // The first datagram to come back answers the valid request: the others got none.
    EXPECT_EQ(SntpClient::TagOf(client.Receive()), 3u);
}

TEST_F(SntpResponderOnItsOwn, ErrorModeNeverReplies) {
    SntpClient client(_responder.Port());
    _responder.SetFault({FaultMode::Error});
    client.SendRequest(1);
    Handled(1);
    _responder.SetFault({FaultMode::None});
    client.SendRequest(2);
    EXPECT_EQ(SntpClient::TagOf(client.Receive()), 2u);
}

TEST_F(SntpResponderOnItsOwn, GarbageModeRepliesWithAMalformedDatagram) {
    SntpClient client(_responder.Port());
    _responder.SetFault({FaultMode::Garbage});
    client.SendRequest(1);
    auto reply = client.Receive();
    EXPECT_EQ(reply.size(), SntpResponder::GarbageSize);
    EXPECT_NE(reply[0] & 7, 4);  // not a server packet either
}

TEST_F(SntpResponderOnItsOwn, DelayModeRepliesLaterWithTheTimeOfSending) {
    SntpClient client(_responder.Port());
    _responder.SetFault({FaultMode::Delay, 600'000ms});
    client.SendRequest(1);
    Handled(1);
    _responder.SetFault({FaultMode::None});
    client.SendRequest(2);
    // The delayed reply is still pending, so the undelayed one overtakes it.
    EXPECT_EQ(SntpClient::TagOf(client.Receive()), 2u);

    // Long enough for the clock to move before the reply goes out, even on a loaded machine.
    _responder.SetFault({FaultMode::Delay, 500ms});
    client.SendRequest(3);
    Handled(3);
    _clock.Advance(1000ms);
    auto reply = client.Receive();
    EXPECT_EQ(SntpClient::TagOf(reply), 3u);
    EXPECT_EQ(ReadU32(&reply[40]), 3'892'314'113u);
}

}  // namespace
