/*
 * Each frame moves the clock if asked to, derives the deltas, then runs posted work, due waits and
 * the systems' hooks in a fixed order. RunFrame, RunFrames, Advance, RunFor and RunRealTime all
 * lead to RunFrameInternal and differ in the step and in who moves the clock. Waits sit in one
 * list until ResumeDueWaits fires them or Clear drops them. The loop's own fields have no lock and
 * belong to the main thread; the main thread's id, the quit request and the hold count are
 * atomics.
 */
#include "platform/runtime/FrameLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/runtime/Dispatcher.h"
#include "platform/runtime/WorkerPool.h"

namespace Platform {
namespace {

// Starts as the thread that runs static initialisation; Reset binds it to its caller.
std::atomic<std::thread::id> g_mainThread{std::this_thread::get_id()};
std::atomic<bool> g_quitRequested{false};
// A count rather than a flag, so holds may overlap and pacing lasts until the last one ends.
std::atomic<int> g_realTimeHolds{0};

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == g_mainThread.load(); }

void FrameLoop::Wait::Fire(bool cancelled) {
    if (Done) return;
    // Set before the waiter runs, so a second Fire from inside it returns at once.
    Done = true;
    Cancelled = cancelled;
    if (auto h = std::exchange(Handle, {})) {
        h.resume();
    } else if (auto callback = std::move(Callback)) {
        callback();
    }
}

FrameLoop& FrameLoop::Instance() {
    static FrameLoop loop;
    // Twice: first the world (scenes and tweens through the systems' OnLoopReset, suspended
    // coroutines), while every layer's state is intact; last, after the layers' resets, whatever
    // they queued, with the clock back at manual time from zero.
    static const ProcessStateRegistration world(ProcessLayer::World, [] { Reset(); });
    static const ProcessStateRegistration reset(ProcessLayer::PlatformRuntime, [] { Reset(); });
    return loop;
}

void FrameLoop::Reset(bool manualTime) {
    auto& loop = Instance();
    g_mainThread = std::this_thread::get_id();
    // Workers may be blocked sending to the main thread: fail their sends, then join them.
    Dispatcher::SetClosed(true);
    Dispatcher::Clear();
    WorkerPool::Instance().Drain();
    // Workers may still have posted while they were being joined, since closing stops only sends.
    Dispatcher::Clear();
    Dispatcher::SetClosed(false);
    loop.Clear();
    // A copy, because OnLoopReset may add or remove systems.
    auto systems = loop._systems;
    for (auto& entry : systems)
        if (entry.system) Console::Guarded([&] { entry.system->OnLoopReset(); });
    // Resets may have queued more work; none of it belongs to the new loop.
    loop.Clear();
    Dispatcher::Clear();
    if (manualTime)
        Clock::UseManualTime();
    else
        Clock::UseRealTime();
    loop._frameCount = 0;
    loop._deltaTime = loop._unscaledDeltaTime = 0;
    loop._time = loop._unscaledTime = 0;
    // Read after the clock was switched, so the first frame's delta does not span two clocks.
    loop._lastRealtime = Clock::RealtimeSinceStartup();
    loop._timeScale = 1;
    loop._maximumDeltaTime = 1.0f / 3.0f;
    loop._fixedDeltaTime = 0.02f;
    loop._fixedTime = 0;
    loop._targetFrameRate = -1;
    loop._paused = false;
    loop._quitting = false;
    loop._frameStepClock = false;
    g_quitRequested = false;
}

void FrameLoop::Clear() {
    // Dropping a wait that never fired destroys its coroutine (see Wait's owner rule).
    auto waits = std::move(_waits);
    // Emptied before any coroutine is destroyed, so destructors that schedule new waits do not
    // disturb the list being walked.
    _waits.clear();
    for (auto& entry : waits) {
        auto& wait = *entry.wait;
        if (!wait.Done) {
            wait.Done = true;
            if (auto h = std::exchange(wait.Handle, {})) h.destroy();
            wait.Callback = nullptr;
        }
    }
}

double FrameLoop::RealtimeSinceStartup() const { return Clock::RealtimeSinceStartup(); }

void FrameLoop::SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }

TimeSpan FrameLoop::FrameStep() const {
    int fps = _targetFrameRate > 0 ? _targetFrameRate : 60;
    // Adding half the divisor rounds to the nearest tick: with ten million ticks per second, 60
    // frames give 10,000,030 / 60 = 166,667 ticks.
    return TimeSpan((TimeSpan::TicksPerSecond + fps / 2) / fps);
}

void FrameLoop::RunFrame() { RunFrameInternal(FrameStep(), true); }
void FrameLoop::RunFrame(TimeSpan step) { RunFrameInternal(step, true); }

void FrameLoop::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void FrameLoop::Advance(double ms) { RunFrameInternal(TimeSpan::FromMilliseconds(ms), true); }

void FrameLoop::RunFor(double ms) {
    auto remaining = TimeSpan::FromMilliseconds(ms);
    auto step = FrameStep();
    while (remaining.Ticks() > 0) {
        // At 60 frames per second, 50 ms is 500,000 ticks: two frames of 166,667, then one of the
        // remaining 166,666.
        auto now = remaining < step ? remaining : step;
        RunFrameInternal(now, true);
        remaining -= now;
    }
}

void FrameLoop::RunFrameInternal(TimeSpan step, bool advanceClock) {
    if (advanceClock) Clock::Advance(step);
    double now = Clock::RealtimeSinceStartup();
    double unscaled = std::max(0.0, now - _lastRealtime);
    _lastRealtime = now;
    ++_frameCount;
    _unscaledDeltaTime = static_cast<float>(unscaled);
    // The cap comes before the scale: after a one-second jump at scale 2, the delta is 1/3 * 2,
    // about 0.67 s.
    _deltaTime = std::min(_unscaledDeltaTime, _maximumDeltaTime) * _timeScale;
    // Accumulated in double from the exact step, so waits on game time do not drift with the
    // float delta.
    _time += std::min(unscaled, static_cast<double>(_maximumDeltaTime)) * _timeScale;
    _unscaledTime += unscaled;

    Dispatcher::RunPosted();
    ResumeDueWaits();
    // Compared in double with the game clock so steps never drift from it.
    while (_fixedTime + _fixedDeltaTime <= _time + 1e-9) {
        // Moved first, so FixedTime() inside the hook already includes this step. From zero, a
        // frame of 0.05 s with steps of 0.02 s runs two of them, and the last 0.01 s counts
        // towards the next frame.
        _fixedTime += _fixedDeltaTime;
        ForEachSystem(&IFrameSystem::FixedUpdate);
    }
    ForEachSystem(&IFrameSystem::Update);
    ForEachSystem(&IFrameSystem::LateUpdate);
    ForEachSystem(&IFrameSystem::EndOfFrame);
}

void FrameLoop::ForEachSystem(void (IFrameSystem::*hook)()) {
    // The snapshot reuses its storage; a nested call (a hook running frames) takes its own copy.
    auto snapshot = std::move(_snapshot);
    snapshot = _systems;
    // The live list is searched before each call, so a system removed by an earlier hook is
    // skipped without its pointer being followed.
    for (auto& e : snapshot)
        if (std::any_of(_systems.begin(), _systems.end(), [&](auto& s) { return s.system == e.system; }))
            Console::Guarded([&] { (e.system->*hook)(); });
    _snapshot = std::move(snapshot);
}

void FrameLoop::SetFixedDeltaTime(float seconds) {
    // The negated comparison also rejects NaN. A step of zero would keep the fixed-step loop in
    // RunFrameInternal from ever ending.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) throw ArgumentOutOfRangeException("seconds");
    _fixedDeltaTime = seconds;
}

void FrameLoop::ResumeDueWaits() {
    // Waits added while resuming belong to a later frame. The due list is the last frame's,
    // kept for its room; pending waits keep their order.
    std::vector<WaitPtr> due = std::move(_dueWaits);
    // The next slot to write while the list is compacted in place. If the second of four waits is
    // due, the third and fourth move to slots 1 and 2, and the erase below cuts off the last slot.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _waits.size(); ++i) {
        WaitEntry& e = _waits[i];
        // Already fired by a cancellation, so it only has to leave the list.
        if (e.wait->Done) continue;
        bool pending = true;
        switch (e.mode) {
            // A wait scheduled during frame 10 stores 10, so it is still pending in frame 10 and
            // due in frame 11.
            case 0: pending = e.frame >= _frameCount; break;
            case 1: pending = Now(e.kind) < e.deadline; break;
            default: {
                bool ready = false;
                // A predicate that throws leaves ready false, so it is asked again next frame.
                Console::Guarded([&] { ready = e.predicate(); });
                pending = !ready;
            }
        }
        if (!pending) {
            due.push_back(std::move(e.wait));
        } else if (kept++ != i) {
            _waits[kept - 1] = std::move(e);
        }
    }
    _waits.erase(_waits.begin() + static_cast<std::ptrdiff_t>(kept), _waits.end());
    // Fired only once the list is whole again, because a resumed waiter may schedule new waits. If
    // one waiter cancels another in this batch, Fire finds it done and skips it.
    for (auto& wait : due) Console::Guarded([&] { wait->Fire(false); });
    due.clear();
    _dueWaits = std::move(due);
}

// List order equals scheduling order because new waits are appended and ResumeDueWaits keeps the
// order of those that stay.
std::vector<FrameLoop::PendingDeadline> FrameLoop::PendingDeadlines() const {
    std::vector<PendingDeadline> deadlines;
    for (const auto& entry : _waits)
        if (entry.mode == 1 && !entry.wait->Done) deadlines.push_back({entry.kind, entry.deadline});
    return deadlines;
}

double FrameLoop::Now(TimeKind kind) const {
    switch (kind) {
        case TimeKind::Scaled: return _time;
        case TimeKind::Unscaled: return _unscaledTime;
        case TimeKind::Realtime: return Clock::RealtimeSinceStartup();
    }
    return _time;
}

void FrameLoop::ScheduleNextFrame(const WaitPtr& wait) { _waits.push_back({wait, 0, TimeKind::Scaled, 0, _frameCount, {}}); }

void FrameLoop::ScheduleAt(const WaitPtr& wait, TimeKind kind, double deadlineSeconds) {
    _waits.push_back({wait, 1, kind, deadlineSeconds, 0, {}});
}

void FrameLoop::ScheduleUntil(const WaitPtr& wait, std::function<bool()> predicate) {
    _waits.push_back({wait, 2, TimeKind::Scaled, 0, 0, std::move(predicate)});
}

std::int64_t FrameLoop::RunRealTime(std::int64_t maxFrames, double maxSeconds) {
    using clock = std::chrono::steady_clock;
    auto start = clock::now();
    auto next = start;
    std::int64_t frames = 0;
    // Both flags are read between frames, so the frame in progress is completed. RequestQuit
    // merely ends this loop; OnApplicationQuit is sent by Quit.
    while (!g_quitRequested && !_quitting) {
        if (maxFrames > 0 && frames >= maxFrames) break;
        if (maxSeconds > 0 && std::chrono::duration<double>(clock::now() - start).count() >= maxSeconds) break;
        // Asked every frame, because a frame may itself switch the clock.
        bool manual = Clock::IsManual();
        RunFrameInternal(FrameStep(), manual);
        ++frames;
        if (!manual || (_frameStepClock && g_realTimeHolds.load() > 0)) {
            // One tick is 100 ns. The step is added to the previous deadline, not to the present
            // time, so oversleeping in one frame does not add up over many.
            next += std::chrono::nanoseconds(FrameStep().Ticks() * 100);
            auto now = clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now;  // running late: don't try to catch up with a burst of frames
        } else {
            // Keeps the schedule current while frames run unpaced, so when a hold begins, its
            // first paced frame is timed from here and not from an old deadline.
            next = clock::now();
        }
    }
    return frames;
}

void FrameLoop::UseFrameStepClock() {
    // Date and zone are read while the old clock is still in use, then handed to the manual one.
    const auto utc = Clock::UtcNowTicks();
    const auto zone = Clock::LocalUtcOffset();
    Clock::UseManualTime(utc);
    Clock::SetLocalUtcOffset(zone);
    // Takes the new clock's reading as the base, so the switch does not show up as a jump in the
    // next delta.
    _lastRealtime = Clock::RealtimeSinceStartup();
    _frameStepClock = true;
}

FrameLoop::RealTimeHold::RealTimeHold() { ++g_realTimeHolds; }
FrameLoop::RealTimeHold::~RealTimeHold() { --g_realTimeHolds; }

void FrameLoop::SetApplicationPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    auto systems = _systems;
    for (auto& e : systems)
        if (e.system) Console::Guarded([&] { e.system->OnApplicationPause(paused); });
}

void FrameLoop::Quit() {
    if (_quitting) return;
    // Set before the hooks run, so a system that calls Quit from its own hook does not start a
    // second round.
    _quitting = true;
    auto systems = _systems;
    for (auto& e : systems)
        if (e.system) Console::Guarded([&] { e.system->OnApplicationQuit(); });
}

void FrameLoop::RequestQuit() { g_quitRequested = true; }

void FrameLoop::AddSystem(IFrameSystem* system, int priority) {
    if (!system) return;
    // Adding a system again changes nothing: it keeps its first priority and place.
    for (auto& e : _systems)
        if (e.system == system) return;
    _systems.push_back({system, priority, _systemOrder++});
    std::stable_sort(_systems.begin(), _systems.end(), [](auto& a, auto& b) { return a.priority < b.priority; });
}

void FrameLoop::RemoveSystem(IFrameSystem* system) {
    // Takes effect at once, even for a round of hooks in progress, since ForEachSystem checks this
    // list before each call.
    std::erase_if(_systems, [&](auto& e) { return e.system == system; });
}

}  // namespace Platform
