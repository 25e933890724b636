#pragma once
// Native classes reached by name, whose static methods are called with typed arguments.
#include <memory>
#include <string>

#include "platform/nativesdk/NativeValue.h"

namespace Platform::NativeSdk {

/// A handle on one native class. Known classes: "galvora.bridge.engine.ZentrikBridge" (the
/// publisher SDK stand-in, NativeSdk), "android.net.Proxy" (the system proxy setting) and
/// "com.tellurin.wendax.proxy.ProxyUtils" (the application's proxy helper, NativeSdkSettings).
class NativeClass {
public:
    /// Throws NativeException "java.lang.ClassNotFoundException" for a name no class has.
    static std::shared_ptr<NativeClass> Find(const std::string& name);

    virtual ~NativeClass() = default;
    virtual const std::string& Name() const = 0;
    /// Calls the static method on the calling thread. Throws NativeException
    /// "java.lang.NoSuchMethodError" when no method has that name and argument kinds; errors of the
    /// method itself arrive as other NativeExceptions.
    virtual NativeValue CallStatic(const std::string& method, const NativeArgs& args) = 0;
};

}  // namespace Platform::NativeSdk
