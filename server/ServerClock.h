#pragma once
// The server's own clock: the machine's UTC time, or a time tests set and move by hand.
#include <chrono>
#include <mutex>
#include <optional>
#include <string>

namespace Server {

/// Thread-safe; the HTTP handlers and the SNTP responder read it from their own threads.
class ServerClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint Now() const;
    /// Freezes the clock at `time`: from then on it moves only through Advance.
    void Set(TimePoint time);
    /// Moves the clock (a frozen one, or the offset from the machine's time).
    void Advance(std::chrono::milliseconds delta);
    /// Back to the machine's clock, without offset.
    void UseSystemTime();

    /// ISO 8601 UTC with milliseconds: "2026-01-01T00:00:00.000Z".
    static std::string ToIso8601(TimePoint time);

private:
    mutable std::mutex _mutex;
    std::optional<TimePoint> _fixed;
    std::chrono::system_clock::duration _offset{};
};

}  // namespace Server
