#pragma once
// The stand-in's mutable state, shared by NativeSdk and its method table. Guarded by NativeSdk's
// mutex.
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <memory>
#include <string>

#include "platform/core/TimeSpan.h"
#include "platform/nativesdk/NativeSdk.h"

namespace Platform::NativeSdk {

struct NativeSdk::State {
    NativeSdkSettings settings;
    std::shared_ptr<NativeProxy> listener;
    bool initStarted = false;
    int stateNumber = 0;
    float progress = 0;
    bool consentGranted = true;
    bool rateAppShown = false;
    int currentLanguage = 10;
    bool tokenRequested = false;
    bool logsDisabled = false;
    std::int64_t configTimestamp = 0;  // Unix seconds of the last document written
    std::string appKey;                // from the configuration "initIfNeeded" received
    TimeSpan initAt;
    std::string playerId;
    std::string experimentDeviceId;

    explicit State(NativeSdkSettings s)
        : settings(std::move(s)),
          consentGranted(settings.ConsentGranted),
          rateAppShown(settings.RateAppShown),
          currentLanguage(settings.CurrentLanguage) {}
};

/// The bridge class's method table (NativeSdkMethods.cpp) and the access its handlers need.
class NativeSdkMethods {
public:
    /// Checks the name and argument kinds, then runs the method. Caller holds no lock.
    static NativeValue Invoke(NativeSdk& sdk, const std::string& method, const NativeArgs& args);

    /// Runs f(state) under the stand-in's lock.
    template <class F>
    static auto WithState(NativeSdk& sdk, F&& f) {
        std::lock_guard lock(sdk._mutex);
        return f(*sdk._state);
    }
    static void CallbackLater(NativeSdk& sdk, int delayMs, std::string method, NativeArgs args) {
        sdk.CallbackLater(delayMs, std::move(method), std::move(args));
    }
    static void Schedule(NativeSdk& sdk, int delayMs, std::function<void()> job) {
        sdk._thread.Schedule(std::chrono::milliseconds(delayMs < 0 ? 0 : delayMs), std::move(job));
    }
    static void InvokeProxy(NativeSdk& sdk, const std::shared_ptr<NativeProxy>& proxy, const std::string& method,
                            const NativeArgs& args) {
        sdk.InvokeProxy(proxy, method, args);
    }
    static void RunInitState(NativeSdk& sdk, int number) { sdk.RunInitState(number); }
    static void PublishDocument(NativeSdk& sdk) { sdk.PublishDocument(); }
};

}  // namespace Platform::NativeSdk
