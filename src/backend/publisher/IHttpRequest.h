#pragma once
// The publisher's REST requests as their builders and senders see them: the request being built
// (IHttpRequest), what a send function reads of it (IHttpRequestData) and the answer
// (IHttpResponse).
#include <memory>
#include <optional>
#include <string>

#include "backend/publisher/HttpMethod.h"
#include "platform/data/OrderedMap.h"
#include "platform/gamebackend/RetryConfiguration.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {

/// Header names compare exactly (case matters); insertion order is kept.
using HttpHeaders = Platform::OrderedMap<std::string, std::string>;

class IHttpResponse {
public:
    virtual ~IHttpResponse() = default;
    virtual int StatusCode() const = 0;
    /// None when the answer named none.
    virtual const std::optional<std::string>& ETag() const = 0;
    virtual const std::string& Content() const = 0;
};

/// The one answer record of both sends.
class HttpResponseRecord final : public IHttpResponse {
public:
    HttpResponseRecord(int statusCode, std::optional<std::string> eTag, std::string content)
        : _statusCode(statusCode), _eTag(std::move(eTag)), _content(std::move(content)) {}
    int StatusCode() const override { return _statusCode; }
    const std::optional<std::string>& ETag() const override { return _eTag; }
    const std::string& Content() const override { return _content; }

private:
    int _statusCode;
    std::optional<std::string> _eTag;
    std::string _content;
};

/// What a send function reads of a request.
class IHttpRequestData {
public:
    virtual ~IHttpRequestData() = default;
    virtual const std::string& Method() const = 0;
    /// Always none: requests go to their library client's server.
    virtual const std::optional<std::string>& BaseUri() const = 0;
    virtual const std::optional<std::string>& Path() const = 0;
    /// The pairs joined by "&", without a leading "?"; none while no pair was added.
    virtual const std::optional<std::string>& Query() = 0;
    /// Null while no header was set.
    virtual const HttpHeaders* Headers() const = 0;
    /// Bytes, or none.
    virtual const std::optional<std::string>& Body() const = 0;
    /// Seconds.
    virtual int Timeout() const = 0;
    virtual const std::optional<Platform::GameBackend::RetryConfiguration>& RetryConfiguration() const = 0;
    /// As IHttpRequest::SetHeader.
    virtual IHttpRequestData& SetHeader(const std::string& key, const std::string& value) = 0;
};

/// A one-shot builder: filled, sent once and dropped. Every operation but SendAsync returns the
/// request, so calls chain. Main thread.
class IHttpRequest {
public:
    virtual ~IHttpRequest() = default;
    virtual IHttpRequest& SetMethod(HttpMethod method) = 0;
    /// Taken unchanged (nothing is escaped or added).
    virtual IHttpRequest& SetPath(std::string path) = 0;
    /// Nothing happens for an empty key or value; a key set again takes the new value.
    virtual IHttpRequest& SetHeader(const std::string& key, const std::string& value) = 0;
    /// Appends "key=value" (after "&" when pairs came before); the key as it is, the value
    /// escaped as URI data when asked; a missing value adds nothing, an empty one "key=".
    virtual IHttpRequest& AddQueryValue(const std::string& key, const std::optional<std::string>& value,
                                        bool needEscape) = 0;
    virtual IHttpRequest& SetBody(std::optional<std::string> body) = 0;
    virtual IHttpRequest& SetRetryConfiguration(std::optional<Platform::GameBackend::RetryConfiguration> configuration) = 0;
    /// Sends with the request's send function; the request stays alive until the send ends.
    virtual Platform::Task<std::shared_ptr<IHttpResponse>> SendAsync(Platform::CancellationToken token = {}) = 0;
};

}  // namespace Galvora
