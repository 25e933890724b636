/*
 * Collects the parts of a request through chained setters and then passes the request itself to
 * the send function it was created with. The query grows as text with each added value and is
 * copied on demand by Query(). SendAsync() hands over a shared pointer to this object, not a
 * snapshot, so finish the setters before sending.
 */
#include "backend/publisher/HttpRequestBase.h"

#include "platform/http/HttpClient.h"

namespace Galvora {

HttpRequestBase& HttpRequestBase::SetMethod(HttpMethod method) {
    _method = HttpMethodText(method);
    return *this;
}

HttpRequestBase& HttpRequestBase::SetPath(std::string path) {
    _path = std::move(path);
    return *this;
}

HttpRequestBase& HttpRequestBase::SetHeader(const std::string& key, const std::string& value) {
    // An empty value does not remove a header set earlier; that one stays.
    if (key.empty() || value.empty()) return *this;
    if (!_headers) _headers.emplace();
    _headers->insert_or_assign(key, value);
    return *this;
}

// No value adds nothing, while an empty text adds "key=". Adding limit 10 and then cursor a gives
// "limit=10&cursor=a".
HttpRequestBase& HttpRequestBase::AddQueryValue(const std::string& key, const std::optional<std::string>& value,
                                                bool needEscape) {
    if (!value) return *this;
    if (!_queryBuilder) {
        _queryBuilder.emplace();
        _queryBuilder->reserve(128);
    } else if (!_queryBuilder->empty()) {
        *_queryBuilder += '&';
    }
    // Keys are the calls' own names and never escaped.
    *_queryBuilder += key;
    *_queryBuilder += '=';
    *_queryBuilder += needEscape ? Platform::Http::HttpClient::EscapeUrl(*value) : *value;
    // The copy is out of date now; without this, Query() would go on returning the old text.
    _cachedQuery.reset();
    return *this;
}

HttpRequestBase& HttpRequestBase::SetBody(std::optional<std::string> body) {
    _body = std::move(body);
    return *this;
}

HttpRequestBase& HttpRequestBase::SetRetryConfiguration(
    std::optional<Platform::GameBackend::RetryConfiguration> configuration) {
    _retryConfiguration = std::move(configuration);
    return *this;
}

const std::optional<std::string>& HttpRequestBase::Query() {
    // The result has no value when nothing was added. A reference returned earlier loses its value
    // at the next addition.
    if (_queryBuilder && !_cachedQuery) _cachedQuery = *_queryBuilder;
    return _cachedQuery;
}

std::shared_ptr<GenericHttpRequest> GenericHttpRequest::Create(SendFunction send) {
    // std::make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<GenericHttpRequest>(new GenericHttpRequest(std::move(send)));
}

HttpResponseTask GenericHttpRequest::SendAsync(Platform::CancellationToken token) { return _send(Self(), token); }

std::shared_ptr<ClientHttpRequest> ClientHttpRequest::Create(LibraryClient client, SendFunction send) {
    return std::shared_ptr<ClientHttpRequest>(new ClientHttpRequest(std::move(client), std::move(send)));
}

HttpResponseTask ClientHttpRequest::SendAsync(Platform::CancellationToken token) { return _send(_client, Self(), token); }

std::shared_ptr<ClientSessionHttpRequest> ClientSessionHttpRequest::Create(LibraryClient client, LibrarySession session,
                                                                           SendFunction send) {
    return std::shared_ptr<ClientSessionHttpRequest>(
        new ClientSessionHttpRequest(std::move(client), std::move(session), std::move(send)));
}

HttpResponseTask ClientSessionHttpRequest::SendAsync(Platform::CancellationToken token) {
    // The client and session are those given at creation, passed as further shared owners.
    return _send(_client, _session, Self(), token);
}

}  // namespace Galvora
