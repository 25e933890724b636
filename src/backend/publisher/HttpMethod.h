#pragma once
// The methods of the publisher's REST requests.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/HttpClient.h"

namespace Galvora {

enum class HttpMethod : std::int32_t { Get = 0, Put = 1, Post = 2, Patch = 3, Delete = 4 };

/// "GET", "PUT", "POST", "PATCH", "DELETE"; a number outside the enumeration as its digits.
std::string HttpMethodText(HttpMethod method);
/// The platform client's method of a method text (exact, upper case); none for any other text.
std::optional<Platform::Http::HttpMethod> PlatformHttpMethod(std::string_view text);

}  // namespace Galvora
