#pragma once
// The native side's own thread: runs timed jobs in due order.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Platform::NativeSdk {

/// Jobs due at the same time run in the order they were scheduled. Started on first use.
class NativeThread {
public:
    NativeThread() = default;
    ~NativeThread() { Stop(); }
    NativeThread(const NativeThread&) = delete;
    NativeThread& operator=(const NativeThread&) = delete;

    /// Any thread, including the native thread itself. Ignored while stopping.
    void Schedule(std::chrono::milliseconds delay, std::function<void()> job);
    /// Drops the jobs not started yet and joins the thread (not from the native thread).
    void Stop();
    /// Blocks until no job is scheduled or running, at most `limit`; false when it gave up.
    bool WaitIdle(std::chrono::milliseconds limit);

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::multimap<Clock::time_point, std::function<void()>> _jobs;
    std::thread _thread;
    bool _busy = false;
    bool _stopping = false;
};

}  // namespace Platform::NativeSdk
