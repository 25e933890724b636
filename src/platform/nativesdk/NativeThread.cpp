/*
 * Runs timed jobs one by one on a worker thread that the first accepted job starts. Jobs wait in a
 * map ordered by due time; _wake tells Run of new work or a stop, and _idle tells WaitIdle that
 * nothing is queued or running. One mutex guards the queue and flags, and is released while a job
 * runs, so jobs may call Schedule.
 */
#include "platform/nativesdk/NativeThread.h"

#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace Platform::NativeSdk {

void NativeThread::Schedule(std::chrono::milliseconds delay, std::function<void()> job) {
    if (!job) return;
    std::lock_guard lock(_mutex);
    if (_stopping) return;
    _jobs.emplace(Clock::now() + delay, std::move(job));
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    _wake.notify_all();
}

void NativeThread::Stop() {
    std::thread thread;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _jobs.clear();
        // Moved out so that the join happens unlocked; Run needs the mutex to see _stopping and
        // end.
        thread = std::move(_thread);
    }
    _wake.notify_all();
    if (thread.joinable()) thread.join();
    std::lock_guard lock(_mutex);
    _stopping = false;
    _busy = false;
    _idle.notify_all();
}

bool NativeThread::WaitIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    return _idle.wait_for(lock, limit, [&] { return _jobs.empty() && !_busy; });
}

void NativeThread::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (_jobs.empty()) {
            _idle.notify_all();
            _wake.wait(lock, [&] { return _stopping || !_jobs.empty(); });
            continue;
        }
        auto due = _jobs.begin()->first;
        if (Clock::now() < due) {
            _wake.wait_until(lock, due);
            // Looks at the front again, as an earlier job may have arrived.
            continue;
        }
        auto job = std::move(_jobs.begin()->second);
        _jobs.erase(_jobs.begin());
        // Set before unlocking, or WaitIdle would take the empty queue for idle during the last
        // job.
        _busy = true;
        lock.unlock();
        // A failing job must not end the thread: the native side logs it and carries on.
        try {
            job();
        } catch (...) {
            Console::LogError("[Native] " + FullText(std::current_exception()));
        }
        lock.lock();
        _busy = false;
    }
    _idle.notify_all();
}

}  // namespace Platform::NativeSdk
