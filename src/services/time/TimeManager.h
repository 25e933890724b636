#pragma once
// The game clock: a trusted base plus the real time the application has run since the base was
// last saved, so that moving the device clock does not move it.
#include <cstdint>

#include "platform/data/DateTime.h"

namespace Wendax {

/// Static, main thread. The base survives restarts as the preference "UTS"; it moves only when
/// the network clock verifies a synchronisation. On a launch the anchor is the start of the run,
/// so the clock resumes from the last save and advances with this run's real time alone.
class TimeManager {
public:
    static constexpr const char* UTS = "UTS";

    /// The base plus the real time since the anchor. Read before anything was loaded, the saved
    /// base is loaded first, or, with nothing saved, the device time stands in.
    static Platform::DateTime UtcNow();
    /// The preference "UTS": whole Unix seconds as text (64-bit, so it outlives 2038). Missing or
    /// unreadable reads as 0.
    static std::int64_t UnixTimestamp();
    static void SetUnixTimestamp(std::int64_t seconds);
    /// On a first launch (nothing saved) saves the verified network time, else the device time;
    /// then loads the base.
    static void Initialize();
    /// Saves the clock's current value (whole seconds) and re-bases on it; nothing before
    /// Initialize or a first save, when the clock has no base worth keeping.
    static void SaveTime();
    /// Saves `dateTime` (whole seconds, flushed) and anchors the clock on the real time now.
    static void SaveTime(Platform::DateTime dateTime);
    /// The base becomes the saved time.
    static void LoadSavedTime();
    /// When the network clock is verified, saves its time and re-bases on it; otherwise nothing.
    static void SynchronizeTime();

    /// Tests: as a relaunch would find it: nothing loaded, the run starting now (the preference
    /// stays).
    static void ResetForTests();
};

}  // namespace Wendax
