#pragma once
// The chat view of the connection's realtime socket that BackendBaseClient::JoinChatAsync makes.
#include <memory>
#include <string>
#include <utility>

#include "backend/client/IBackendClient.h"
#include "backend/client/IChatSocket.h"
#include "backend/connection/Connection.h"

namespace Galvora {

/// Several views may share one socket. Main thread.
class ChatSocket final : public IChatSocket, public std::enable_shared_from_this<ChatSocket> {
public:
    /// How often a join waits again for a socket that is connecting.
    static constexpr std::int32_t ConnectingPollMs = 100;
    static constexpr std::int32_t ConnectTimeoutSeconds = 30;

    explicit ChatSocket(BackendSocketPtr socket);

    bool IsConnected() const override { return _socket->IsConnected(); }
    Platform::Event<>& Closed() override { return _socket->Closed; }
    Platform::Event<>& Connected() override { return _socket->Connected; }
    Platform::Event<const SocketError&>& ReceivedError() override { return _socket->ReceivedError; }
    Platform::Event<const Notification&>& ReceivedNotification() override { return _socket->ReceivedNotification; }
    Platform::Event<const ChannelMessage&>& ReceivedMessage() override { return _socket->ReceivedChannelMessage; }
    Platform::Event<const ChannelPresenceEvent&>& ReceivedPresence() override { return _socket->ReceivedChannelPresence; }
    void SendMessage(const Platform::GameBackend::Channel& channel, std::string content,
                     std::function<void(const ChannelMessageAck&)> callback = {}) override;

    /// For the backend client: connects the socket unless it is connected (waiting, every 100 ms
    /// and until the token ends it, for one that is connecting; else with the session, online, a
    /// 30 s time-out and "en"), then joins; the channel with this view.
    static Platform::Task<JoinedChat> JoinChatAsync(std::shared_ptr<ChatSocket> self, BackendSessionPtr session,
                                                    std::string target, ChannelType type, bool persistence, bool hidden,
                                                    Platform::CancellationToken cancellationToken);

private:
    static Platform::Task<void> SendInBackgroundAsync(BackendSocketPtr socket, std::string channelId, std::string content,
                                                      std::function<void(const ChannelMessageAck&)> callback);

    BackendSocketPtr _socket;
};

}  // namespace Galvora
