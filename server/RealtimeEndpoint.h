#pragma once
// The game backend's realtime socket over the HTTP port, as line-delimited JSON frames:
//   POST /backend/v2/socket?status=true|false&lang=L   bearer auth token; a streamed answer whose
//        first frame is {"connected":{"socket_id"}} and whose later frames are the events:
//        {"channel_message":{...}}, {"channel_presence_event":{"channel_id","joins","leaves"}},
//        {"notifications":{"notifications":[...]}}, {"error":{"code","message"}}
//   POST /backend/v2/socket/send?socket_id=S&cid=N     bearer of the socket's own session; the
//        body is one frame: {"channel_join":{"target","type","persistence","hidden"}} answers
//        {"cid","channel":{"id","presences","self"}}: a room (type 1) anybody joins, direct
//        messages (2) with the target user, named from both ids (SocialEndpoint::ChannelId), a
//        group's chat (3) its members alone, others 403/7; {"channel_leave":{"channel_id"}} answers
//        {"cid"}; {"channel_message_send":{"channel_id","content"}} answers
//        {"cid","channel_message_ack":{...}} and delivers the message to every socket of the
//        channel (kept in the store when the sender joined with persistence)
// A frame that does not parse or fit gets an error event on the socket and 400/3; a socket or
// session the server does not know answers 404/5 and ends that socket's stream.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Server {

class AccountsEndpoint;
class SocialEndpoint;
class ServerClock;
class StopSignal;

/// Handlers run on the server's threads; the switches may be used from any thread.
class RealtimeEndpoint {
public:
    static constexpr const char* Path = "/backend/v2/socket";

    RealtimeEndpoint(ServerClock& clock, StopSignal& stop, AccountsEndpoint& accounts, SocialEndpoint& social);
    ~RealtimeEndpoint();

    void Register(httplib::Server& server);

    // Switches for tests.
    /// While held, a connect's stream opens but its "connected" frame waits until released.
    void SetHoldConnects(bool hold);
    /// The next `count` connects answer 503/14.
    void FailNextConnects(int count);
    /// Sockets whose stream is open, and their ids.
    std::size_t OpenSockets() const;
    std::vector<std::string> OpenSocketIds() const;
    /// Blocks until `count` sockets are open; false when `limit` passed first.
    bool WaitForOpenSockets(std::size_t count, std::chrono::milliseconds limit) const;

private:
    struct Connection;
    struct Member {
        std::string socketId;
        bool hidden = false;
        bool persistence = false;
    };

    void Connect(const httplib::Request& request, httplib::Response& response);
    void Send(const httplib::Request& request, httplib::Response& response);
    void Push(const std::string& socketId, const std::string& frame);
    void Broadcast(const std::string& channelId, const std::string& frame, const std::string& except = {});
    void Remove(const std::string& socketId);

    ServerClock& _clock;
    StopSignal& _stop;
    AccountsEndpoint& _accounts;
    SocialEndpoint& _social;
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::map<std::string, std::shared_ptr<Connection>> _sockets;
    std::map<std::string, std::map<std::string, Member>> _channels;
    bool _hold = false;
    int _failConnects = 0;
};

}  // namespace Server
