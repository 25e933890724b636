#pragma once
// The game clock: the last trusted UTC time, moved on by the real time the application has run.
#include "platform/data/DateTime.h"

namespace Wendax {

/// Static, main thread. The trusted time survives restarts as the preference "UTS" (whole Unix
/// seconds); without one the device clock stands in.
class TimeManager {
public:
    /// The trusted time plus the real time elapsed since it was stored or loaded. Never fails.
    static Platform::DateTime UtcNow();
    /// When the network clock is verified, stores its time as the trusted one and reloads it;
    /// otherwise does nothing.
    static void SynchronizeTime();

    /// Tests: forgets the loaded time (the preference stays).
    static void ResetForTests();

private:
    static void SaveTime(Platform::DateTime utcNow);
    static void LoadSavedTime();
};

}  // namespace Wendax
