#pragma once
// A small SNTP server on a UDP port of 127.0.0.1: answers each client request (48 bytes, mode 3)
// with a 48-byte reply of version 4, mode 4 (server), stratum 2, whose receive and transmit times
// come from the server's clock. Fault modes: Delay replies after the delay, Error never replies,
// Garbage replies with a short datagram that is no valid SNTP packet.
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "server/FaultMode.h"
#include "server/ServerClock.h"

namespace Server {

class SntpResponder {
public:
    static constexpr std::size_t PacketSize = 48;
    using Packet = std::array<std::uint8_t, PacketSize>;
    /// Seconds from 1900-01-01 (the SNTP epoch) to 1970-01-01.
    static constexpr std::uint64_t EpochOffsetSeconds = 2'208'988'800;
    static constexpr std::size_t GarbageSize = 20;

    explicit SntpResponder(const ServerClock& clock);
    ~SntpResponder();
    SntpResponder(const SntpResponder&) = delete;
    SntpResponder& operator=(const SntpResponder&) = delete;

    /// Binds 127.0.0.1:`port` (0: a free port) and starts answering. Throws IOException.
    void Start(int port);
    /// Stops answering; delayed replies not yet sent are dropped.
    void Stop();
    int Port() const { return _port; }

    void SetFault(FaultSettings settings) { _fault.Set(settings); }
    FaultSettings Fault() const { return _fault.Get(); }

    /// Datagrams taken from the socket and dealt with (answered, scheduled or dropped).
    std::size_t RequestsHandled() const;
    /// Blocks until `count` datagrams were handled; false when `limit` passed first.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

    /// The reply to a client request at time `now`.
    static Packet BuildReply(const Packet& request, ServerClock::TimePoint now);
    /// SNTP timestamp (seconds since 1900 and 2^-32 fractions, big-endian) at `at[0..7]`.
    static void WriteTimestamp(std::uint8_t* at, ServerClock::TimePoint time);
    static ServerClock::TimePoint ReadTimestamp(const std::uint8_t* at);

private:
    struct PendingReply {
        std::chrono::steady_clock::time_point due;
        std::vector<std::uint8_t> peer;  // the sender's sockaddr_in
        std::vector<std::uint8_t> bytes;
    };

    void Run();
    void ReceiveOne();
    void Answer(const Packet& request, const std::vector<std::uint8_t>& peer);
    void SendTo(const std::vector<std::uint8_t>& peer, const std::uint8_t* bytes, std::size_t size) const;
    void SendDueReplies();
    int PollTimeoutMs() const;
    void CloseSockets();

    const ServerClock& _clock;
    FaultSwitch _fault;
    int _socket = -1;
    int _wake = -1;  // eventfd that interrupts the poll on Stop
    int _port = 0;
    std::thread _thread;
    std::vector<PendingReply> _pending;  // responder thread only
    mutable std::mutex _mutex;
    mutable std::condition_variable _handled;
    std::size_t _handledCount = 0;
};

}  // namespace Server
