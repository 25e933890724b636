/*
 * Work reaches the main thread through two queues guarded by one mutex. Posted items are taken as
 * a batch by RunPosted and nobody waits for them, whereas a sender sleeps until its item is marked
 * done, then returns or rethrows the stored error. Both kinds run with the mutex released, so they
 * may queue more work. For a reset, SetClosed turns new sends away and Clear empties both queues,
 * waking the blocked senders with an error.
 */
#include "platform/runtime/Dispatcher.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <vector>
#include <mutex>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform {
namespace {

// Exactly one of the two fields is set: Post fills the action, PostResume the handle.
struct PostedItem {
    std::function<void()> action;
    std::coroutine_handle<> handle;
};

struct SendItem {
    // Points at the caller's own function, which stays valid because Send does not return before
    // done is set.
    const std::function<void()>* action;
    std::exception_ptr error;
    bool done = false;
};

struct DispatcherState {
    std::mutex mutex;
    std::condition_variable sent;
    std::vector<PostedItem> posted;
    // The list of the last batch, emptied and kept for its room (main thread).
    std::vector<PostedItem> spare;
    std::deque<std::shared_ptr<SendItem>> sends;
    // Checked by Send alone; Post and PostResume still queue while this is set.
    bool closed = false;
};

DispatcherState& State() {
    static DispatcherState state;
    return state;
}

}  // namespace

void Dispatcher::Post(std::function<void()> action) {
    if (!action) return;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.posted.push_back({std::move(action), {}});
}

void Dispatcher::PostResume(std::coroutine_handle<> handle) {
    if (!handle) return;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.posted.push_back({{}, handle});
}

void Dispatcher::Send(const std::function<void()>& action) {
    if (IsMainThread()) {
        action();
        return;
    }
    auto& s = State();
    auto item = std::make_shared<SendItem>();
    item->action = &action;
    std::unique_lock lock(s.mutex);
    // Tested under the lock that guards the queue, so a send is either refused or already queued
    // when a Clear following SetClosed(true) looks for it.
    if (s.closed) throw OperationCanceledException();
    s.sends.push_back(item);
    s.sent.wait(lock, [&] { return item->done; });
    if (item->error) std::rethrow_exception(item->error);
}

void Dispatcher::RunPendingSends() {
    auto& s = State();
    for (;;) {
        std::shared_ptr<SendItem> item;
        {
            std::lock_guard lock(s.mutex);
            if (s.sends.empty()) return;
            item = std::move(s.sends.front());
            s.sends.pop_front();
        }
        try {
            (*item->action)();
        } catch (...) {
            item->error = std::current_exception();
        }
        {
            std::lock_guard lock(s.mutex);
            // Set under the mutex and after the error is stored, so the woken sender sees the
            // error too and cannot miss the wake-up between its test and its sleep.
            item->done = true;
        }
        s.sent.notify_all();
    }
}

void Dispatcher::RunPosted() {
    auto& s = State();
    // The two lists trade places, so a frame allocates nothing; a batch run inside a batch
    // starts a list of its own.
    std::vector<PostedItem> batch = std::move(s.spare);
    {
        std::lock_guard lock(s.mutex);
        batch.swap(s.posted);
    }
    // Blocked senders are served before the batch, so they do not wait for the posted actions.
    RunPendingSends();
    // Items posted while the batch runs wait for the next frame, so a self-posting action
    // cannot stall the frame.
    for (auto& item : batch) Console::Guarded([&] { item.handle ? item.handle.resume() : item.action(); });
    batch.clear();
    s.spare = std::move(batch);
}

std::size_t Dispatcher::PendingCount() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.posted.size() + s.sends.size();
}

void Dispatcher::Clear() {
    auto& s = State();
    std::vector<PostedItem> dropped;
    {
        std::lock_guard lock(s.mutex);
        // Taken out under the lock but destroyed after it is released, because destroying a
        // coroutine runs the destructors of its locals, and these may post again.
        dropped.swap(s.posted);
        for (auto& item : s.sends) {
            item->error = std::make_exception_ptr(OperationCanceledException());
            item->done = true;
        }
        s.sends.clear();
    }
    s.sent.notify_all();
    for (auto& item : dropped)
        if (item.handle) item.handle.destroy();
}

void Dispatcher::SetClosed(bool closed) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.closed = closed;
}

}  // namespace Platform
