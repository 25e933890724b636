#pragma once
// The engine's frame loop, headless. One process-wide loop runs on the main thread (the thread
// that created it or last called Reset). Order of one frame, written down once:
//   1. time: frame counter + 1, deltas from the clock (manual clock: the step asked for)
//   2. actions posted to the main thread (Dispatcher), in posting order
//   3. due waits: next-frame waits from earlier frames, delays whose deadline passed, WaitUntil
//   3b. systems' FixedUpdate, once for every whole fixed step game time has moved past (none
//       while the time scale is 0; a frame's time is capped, so the count is bounded)
//   4. systems' Update (scene components: pending Start, then Update, then routines)
//   5. systems' LateUpdate
//   6. systems' EndOfFrame (destroyed scene objects are freed here)
// Errors thrown by posted actions, wait callbacks or systems are logged, never propagated.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/TimeSpan.h"

namespace Platform {

/// A participant of every frame (the scene system, tweens, audio...). Systems are called in the
/// order of their priority (lower first), then of registration.
class IFrameSystem {
public:
    virtual ~IFrameSystem() = default;
    /// Once per fixed step of game time (the physics step), before the frame's Update.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void EndOfFrame() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Called by FrameLoop::Reset; drop everything tied to the old loop.
    virtual void OnLoopReset() {}
};

class FrameLoop {
public:
    static FrameLoop& Instance();
    /// Tests: drops every pending wait and posted action (their coroutines are destroyed, not
    /// resumed), forgets systems that asked for it, zeroes time, binds the calling thread as main,
    /// switches the clock to manual time. Also used on shutdown by the game.
    static void Reset(bool manualTime = true);

    // Time of the current frame.
    std::int64_t FrameCount() const { return _frameCount; }
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    double RealtimeSinceStartup() const;
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);
    int TargetFrameRate() const { return _targetFrameRate; }
    /// -1 means the platform default (60 here).
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    /// Scaled deltas never exceed this (seconds); unscaled ones are not capped.
    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds) { _maximumDeltaTime = seconds; }
    /// Game seconds of one fixed step (default 0.02).
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    /// Throws ArgumentOutOfRangeException("seconds") unless positive and finite.
    void SetFixedDeltaTime(float seconds);
    /// Game time reached by the fixed steps run so far.
    double FixedTime() const { return _fixedTime; }
    /// Length of one frame at the target frame rate.
    TimeSpan FrameStep() const;

    // Driving the loop.
    /// One frame; with the manual clock, time first moves by `step` (default: FrameStep()).
    void RunFrame();
    void RunFrame(TimeSpan step);
    void RunFrames(int count);
    /// One frame after moving time by `ms` (a long jump in a single frame).
    void Advance(double ms);
    /// Frames of FrameStep() until `ms` of time has passed (the last one shorter).
    void RunFor(double ms);
    /// Real-time loop for the game: frames paced to the target rate until Quit is requested or
    /// `maxFrames` / `maxSeconds` is reached (<= 0: no limit; `maxSeconds` is always real time).
    /// With the manual clock the frames run back to back, each moving time by FrameStep().
    /// Returns the frames run.
    std::int64_t RunRealTime(std::int64_t maxFrames, double maxSeconds);
    /// The game's fast run: the clock turns manual from the device's date, time and zone as they
    /// are now, so from here on every clock of the process moves only by the frames' steps and
    /// RunRealTime runs as fast as the machine allows, except while a RealTimeHold is held.
    void UseFrameStepClock();

    /// Held while something outside the process is awaited (a server's answer), which takes real
    /// time: meanwhile the fast run's frames are paced to the target rate, so the game's own
    /// timeouts and waits around it see no more time pass than the machine does. Any thread.
    class RealTimeHold {
    public:
        RealTimeHold();
        ~RealTimeHold();
        RealTimeHold(const RealTimeHold&) = delete;
        RealTimeHold& operator=(const RealTimeHold&) = delete;
    };

    // Application events.
    void SetApplicationPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Sends OnApplicationQuit to every system (once) and stops RunRealTime.
    void Quit();
    bool IsQuitting() const { return _quitting; }
    /// Asks RunRealTime to quit at its next frame (safe from signal handlers and other threads).
    void RequestQuit();

    // Systems.
    void AddSystem(IFrameSystem* system, int priority = 0);
    void RemoveSystem(IFrameSystem* system);

    // Waits used by the awaitables (main thread only).
    struct Wait;
    using WaitPtr = std::shared_ptr<Wait>;
    /// Resumes at step 3 of the next frame.
    void ScheduleNextFrame(const WaitPtr& wait);
    /// Resumes at step 3 of the first frame whose clock (by kind) reaches the deadline.
    enum class TimeKind { Scaled, Unscaled, Realtime };
    void ScheduleAt(const WaitPtr& wait, TimeKind kind, double deadlineSeconds);
    /// Resumes at step 3 of the first frame where the predicate is true.
    void ScheduleUntil(const WaitPtr& wait, std::function<bool()> predicate);
    double Now(TimeKind kind) const;
    std::size_t PendingWaits() const { return _waits.size(); }
    /// Tests: a deadline wait that has not resumed yet, with its clock and due time in seconds of
    /// that clock (Now(kind)); a cancelled one is listed until the frame that resumes it.
    struct PendingDeadline {
        TimeKind Kind;
        double Due;
    };
    /// The pending deadline waits, in the order they were scheduled.
    std::vector<PendingDeadline> PendingDeadlines() const;

private:
    FrameLoop() = default;
    void RunFrameInternal(TimeSpan step, bool advanceClock);
    /// Calls the hook of every system, in order, over a snapshot: a system may add or remove
    /// systems meanwhile (one removed is not called, one added waits for the next frame).
    void ForEachSystem(void (IFrameSystem::*hook)());
    void ResumeDueWaits();
    void Clear();

    struct SystemEntry {
        IFrameSystem* system;
        int priority;
        std::uint64_t order;
    };
    struct WaitEntry {
        WaitPtr wait;
        int mode;  // 0 next frame, 1 deadline, 2 predicate
        TimeKind kind;
        double deadline;
        std::int64_t frame;
        std::function<bool()> predicate;
    };

    std::int64_t _frameCount = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _time = 0;
    double _unscaledTime = 0;
    double _lastRealtime = 0;
    float _timeScale = 1;
    float _maximumDeltaTime = 1.0f / 3.0f;
    float _fixedDeltaTime = 0.02f;
    double _fixedTime = 0;
    int _targetFrameRate = -1;
    bool _paused = false;
    bool _quitting = false;
    bool _frameStepClock = false;
    std::vector<SystemEntry> _systems;
    std::vector<SystemEntry> _snapshot;
    std::uint64_t _systemOrder = 0;
    std::vector<WaitEntry> _waits;
    std::vector<WaitPtr> _dueWaits;  // emptied, kept for its room
};

/// One suspended wait: resumed once, either when due or when cancelled.
struct FrameLoop::Wait {
    std::coroutine_handle<> Handle;
    std::function<void()> Callback;  // used instead of a handle by non-coroutine waiters
    bool Done = false;
    bool Cancelled = false;
    /// Marks done and resumes the waiter (main thread).
    void Fire(bool cancelled);
};

/// True on the loop's main thread.
bool IsMainThread();

}  // namespace Platform
