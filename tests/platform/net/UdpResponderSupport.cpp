/*
 * Serves a loopback UDP socket on its own thread: each received datagram is recorded, handed to
 * the script, and answered if the script returns bytes. The atomic flag ends the loop, and the
 * mutex guards the recorded requests, which callers get as a copy.
 */
#include "UdpResponderSupport.h"

#include "platform/net/SocketException.h"

namespace NetTests {

using Platform::Net::IPv4Address;

UdpResponder::UdpResponder(Script script) : _script(std::move(script)) {
    _socket.Bind(IPv4Address::Loopback(), 0);
    _port = _socket.LocalPort();
    // Short receive waits let the thread notice the stop request.
    _socket.SetReceiveTimeout(Platform::TimeSpan::FromMilliseconds(10));
    _thread = std::thread([this] { Run(); });
}

UdpResponder::~UdpResponder() {
    _stop = true;
    // Joining keeps the socket, script and mutex alive until Run has returned.
    _thread.join();
}

std::vector<Bytes> UdpResponder::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void UdpResponder::Run() {
    Bytes buffer(512);
    while (!_stop) {
        IPv4Address from;
        std::uint16_t port = 0;
        std::size_t size = 0;
        try {
            size = _socket.ReceiveFrom(buffer, from, port);
        } catch (const Platform::Net::SocketException&) {
            continue;
        }
        Bytes request(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
        {
            std::lock_guard lock(_mutex);
            // Recorded before the reply goes out, so a test that holds the reply finds its request
            // in the list.
            _requests.push_back(request);
        }
        if (auto reply = _script(request)) _socket.SendTo(*reply, from, port);
    }
}

std::uint16_t UnusedPort() {
    Platform::Net::UdpSocket socket;
    socket.Bind(IPv4Address::Loopback(), 0);
    return socket.LocalPort();
}

}  // namespace NetTests
