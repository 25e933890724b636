#pragma once
// A small pool of worker threads for self-contained computations. Results come back to the main
// thread: awaiting RunOnWorker resumes there.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/runtime/Task.h"

namespace Platform {

class WorkerPool {
public:
    static WorkerPool& Instance();
    ~WorkerPool();

    /// Runs the job on a worker thread (started on first use).
    void Enqueue(std::function<void()> job);
    /// Drops queued jobs and waits for running ones (loop reset and shutdown).
    void Drain();
    /// Waits until every queued job has run (tests).
    void WaitIdle();
    std::size_t ThreadCount() const { return _threads.size(); }

private:
    WorkerPool() = default;
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    int _active = 0;
    bool _stopping = false;
};

/// Runs `work` on a worker; the task completes with its result (or error) on the main thread.
template <class F>
auto RunOnWorker(F work) -> Task<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    TaskCompletionSource<R> source;
    auto task = source.GetTask();
    WorkerPool::Instance().Enqueue([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                work();
                source.TrySetResult();
            } else {
                source.TrySetResult(work());
            }
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    return task;
}

}  // namespace Platform
