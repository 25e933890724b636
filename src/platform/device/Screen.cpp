/*
 * Keeps the display's mode list, current mode, safe area and window mode in one process-wide
 * state. Getters copy values out and setters replace them under its mutex. The list and the
 * current mode are independent: changing one leaves the other as it was.
 */
#include "platform/device/Screen.h"

#include <mutex>
#include <utility>

#include "platform/core/ProcessState.h"

namespace Platform {
namespace {

struct ScreenState {
    std::mutex mutex;
    std::vector<Resolution> resolutions{Screen::DefaultResolution};
    Resolution current = Screen::DefaultResolution;
    // Empty means the whole display, worked out on each read so that it follows the current size.
    std::optional<Rect> safeArea;
    FullScreenMode fullScreenMode = FullScreenMode::FullScreenWindow;
};

ScreenState& State() {
    static ScreenState state;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { Screen::Reset(); });
    return state;
}

}  // namespace

std::vector<Resolution> Screen::Resolutions() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.resolutions;
}

void Screen::SetResolutions(std::vector<Resolution> resolutions) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.resolutions = std::move(resolutions);
}

Resolution Screen::CurrentResolution() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.current;
}

void Screen::SetCurrentResolution(Resolution resolution) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.current = resolution;
}

// Stores both parts under one lock, so no other thread can see the new size while the old window
// mode is still in place.
void Screen::SetResolution(int width, int height, FullScreenMode mode, RefreshRate rate) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.current = {width, height, rate};
    s.fullScreenMode = mode;
}

FullScreenMode Screen::GetFullScreenMode() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.fullScreenMode;
}

void Screen::SetFullScreenMode(FullScreenMode mode) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.fullScreenMode = mode;
}

Rect Screen::SafeArea() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // A set area is returned as it is, even after the resolution has changed.
    if (s.safeArea) return *s.safeArea;
    // With the default mode this gives 0, 0, 1080, 1920.
    return {0.0f, 0.0f, static_cast<float>(s.current.width), static_cast<float>(s.current.height)};
}

void Screen::SetSafeArea(std::optional<Rect> area) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.safeArea = area;
}

void Screen::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // These values repeat the initial ones in ScreenState, so a changed default has to be changed
    // in both places.
    s.resolutions = {DefaultResolution};
    s.current = DefaultResolution;
    s.safeArea.reset();
    s.fullScreenMode = FullScreenMode::FullScreenWindow;
}

}  // namespace Platform
