#pragma once
// The device's HTTP proxy, asked of the application's native part.
#include <optional>
#include <string>

#include "platform/core/Errors.h"

namespace Wendax::DevProxy {

/// Text that does not form an address.
PLATFORM_DECLARE_ERROR(UriFormatException, Platform::FormatException, "System.UriFormatException",
                       "Invalid URI: The format of the URI could not be determined.")

/// A proxy address: scheme "https://", a host and the port when one was given.
struct ProxyUri {
    static constexpr int DefaultPort = 443;

    std::string host;
    std::optional<int> port;

    /// The given port, else the scheme's default.
    int Port() const { return port.value_or(DefaultPort); }
    /// "https://host:port/", or "https://host/" without a port.
    std::string ToString() const;
};

/// A web proxy as HTTP clients take it.
struct WebProxy {
    std::string host;
    int port = ProxyUri::DefaultPort;

    /// "host:port".
    std::string Address() const { return host + ":" + std::to_string(port); }
    friend bool operator==(const WebProxy&, const WebProxy&) = default;
};

class ProxyUtils {
public:
    static constexpr const char* NativeClassName = "com.tellurin.wendax.proxy.ProxyUtils";
    static constexpr const char* NativeMethod = "GetSystemProxy";

    /// The native "GetSystemProxy" reply ("host:port", "null" for a missing part) as an address;
    /// none for an empty or null reply or "null:null". Throws FormatException for a reply of
    /// fewer than two parts, UriFormatException for a host or port that does not form an
    /// address, and the native call's own errors.
    static std::optional<ProxyUri> GetSystemProxyUri();
    /// The same as a web proxy; a failure is logged as an exception and gives none.
    static std::optional<WebProxy> GetSystemProxy();
    /// The address a reply stands for, as GetSystemProxyUri reads it.
    static std::optional<ProxyUri> ParseReply(const std::optional<std::string>& reply);
};

}  // namespace Wendax::DevProxy
