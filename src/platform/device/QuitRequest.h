#pragma once
// The game asking the application to close.
#include <functional>

namespace Platform {

/// Records quit requests and forwards each to a hook. The device layer cannot stop the frame
/// loop itself (it sits below it), so the executable installs a hook that does; without one a
/// request is only recorded.
class QuitRequest {
public:
    using Hook = std::function<void(int exitCode)>;

    /// Records the request, then calls the hook outside any lock (it may ask for the state or
    /// install another hook). An exception from the hook reaches the caller; the request stays
    /// recorded.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    /// The exit code of the latest request (0 when none).
    static int ExitCode();
    /// How many times quit was asked since the last Reset.
    static int RequestCount();
    /// Replaces the hook; an empty function removes it.
    static void SetQuitHook(Hook hook);
    /// Forgets the requests and removes the hook.
    static void Reset();
};

}  // namespace Platform
