/*
 * Serves monotonic time, UTC and the local offset from one mutex-guarded state, which either reads
 * the machine's clocks or computes from stored ticks. Manual UTC is a base plus the ticks advanced
 * so far, so one Advance moves both clocks. A Stopwatch subtracts two SinceStartup readings, which
 * is meaningful only when both come from the same mode.
 */
#include "platform/core/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

namespace Platform {
namespace {

struct ClockState {
    std::mutex mutex;
    bool manual = false;
    std::int64_t manualTicks = 0;
    std::int64_t manualUtcBase = Clock::DefaultManualUtcTicks;
    bool hasOffset = false;
    TimeSpan localOffset;
    // Taken when the state is first used; real elapsed time counts from there.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

ClockState& State() {
    static ClockState state;
    return state;
}

TimeSpan SystemLocalOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

}  // namespace

TimeSpan Clock::SinceStartup() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.manual) return TimeSpan(s.manualTicks);
    auto elapsed = std::chrono::steady_clock::now() - s.start;
    // Nanoseconds to ticks of 100 ns, the rest dropped: 250 ns gives 2 ticks.
    return TimeSpan(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100);
}

std::int64_t Clock::UtcNowTicks() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.manual) return s.manualUtcBase + s.manualTicks;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

TimeSpan Clock::LocalUtcOffset() {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        // An offset set explicitly wins in both modes. Without one, manual mode answers zero, so
        // results don't depend on the machine's time zone.
        if (s.hasOffset) return s.localOffset;
        if (s.manual) return TimeSpan::Zero();
    }
    return SystemLocalOffset();
}

void Clock::UseManualTime(std::int64_t utcTicks) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.manual = true;
    s.manualTicks = 0;
    s.manualUtcBase = utcTicks;
    // Switching modes drops the offset, so SetLocalUtcOffset has to come after the switch.
    s.hasOffset = false;
}

void Clock::UseRealTime() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.manual = false;
    s.hasOffset = false;
}

bool Clock::IsManual() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.manual;
}

void Clock::Advance(TimeSpan delta) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Zero and negative steps are ignored, so manual time never runs backwards.
    if (s.manual && delta.Ticks() > 0) s.manualTicks += delta.Ticks();
}

void Clock::SetDeviceUtcTicks(std::int64_t utcTicks) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Takes off what UtcNowTicks adds back: after 50 ticks of advance, setting 1000 stores 950,
    // and the clock reads 1000.
    s.manualUtcBase = utcTicks - s.manualTicks;
}

void Clock::SetLocalUtcOffset(TimeSpan offset) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.hasOffset = true;
    s.localOffset = offset;
}

void Stopwatch::Start() {
    // A second Start must not move the starting point, or the time already running would be lost.
    if (_running) return;
    _startedAt = Clock::SinceStartup();
    _running = true;
}

void Stopwatch::Stop() {
    if (!_running) return;
    _accumulated += Clock::SinceStartup() - _startedAt;
    _running = false;
}

void Stopwatch::Reset() {
    _accumulated = TimeSpan::Zero();
    _running = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

TimeSpan Stopwatch::Elapsed() const {
    return _running ? _accumulated + (Clock::SinceStartup() - _startedAt) : _accumulated;
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch s;
    s.Start();
    return s;
}

}  // namespace Platform
