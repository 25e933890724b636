#include "server/BoundedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Server {

struct ConnectionState {
    struct Connection {
        std::uint64_t order;    // of acceptance
        bool received = false;  // its request arrived whole: it is being answered
        bool shed = false;      // its reading was ended to make room
    };

    /// Past the limit: ends the reading of the oldest connection still receiving its request, so
    /// that its thread ends at once; a request received whole is never cut, since ending its
    /// reading would free no thread. False when every open connection is received or shed
    /// already. Under the lock.
    bool ShedOldestReading() {
        Connection* oldest = nullptr;
        socket_t sock = INVALID_SOCKET;
        for (auto& [s, connection] : open)
            if (!connection.received && !connection.shed && (!oldest || connection.order < oldest->order)) {
                oldest = &connection;
                sock = s;
            }
        if (!oldest) return false;
        oldest->shed = true;
        ::shutdown(sock, SHUT_RD);
        return true;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<socket_t, Connection> open;
    std::uint64_t accepted = 0;
    bool stopping = false;
    bool refusing = false;
};

namespace {

using Clock = std::chrono::steady_clock;

/// One thread per connection, so a connection waiting for its client never keeps another from
/// being served. At the limit the oldest connection still reading is cut off to make room, and
/// the accept loop waits for its thread to end; once stopping, work is run at once on the
/// accepting thread (it only closes the connection).
class ConnectionThreads final : public httplib::TaskQueue {
public:
    ConnectionThreads(std::size_t limit, std::shared_ptr<ConnectionState> state)
        : _limit(std::max<std::size_t>(limit, 1)), _state(std::move(state)) {}
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> work) override {
        std::unique_lock lock(_state->mutex);
        // Each change (a connection opened or ended) sheds one more while the limit holds, so
        // idle clients can delay a new one only by as long as it takes a thread to end.
        while (_running >= _limit && !_state->stopping) {
            _state->ShedOldestReading();
            _state->changed.wait(lock);
        }
        if (_running >= _limit) {
            lock.unlock();
            work();
            return;
        }
        ++_running;
        auto slot = _threads.emplace(_threads.end());
        // The thread's last step needs the lock, so it finds its slot filled in.
        *slot = std::thread([this, slot, work = std::move(work)]() mutable {
            work();
            work = nullptr;
            std::lock_guard done(_state->mutex);
            _finished.push_back(slot);
            --_running;
            _state->changed.notify_all();
        });
        JoinFinished(lock);
    }

    void shutdown() override {
        std::unique_lock lock(_state->mutex);
        _state->changed.wait(lock, [&] { return _running == 0; });
        JoinFinished(lock);
    }

private:
    using Slot = std::list<std::thread>::iterator;

    // Joined outside the lock: a finished thread may still be releasing it on its way out.
    void JoinFinished(std::unique_lock<std::mutex>& lock) {
        std::list<std::thread> ended;
        for (auto slot : _finished) ended.splice(ended.end(), _threads, slot);
        _finished.clear();
        lock.unlock();
        for (auto& thread : ended) thread.join();
        lock.lock();
    }

    std::size_t _limit;
    std::shared_ptr<ConnectionState> _state;
    std::size_t _running = 0;
    std::list<std::thread> _threads;
    std::vector<Slot> _finished;
};

/// A socket stream whose reads all end by one deadline, however the client paces its bytes
/// (the library's own stream restarts its time-out with every byte received).
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t sock, Clock::time_point readDeadline, std::chrono::milliseconds writeTimeout)
        : _sock(sock), _readDeadline(readDeadline), _writeTimeout(writeTimeout) {}

    bool is_readable() const override {
        if (_begin < _end) return true;
        auto left = std::chrono::ceil<std::chrono::milliseconds>(_readDeadline - Clock::now());
        return left.count() > 0 && Poll(POLLIN, left.count());
    }
    bool is_writable() const override { return Poll(POLLOUT, _writeTimeout.count()); }

    ssize_t read(char* ptr, size_t size) override {
        if (_begin == _end) {
            if (!is_readable()) return -1;
            ssize_t received;
            do {
                received = ::recv(_sock, _buffer.data(), _buffer.size(), 0);
            } while (received < 0 && errno == EINTR);
            if (received <= 0) return received;
            _begin = 0;
            _end = static_cast<std::size_t>(received);
        }
        auto taken = std::min(size, _end - _begin);
        std::memcpy(ptr, _buffer.data() + _begin, taken);
        _begin += taken;
        return static_cast<ssize_t>(taken);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t sent;
        do {
            sent = ::send(_sock, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
    socket_t socket() const override { return _sock; }

private:
    bool Poll(short events, long long timeoutMs) const {
        pollfd fd{_sock, events, 0};
        int ready;
        do {
            ready = ::poll(&fd, 1, static_cast<int>(std::min<long long>(timeoutMs, 1'000'000'000)));
        } while (ready < 0 && errno == EINTR);
        return ready > 0 && (fd.revents & (events | POLLHUP | POLLERR)) != 0;
    }
    void Address(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        ip.clear();
        port = 0;
        if (query(_sock, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.ss_family != AF_INET) return;
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(v4.sin_port);
    }

    socket_t _sock;
    Clock::time_point _readDeadline;
    std::chrono::milliseconds _writeTimeout;
    std::array<char, 4096> _buffer{};
    std::size_t _begin = 0, _end = 0;
};

/// The request as the gate passed it, read from memory; answers go to the connection.
class ReplayStream final : public httplib::Stream {
public:
    ReplayStream(httplib::Stream& connection, std::string head, std::string body)
        : _connection(connection), _head(std::move(head)), _body(std::move(body)) {}

    bool is_readable() const override { return _at < _head.size() + _body.size(); }
    bool is_writable() const override { return _connection.is_writable(); }
    ssize_t read(char* ptr, size_t size) override {
        const std::string& part = _at < _head.size() ? _head : _body;
        const std::size_t offset = _at < _head.size() ? _at : _at - _head.size();
        const auto taken = std::min(size, part.size() - offset);
        std::memcpy(ptr, part.data() + offset, taken);
        _at += taken;
        return static_cast<ssize_t>(taken);
    }
    ssize_t write(const char* ptr, size_t size) override { return _connection.write(ptr, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { _connection.get_remote_ip_and_port(ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { _connection.get_local_ip_and_port(ip, port); }
    socket_t socket() const override { return _connection.socket(); }

private:
    httplib::Stream& _connection;
    std::string _head;
    std::string _body;
    std::size_t _at = 0;
};

bool WriteAll(httplib::Stream& stream, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const auto written = stream.write(bytes.data() + sent, bytes.size() - sent);
        if (written <= 0) return false;
        sent += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

BoundedHttpServer::BoundedHttpServer(ConnectionLimits limits)
    : _limits(limits), _state(std::make_shared<ConnectionState>()) {
    new_task_queue = [this] { return new ConnectionThreads(_limits.maxConnections, _state); };
}

void BoundedHttpServer::WidenBacklog() {
    socket_t sock = svr_sock_;
    if (sock != INVALID_SOCKET) ::listen(sock, SOMAXCONN);
}

void BoundedHttpServer::StopReading() {
    std::lock_guard lock(_state->mutex);
    _state->stopping = true;
    for (const auto& [sock, connection] : _state->open) ::shutdown(sock, SHUT_RD);
    _state->changed.notify_all();
}

bool BoundedHttpServer::WaitForConnections(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, limit, [&] { return _state->open.size() >= count; });
}

void BoundedHttpServer::SetRefusing(bool refusing) {
    std::lock_guard lock(_state->mutex);
    _state->refusing = refusing;
}

void BoundedHttpServer::SetRefusalSink(std::function<void(const GateRefusal&)> sink) { _refusals = std::move(sink); }

bool BoundedHttpServer::Open(socket_t sock) {
    std::lock_guard lock(_state->mutex);
    if (_state->stopping || _state->refusing) return false;
    _state->open.emplace(sock, ConnectionState::Connection{_state->accepted++});
    _state->changed.notify_all();
    return true;
}

void BoundedHttpServer::MarkReceived(socket_t sock) {
    std::lock_guard lock(_state->mutex);
    if (auto found = _state->open.find(sock); found != _state->open.end()) found->second.received = true;
}

// Forgotten before it is closed, so StopReading never touches a descriptor reused elsewhere.
void BoundedHttpServer::Close(socket_t sock) {
    {
        std::lock_guard lock(_state->mutex);
        _state->open.erase(sock);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

// One request per connection: a kept-alive connection would sit idle on its thread.
bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
    if (!Open(sock)) {
        ::close(sock);
        return false;
    }
    DeadlineStream stream(sock, Clock::now() + _limits.requestReadLimit, _limits.requestReadLimit);
    bool served = false;
    try {
        auto request = RequestGate::Read(stream, _limits.request);
        if (request.Kind == RequestGate::Outcome::Refused) {
            if (_refusals) _refusals(request.Refusal);
            // The rest of what the client sends is read and dropped (within its time), so that
            // it gets the answer rather than a reset.
            if (WriteAll(stream, RequestGate::AnswerOf(request.Refusal))) {
                ::shutdown(sock, SHUT_WR);
                std::array<char, 16 * 1024> drained;
                while (stream.read(drained.data(), drained.size()) > 0) {
                }
            }
        } else if (request.Kind == RequestGate::Outcome::Complete) {
            MarkReceived(sock);
            ReplayStream replay(stream, std::move(request.Replay), std::move(request.Body));
            bool closed = false;
            served = process_request(replay, true, closed, nullptr);
        }
    } catch (...) {
        // The library answers handler errors itself; anything else only ends this connection.
    }
    Close(sock);
    return served;
}

}  // namespace Server
