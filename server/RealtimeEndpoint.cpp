/*
 * Runs a two-way message socket over plain HTTP: one long-lived response streams JSON lines down
 * to the client, and separate posts carry the client's frames up, tied to the stream by a socket
 * id. A frame from Send changes channel membership or becomes an event, which Push or Broadcast
 * appends to the outboxes of the sockets concerned; the stream loop in Connect then drains its own
 * outbox. The sockets, channels, outboxes and test switches are guarded by one mutex, and a
 * condition variable wakes the waiting streams. Because Push, Broadcast and Remove take that mutex
 * themselves, they are called only after the caller has released it.
 */
#include "server/RealtimeEndpoint.h"

#include <httplib.h>

#include <deque>
#include <nlohmann/json.hpp>

#include "platform/core/SecureRandom.h"
#include "server/AccountsEndpoint.h"
#include "server/BackendRefusals.h"
#include "server/ServerClock.h"
#include "server/SocialEndpoint.h"
#include "server/StopSignal.h"

namespace Server {
namespace {

using nlohmann::json;

using namespace GrpcCode;

// Counted in bytes, not characters: a target of 128 bytes is accepted and one of 129 is refused.
constexpr std::size_t MaxTargetLength = 128;
constexpr std::size_t MaxContentLength = 64 * 1024;
/// How often a waiting stream looks whether its client is still there.
constexpr std::chrono::milliseconds StreamPoll{200};

json ErrorFrame(int code, const std::string& message) { return {{"error", {{"code", code}, {"message", message}}}}; }

}  // namespace

// One open stream. The identity fields are filled in before the connection is shared and then read
// without a lock; outbox, ended and announced change later and are touched only under _mutex. It
// is held by shared_ptr because the stream and a running Send may still use it after Remove has
// taken it out of _sockets.
struct RealtimeEndpoint::Connection {
    std::string socketId;
    std::string userId;
    std::string sessionId;
    std::string username;
    bool online = true;
    // Frames waiting for the stream, oldest first, each without its line end.
    std::deque<std::string> outbox;
    // Asks the stream to finish; frames already queued on an announced stream still go out first.
    bool ended = false;
    // Set once the "connected" frame is queued; until then nothing at all is written to the
    // client.
    bool announced = false;
};

RealtimeEndpoint::RealtimeEndpoint(ServerClock& clock, StopSignal& stop, AccountsEndpoint& accounts,
                                   SocialEndpoint& social)
    : _clock(clock), _stop(stop), _accounts(accounts), _social(social) {}

RealtimeEndpoint::~RealtimeEndpoint() = default;

void RealtimeEndpoint::Register(httplib::Server& server) {
    server.Post(Path, [this](const httplib::Request& q, httplib::Response& a) { Connect(q, a); });
    server.Post(std::string(Path) + "/send", [this](const httplib::Request& q, httplib::Response& a) { Send(q, a); });
}

// While held, a new socket is registered and counted but its stream stays silent. Releasing the
// hold wakes the streams so that they announce themselves at once; streams announced earlier are
// not affected.
void RealtimeEndpoint::SetHoldConnects(bool hold) {
    {
        std::lock_guard lock(_mutex);
        _hold = hold;
    }
    _changed.notify_all();
}

// Replaces the remaining count instead of adding to it. Only connects that pass authorization use
// it up.
void RealtimeEndpoint::FailNextConnects(int count) {
    std::lock_guard lock(_mutex);
    _failConnects = count;
}

std::size_t RealtimeEndpoint::OpenSockets() const {
    std::lock_guard lock(_mutex);
    return _sockets.size();
}

std::vector<std::string> RealtimeEndpoint::OpenSocketIds() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> ids;
    for (const auto& [id, connection] : _sockets) ids.push_back(id);
    return ids;
}

// True as soon as the count is reached, false when the limit passes first. It relies on Connect
// notifying after it adds a socket, and sockets kept silent by the hold count too.
bool RealtimeEndpoint::WaitForOpenSockets(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, limit, [&] { return _sockets.size() >= count; });
}

void RealtimeEndpoint::Connect(const httplib::Request& request, httplib::Response& response) {
    auto caller = _accounts.Authorize(request);
    if (!caller) return Refuse(response, 401, Unauthenticated, "Auth token invalid");
    auto connection = std::make_shared<Connection>();
    connection->socketId = Platform::Guid::NewGuid();
    connection->userId = caller->UserId;
    connection->sessionId = caller->SessionId;
    auto account = _accounts.Store().FindAccount(caller->UserId);
    connection->username = account ? account->Username : caller->Username;
    // Only the exact text "false" turns the online status off; a missing parameter or any other
    // value leaves it on.
    connection->online = !request.has_param("status") || request.get_param_value("status") != "false";
    {
        std::lock_guard lock(_mutex);
        if (_failConnects > 0) {
            --_failConnects;
            return Refuse(response, 503, Unavailable, "Socket connect refused.");
        }
        // Registered before the stream starts, so frames pushed in between collect in the outbox
        // instead of being lost.
        _sockets[connection->socketId] = connection;
    }
    _changed.notify_all();
    const std::string socketId = connection->socketId;
    // httplib calls the provider again after each successful write, so one call delivers one
    // batch. The second callback runs when the response is released, however the stream ended, and
    // is what takes the socket out of the maps.
    response.set_chunked_content_provider(
        "application/x-ndjson",
        [this, connection](std::size_t, httplib::DataSink& sink) {
            std::unique_lock lock(_mutex);
            for (;;) {
                if (!connection->announced && !_hold) {
                    connection->announced = true;
                    // Put at the front because frames may have been queued during a hold, and the
                    // client must learn its socket id before it reads them.
                    connection->outbox.push_front(json{{"connected", {{"socket_id", connection->socketId}}}}.dump());
                }
                // Tested before the end conditions, so a frame queued just before the socket is
                // ended is still delivered.
                if (connection->announced && !connection->outbox.empty()) break;
                if (connection->ended || _stop.IsStopped() || !sink.is_writable()) {
                    lock.unlock();
                    sink.done();
                    return true;
                }
                // The timeout is needed because a client that goes away does not signal _changed;
                // its absence is noticed within about one poll. A spurious wake-up only repeats
                // the checks.
                _changed.wait_for(lock, StreamPoll);
            }
            std::string frames;
            while (!connection->outbox.empty()) {
                frames += connection->outbox.front() + "\n";
                connection->outbox.pop_front();
            }
            // The write can block on a slow client, so it happens without the lock; otherwise one
            // stream would hold up every other socket.
            lock.unlock();
            return sink.write(frames.data(), frames.size());
        },
        [this, socketId](bool) { Remove(socketId); });
}

void RealtimeEndpoint::Push(const std::string& socketId, const std::string& frame) {
    {
        std::lock_guard lock(_mutex);
        auto it = _sockets.find(socketId);
        if (it == _sockets.end()) return;
        it->second->outbox.push_back(frame);
    }
    _changed.notify_all();
}

// Queues the frame for each member of the channel but the excepted socket. An unknown channel is
// ignored, and so is a member whose socket is no longer registered.
void RealtimeEndpoint::Broadcast(const std::string& channelId, const std::string& frame, const std::string& except) {
    {
        std::lock_guard lock(_mutex);
        auto channel = _channels.find(channelId);
        if (channel == _channels.end()) return;
        for (const auto& [id, member] : channel->second) {
            if (id == except) continue;
            if (auto it = _sockets.find(id); it != _sockets.end()) it->second->outbox.push_back(frame);
        }
    }
    _changed.notify_all();
}

// Takes the socket out of the map and out of its channels, then tells the remaining members. A
// second call for the same id finds nothing and returns, so the leave events are not repeated.
void RealtimeEndpoint::Remove(const std::string& socketId) {
    std::shared_ptr<Connection> connection;
    // Channel id and hidden flag of each membership removed, kept so the events can be sent once
    // the lock is released.
    std::vector<std::pair<std::string, bool>> left;
    {
        std::lock_guard lock(_mutex);
        auto it = _sockets.find(socketId);
        if (it == _sockets.end()) return;
        connection = it->second;
        connection->ended = true;
        _sockets.erase(it);
        for (auto channel = _channels.begin(); channel != _channels.end();) {
            if (auto member = channel->second.find(socketId); member != channel->second.end()) {
                left.emplace_back(channel->first, member->second.hidden);
                channel->second.erase(member);
            }
            // A channel exists only while it has members; erase returns the next iterator, which
            // keeps the loop valid.
            channel = channel->second.empty() ? _channels.erase(channel) : std::next(channel);
        }
    }
    _changed.notify_all();
    for (const auto& [channelId, hidden] : left) {
        if (hidden) continue;
        json presence = {{"user_id", connection->userId}, {"session_id", connection->sessionId},
                         {"username", connection->username}};
        Broadcast(channelId, json{{"channel_presence_event",
                                   {{"channel_id", channelId}, {"joins", json::array()}, {"leaves", {presence}}}}}
                                 .dump());
    }
}

void RealtimeEndpoint::Send(const httplib::Request& request, httplib::Response& response) {
    const std::string socketId = request.has_param("socket_id") ? request.get_param_value("socket_id") : std::string();
    const std::string cid = request.has_param("cid") ? request.get_param_value("cid") : std::string();
    auto caller = _accounts.Authorize(request);
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(_mutex);
        if (auto it = _sockets.find(socketId); it != _sockets.end()) connection = it->second;
    }
    // A wrong session and an unknown socket get the same 404 answer. A failed authorization also
    // ends the socket, so a client whose session has lapsed loses its stream at its next frame.
    if (!connection || !caller || caller->SessionId != connection->sessionId) {
        // A session that is not the socket's own ends it.
        if (connection) {
            {
                std::lock_guard lock(_mutex);
                connection->ended = true;
            }
            _changed.notify_all();
        }
        return Refuse(response, 404, NotFound, "Socket not found.");
    }
    // Both refusal helpers report twice: as an error frame on the stream and as the status of this
    // post.
    auto frameError = [&](const std::string& message) {
        Push(socketId, ErrorFrame(InvalidArgument, message).dump());
        Refuse(response, 400, InvalidArgument, message);
    };
    auto refused = [&] {
        Push(socketId, ErrorFrame(PermissionDenied, "Not allowed for this channel.").dump());
        Refuse(response, 403, PermissionDenied, "Not allowed for this channel.");
    };
    // The last argument turns parse exceptions off; malformed text yields a discarded value, which
    // is not an object and is refused below.
    auto frame = json::parse(request.body, nullptr, false);
    if (!frame.is_object()) return frameError("The frame could not be parsed.");
    json answer = {{"cid", cid}};
    json self = {{"user_id", connection->userId}, {"session_id", connection->sessionId},
                 {"username", connection->username}, {"status", connection->online ? "online" : ""}};
    auto text = [](const json& object, const char* name) {
        auto it = object.find(name);
        return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // One frame carries one action, and the first match wins: a frame with both channel_join and
    // channel_message_send only joins.
    if (auto join = frame.find("channel_join"); join != frame.end() && join->is_object()) {
        const std::string target = text(*join, "target");
        // A missing type becomes 0, which the range check of 1 to 3 refuses.
        const int type = join->value("type", 0);
        if (target.empty() || target.size() > MaxTargetLength || type < 1 || type > 3)
            return frameError("The channel to join is not valid.");
        // Another user's direct messages are with someone who is there.
        if (type == 2 && (target == connection->userId || !_accounts.Store().FindAccount(target)))
            return frameError("The channel to join is not valid.");
        const std::string channelId = SocialEndpoint::ChannelId(type, target, connection->userId);
        if (!_social.MayUseChannel(channelId, connection->userId)) return refused();
        const bool hidden = join->value("hidden", false);
        const bool persistence = join->value("persistence", false);
        json presences = json::array();
        {
            std::lock_guard lock(_mutex);
            auto& members = _channels[channelId];
            // Collected before the socket is added, so a first join lists only the others. Hidden
            // members are left out, just as they cause no join or leave events.
            for (const auto& [id, member] : members) {
                auto other = _sockets.find(id);
                if (other == _sockets.end() || member.hidden) continue;
                presences.push_back({{"user_id", other->second->userId}, {"session_id", other->second->sessionId},
                                     {"username", other->second->username}});
            }
            // Joining again overwrites the entry, so the latest hidden and persistence flags
            // apply.
            members[socketId] = Member{socketId, hidden, persistence};
        }
        self["persistence"] = persistence;
        if (!hidden)
            Broadcast(channelId,
                      json{{"channel_presence_event", {{"channel_id", channelId}, {"joins", {self}}, {"leaves", json::array()}}}}
                          .dump(),
                      socketId);
        answer["channel"] = {{"id", channelId}, {"presences", presences}, {"self", self}, {"room_name", target}};
    } else if (auto leave = frame.find("channel_leave"); leave != frame.end() && leave->is_object()) {
        const std::string channelId = text(*leave, "channel_id");
        // Starts as true so that leaving a channel the socket never joined announces nothing, yet
        // is still answered normally.
        bool hidden = true;
        {
            std::lock_guard lock(_mutex);
            auto channel = _channels.find(channelId);
            if (channel != _channels.end()) {
                if (auto member = channel->second.find(socketId); member != channel->second.end()) {
                    hidden = member->second.hidden;
                    channel->second.erase(member);
                }
                if (channel->second.empty()) _channels.erase(channel);
            }
        }
        if (!hidden)
            Broadcast(channelId,
                      json{{"channel_presence_event", {{"channel_id", channelId}, {"joins", json::array()}, {"leaves", {self}}}}}
                          .dump());
    } else if (auto send = frame.find("channel_message_send"); send != frame.end() && send->is_object()) {
        const std::string channelId = text(*send, "channel_id");
        const std::string content = text(*send, "content");
        bool joined = false;
        bool persistent = false;
        {
            std::lock_guard lock(_mutex);
            if (auto channel = _channels.find(channelId); channel != _channels.end())
                if (auto member = channel->second.find(socketId); member != channel->second.end()) {
                    joined = true;
                    // Whether a message is stored depends on how the sender itself joined, not on
                    // the other members' flags.
                    persistent = member->second.persistence;
                }
        }
        if (!joined) return frameError("The socket has not joined the channel.");
        // A member put out of the group since the join writes there no more.
        if (!_social.MayUseChannel(channelId, connection->userId)) return refused();
        // The content is a string holding JSON text, not a nested object; a nested one reads as
        // empty and is refused. The size is tested first, so text above 65536 bytes is never
        // parsed.
        if (content.size() > MaxContentLength || !json::parse(content, nullptr, false).is_object())
            return frameError("The message content is not a JSON object.");
        const std::string messageId = Platform::Guid::NewGuid();
        const std::string created = ServerClock::ToIso8601(_clock.Now());
        if (persistent) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(_clock.Now().time_since_epoch()).count();
            _social.Store().AddMessage({messageId, channelId, connection->userId, connection->username, content, seconds});
        }
        json message = {{"channel_id", channelId},       {"message_id", messageId}, {"code", 0},
                        {"sender_id", connection->userId}, {"username", connection->username},
                        {"content", content},             {"create_time", created},  {"persistent", persistent}};
        Broadcast(channelId, json{{"channel_message", message}}.dump());
        answer["channel_message_ack"] = {{"channel_id", channelId}, {"message_id", messageId}, {"code", 0},
                                         {"username", connection->username}, {"create_time", created},
                                         {"persistent", persistent}};
    } else {
        return frameError("The frame is not one this server knows.");
    }
    response.set_content(answer.dump(), "application/json");
}

}  // namespace Server
