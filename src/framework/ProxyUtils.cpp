#include "framework/ProxyUtils.h"

#include <cctype>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/nativesdk/NativeClass.h"

namespace Wendax::DevProxy {

namespace {

std::vector<std::string> SplitNonEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c != separator) {
            part += c;
            continue;
        }
        if (!part.empty()) parts.push_back(std::move(part));
        part.clear();
    }
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

/// A DNS name or dotted address: labels of letters, digits and '-', not starting or ending with '-'.
bool IsHostName(const std::string& host) {
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.back() == '.') return false;
    std::size_t labelStart = 0;
    for (std::size_t i = 0; i <= host.size(); ++i) {
        if (i < host.size() && host[i] != '.') {
            const auto c = static_cast<unsigned char>(host[i]);
            if (!std::isalnum(c) && c != '-') return false;
            continue;
        }
        const std::size_t length = i - labelStart;
        if (length == 0 || length > 63 || host[labelStart] == '-' || host[i - 1] == '-') return false;
        labelStart = i + 1;
    }
    return true;
}

std::optional<int> ParsePort(const std::string& text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port > 65535) return std::nullopt;
    return port;
}

}  // namespace

std::string ProxyUri::ToString() const {
    return "https://" + host + (port ? ":" + std::to_string(*port) : std::string()) + "/";
}

std::optional<ProxyUri> ProxyUtils::ParseReply(const std::optional<std::string>& reply) {
    if (!reply || reply->empty() || *reply == "null:null") return std::nullopt;
    const auto parts = SplitNonEmpty(*reply, ':');
    if (parts.size() < 2) throw Platform::FormatException("Invalid system proxy '" + *reply + "': host and port expected.");
    ProxyUri uri;
    uri.host = parts[0];
    if (!IsHostName(uri.host)) throw UriFormatException("Invalid URI: The hostname could not be parsed.");
    if (parts[1] != "null") {
        uri.port = ParsePort(parts[1]);
        if (!uri.port) throw UriFormatException("Invalid URI: Invalid port specified.");
    }
    return uri;
}

std::optional<ProxyUri> ProxyUtils::GetSystemProxyUri() {
    std::optional<std::string> reply;
    {
        // The handle goes when the call is over, whatever it gave.
        const auto nativeClass = Platform::NativeSdk::NativeClass::Find(NativeClassName);
        reply = Platform::NativeSdk::AsString(nativeClass->CallStatic(NativeMethod, {}));
    }
    return ParseReply(reply);
}

std::optional<WebProxy> ProxyUtils::GetSystemProxy() {
    try {
        const auto uri = GetSystemProxyUri();
        if (!uri) return std::nullopt;
        return WebProxy{uri->host, uri->Port()};
    } catch (...) {
        Platform::Console::LogException(std::current_exception());
        return std::nullopt;
    }
}

}  // namespace Wendax::DevProxy
