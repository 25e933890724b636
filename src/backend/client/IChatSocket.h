#pragma once
// The chat view of the connection's realtime socket.
#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/gamebackend/Socket.h"

namespace Galvora {

using SocketError = Platform::GameBackend::SocketError;
using ChannelMessage = Platform::GameBackend::ChannelMessage;
using ChannelMessageAck = Platform::GameBackend::ChannelMessageAck;
using ChannelPresenceEvent = Platform::GameBackend::ChannelPresenceEvent;
using Notification = Platform::GameBackend::ApiNotification;

/// The events are the socket's own: every view of one socket sees every event. Main thread.
class IChatSocket {
public:
    virtual ~IChatSocket() = default;
    virtual bool IsConnected() const = 0;
    virtual Platform::Event<>& Closed() = 0;
    virtual Platform::Event<>& Connected() = 0;
    virtual Platform::Event<const SocketError&>& ReceivedError() = 0;
    virtual Platform::Event<const Notification&>& ReceivedNotification() = 0;
    virtual Platform::Event<const ChannelMessage&>& ReceivedMessage() = 0;
    virtual Platform::Event<const ChannelPresenceEvent&>& ReceivedPresence() = 0;
    /// Sends in the background and returns at once; `callback` (may be empty) gets the
    /// acknowledgement. A failed send goes to the frame loop as an unhandled error (which logs
    /// it), and the callback is not called.
    virtual void SendMessage(const Platform::GameBackend::Channel& channel, std::string content,
                             std::function<void(const ChannelMessageAck&)> callback = {}) = 0;
};

}  // namespace Galvora
