#include "platform/gamebackend/Logger.h"

#include "platform/core/Console.h"
#include "platform/gamebackend/HttpAdapter.h"

namespace Platform::GameBackend {
namespace {

const char* MethodText(Http::HttpMethod method) {
    switch (method) {
        case Http::HttpMethod::Get: return "GET";
        case Http::HttpMethod::Post: return "POST";
        case Http::HttpMethod::Put: return "PUT";
        case Http::HttpMethod::Patch: return "PATCH";
        case Http::HttpMethod::Delete: return "DELETE";
        case Http::HttpMethod::Head: return "HEAD";
    }
    return "?";
}

std::string RedactQuery(std::string_view query) {
    std::string redacted;
    while (true) {
        const auto end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        const auto equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        if (equals != std::string_view::npos && (HttpLog::IsSecretName(name) || HttpLog::IsIdentifyingName(name)))
            redacted.append(name).append("=").append(HttpLog::Redacted);
        else
            redacted.append(pair);
        if (end == std::string_view::npos) return redacted;
        redacted += '&';
        query.remove_prefix(end + 1);
    }
}

}  // namespace

void EngineLogger::Info(const std::string& message) { Console::Log("[GameBackend] " + message); }

namespace HttpLog {

bool IsSecretName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const char* part : {"key", "secret", "token", "password", "auth"})
        if (lower.find(part) != std::string::npos) return true;
    return false;
}

bool IsIdentifyingName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower == "id" || lower == "ids" || lower == "idfa") return true;
    return lower.ends_with("_id") || lower.ends_with("_ids");
}

std::string RedactUri(std::string_view uri) {
    std::string result;
    // User information ("scheme://user:password@host") is a credential as a whole.
    if (const auto scheme = uri.find("://"); scheme != std::string_view::npos) {
        const auto hostStart = scheme + 3;
        const auto hostEnd = uri.find_first_of("/?#", hostStart);
        const std::string_view authority = uri.substr(hostStart, hostEnd - hostStart);
        if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
            result.append(uri.substr(0, hostStart)).append(Redacted).append(authority.substr(at));
            uri.remove_prefix(hostEnd == std::string_view::npos ? uri.size() : hostEnd);
        }
    }
    const auto question = uri.find('?');
    if (question == std::string_view::npos) return result.append(uri);
    const auto fragment = uri.find('#', question);
    result.append(uri.substr(0, question + 1));
    result += RedactQuery(uri.substr(question + 1, fragment == std::string_view::npos ? fragment : fragment - question - 1));
    if (fragment != std::string_view::npos) result.append(uri.substr(fragment));
    return result;
}

std::string Target(const AdapterRequest& request) {
    return std::string(MethodText(request.Method)) + " " + RedactUri(request.Uri);
}

std::string DescribeRequest(const AdapterRequest& request) {
    std::string line = "Send: " + Target(request) + ", headers: ";
    for (std::size_t i = 0; i < request.Headers.size(); ++i) {
        const auto& [name, value] = request.Headers[i];
        line += (i == 0 ? "" : ", ") + name + ": " + (IsSecretName(name) ? std::string(Redacted) : value);
    }
    if (request.Headers.empty()) line += "none";
    return line + ", body " + std::to_string(request.Body.size()) + " bytes";
}

}  // namespace HttpLog
}  // namespace Platform::GameBackend
