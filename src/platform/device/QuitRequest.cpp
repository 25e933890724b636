#include "platform/device/QuitRequest.h"

#include <memory>
#include <mutex>
#include <utility>

#include "platform/core/ProcessState.h"

namespace Platform {
namespace {

struct QuitState {
    std::mutex mutex;
    int requests = 0;
    int exitCode = 0;
    // Shared so a hook that replaces itself while running stays alive until it returns.
    std::shared_ptr<QuitRequest::Hook> hook;
};

QuitState& State() {
    static QuitState state;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { QuitRequest::Reset(); });
    return state;
}

}  // namespace

void QuitRequest::Quit(int exitCode) {
    auto& s = State();
    std::shared_ptr<Hook> hook;
    {
        std::lock_guard lock(s.mutex);
        ++s.requests;
        s.exitCode = exitCode;
        hook = s.hook;
    }
    if (hook) (*hook)(exitCode);
}

bool QuitRequest::IsQuitRequested() { return RequestCount() > 0; }

int QuitRequest::ExitCode() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.exitCode;
}

int QuitRequest::RequestCount() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.requests;
}

void QuitRequest::SetQuitHook(Hook hook) {
    auto replacement = hook ? std::make_shared<Hook>(std::move(hook)) : nullptr;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.hook = std::move(replacement);
}

void QuitRequest::Reset() {
    auto& s = State();
    std::shared_ptr<Hook> old;
    {
        std::lock_guard lock(s.mutex);
        s.requests = 0;
        s.exitCode = 0;
        old = std::move(s.hook);
    }
    // The old hook is released here, outside the lock, in case its captures do work on release.
}

}  // namespace Platform
