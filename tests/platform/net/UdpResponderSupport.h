#pragma once
// A scripted UDP peer on 127.0.0.1 for exchange tests: it answers each datagram with what the
// script returns, or stays silent when the script returns none.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/net/UdpSocket.h"

namespace NetTests {

using Bytes = std::vector<std::uint8_t>;

class UdpResponder {
public:
    using Script = std::function<std::optional<Bytes>(const Bytes& request)>;
    explicit UdpResponder(Script script);
    ~UdpResponder();

    std::uint16_t Port() const { return _port; }
    /// Datagrams received so far.
    std::vector<Bytes> Requests() const;

private:
    void Run();

    Script _script;
    Platform::Net::UdpSocket _socket;
    std::uint16_t _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::vector<Bytes> _requests;
    std::thread _thread;
};

/// A local port with nobody listening on it (bound once, then released).
std::uint16_t UnusedPort();

}  // namespace NetTests
