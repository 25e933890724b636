/*
 * Runs work on the engine's main thread, at once or through the dispatcher's queue, and turns
 * failures into log lines and events. A failed action goes through Report() and ReportText() back
 * into Dispatch(), this time with reporting off, which ends the loop.
 */
#include "sdk/ZTThreadService.h"

#include "platform/runtime/FrameLoop.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikBridge.h"
#include "sdk/ZentrikDebug.h"

namespace ZentrikSdk {

ZTThreadService& ZTThreadService::Instance() {
    static ZTThreadService service;
    return service;
}

bool ZTThreadService::IsMainThread() { return Platform::IsMainThread(); }

void ZTThreadService::RunOnMainThread(std::function<void()> action) { Dispatch(std::move(action), true); }

void ZTThreadService::Dispatch(std::function<void()> action, bool reportFailures) {
    // The posted action is guarded too: an error escaping a native callback's work must neither
    // reach the frame loop nor end the process.
    auto guarded = [this, action = std::move(action), reportFailures] {
        try {
            action();
        } catch (...) {
            auto error = std::current_exception();
            if (reportFailures)
                Report("[ZTThreadServiceError] RunOnMainThread error: ", error);
            else
                ZentrikDebug::LogError(ZTUtils::DescribeError("[ZTThreadServiceError] report failed: ", error));
        }
    };
    // Covers a failing Post, and a failure inside the guard's own catch block; both are only
    // logged.
    try {
        if (IsMainThread())
            guarded();
        else
            Platform::Dispatcher::Post(std::move(guarded));
    } catch (...) {
        ZentrikDebug::LogError(
            ZTUtils::DescribeError("[ZTThreadServiceError] RunOnMainThread error: ", std::current_exception()));
    }
}

// The error becomes text and is logged first, so a trace remains even when the event cannot be
// sent.
void ZTThreadService::Report(const std::string& prefix, const std::exception_ptr& error) {
    auto text = ZTUtils::DescribeError(prefix, error);
    ZentrikDebug::LogError(text);
    ReportText(text);
}

void ZTThreadService::ReportText(const std::string& text) {
    // The text is captured by value because the queued action can run after the caller's string is
    // gone.
    Dispatch([text] { ZentrikBridge::Instance().TrackEvent("zt_engine_exception", 0, 0, 0, 0, text, "", ""); }, false);
}

// Only logs: an event queued now would depend on the loop that is stopping.
void ZTThreadService::Released() {
    ZentrikDebug::Log("[ZTThreadService] the main thread stopped; a waiting call returns its default");
}

}  // namespace ZentrikSdk
