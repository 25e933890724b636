#pragma once
// The game-backend library's realtime socket: one per signed-in connection, shared by every call
// that talks over it. It runs over the server's HTTP port: one streamed answer carries the
// server's events as line-delimited JSON frames, and each request of the client (join, leave,
// message) is a request of its own whose answer is the acknowledgement.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/gamebackend/ApiSocial.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Platform::GameBackend {

class ILogger;
class Session;

/// The kinds of chat channel.
enum class ChannelType : std::int32_t { Room = 1, DirectMessage = 2, Group = 3 };

struct UserPresence {
    std::string UserId;
    std::string SessionId;
    std::string Username;
    bool Persistence = false;
    std::string Status;
};

struct Channel {
    std::string Id;
    std::vector<UserPresence> Presences;
    UserPresence Self;
    std::string RoomName;
};

struct ChannelMessageAck {
    std::string ChannelId;
    std::string MessageId;
    std::int32_t Code = 0;
    std::string Username;
    std::string CreateTime;
    bool Persistent = false;
};

struct ChannelPresenceEvent {
    std::string ChannelId;
    std::vector<UserPresence> Joins;
    std::vector<UserPresence> Leaves;
};

/// An error the server reported on the socket.
struct SocketError {
    std::int32_t Code = 0;
    std::string Message;
};

/// Made by Client::NewSocket (owned by a shared_ptr). Connecting opens the event stream with the
/// session's token (sent in a header, never logged); the socket is connected once the server's
/// first frame names it. Events are raised on the main thread. Once asked to close it stays
/// closed: its owner drops it and makes a new one for its next connection. A request of a socket
/// that is not connected fails with SocketException; one the server no longer knows (or whose
/// session it does not know) closes the socket. Main thread.
class Socket : public std::enable_shared_from_this<Socket> {
public:
    Socket(std::string baseUri, bool useMainThread, std::shared_ptr<ILogger> logger = nullptr);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    /// Its callbacks run on the main thread.
    bool UseMainThread() const { return _useMainThread; }
    /// CloseAsync has been called.
    bool IsClosed() const { return _closed; }
    bool IsConnected() const { return _connected; }
    bool IsConnecting() const { return _connecting; }

    Event<> Closed;
    Event<> Connected;
    Event<const SocketError&> ReceivedError;
    Event<const ApiNotification&> ReceivedNotification;
    Event<const ChannelMessage&> ReceivedChannelMessage;
    Event<const ChannelPresenceEvent&> ReceivedChannelPresence;

    /// Opens the event stream; completes when the server confirms it. Fails with the server's
    /// refusal (ApiResponseException), a transport failure, or SocketException when no
    /// confirmation came within `connectTimeoutSeconds` (on the frame loop's unscaled clock) or
    /// the socket is closed or already connecting or connected.
    Task<void> ConnectAsync(std::shared_ptr<Session> session, bool appearOnline = true,
                            std::int32_t connectTimeoutSeconds = 30, std::string langTag = "en");
    /// Joins the channel `target` names; the joined channel with who is in it.
    Task<std::shared_ptr<Channel>> JoinChatAsync(std::string target, ChannelType type, bool persistence = false,
                                                 bool hidden = false);
    Task<void> LeaveChatAsync(std::string channelId);
    /// Sends a message (JSON text) to every socket of the channel, this one included.
    Task<std::shared_ptr<ChannelMessageAck>> WriteChatMessageAsync(std::string channelId, std::string content);
    /// Closes the socket; later calls do nothing.
    Task<void> CloseAsync();

private:
    struct Stream;
    void HandleLine(const std::string& line);
    void EndStream(int status, const std::string& error);
    void Disconnect();
    Task<std::string> SendFrameAsync(std::string frame);
    static Task<void> RunStreamAsync(std::weak_ptr<Socket> socket, Task<Http::HttpResponse> transfer);
    static Task<void> ConnectTimeoutAsync(std::weak_ptr<Socket> socket, std::int32_t seconds, CancellationToken token);

    std::string _baseUri;
    bool _useMainThread;
    std::shared_ptr<ILogger> _logger;
    bool _closed = false;
    bool _connected = false;
    bool _connecting = false;
    std::string _socketId;
    std::string _authToken;
    std::shared_ptr<Stream> _stream;
    std::shared_ptr<CancellationTokenSource> _streamCancel;
    std::shared_ptr<TaskCompletionSource<void>> _connect;
    std::uint64_t _nextCid = 1;
};

}  // namespace Platform::GameBackend
