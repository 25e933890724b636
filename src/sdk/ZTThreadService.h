#pragma once
// The SDK's main-thread dispatcher: every native bridge call and every native callback's work
// runs on the engine's main thread through it.
#include <exception>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/core/Errors.h"
#include "platform/runtime/Dispatcher.h"

namespace ZentrikSdk {

/// Nothing escapes it: a failing action is written to the SDK log and reported as the event
/// "zt_engine_exception", on whichever thread it ran; a waiting caller then gets the default.
class ZTThreadService {
public:
    static ZTThreadService& Instance();
    /// True on the engine's main thread.
    static bool IsMainThread();

    /// Main thread: runs the action now. Other threads: queues it for the main thread (in posting
    /// order) and returns at once.
    void RunOnMainThread(std::function<void()> action);

    /// Runs the function on the main thread and returns its result; other threads block until the
    /// main thread has run it. A failure, or a main loop that stops (quit) while the caller
    /// waits, gives T{}: false, 0, or a null text.
    template <class F>
    auto RunOnMainThreadWithResult(F&& function) -> std::invoke_result_t<F> {
        using T = std::invoke_result_t<F>;
        T result{};
        std::exception_ptr failure;
        auto run = [&] {
            try {
                result = function();
            } catch (...) {
                failure = std::current_exception();
            }
        };
        try {
            if (IsMainThread())
                run();
            else
                Platform::Dispatcher::Send(run);
        } catch (const Platform::OperationCanceledException&) {
            Released();
            return T{};
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            Report("[ZTThreadServiceError] RunOnMainThreadWithResult error: ", failure);
            return T{};
        }
        return result;
    }

    /// Writes prefix + the error to the SDK log and queues "zt_engine_exception" with that text.
    void Report(const std::string& prefix, const std::exception_ptr& error);
    /// Queues "zt_engine_exception" with the text as extra1; a failure of the report itself is
    /// only logged, so a broken bridge cannot report its own reports forever.
    void ReportText(const std::string& text);

private:
    ZTThreadService() = default;
    void Dispatch(std::function<void()> action, bool reportFailures);
    /// A waiting caller released by a stopping main loop.
    void Released();
};

}  // namespace ZentrikSdk
