#pragma once
// The asynchronous request for the device's advertising identifier.
#include <functional>
#include <string>

namespace Platform {

/// This platform has no advertising identifier: Request answers "not supported" unless a test
/// installs a responder. Main thread.
class AdvertisingIdentifier {
public:
    /// The identifier (empty when the device gave none), whether tracking is allowed, an error text.
    using Callback = std::function<void(const std::string& identifier, bool trackingEnabled, const std::string& error)>;
    /// Takes the callback to answer later; returns whether the request is supported.
    using Responder = std::function<bool(Callback callback)>;

    /// False when the platform cannot ask (the callback is then never called); else the callback
    /// is called once, later, with the answer.
    static bool Request(Callback callback);
    /// Null: not supported.
    static void SetResponder(Responder responder);
    static void Reset() { SetResponder(nullptr); }
};

}  // namespace Platform
