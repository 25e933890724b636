/*
 * Keeps one long streamed POST open for the server's events and sends each client request as a
 * separate POST. ConnectAsync starts the transfer and a time-out beside it. Bytes arrive on the
 * transfer thread, where Stream cuts them into lines and posts them to the dispatcher; HandleLine
 * then changes state and raises events. The end of the transfer is posted the same way and reaches
 * EndStream, which resets the connection state. Background work holds the socket weakly, so
 * dropping the last owner ends the connection.
 */
#include "platform/gamebackend/Socket.h"

#include <mutex>

#include "platform/gamebackend/ApiJson.h"
#include "platform/gamebackend/HttpAdapter.h"
#include "platform/gamebackend/Logger.h"
#include "platform/gamebackend/Session.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/Dispatcher.h"

namespace Platform::GameBackend {
namespace {

using namespace ApiJson;

constexpr const char* SocketPath = "/backend/v2/socket";
/// Socket failure codes: not connected, refused by the server, timed out, closed.
constexpr int NotConnected = 1;
constexpr int ConnectTimedOut = 2;
constexpr int SocketClosed = 3;

UserPresence PresenceOf(const json& item) {
    return {Text(item, "user_id"), Text(item, "session_id"), Text(item, "username"), Flag(item, "persistence"),
            Text(item, "status")};
}

// Entries that are not objects are skipped, so the list can be shorter than the array.
std::vector<UserPresence> PresencesOf(const json& object, const char* name) {
    std::vector<UserPresence> list;
    for (const auto& item : Array(object, name))
        if (item.is_object()) list.push_back(PresenceOf(item));
    return list;
}

// The result points into `object` and is valid only while that value lives unchanged. Null covers
// both a missing member and one of another type.
const json* Member(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_object() ? &*it : nullptr;
}

/// The server's refusal of a request: its status with the body's code and message.
ApiResponseException RefusalOf(const Http::HttpResponse& response) {
    auto body = json::parse(response.Body, nullptr, false);
    // When the body is not a JSON object, for instance a proxy's HTML page, the code stays -1 and
    // the raw body serves as the message.
    std::int32_t code = -1;
    std::string message = response.Body;
    if (body.is_object()) {
        if (auto it = body.find("code"); it != body.end() && it->is_number_integer()) code = it->get<std::int32_t>();
        message = Text(body, "message");
    }
    return ApiResponseException(response.StatusCode, code, message);
}

}  // namespace

/// What the transfer thread shares with the socket: the bytes of a frame not complete yet.
struct Socket::Stream {
    std::mutex mutex;
    std::string partial;
    std::weak_ptr<Socket> socket;

    // Called on the transfer thread with pieces cut anywhere. Given `{a}\n{b`, it posts `{a}` and
    // keeps `{b` until a later piece brings its line break.
    void Take(std::string_view piece) {
        std::lock_guard lock(mutex);
        partial.append(piece);
        std::size_t end;
        while ((end = partial.find('\n')) != std::string::npos) {
            std::string line = partial.substr(0, end);
            partial.erase(0, end + 1);
            if (line.empty()) continue;
            // The line is moved into the posted call because `partial` goes on changing. The weak
            // pointer is locked only when the call runs, so a line for a destroyed socket is
            // dropped.
            Dispatcher::Post([socket = socket, line = std::move(line)] {
                if (auto self = socket.lock()) self->HandleLine(line);
            });
        }
    }
};

Socket::Socket(std::string baseUri, bool useMainThread, std::shared_ptr<ILogger> logger)
    : _baseUri(std::move(baseUri)), _useMainThread(useMainThread), _logger(std::move(logger)) {}

// Without this the transfer would go on, since its callback owns the Stream and not the socket.
Socket::~Socket() {
    if (_streamCancel) _streamCancel->Cancel();
}

Task<void> Socket::ConnectAsync(std::shared_ptr<Session> session, bool appearOnline, std::int32_t connectTimeoutSeconds,
                                std::string langTag) {
    // This is not a coroutine, so early failures are wrapped in a failed task to reach the caller
    // the same way as later ones.
    if (!session) return Task<void>::FromException(std::make_exception_ptr(ArgumentNullException("session")));
    if (_closed || _connecting || _connected)
        return Task<void>::FromException(std::make_exception_ptr(
            SocketException(_closed ? "The socket is closed." : "The socket is already connecting or connected.", NotConnected)));
    _connecting = true;
    // Copied once: requests on this socket keep the token it was opened with, even if the session
    // is updated later.
    _authToken = session->AuthToken();
    _stream = std::make_shared<Stream>();
    // Weak, because the socket owns the stream and a shared pointer back would keep both alive for
    // good.
    _stream->socket = weak_from_this();
    _streamCancel = std::make_shared<CancellationTokenSource>();
    _connect = std::make_shared<TaskCompletionSource<void>>();

    Http::HttpRequest request;
    request.Method = Http::HttpMethod::Post;
    request.Url = _baseUri + SocketPath + "?status=" + (appearOnline ? "true" : "false") +
                  "&lang=" + Http::HttpClient::EscapeUrl(langTag);
    request.Headers.emplace_back("Authorization", "Bearer " + _authToken);
    request.Body = "{}";
    request.ContentType = "application/json";
    request.Timeout = TimeSpan();  // the stream lasts as long as the socket
    // The callback shares ownership of the Stream, so the buffer and its mutex outlast the socket
    // for as long as the transfer may still deliver bytes.
    request.OnBodyData = [stream = _stream](std::string_view piece) { stream->Take(piece); };
    if (_logger) _logger->Info(HttpLog::DescribeRequest({request.Method, request.Url, request.Headers, request.Body}));
    // Taken before the stream starts, because HandleLine and EndStream both clear _connect.
    auto task = _connect->GetTask();
    auto stream = RunStreamAsync(weak_from_this(), Http::HttpClient::SendAsync(std::move(request), _streamCancel->Token()));
    (void)stream;
    auto timeout = ConnectTimeoutAsync(weak_from_this(), connectTimeoutSeconds, _streamCancel->Token());
    (void)timeout;
    return task;
}

// Static and given a weak pointer, so that waiting for a transfer as long as the connection does
// not keep the socket alive. Every outcome, exceptions included, is turned into a status and a
// text for EndStream.
Task<void> Socket::RunStreamAsync(std::weak_ptr<Socket> socket, Task<Http::HttpResponse> transfer) {
    int status = 0;
    std::string error;
    try {
        auto response = co_await std::move(transfer);
        status = response.StatusCode;
        error = response.Error;
        // A refusal such as 401 without a transport error becomes "HTTP 401". A successful answer
        // leaves the text empty, and EndStream then supplies its own reason.
        if (!response.IsSuccess() && error.empty()) error = "HTTP " + std::to_string(status);
    } catch (...) {
        error = "The stream was cancelled.";
    }
    // The frames the transfer thread posted before it ended are handled first.
    Dispatcher::Post([socket, status, error] {
        if (auto self = socket.lock()) self->EndStream(status, error);
    });
}

// Runs beside the stream and shares its cancellation token, so a disconnect ends the wait early.
// After a successful connect it runs its full time and then finds _connecting false.
Task<void> Socket::ConnectTimeoutAsync(std::weak_ptr<Socket> socket, std::int32_t seconds, CancellationToken token) {
    try {
        co_await DelayUnscaled(TimeSpan::FromSeconds(seconds), token);
    } catch (...) {
        co_return;
    }
    auto self = socket.lock();
    if (!self || !self->_connecting) co_return;
    // Held locally because EndStream clears _connect once the cancelled stream ends. Both sides
    // complete it with a Try call, so the first outcome stands and the second changes nothing.
    auto connect = self->_connect;
    self->Disconnect();
    if (connect) connect->TrySetException(std::make_exception_ptr(SocketException("The socket connect timed out.", ConnectTimedOut)));
}

// Handles one frame on the dispatcher's side. The first known member decides its kind; text that
// is not a JSON object and frames of unknown kinds are ignored.
void Socket::HandleLine(const std::string& line) {
    auto frame = json::parse(line, nullptr, false);
    if (!frame.is_object()) return;
    if (auto* connected = Member(frame, "connected")) {
        // A confirmation counts only while a connect is pending; a repeated one raises no second
        // Connected.
        if (!_connecting) return;
        _socketId = Text(*connected, "socket_id");
        _connecting = false;
        _connected = true;
        // The state is set and _connect emptied before the task completes, since code waiting on
        // it may resume at once and use the socket.
        if (auto connect = std::exchange(_connect, nullptr)) connect->TrySetResult();
        Connected.Raise();
    } else if (auto* error = Member(frame, "error")) {
        ReceivedError.Raise(SocketError{static_cast<std::int32_t>(Integer(*error, "code")), Text(*error, "message")});
    } else if (auto* notifications = Member(frame, "notifications")) {
        for (const auto& item : Array(*notifications, "notifications"))
            if (item.is_object())
                ReceivedNotification.Raise(ApiNotification{Text(item, "id"), Text(item, "subject"), Text(item, "content"),
                                                           static_cast<std::int32_t>(Integer(item, "code")),
                                                           Text(item, "sender_id"), Text(item, "create_time"),
                                                           Flag(item, "persistent")});
    } else if (auto* message = Member(frame, "channel_message")) {
        ReceivedChannelMessage.Raise(ChannelMessageOf(*message));
    } else if (auto* presence = Member(frame, "channel_presence_event")) {
        ReceivedChannelPresence.Raise(ChannelPresenceEvent{Text(*presence, "channel_id"), PresencesOf(*presence, "joins"),
                                                           PresencesOf(*presence, "leaves")});
    }
}

// The one place where the connection flags go back to false after a connect has begun.
void Socket::EndStream(int, const std::string& error) {
    // Read before the flags are cleared. A connect that never succeeded counts as open too, so
    // Closed is raised for it as well.
    const bool wasOpen = _connected || _connecting;
    auto connect = std::exchange(_connect, nullptr);
    _connected = _connecting = false;
    _socketId.clear();
    // Still set only if no "connected" frame was accepted, so the waiting ConnectAsync task has to
    // fail here.
    if (connect) {
        std::string reason = error.empty() ? "The server ended the socket." : error;
        connect->TrySetException(std::make_exception_ptr(SocketException(reason, SocketClosed)));
    }
    if (wasOpen) Closed.Raise();
}

// Only asks the transfer to stop. The flags change and Closed is raised later, when EndStream
// runs.
void Socket::Disconnect() {
    if (_streamCancel) _streamCancel->Cancel();
}

// Sends one frame and yields the body of the server's answer. The checks throw inside a coroutine,
// so callers meet the failure when they await the task.
Task<std::string> Socket::SendFrameAsync(std::string frame) {
    if (!_connected) throw SocketException("The socket is not connected.", NotConnected);
    Http::HttpRequest request;
    request.Method = Http::HttpMethod::Post;
    // The server links this separate request to the open stream by the socket id from the
    // "connected" frame; cid counts up from 1 with each request.
    request.Url = _baseUri + SocketPath + "/send?socket_id=" + Http::HttpClient::EscapeUrl(_socketId) +
                  "&cid=" + std::to_string(_nextCid++);
    request.Headers.emplace_back("Authorization", "Bearer " + _authToken);
    request.Body = std::move(frame);
    request.ContentType = "application/json";
    request.Timeout = TimeSpan::FromSeconds(10);
    if (_logger) _logger->Info(HttpLog::DescribeRequest({request.Method, request.Url, request.Headers, request.Body}));
    // The socket may be destroyed during the await, so the code after it uses only this pointer
    // and the response, never a member.
    auto weak = weak_from_this();
    auto response = co_await Http::HttpClient::SendAsync(std::move(request));
    // No usable answer: thrown as the transport failure that RetryConfiguration::IsTransient
    // recognises, unlike the refusals below.
    if (!response.Error.empty()) throw WebTransportException(WebTransportStatus::ConnectionError, response.Error);
    if (response.StatusCode == 404 || response.StatusCode == 401) {
        // The server no longer knows this socket or its session: it is over.
        if (auto self = weak.lock()) self->Disconnect();
        throw RefusalOf(response);
    }
    if (!response.IsSuccess()) throw RefusalOf(response);
    co_return response.Body;
}

Task<std::shared_ptr<Channel>> Socket::JoinChatAsync(std::string target, ChannelType type, bool persistence,
                                                     bool hidden) {
    json frame = {{"channel_join",
                   {{"target", std::move(target)}, {"type", static_cast<int>(type)}, {"persistence", persistence},
                    {"hidden", hidden}}}};
    auto answer = ParseAnswer(co_await SendFrameAsync(frame.dump()));
    auto channel = std::make_shared<Channel>();
    // An answer without a "channel" object yields a Channel with empty fields, not null.
    if (auto* joined = Member(answer, "channel")) {
        channel->Id = Text(*joined, "id");
        channel->Presences = PresencesOf(*joined, "presences");
        if (auto* self = Member(*joined, "self")) channel->Self = PresenceOf(*self);
        channel->RoomName = Text(*joined, "room_name");
    }
    co_return channel;
}

Task<void> Socket::LeaveChatAsync(std::string channelId) {
    json frame = {{"channel_leave", {{"channel_id", std::move(channelId)}}}};
    // The answer's body is not read, but a refusal or transport failure still reaches the caller.
    co_await SendFrameAsync(frame.dump());
}

Task<std::shared_ptr<ChannelMessageAck>> Socket::WriteChatMessageAsync(std::string channelId, std::string content) {
    json frame = {{"channel_message_send", {{"channel_id", std::move(channelId)}, {"content", std::move(content)}}}};
    auto answer = ParseAnswer(co_await SendFrameAsync(frame.dump()));
    auto ack = std::make_shared<ChannelMessageAck>();
    // As with a join, a missing acknowledgement object leaves the default values in place.
    if (auto* item = Member(answer, "channel_message_ack"))
        *ack = {Text(*item, "channel_id"), Text(*item, "message_id"), static_cast<std::int32_t>(Integer(*item, "code")),
                Text(*item, "username"), Text(*item, "create_time"), Flag(*item, "persistent")};
    co_return ack;
}

Task<void> Socket::CloseAsync() {
    // Never reset, so a later ConnectAsync is refused. The returned task is already complete and
    // does not wait for the stream to end; Closed follows from EndStream if the socket was open.
    _closed = true;
    Disconnect();
    return CompletedTask();
}

}  // namespace Platform::GameBackend
