#pragma once
// Our stand-in for the publisher's native SDK: the static methods of the native bridge class
// "galvora.bridge.engine.ZentrikBridge", its own thread, and a journal of every call.
//
// Behaviour: "initIfNeeded" runs the init states 1...7 on the native thread, one per
// StateIntervalMs, each reported through "onInitStateChanged"; after state 3 it writes the remote
// configuration document (the publisher's server's when one is set, see NativeSdkSettings) and
// reports its path through "onRemoteConfigUpdated". Showing an ad
// answers its availability and closes the ad later from the native thread. Everything else is
// answered from NativeSdkSettings (see NativeSdkMethods.cpp for the method table).
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/nativesdk/NativeSdkSettings.h"
#include "platform/nativesdk/NativeThread.h"
#include "platform/nativesdk/NativeValue.h"

namespace Platform::NativeSdk {

class NativeProxy;

/// One call into the native side, or one callback it made.
struct NativeCall {
    std::string Method;
    NativeArgs Args;
    bool OnMainThread = false;

    /// The argument as text (InvalidCastException for another kind; null reads as "null").
    std::string Text(std::size_t index) const;
    std::int32_t Int(std::size_t index) const;
    /// "method(arg, arg...)" with ToDisplayText of each argument.
    std::string ToString() const;
};

class NativeSdk {
public:
    static constexpr const char* BridgeClassName = "galvora.bridge.engine.ZentrikBridge";
    static constexpr const char* CallbackInterface = "galvora.bridge.engine.ZentrikBridgeCallback";
    static constexpr const char* LiveServerCallbackInterface =
        "galvora.bridge.engine.ZentrikBridgeRequestLiveServerCallback";
    static constexpr const char* DocumentFileName = "zentrik_remote_config.json";

    /// The process's one native SDK. Safe from any thread.
    static NativeSdk& Instance();
    ~NativeSdk();

    /// Stops the native thread (dropping its pending work), forgets the listener, the state and
    /// the journals, and takes the settings. Not from the native thread; with a RemoteConfigServer,
    /// from the main thread (it sets up the HTTP client).
    void Reset(NativeSdkSettings settings = {});
    NativeSdkSettings Settings() const;

    /// A static method of the bridge class, called on the caller's thread.
    NativeValue Call(const std::string& method, const NativeArgs& args);

    /// Every call so far, in order.
    std::vector<NativeCall> Journal() const;
    /// The calls of one method, in order.
    std::vector<NativeCall> Calls(const std::string& method) const;
    std::size_t Count(const std::string& method) const;
    /// Every callback made to a proxy so far (the listener's and live-server results).
    std::vector<NativeCall> Callbacks() const;

    /// Blocks until the native thread has nothing scheduled, at most `limit`; false on time-out.
    /// Tests call it between frames instead of sleeping; the default limit only guards against a
    /// hang, so a busy machine's slowness never counts as a failure.
    bool WaitIdle(std::chrono::milliseconds limit = std::chrono::minutes(1));

    /// The last init state reported (0 before "initIfNeeded").
    int InitStateNumber() const;
    /// Where the remote configuration document is written.
    std::string DocumentPath() const;

private:
    friend class NativeSdkMethods;
    struct State;

    NativeSdk();
    void Record(std::vector<NativeCall>& journal, const std::string& method, const NativeArgs& args);
    /// Calls the listener now, on the calling (native) thread; nothing when there is none.
    void CallListener(const std::string& method, const NativeArgs& args);
    /// Calls the listener on the native thread after `delayMs`.
    void CallbackLater(int delayMs, std::string method, NativeArgs args);
    void InvokeProxy(const std::shared_ptr<NativeProxy>& proxy, const std::string& method, const NativeArgs& args);
    void RunInitState(int number);
    void PublishDocument();
    /// The server's document, or nothing (no server set, or the request failed).
    std::optional<std::vector<std::uint8_t>> DownloadDocument();

    mutable std::mutex _mutex;
    std::unique_ptr<State> _state;
    std::vector<NativeCall> _journal;
    std::vector<NativeCall> _callbacks;
    NativeThread _thread;
};

}  // namespace Platform::NativeSdk
