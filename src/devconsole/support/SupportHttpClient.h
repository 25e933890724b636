#pragma once
// The support service's HTTP client: a base address, default headers and a time-out on every
// request, sent through a handler (the transport, or a handler wrapping it).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/http/HttpMessageHandler.h"

namespace Wendax::Support {

PLATFORM_DECLARE_ERROR(UriFormatException, ::Platform::FormatException, "System.UriFormatException",
                       "Invalid URI: The format of the URI could not be determined.")

class SupportHttpClient {
public:
    /// UriFormatException when `baseAddress` is not an absolute http or https URL.
    SupportHttpClient(std::string baseAddress, ::Platform::TimeSpan timeout,
                      std::vector<std::pair<std::string, std::string>> defaultHeaders,
                      std::shared_ptr<::Platform::Http::IHttpMessageHandler> handler = nullptr);

    const std::string& BaseAddress() const { return _baseAddress; }
    ::Platform::TimeSpan Timeout() const { return _timeout; }
    /// The handler every request goes through; null restores the transport.
    void SetHandler(std::shared_ptr<::Platform::Http::IHttpMessageHandler> handler);

    /// `path` resolved against the base address as a relative URL reference: appended after its
    /// last slash.
    std::string Resolve(const std::string& path) const;
    /// Sends `request` (its Url relative to the base address) with the default headers and the
    /// time-out. A status outside 200-299, or no answer, fails the task with HttpRequestException.
    ::Platform::Task<::Platform::Http::HttpResponse> SendAsync(::Platform::Http::HttpRequest request,
                                                               ::Platform::CancellationToken token);

private:
    std::string _baseAddress;
    ::Platform::TimeSpan _timeout;
    std::vector<std::pair<std::string, std::string>> _defaultHeaders;
    std::shared_ptr<::Platform::Http::IHttpMessageHandler> _handler;
};

}  // namespace Wendax::Support
