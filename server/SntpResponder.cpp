/*
 * Answers time requests over UDP from one background thread. Start opens the socket and an eventfd
 * and launches Run, which polls both, takes one datagram per round and then sends the delayed
 * replies that have come due. Answer applies the fault setting and either sends at once, queues
 * the request or stays silent. The queue belongs to the thread alone and needs no lock; the count
 * of handled datagrams is shared with waiting callers under the mutex. Stop wakes the thread,
 * joins it and only then closes the descriptors.
 */
#include "server/SntpResponder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Errors.h"

namespace Server {
namespace {

void WriteBigEndian32(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

std::uint32_t ReadBigEndian32(const std::uint8_t* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

// The mode is the lowest three bits of the first byte, so 0x23 (version 4, mode 3) passes, and so
// does 0x1B (version 3). A longer datagram passes too; its first 48 bytes are used.
bool IsClientRequest(const std::uint8_t* bytes, std::size_t size) {
    return size >= SntpResponder::PacketSize && (bytes[0] & 0x07) == 3;
}

// The parts add up to 32 + 4 = 0x24.
constexpr std::uint8_t ServerHeader = (0 << 6) | (4 << 3) | 4;  // no leap warning, version 4, server
constexpr std::uint8_t Stratum = 2;
constexpr std::uint8_t Precision = static_cast<std::uint8_t>(-20);  // about a microsecond

}  // namespace

SntpResponder::SntpResponder(const ServerClock& clock) : _clock(clock) {}

SntpResponder::~SntpResponder() { Stop(); }

void SntpResponder::WriteTimestamp(std::uint8_t* at, ServerClock::TimePoint time) {
    using namespace std::chrono;
    auto sinceUnix = duration_cast<nanoseconds>(time.time_since_epoch());
    // Rounding down keeps the nanosecond part between 0 and 999,999,999 for times before 1970 as
    // well.
    auto seconds = floor<std::chrono::seconds>(sinceUnix);
    auto nanos = static_cast<std::uint64_t>((sinceUnix - seconds).count());
    // Truncation to 32 bits is the protocol's own wrap into the next era (2036).
    WriteBigEndian32(at, static_cast<std::uint32_t>(seconds.count() + static_cast<std::int64_t>(EpochOffsetSeconds)));
    // The nanoseconds are below 2^30, so the shift stays below 2^62 and cannot overflow. Half a
    // second, 500,000,000, becomes 0x80000000.
    WriteBigEndian32(at + 4, static_cast<std::uint32_t>((nanos << 32) / 1'000'000'000));
}

ServerClock::TimePoint SntpResponder::ReadTimestamp(const std::uint8_t* at) {
    using namespace std::chrono;
    auto seconds = static_cast<std::int64_t>(ReadBigEndian32(at)) - static_cast<std::int64_t>(EpochOffsetSeconds);
    // Both directions cut the remainder, so a round trip can lose a nanosecond: 1 ns is written as
    // 4 and read back as 0.
    auto nanos = (static_cast<std::uint64_t>(ReadBigEndian32(at + 4)) * 1'000'000'000) >> 32;
    return ServerClock::TimePoint(duration_cast<system_clock::duration>(std::chrono::seconds(seconds) +
                                                                         nanoseconds(nanos)));
}

SntpResponder::Packet SntpResponder::BuildReply(const Packet& request, ServerClock::TimePoint now) {
    // Bytes not set below, among them root delay and root dispersion, stay zero.
    Packet reply{};
    reply[0] = ServerHeader;
    reply[1] = Stratum;
    reply[2] = request[2];  // the client's poll interval
    reply[3] = Precision;
    // Reference id of a stratum-2 server: the address of its upstream source (here: itself).
    reply[12] = 127;
    reply[15] = 1;
    WriteTimestamp(&reply[16], now);                                    // reference
    // The client compares these eight bytes with what it sent to match the reply to its request,
    // so they are copied unchanged.
    std::copy(request.begin() + 40, request.begin() + 48, &reply[24]);  // originate = client's transmit
    WriteTimestamp(&reply[32], now);                                    // receive
    WriteTimestamp(&reply[40], now);                                    // transmit
    return reply;
}

void SntpResponder::Start(int port) {
    // Assigning to a thread that is still joinable would end the program. After Stop a new Start
    // is possible.
    if (_thread.joinable()) throw Platform::InvalidOperationException("The SNTP responder is already started.");
    _socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    _wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (_socket < 0 || _wake < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The reason is taken before the descriptors are closed, because close may change errno.
        std::string reason = std::strerror(errno);
        CloseSockets();
        throw Platform::IOException("Cannot bind the SNTP responder to 127.0.0.1:" + std::to_string(port) + ": " + reason);
    }
    // For port 0 the system picked the port, and getsockname has put it into `address`.
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Run(); });
}

// May be called repeatedly or without a Start. The join comes before closing and clearing, since
// the thread uses the descriptors and the queue without a lock.
void SntpResponder::Stop() {
    if (_thread.joinable()) {
        std::uint64_t one = 1;
        [[maybe_unused]] auto written = ::write(_wake, &one, sizeof one);
        _thread.join();
    }
    CloseSockets();
    _pending.clear();
}

void SntpResponder::CloseSockets() {
    if (_socket >= 0) ::close(_socket);
    if (_wake >= 0) ::close(_wake);
    _socket = _wake = -1;
}

std::size_t SntpResponder::RequestsHandled() const {
    std::lock_guard lock(_mutex);
    return _handledCount;
}

bool SntpResponder::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(_mutex);
    return _handled.wait_for(lock, limit, [&] { return _handledCount >= count; });
}

void SntpResponder::Run() {
    for (;;) {
        pollfd fds[2] = {{_socket, POLLIN, 0}, {_wake, POLLIN, 0}};
        int ready = ::poll(fds, 2, PollTimeoutMs());
        // An interrupted poll leaves both revents at zero, so the round only sends what is due and
        // polls again.
        if (ready < 0 && errno != EINTR) return;
        // The wake descriptor is looked at first: on Stop, datagrams still waiting in the socket
        // are left unanswered.
        if (fds[1].revents) return;
        if (fds[0].revents & POLLIN) ReceiveOne();
        SendDueReplies();
    }
}

int SntpResponder::PollTimeoutMs() const {
    // With nothing queued the poll waits without limit, until a datagram or Stop.
    if (_pending.empty()) return -1;
    auto next = std::min_element(_pending.begin(), _pending.end(), [](auto& a, auto& b) { return a.due < b.due; })->due;
    // Rounding up avoids a busy loop: 0.4 ms left gives 1, not 0. An overdue reply gives 0, and a
    // wait of over a minute is cut to 60,000 ms, after which Run simply asks again.
    auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - std::chrono::steady_clock::now()).count();
    return static_cast<int>(std::clamp<long long>(wait, 0, 60'000));
}

void SntpResponder::ReceiveOne() {
    std::uint8_t buffer[512];
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    auto received = ::recvfrom(_socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&peer), &peerLength);
    if (received < 0) return;
    auto size = static_cast<std::size_t>(received);
    if (IsClientRequest(buffer, size)) {
        Packet request;
        std::copy(buffer, buffer + PacketSize, request.begin());
        auto* peerBytes = reinterpret_cast<const std::uint8_t*>(&peer);
        Answer(request, std::vector<std::uint8_t>(peerBytes, peerBytes + peerLength));
    }
    {
        std::lock_guard lock(_mutex);
        // Counted after Answer, so a caller woken by WaitForRequests finds the reply already sent
        // or queued. Datagrams that are no client request count too, and Stop does not reset the
        // number.
        ++_handledCount;
    }
    _handled.notify_all();
}

void SntpResponder::Answer(const Packet& request, const std::vector<std::uint8_t>& peer) {
    auto fault = _fault.Get();
    switch (fault.Mode) {
        case FaultMode::Error:
            return;
        case FaultMode::Garbage: {
            std::uint8_t garbage[GarbageSize];
            std::fill(std::begin(garbage), std::end(garbage), std::uint8_t{0xFF});
            SendTo(peer, garbage, sizeof garbage);
            return;
        }
        case FaultMode::Delay: {
            // The reply is built when it is sent, so it carries the time of sending.
            std::vector<std::uint8_t> bytes(request.begin(), request.end());
            // The steady clock times the delay, so setting or advancing the server's clock does
            // not change when the reply goes out.
            _pending.push_back({std::chrono::steady_clock::now() + fault.Delay, peer, std::move(bytes)});
            return;
        }
        case FaultMode::None: {
            auto reply = BuildReply(request, _clock.Now());
            SendTo(peer, reply.data(), reply.size());
            return;
        }
    }
}

void SntpResponder::SendDueReplies() {
    auto now = std::chrono::steady_clock::now();
    // Replies not yet due move to the front and the due ones to the tail, both in order of
    // arrival; the tail is sent and then erased in one step.
    auto due = std::stable_partition(_pending.begin(), _pending.end(), [&](auto& p) { return p.due > now; });
    for (auto it = due; it != _pending.end(); ++it) {
        Packet request;
        std::copy(it->bytes.begin(), it->bytes.end(), request.begin());
        auto reply = BuildReply(request, _clock.Now());
        SendTo(it->peer, reply.data(), reply.size());
    }
    _pending.erase(due, _pending.end());
}

void SntpResponder::SendTo(const std::vector<std::uint8_t>& peer, const std::uint8_t* bytes, std::size_t size) const {
    ::sendto(_socket, bytes, size, 0, reinterpret_cast<const sockaddr*>(peer.data()), static_cast<socklen_t>(peer.size()));
}

}  // namespace Server
