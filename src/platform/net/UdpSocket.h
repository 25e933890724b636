#pragma once
// A blocking IPv4 datagram socket. Owned by one thread at a time; closed when destroyed.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/core/TimeSpan.h"
#include "platform/net/IPv4Address.h"

namespace Platform::Net {

/// Every failing call throws SocketException with the system's error.
class UdpSocket {
public:
    UdpSocket();
    ~UdpSocket();
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    /// Fixes the peer: Send goes there and Receive takes datagrams from it only.
    void Connect(IPv4Address address, std::uint16_t port);
    /// Binds to a local address; port 0 picks a free one (see LocalPort).
    void Bind(IPv4Address address, std::uint16_t port);
    std::uint16_t LocalPort() const;
    /// Receive fails with a time-out after this long without a datagram; zero waits forever.
    void SetReceiveTimeout(TimeSpan timeout);

    void Send(std::span<const std::uint8_t> datagram);
    /// One datagram into `buffer` (a longer one is cut to fit); returns the bytes stored.
    std::size_t Receive(std::span<std::uint8_t> buffer);
    /// As Receive, also telling where the datagram came from (for responders).
    std::size_t ReceiveFrom(std::span<std::uint8_t> buffer, IPv4Address& address, std::uint16_t& port);
    void SendTo(std::span<const std::uint8_t> datagram, IPv4Address address, std::uint16_t port);

    void Close();
    bool IsOpen() const { return _fd >= 0; }

private:
    int _fd = -1;
};

}  // namespace Platform::Net
