#pragma once
// Hands work to the main thread from any thread.
#include <coroutine>
#include <cstddef>
#include <functional>

namespace Platform {

class Dispatcher {
public:
    /// Queues an action for step 2 of the next frame (any thread). Its error is logged.
    static void Post(std::function<void()> action);
    /// Queues the resumption of a suspended coroutine. If the queue is dropped (loop reset), the
    /// coroutine is destroyed instead of resumed, so nothing leaks.
    static void PostResume(std::coroutine_handle<> handle);
    /// Runs the action on the main thread and blocks until it has run; on the main thread it runs
    /// at once. The action's error is rethrown to the caller. While the loop is being reset the
    /// call fails with OperationCanceledException instead of blocking.
    static void Send(const std::function<void()>& action);
    /// Main thread: runs every action other threads are blocked on in Send. Called from the frame
    /// and by main-thread code that has to wait for a lock a blocked sender may hold.
    static void RunPendingSends();
    /// Main thread: runs the posted actions (and pending sends) queued so far.
    static void RunPosted();
    static std::size_t PendingCount();
    /// Loop reset: drops posted work (destroying posted coroutines) and fails pending sends.
    static void Clear();
    /// While closed, Send fails at once (used during a reset while workers are joined).
    static void SetClosed(bool closed);
};

}  // namespace Platform
