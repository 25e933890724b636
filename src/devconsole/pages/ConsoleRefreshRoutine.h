#pragma once
// A console window's refresh while the console is open: one routine on the application host's
// scene object, stopped at closing, at a restart and when the window goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Wendax {

class ConsoleRefreshRoutine {
public:
    ConsoleRefreshRoutine() = default;
    ConsoleRefreshRoutine(const ConsoleRefreshRoutine&) = delete;
    ConsoleRefreshRoutine& operator=(const ConsoleRefreshRoutine&) = delete;
    /// Stops it; never throws, since the host's scene object may be gone with the scene already.
    ~ConsoleRefreshRoutine();

    /// Stops a running one, then runs `step` once a frame while it answers true and this holder
    /// has neither stopped nor restarted it. Without an application host nothing runs.
    void Start(std::function<bool()> step);
    void Stop();
    bool IsRunning() const { return _handle.has_value(); }

private:
    std::optional<int> _handle;
    // Bumped at every stop, so a routine left on a host that is gone cannot resume.
    std::shared_ptr<std::uint64_t> _generation = std::make_shared<std::uint64_t>(0);
};

}  // namespace Wendax
