#pragma once
// Process time sources. In real mode they follow the machine's clocks; in manual mode (tests, or
// a deterministic run) time moves only through Advance, and the device's UTC and local time are
// derived from a settable base so every reading is repeatable.
#include <cstdint>

#include "platform/core/TimeSpan.h"

namespace Platform {

class Clock {
public:
    /// Monotonic time since the process (or the last Reset) started.
    static TimeSpan SinceStartup();
    /// The engine's real time since application start, in seconds.
    static double RealtimeSinceStartup() { return SinceStartup().TotalSeconds(); }

    /// Device clock: ticks of 100 ns since 0001-01-01 00:00 UTC.
    static std::int64_t UtcNowTicks();
    /// Offset of the device's local time from UTC.
    static TimeSpan LocalUtcOffset();

    /// Switches to manual time starting at zero, with the device clock at `utcTicks`.
    static void UseManualTime(std::int64_t utcTicks = DefaultManualUtcTicks);
    static void UseRealTime();
    static bool IsManual();
    /// Moves manual time forward (ignored in real mode).
    static void Advance(TimeSpan delta);
    /// Sets the device's UTC clock (manual mode) without moving monotonic time.
    static void SetDeviceUtcTicks(std::int64_t utcTicks);
    static void SetLocalUtcOffset(TimeSpan offset);

    /// 2026-01-01 00:00 UTC.
    static constexpr std::int64_t DefaultManualUtcTicks = 639'028'224'000'000'000;
    /// Ticks between 0001-01-01 and 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
};

/// Measures elapsed time on Clock::SinceStartup; starting again continues the measurement.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return _running; }
    TimeSpan Elapsed() const;
    std::int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::TicksPerMillisecond; }
    static Stopwatch StartNew();

private:
    TimeSpan _accumulated;
    TimeSpan _startedAt;
    bool _running = false;
};

}  // namespace Platform
