#pragma once
// The client library's HTTP transport: gzip in both directions when switched on, an optional
// proxy, and the server's answers turned into bodies or the library's failures.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/TimeSpan.h"
#include "platform/gamebackend/Logger.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Platform::GameBackend {

struct AdapterRequest {
    Http::HttpMethod Method = Http::HttpMethod::Get;
    /// The whole URI, query included (already escaped).
    std::string Uri;
    std::vector<std::pair<std::string, std::string>> Headers;
    /// JSON text; empty: no body.
    std::string Body;
    TimeSpan Timeout = TimeSpan::FromSeconds(10);
};

/// Sends one request. A 2xx answer yields its body; any other status fails with
/// ApiResponseException (the body's "code" and "message" when it has them); no answer, or an
/// answer that cannot be read, fails with WebTransportException; cancellation cancels.
class IHttpAdapter {
public:
    virtual ~IHttpAdapter() = default;
    virtual Task<std::string> SendAsync(AdapterRequest request, CancellationToken token) = 0;

    /// Told of every request and its outcome (HttpLog's redacted copy); null: nothing is logged.
    /// What is sent is the same either way.
    const std::shared_ptr<ILogger>& Logger() const { return _logger; }
    void SetLogger(std::shared_ptr<ILogger> logger) { _logger = std::move(logger); }

private:
    std::shared_ptr<ILogger> _logger;
};

/// Main thread (the answer resumes there).
class HttpAdapter final : public IHttpAdapter {
public:
    /// Answers are never inflated beyond this.
    static constexpr std::size_t MaxAnswerBytes = 64 * 1024 * 1024;

    /// `proxy`: "host:port", "" for a direct connection; none: the device's proxy setting.
    HttpAdapter(bool compressRequests, bool decompressResponses, std::optional<std::string> proxy = std::nullopt);
    /// Both gzip directions on or off together.
    static std::shared_ptr<HttpAdapter> WithGzip(bool gzip, std::optional<std::string> proxy = std::nullopt);

    bool CompressRequests() const { return _compressRequests; }
    bool DecompressResponses() const { return _decompressResponses; }
    const std::optional<std::string>& Proxy() const { return _proxy; }

    Task<std::string> SendAsync(AdapterRequest request, CancellationToken token) override;

private:
    Http::HttpRequest Build(AdapterRequest request) const;
    std::string Read(const Http::HttpResponse& response) const;

    bool _compressRequests;
    bool _decompressResponses;
    std::optional<std::string> _proxy;
};

}  // namespace Platform::GameBackend
