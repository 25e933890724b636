/*
 * Wraps a system datagram socket whose descriptor belongs to one object at a time, with -1
 * standing for none. Send relies on an earlier Connect, while SendTo and ReceiveFrom carry the
 * peer's address with each datagram. A failing system call is turned into an exception from errno
 * straight away.
 */
#include "platform/net/UdpSocket.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/net/SocketException.h"

namespace Platform::Net {

namespace {

// Only the port is swapped here, because NetworkOrder already gives the address in wire order.
// Port 123 is stored as the bytes 0 and 123.
sockaddr_in ToSockaddr(IPv4Address address, std::uint16_t port) {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(port);
    result.sin_addr.s_addr = address.NetworkOrder();
    return result;
}

// Call it directly after the failed call: another library call in between may overwrite errno.
[[noreturn]] void ThrowLastError() { throw SocketException::FromErrno(errno); }

}  // namespace

UdpSocket::UdpSocket() {
    // SOCK_CLOEXEC keeps the descriptor from being inherited by a program started through exec.
    _fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (_fd < 0) ThrowLastError();
}

UdpSocket::~UdpSocket() { Close(); }

// The source is left at -1, so its destructor does not close the descriptor that moved here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    // Without this test a self-move would close the very descriptor it is meant to keep.
    if (this != &other) {
        Close();
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

void UdpSocket::Connect(IPv4Address address, std::uint16_t port) {
    auto peer = ToSockaddr(address, port);
    if (::connect(_fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) ThrowLastError();
}

void UdpSocket::Bind(IPv4Address address, std::uint16_t port) {
    auto local = ToSockaddr(address, port);
    if (::bind(_fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) ThrowLastError();
}

std::uint16_t UdpSocket::LocalPort() const {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (::getsockname(_fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) ThrowLastError();
    return ntohs(local.sin_port);
}

void UdpSocket::SetReceiveTimeout(TimeSpan timeout) {
    // Ten ticks make a microsecond: 15,000,000 ticks become 1,500,000, split below into 1 second
    // and 500,000 microseconds.
    auto micros = timeout.Ticks() / 10;
    // Zero means "forever" to the system, so a tiny positive time-out must not round down to it.
    if (timeout.Ticks() > 0 && micros == 0) micros = 1;
    timeval value{};
    value.tv_sec = static_cast<time_t>(micros / 1'000'000);
    value.tv_usec = static_cast<suseconds_t>(micros % 1'000'000);
    if (::setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value) != 0) ThrowLastError();
}

void UdpSocket::Send(std::span<const std::uint8_t> datagram) {
    if (::send(_fd, datagram.data(), datagram.size(), 0) < 0) ThrowLastError();
}

std::size_t UdpSocket::Receive(std::span<std::uint8_t> buffer) {
    ssize_t received;
    // A signal may interrupt the wait, which is no failure, so the call is repeated with a new
    // time-out period. An expired time-out sets a different errno and leaves the loop.
    do received = ::recv(_fd, buffer.data(), buffer.size(), 0);
    while (received < 0 && errno == EINTR);
    if (received < 0) ThrowLastError();
    // Zero is a valid result here: it means an empty datagram, not a closed connection as with a
    // stream.
    return static_cast<std::size_t>(received);
}

std::size_t UdpSocket::ReceiveFrom(std::span<std::uint8_t> buffer, IPv4Address& address, std::uint16_t& port) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    ssize_t received;
    do received = ::recvfrom(_fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&peer), &length);
    while (received < 0 && errno == EINTR);
    if (received < 0) ThrowLastError();
    // The outputs are written only after success, so a throw leaves the caller's address and port
    // as they were.
    address = IPv4Address::FromNetworkOrder(peer.sin_addr.s_addr);
    port = ntohs(peer.sin_port);
    return static_cast<std::size_t>(received);
}

void UdpSocket::SendTo(std::span<const std::uint8_t> datagram, IPv4Address address, std::uint16_t port) {
    auto peer = ToSockaddr(address, port);
    if (::sendto(_fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) < 0)
        ThrowLastError();
}

void UdpSocket::Close() {
    // The field becomes -1 before the close, so closing again or destroying the object later does
    // nothing.
    if (_fd >= 0) ::close(std::exchange(_fd, -1));
}

}  // namespace Platform::Net
