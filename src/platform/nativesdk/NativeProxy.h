#pragma once
// A game object implementing a native interface, handed to the native side as an argument.
#include <string>

#include "platform/nativesdk/NativeValue.h"

namespace Platform::NativeSdk {

/// The native side calls Invoke by method name on its own threads, so implementations must be
/// thread-safe and must not block on the main thread. What Invoke throws is written to the console
/// by the caller and goes no further, as an uncaught error in a native callback would.
class NativeProxy {
public:
    explicit NativeProxy(std::string interfaceName) : _interfaceName(std::move(interfaceName)) {}
    virtual ~NativeProxy() = default;
    NativeProxy(const NativeProxy&) = delete;
    NativeProxy& operator=(const NativeProxy&) = delete;

    /// Full name of the native interface, e.g. "galvora.bridge.engine.ZentrikBridgeCallback".
    const std::string& InterfaceName() const { return _interfaceName; }
    virtual void Invoke(const std::string& method, const NativeArgs& args) = 0;

private:
    std::string _interfaceName;
};

}  // namespace Platform::NativeSdk
