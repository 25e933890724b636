#pragma once
// Lets delayed answers give up at once when the server stops, so stopping never waits them out.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Server {

class StopSignal {
public:
    /// Waits `delay`; false when the server stopped meanwhile (or already had).
    bool WaitFor(std::chrono::milliseconds delay) {
        std::unique_lock lock(_mutex);
        return !_changed.wait_for(lock, delay, [&] { return _stopped; });
    }
    void Stop() {
        {
            std::lock_guard lock(_mutex);
            _stopped = true;
        }
        _changed.notify_all();
    }
    bool IsStopped() const {
        std::lock_guard lock(_mutex);
        return _stopped;
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _stopped = false;
};

}  // namespace Server
