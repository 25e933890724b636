#pragma once
// Sends a request again after an answer that is not a success; the support service's client
// does not use it (a caller adds it to the client).
#include "platform/http/HttpMessageHandler.h"

namespace Wendax::Support {

/// Up to MaxRetries sends; after each unsuccessful answer it waits Timeout milliseconds of real
/// time (not cut short by the token) and sends again, returning the last answer after the last
/// wait. A send that fails without an answer (the inner handler's error) fails at once. Each send
/// goes whole: a streamed body is rewound to its first byte.
class HttpRetryMessageHandler final : public ::Platform::Http::DelegatingHandler {
public:
    static constexpr int MaxRetries = 3;
    static constexpr int Timeout = 1000;

    using DelegatingHandler::DelegatingHandler;
    ::Platform::Task<::Platform::Http::HttpResponse> SendAsync(::Platform::Http::HttpRequest request,
                                                               ::Platform::CancellationToken token) override;
};

}  // namespace Wendax::Support
