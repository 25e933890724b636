/*
 * Runs queued jobs on threads that start with the first Enqueue. One mutex guards the queue, the
 * active count and the stop flag; _wake tells workers about jobs or shutdown, and _idle tells
 * Drain and WaitIdle that work has ended.
 */
#include "platform/runtime/WorkerPool.h"

#include <algorithm>

namespace Platform {

WorkerPool& WorkerPool::Instance() {
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    for (auto& t : _threads) t.join();
}

void WorkerPool::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        if (_threads.empty()) {
            // Half the hardware threads, kept within 1 to 4: 6 gives 3, 16 gives 4, and an unknown
            // count of 0 gives 1.
            unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
            for (unsigned i = 0; i < count; ++i) _threads.emplace_back([this] { Work(); });
        }
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerPool::Drain() {
    std::deque<std::function<void()>> dropped;
    std::unique_lock lock(_mutex);
    dropped.swap(_jobs);
    _idle.wait(lock, [&] { return _active == 0; });
    lock.unlock();
    dropped.clear();  // outside the lock: abandoning a job's task may destroy coroutines
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return _active == 0 && _jobs.empty(); });
}

void WorkerPool::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stopping || !_jobs.empty(); });
        if (_stopping) return;
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        ++_active;
        lock.unlock();
        job();
        // Destroys the job's captures while unlocked and still counted as active, so waiters also
        // wait for that clean-up.
        job = nullptr;
        lock.lock();
        --_active;
        if (_active == 0 && _jobs.empty()) _idle.notify_all();
    }
}

}  // namespace Platform
