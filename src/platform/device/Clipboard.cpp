/*
 * Holds one process-wide string behind a mutex, which setting, reading and resetting each take for
 * the whole access.
 */
#include "platform/device/Clipboard.h"

#include <mutex>
#include <utility>

#include "platform/core/ProcessState.h"

namespace Platform {
namespace {

struct ClipboardState {
    std::mutex mutex;
    std::string text;
};

ClipboardState& State() {
    static ClipboardState state;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { Clipboard::Reset(); });
    return state;
}

}  // namespace

void Clipboard::SetText(std::string text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.text = std::move(text);
}

std::string Clipboard::GetText() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The copy is complete before the lock is released, so a setter on another thread cannot
    // change it midway.
    return s.text;
}

void Clipboard::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.text.clear();
}

}  // namespace Platform
