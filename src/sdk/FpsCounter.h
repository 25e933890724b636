#pragma once
// The SDK's own frame counter: every 20 s of real time it reports the average frame rate as
// "fps" (with the performance manager's per-second samples), every third report also the
// available memory. Main thread.
#include <cstdint>

namespace Platform {
class Component;
struct RoutineHandle;
}  // namespace Platform

namespace ZentrikSdk {

class FpsCounter {
public:
    static constexpr double ReportIntervalSeconds = 20.0;
    static constexpr int MemoryReportEvery = 3;
    /// The target frame rate the remote configuration's "fps_optimisation_enable" holds.
    static constexpr int OptimisedFrameRate = 30;

    /// Per frame once the SDK is initialised (the SDK UI root): counts the frame, and holds the
    /// target frame rate at 30 when the remote configuration asks for it.
    static void Update();
    /// The application paused (true) or resumed (false); a pause makes the next report the
    /// target frame rate instead of the measured one.
    static void OnApplicationPause(bool pauseStatus);
    /// Starts the report loop as a routine of `host` (active and enabled); it runs while the host
    /// does. The first report comes 20 s of real time after the start.
    static Platform::RoutineHandle ReportFpsRoutine(Platform::Component& host);
    /// One report: nothing within 1 s of the last one; "fps" when the rate is above 0.
    static void ReportFps();

    /// Frames counted since the last report.
    static std::int32_t LastFrames();
};

}  // namespace ZentrikSdk
