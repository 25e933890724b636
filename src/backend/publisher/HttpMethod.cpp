/*
 * Turns the request methods into their texts, and such texts into the platform client's methods.
 */
#include "backend/publisher/HttpMethod.h"

namespace Galvora {

std::string HttpMethodText(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Put: return "PUT";
        case HttpMethod::Post: return "POST";
        case HttpMethod::Patch: return "PATCH";
        case HttpMethod::Delete: return "DELETE";
    }
    // Reached by a cast such as static_cast<HttpMethod>(7), which gives "7"; PlatformHttpMethod()
    // has no method for that text.
    return std::to_string(static_cast<std::int32_t>(method));
}

std::optional<Platform::Http::HttpMethod> PlatformHttpMethod(std::string_view text) {
    using Platform::Http::HttpMethod;
    // HttpMethod is the platform's here, since the using declaration hides this namespace's own.
    if (text == "GET") return HttpMethod::Get;
    if (text == "PUT") return HttpMethod::Put;
    if (text == "POST") return HttpMethod::Post;
    if (text == "PATCH") return HttpMethod::Patch;
    if (text == "DELETE") return HttpMethod::Delete;
    return std::nullopt;
}

}  // namespace Galvora
