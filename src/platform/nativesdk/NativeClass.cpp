/*
 * Maps a native class name to a small handler object whose CallStatic compares method names as
 * text. The handlers keep no state beyond their name: the bridge forwards to NativeSdk, and the
 * two proxy classes read a copy of its settings on each call. Changed settings therefore show
 * through handles obtained earlier.
 */
#include "platform/nativesdk/NativeClass.h"

#include "platform/nativesdk/NativeException.h"
#include "platform/nativesdk/NativeSdk.h"

namespace Platform::NativeSdk {
namespace {

// Builds the exception and leaves the throw to the caller, so the compiler sees that those paths
// end there.
NativeException NoSuchMethod(const std::string& className, const std::string& method) {
    return NativeException("java.lang.NoSuchMethodError", "no static method \"" + method + "\" in class " + className);
}

/// The publisher SDK's bridge class: every call goes to the stand-in.
class BridgeClass final : public NativeClass {
public:
    const std::string& Name() const override { return _name; }
    NativeValue CallStatic(const std::string& method, const NativeArgs& args) override {
        return NativeSdk::Instance().Call(method, args);
    }

private:
    std::string _name = NativeSdk::BridgeClassName;
};

/// The system's HTTP proxy setting, taken from the stand-in's settings.
class SystemProxyClass final : public NativeClass {
public:
    const std::string& Name() const override { return _name; }
    NativeValue CallStatic(const std::string& method, const NativeArgs& args) override {
        // Neither method takes arguments, so a known name called with an argument is reported as
        // missing too, as a lookup by signature would do.
        if (!args.empty()) throw NoSuchMethod(_name, method);
        auto settings = NativeSdk::Instance().Settings();
        if (method == "getDefaultHost") {
            if (settings.ProxyHost.empty()) return {};
            return settings.ProxyHost;
        }
        // The port is passed on as set, even below 1; turning such a port into text is left to
        // ProxyUtilsClass.
        if (method == "getDefaultPort") return std::int32_t{settings.ProxyPort};
        throw NoSuchMethod(_name, method);
    }

private:
    std::string _name = "android.net.Proxy";
};

/// The application's own proxy helper: the system proxy as one "host:port" text.
class ProxyUtilsClass final : public NativeClass {
public:
    static constexpr const char* ClassName = "com.tellurin.wendax.proxy.ProxyUtils";

    const std::string& Name() const override { return _name; }
    NativeValue CallStatic(const std::string& method, const NativeArgs& args) override {
        if (method != "GetSystemProxy" || !args.empty()) throw NoSuchMethod(_name, method);
        auto settings = NativeSdk::Instance().Settings();
        // A scripted failure is checked first, so it wins over a scripted reply.
        if (settings.FailingMethods.count(method) > 0)
            throw NativeException("java.lang.RuntimeException", method + " failed on the native side");
        // A scripted reply replaces the host and port entirely; when scripted without a reply, the
        // result is a default-constructed NativeValue and not the text "null:null".
        if (settings.SystemProxyScripted) {
            if (!settings.SystemProxyReply) return {};
            return *settings.SystemProxyReply;
        }
        // Each half falls back to the word "null" on its own: host "proxy" with port 8080 gives
        // "proxy:8080", the same host with port 0 gives "proxy:null".
        const std::string host = settings.ProxyHost.empty() ? "null" : settings.ProxyHost;
        const std::string port = settings.ProxyPort < 1 ? "null" : std::to_string(settings.ProxyPort);
        return host + ":" + port;
    }

private:
    std::string _name = ClassName;
};

}  // namespace

// Names must match exactly, and each call creates a new handle, so compare handles by Name and not
// by pointer.
std::shared_ptr<NativeClass> NativeClass::Find(const std::string& name) {
    if (name == NativeSdk::BridgeClassName) return std::make_shared<BridgeClass>();
    if (name == "android.net.Proxy") return std::make_shared<SystemProxyClass>();
    if (name == ProxyUtilsClass::ClassName) return std::make_shared<ProxyUtilsClass>();
    throw NativeException("java.lang.ClassNotFoundException", name);
}

}  // namespace Platform::NativeSdk
