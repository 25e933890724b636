/*
 * Completes each request with a resolved URL, the time-out and the default headers, passes it to
 * the current handler and turns an unsuccessful answer into an exception. The constructor admits
 * only a base address that AuthorityEnd accepts, and Resolve relies on that.
 */
#include "devconsole/support/SupportHttpClient.h"

namespace Wendax::Support {
namespace {

/// Where the authority of an absolute http(s) URL ends (its path's first slash, or the end);
/// npos when the text is not one.
std::size_t AuthorityEnd(const std::string& url) {
    std::size_t start = 0;
    if (url.starts_with("http://")) start = 7;
    else if (url.starts_with("https://")) start = 8;
    else return std::string::npos;
    const auto end = url.find_first_of("/?#", start);
    const auto authority = end == std::string::npos ? url.size() : end;
    if (authority == start) return std::string::npos;
    // Rejects spaces and control characters anywhere in the URL. The cast keeps bytes from 0x80 up
    // from comparing as negative where char is signed.
    for (std::size_t i = 0; i < url.size(); ++i)
        if (static_cast<unsigned char>(url[i]) <= ' ') return std::string::npos;
    return authority;
}

}  // namespace

SupportHttpClient::SupportHttpClient(std::string baseAddress, ::Platform::TimeSpan timeout,
                                     std::vector<std::pair<std::string, std::string>> defaultHeaders,
                                     std::shared_ptr<::Platform::Http::IHttpMessageHandler> handler)
    : _baseAddress(std::move(baseAddress)), _timeout(timeout), _defaultHeaders(std::move(defaultHeaders)) {
    if (AuthorityEnd(_baseAddress) == std::string::npos) throw UriFormatException();
    SetHandler(std::move(handler));
}

void SupportHttpClient::SetHandler(std::shared_ptr<::Platform::Http::IHttpMessageHandler> handler) {
    _handler = handler ? std::move(handler) : std::make_shared<::Platform::Http::HttpClientHandler>();
}

std::string SupportHttpClient::Resolve(const std::string& path) const {
    // The base without its query, then everything after its path's last slash replaced.
    auto base = _baseAddress.substr(0, _baseAddress.find_first_of("?#"));
    const auto authority = AuthorityEnd(base);
    // Without a path, the last slash would be one of the scheme's, so this case is handled apart.
    // Otherwise a base path "/api/v1" with "x" gives "/api/x", while "/api/v1/" gives "/api/v1/x".
    if (authority == base.size()) return base + "/" + path;
    return base.substr(0, base.rfind('/') + 1) + path;
}

::Platform::Task<::Platform::Http::HttpResponse> SupportHttpClient::SendAsync(::Platform::Http::HttpRequest request,
                                                                              ::Platform::CancellationToken token) {
    request.Url = Resolve(request.Url);
    request.Timeout = _timeout;
    // The defaults go in front of the request's own headers; duplicates are not merged.
    request.Headers.insert(request.Headers.begin(), _defaultHeaders.begin(), _defaultHeaders.end());
    // The local copy keeps this handler alive through the send, even if SetHandler replaces it
    // meanwhile.
    auto handler = _handler;
    auto response = co_await handler->SendAsync(std::move(request), std::move(token));
    if (!response.IsSuccess()) throw ::Platform::Http::HttpRequestException(response);
    co_return response;
}

}  // namespace Wendax::Support
