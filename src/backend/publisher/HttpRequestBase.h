/*
 * Keeps the state of a request and offers it in two roles: setters fill it, and the
 * IHttpRequestData view lets the send function read it. The base stores everything but the send
 * step; each final class adds a send function, with what that function needs, and implements
 * SendAsync(). Objects are made through Create(), because Self() works only on an object owned by
 * a shared pointer.
 */
#pragma once
// The request builder and its three kinds, which differ only in what their send function gets.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/publisher/IHttpRequest.h"
#include "platform/gamebackend/Client.h"
#include "platform/gamebackend/Session.h"

namespace Galvora {

// std::enable_shared_from_this has to be a public base, or the shared pointer made in Create()
// would not connect to it and Self() would throw.
class HttpRequestBase : public IHttpRequest,
                        public IHttpRequestData,
                        public std::enable_shared_from_this<HttpRequestBase> {
public:
    /// Of every request; nothing changes it.
    static constexpr int DefaultTimeoutSeconds = 20;

    // The setters return a plain reference, so a chain carries no ownership: hold the pointer from
    // Create() while chaining.
    HttpRequestBase& SetMethod(HttpMethod method) override;
    HttpRequestBase& SetPath(std::string path) override;
    HttpRequestBase& SetHeader(const std::string& key, const std::string& value) override;
    HttpRequestBase& AddQueryValue(const std::string& key, const std::optional<std::string>& value,
                                   bool needEscape) override;
    HttpRequestBase& SetBody(std::optional<std::string> body) override;
    HttpRequestBase& SetRetryConfiguration(std::optional<Platform::GameBackend::RetryConfiguration> configuration) override;

    const std::string& Method() const override { return _method; }
    const std::optional<std::string>& BaseUri() const override { return _baseUri; }
    const std::optional<std::string>& Path() const override { return _path; }
    // Not const, because it fills the cached copy on reading.
    const std::optional<std::string>& Query() override;
    // Null until a header is accepted. The pointer leads into this object and must not be used
    // after it is gone.
    const HttpHeaders* Headers() const override { return _headers ? &*_headers : nullptr; }
    const std::optional<std::string>& Body() const override { return _body; }
    int Timeout() const override { return _timeout; }
    const std::optional<Platform::GameBackend::RetryConfiguration>& RetryConfiguration() const override {
        return _retryConfiguration;
    }

protected:
    HttpRequestBase() = default;
    // Shares ownership with the caller's pointer, so the request stays alive for as long as the
    // send function keeps it.
    std::shared_ptr<IHttpRequestData> Self() { return std::static_pointer_cast<IHttpRequestData>(shared_from_this()); }

private:
    // The text being built; the next member is the copy that Query() hands out. No value means
    // that no query was added.
    std::optional<std::string> _queryBuilder;
    std::optional<std::string> _cachedQuery;
    // Stands when SetMethod() is not called.
    std::string _method = "GET";
    std::optional<std::string> _baseUri;
    std::optional<std::string> _path;
    std::optional<HttpHeaders> _headers;
    std::optional<std::string> _body;
    int _timeout = DefaultTimeoutSeconds;
    std::optional<Platform::GameBackend::RetryConfiguration> _retryConfiguration;
};

using HttpResponseTask = Platform::Task<std::shared_ptr<IHttpResponse>>;
using LibraryClient = std::shared_ptr<Platform::GameBackend::Client>;
using LibrarySession = std::shared_ptr<Platform::GameBackend::Session>;

/// Sends through a function of (request data, token); the backend client's generic request.
class GenericHttpRequest final : public HttpRequestBase {
public:
    using SendFunction = std::function<HttpResponseTask(std::shared_ptr<IHttpRequestData>, Platform::CancellationToken)>;
    static std::shared_ptr<GenericHttpRequest> Create(SendFunction send);
    HttpResponseTask SendAsync(Platform::CancellationToken token = {}) override;

private:
    // Private, so that Create() is the way in and a shared pointer owns the request from the
    // start.
    explicit GenericHttpRequest(SendFunction send) : _send(std::move(send)) {}
    SendFunction _send;
};

/// Sends through a function of (library client, request data, token).
class ClientHttpRequest final : public HttpRequestBase {
public:
    using SendFunction =
        std::function<HttpResponseTask(LibraryClient, std::shared_ptr<IHttpRequestData>, Platform::CancellationToken)>;
    static std::shared_ptr<ClientHttpRequest> Create(LibraryClient client, SendFunction send);
    HttpResponseTask SendAsync(Platform::CancellationToken token = {}) override;

private:
    ClientHttpRequest(LibraryClient client, SendFunction send) : _client(std::move(client)), _send(std::move(send)) {}
    // Shared ownership keeps the client alive while the request exists, even if its other owners
    // let go.
    LibraryClient _client;
    SendFunction _send;
};

/// Sends through a function of (library client, session, request data, token).
class ClientSessionHttpRequest final : public HttpRequestBase {
public:
    using SendFunction = std::function<HttpResponseTask(LibraryClient, LibrarySession, std::shared_ptr<IHttpRequestData>,
                                                        Platform::CancellationToken)>;
    static std::shared_ptr<ClientSessionHttpRequest> Create(LibraryClient client, LibrarySession session, SendFunction send);
    HttpResponseTask SendAsync(Platform::CancellationToken token = {}) override;

private:
    ClientSessionHttpRequest(LibraryClient client, LibrarySession session, SendFunction send)
        : _client(std::move(client)), _session(std::move(session)), _send(std::move(send)) {}
    LibraryClient _client;
    // Fixed at creation, with no setter: sending with another session takes a new request.
    LibrarySession _session;
    SendFunction _send;
};

}  // namespace Galvora
