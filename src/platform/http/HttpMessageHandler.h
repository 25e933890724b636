#pragma once
// Request handlers a client sends through: the transport itself, or a handler that wraps another
// (retries, logging) and hands the request on.
#include <memory>
#include <utility>

#include "platform/http/HttpClient.h"

namespace Platform::Http {

class IHttpMessageHandler {
public:
    virtual ~IHttpMessageHandler() = default;
    /// The answer of the request, or a failed task; a request with a BodySource may be sent more
    /// than once (it is rewound each time).
    virtual Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) = 0;
};

/// The transport: HttpClient::SendAsync.
class HttpClientHandler final : public IHttpMessageHandler {
public:
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override {
        return HttpClient::SendAsync(std::move(request), std::move(token));
    }
};

/// A handler built on an inner one, which it may call any number of times.
class DelegatingHandler : public IHttpMessageHandler {
public:
    /// ArgumentNullException("innerHandler") without one.
    explicit DelegatingHandler(std::shared_ptr<IHttpMessageHandler> innerHandler) : _inner(std::move(innerHandler)) {
        if (!_inner) throw ArgumentNullException("innerHandler");
    }
    IHttpMessageHandler& InnerHandler() const { return *_inner; }

private:
    std::shared_ptr<IHttpMessageHandler> _inner;
};

}  // namespace Platform::Http
