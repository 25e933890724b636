/*
 * Counts frames in Update and turns the count into an average rate each time the report routine
 * comes due. One state shared by the static methods holds the frame count, the start of the
 * current window, the memory countdown and the pause flag. ReportFpsRoutine opens the first
 * window, and each report that gets past the minimum interval closes one window and opens the
 * next.
 */
#include "sdk/FpsCounter.h"

#include <optional>

#include "platform/core/ProcessState.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Component.h"
#include "sdk/PerfomanceManager.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTBridgeManager.h"

namespace ZentrikSdk {
namespace {

constexpr int DefaultFrameRate = 60;

// The window runs from lastTime to now, and lastFrames counts the frames inside it, so the two are
// always reset together.
struct CounterState {
    std::int32_t lastFrames = 0;
    double lastTime = 0;
    std::int32_t memoryCounter = 0;
    bool appWasPaused = false;
    /// Read once, when the counter is first used.
    std::optional<int> appFrameRate;
};

CounterState& State() {
    static CounterState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { state = CounterState(); });
    // After a process-state reset the optional is empty again, and the next use reads the target
    // rate afresh.
    if (!state.appFrameRate) state.appFrameRate = Platform::FrameLoop::Instance().TargetFrameRate();
    return state;
}

// Real time: the waits do not follow the time scale.
double Now() { return Platform::FrameLoop::Instance().RealtimeSinceStartup(); }

}  // namespace

void FpsCounter::Update() {
    auto& loop = Platform::FrameLoop::Instance();
    // Every frame, so a rate the game sets is undone on the next one.
    if (RemoteConfigManager::Instance().Config.runtime.fps_optimisation_enable == 1 &&
        loop.TargetFrameRate() != OptimisedFrameRate)
        loop.SetTargetFrameRate(OptimisedFrameRate);
    ++State().lastFrames;
}

void FpsCounter::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) State().appWasPaused = true;
}

std::int32_t FpsCounter::LastFrames() { return State().lastFrames; }

Platform::RoutineHandle FpsCounter::ReportFpsRoutine(Platform::Component& host) {
    auto& state = State();
    state.lastTime = Now();
    state.lastFrames = 0;
    // Starting at 1 makes the memory report fall on the third tick: the counter reads 1 at 20 s, 2
    // at 40 s and 3 at 60 s, where it goes to 0 and is then raised to 1 for the next round.
    ++state.memoryCounter;
    return host.StartRoutine([due = Now() + ReportIntervalSeconds]() mutable {
        // Returning true keeps the routine alive, so it polls the clock on each step until the
        // time is due.
        if (Now() < due) return true;
        ReportFps();
        auto& counter = State();
        if (counter.memoryCounter >= MemoryReportEvery) {
            counter.memoryCounter = 0;
            ZTBridgeManager::Instance().TrackAvailableMemory();
        }
        ++counter.memoryCounter;
        // Counted from now rather than from the old due time, so a long stall is followed by one
        // report and not a burst of them.
        due = Now() + ReportIntervalSeconds;
        return true;
    });
}

void FpsCounter::ReportFps() {
    auto& state = State();
    const double now = Now();
    const double elapsed = now - state.lastTime;
    // An early call leaves the count, the window start and the pause flag untouched for the next
    // report, and keeps the division below away from zero.
    if (elapsed <= 1.0) return;
    double rate;
    if (state.appWasPaused) {
        // The frames around a pause say nothing about the game's rate.
        state.appWasPaused = false;
        // A target below 1 is no usable rate, so 60 is reported in its place.
        rate = *state.appFrameRate >= 1 ? *state.appFrameRate : DefaultFrameRate;
    } else {
        // For example, 600 frames in 20 s give 30.
        rate = state.lastFrames / elapsed;
    }
    state.lastTime = now;
    state.lastFrames = 0;
    // The window has already restarted here, so a window without frames is dropped, not carried
    // over. The cast cuts the fraction: 29.9 is sent as 29.
    if (rate > 0)
        ZTBridgeManager::Instance().TrackEvent("fps", static_cast<int>(rate), 0, 0, 0, PerfomanceManager::GetLastFPS(),
                                               PerfomanceManager::GameContext(), "");
}

}  // namespace ZentrikSdk
