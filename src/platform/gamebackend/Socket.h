#pragma once
// The game-backend library's realtime socket: one per signed-in connection, shared by every call
// that talks over it.
#include "platform/runtime/Task.h"

namespace Platform::GameBackend {

/// Made by Client::NewSocket. A socket made for the main thread tells what happens to it there
/// (through the main thread's dispatcher); connecting it and the messages over it belong to the
/// chat. Once asked to close it stays closed: its owner drops it and makes a new one for its next
/// connection. Main thread.
class Socket {
public:
    explicit Socket(bool useMainThread) : _useMainThread(useMainThread) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    /// Its callbacks run on the main thread.
    bool UseMainThread() const { return _useMainThread; }
    /// CloseAsync has been called.
    bool IsClosed() const { return _closed; }

    /// Closes the socket; later calls do nothing. Completes at once: nothing is connected yet.
    Task<void> CloseAsync();

private:
    bool _useMainThread;
    bool _closed = false;
};

}  // namespace Platform::GameBackend
