#pragma once
// The HTTP server under the local server, with connection handling that no client can stall:
// every connection gets a thread of its own (up to a limit), carries one request, and has a
// bounded time to send it whole, counted from its acceptance, however it trickles its bytes.
// Each request passes the RequestGate's bounds before the library or a route reads any of it.
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "server/RequestGate.h"

namespace Server {

struct ConnectionLimits {
    /// From acceptance to the last byte of the request; a slower or silent client is cut off.
    std::chrono::milliseconds requestReadLimit{10'000};
    /// Connections served at once. A new one past it ends the reading of the oldest connection
    /// still sending its request (its thread ends at once), so idle clients never hold up a
    /// request; a request received whole is never cut, and a new connection waits in the
    /// kernel's queue only while every connection holds one.
    std::size_t maxConnections = 512;
    /// What one request may hold.
    RequestLimits request;
};

/// What the connection threads and the server share (open connections, the stop flag).
struct ConnectionState;

/// Start and stop as httplib::Server (listen_after_bind, stop); StopReading first.
class BoundedHttpServer : public httplib::Server {
public:
    explicit BoundedHttpServer(ConnectionLimits limits);

    /// After binding: lets the kernel queue as many connections as it allows while the accept
    /// loop catches up (the library asks for 5).
    void WidenBacklog();
    /// Ends the reading of every open connection at once (answers being written still go out)
    /// and closes connections accepted from now on unanswered. Any thread; for before stop().
    void StopReading();
    /// While set, every connection accepted is closed unanswered, as a server that cannot be
    /// reached (a test switch). Any thread.
    void SetRefusing(bool refusing);
    /// Blocks until at least `count` connections are open (accepted, not yet closed); false
    /// when `limit` passed first.
    bool WaitForConnections(std::size_t count, std::chrono::milliseconds limit) const;
    /// Told of each request the gate refused, on the connection's thread, before its answer goes
    /// out (the journal). Before the server starts.
    void SetRefusalSink(std::function<void(const GateRefusal&)> sink);

private:
    bool process_and_close_socket(socket_t sock) override;
    bool Open(socket_t sock);
    void MarkReceived(socket_t sock);
    void Close(socket_t sock);

    ConnectionLimits _limits;
    std::shared_ptr<ConnectionState> _state;
    std::function<void(const GateRefusal&)> _refusals;
};

}  // namespace Server
