/*
 * Joins chat channels and sends messages over a realtime socket shared with the connection. A join
 * first brings the socket to the connected state, then returns the channel paired with this view.
 * A send runs as a detached coroutine that reports success through the callback and failure
 * through the dispatcher.
 */
#include "backend/client/ChatSocket.h"

#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/Dispatcher.h"

namespace Galvora {

ChatSocket::ChatSocket(BackendSocketPtr socket) : _socket(std::move(socket)) {
    // Tests the member because the parameter has already been moved from.
    if (!_socket) throw Platform::ArgumentNullException("socket");
}

Platform::Task<JoinedChat> ChatSocket::JoinChatAsync(std::shared_ptr<ChatSocket> self, BackendSessionPtr session,
                                                     std::string target, ChannelType type, bool persistence,
                                                     bool hidden, Platform::CancellationToken cancellationToken) {
    // This reference points into the view; the by-value self keeps it valid across every co_await
    // below.
    auto& socket = self->_socket;
    if (!socket->IsConnected()) {
        if (socket->IsConnecting()) {
            // Only the token ends a socket that stays connecting.
            while (!socket->IsConnected()) {
                cancellationToken.ThrowIfCancellationRequested();
                // With 100 ms polls, a socket that connects after 250 ms is noticed after the
                // third wait, at about 300 ms.
                co_await Platform::DelayUnscaled(Platform::TimeSpan::FromMilliseconds(ConnectingPollMs), cancellationToken);
            }
        } else {
            co_await socket->ConnectAsync(session, true, ConnectTimeoutSeconds, "en");
        }
    }
    auto channel = co_await socket->JoinChatAsync(std::move(target), type, persistence, hidden);
    co_return JoinedChat(std::move(channel), std::static_pointer_cast<IChatSocket>(self));
}

void ChatSocket::SendMessage(const Platform::GameBackend::Channel& channel, std::string content,
                             std::function<void(const ChannelMessageAck&)> callback) {
    auto sending = SendInBackgroundAsync(_socket, channel.Id, std::move(content), std::move(callback));
    (void)sending;
}

// Static, with its own socket pointer and strings, so a running send does not depend on the
// ChatSocket or the caller's Channel staying alive.
Platform::Task<void> ChatSocket::SendInBackgroundAsync(BackendSocketPtr socket, std::string channelId,
                                                       std::string content,
                                                       std::function<void(const ChannelMessageAck&)> callback) {
    std::shared_ptr<ChannelMessageAck> ack;
    try {
        ack = co_await socket->WriteChatMessageAsync(std::move(channelId), std::move(content));
    } catch (...) {
        // Nobody awaits the send: its failure is the frame loop's to report.
        Platform::Dispatcher::Post([error = std::current_exception()] { std::rethrow_exception(error); });
        // Leaves before the callback, since ack is still null after a failed write.
        co_return;
    }
    if (callback) callback(*ack);
}

}  // namespace Galvora
