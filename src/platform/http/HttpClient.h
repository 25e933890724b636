#pragma once
// HTTP client of the platform layer (libcurl). Requests run on a worker; the returned task
// completes on the main thread. Redirects are followed as a default client does.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string_view>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/TimeSpan.h"
#include "platform/http/HttpBody.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Platform::Http {

enum class HttpMethod { Get, Post, Put, Patch, Delete, Head };

/// Bytes of a response body as they arrive. Written by the transfer thread, read from any thread.
struct HttpProgress {
    std::atomic<std::int64_t> ReceivedBytes{0};
    /// The final response's Content-Length; -1 until known (or when the server sends none).
    std::atomic<std::int64_t> TotalBytes{-1};
};

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    /// In order; names compare case-insensitively on the wire.
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;          // bytes
    /// When set, the body is read from it as it goes out (POST, PUT, PATCH), and Body is not
    /// sent; CompressBody does not apply. Rewound before each send.
    std::shared_ptr<IHttpBodySource> BodySource;
    std::string ContentType;   // e.g. "application/json"; empty: none
    TimeSpan Timeout = TimeSpan::FromSeconds(30);
    /// Fails the transfer as timed out ("Request timeout") when no byte arrives for this long
    /// (checked about once a second); zero or less: no such limit. Meant for long downloads that
    /// have no overall Timeout.
    TimeSpan StallTimeout;
    /// When set, the body of every answer (error statuses too) is written to this file, created or
    /// truncated before the request goes out, and HttpResponse::Body stays empty. A file that cannot
    /// be written fails the request with Error "Cannot write to file '<path>'." and FileError set.
    std::string ResponseFile;
    /// When set, the body of the answer goes to this function piece by piece as it arrives, on
    /// the transfer thread, and HttpResponse::Body stays empty: for answers that stream.
    std::function<void(std::string_view)> OnBodyData;
    /// Counts the body's bytes as they arrive (optional).
    std::shared_ptr<HttpProgress> Progress;
    /// The most body bytes the answer may carry (none: no limit): a Content-Length above it, or
    /// the first byte beyond it, ends the transfer at once with Error "The answer is larger than
    /// <n> bytes" (nothing more is received or written).
    std::optional<std::int64_t> MaxBodyBytes;
    /// "host:port" of a proxy for this request, "" for a direct connection; none: the device's
    /// proxy setting (SetProxy).
    std::optional<std::string> Proxy;
    /// Asks for gzip or deflate answers ("Accept-Encoding") and hands their bodies over decoded
    /// (MaxBodyBytes and Progress count the decoded bytes).
    bool DecompressAnswers = false;
    /// A POST or PUT body goes gzip-compressed, with "Content-Encoding: gzip".
    bool CompressBody = false;
    /// False: a redirect is the answer (its status and Location header), not followed.
    bool FollowRedirects = true;
};

struct HttpResponse {
    /// 0 when no response was received (then Error says why).
    int StatusCode = 0;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;          // bytes
    std::string Error;         // transport error text; empty on a received response
    /// The system's error number when the request's ResponseFile could not be written (ENOSPC,
    /// EROFS...); 0 otherwise.
    int FileError = 0;
    bool IsSuccess() const { return Error.empty() && StatusCode >= 200 && StatusCode < 300; }
    /// First header of that name (case-insensitive), or empty.
    std::string Header(const std::string& name) const;
};

/// A response whose status is outside 200-299, or a request that got no response at all.
class HttpRequestException : public Exception {
public:
    /// "Response status code does not indicate success: <status>." for an answer, the transport's
    /// error text for none.
    explicit HttpRequestException(const HttpResponse& response);
    std::string_view TypeName() const override { return "System.Net.Http.HttpRequestException"; }
    /// 0 when no response was received.
    int StatusCode() const { return _status; }

private:
    int _status = 0;
};

/// Sends requests. A transport failure (refused, time-out, DNS) completes with StatusCode 0 and
/// Error set; cancellation completes the task as cancelled (the transfer is aborted). Requests may
/// be sent from any thread; all of them run at once on the client's transfer thread. A request
/// whose headers could forge others (a name that is not a token, CR, LF or NUL in a value) fails
/// with ArgumentException, unsent. A body goes with ContentType, or with no content type at all.
/// A Timeout of zero or less means none. Only http and https URLs (and redirects) are followed.
class HttpClient {
public:
    /// Proxy as "host:port" ("" for none): the device's HTTP proxy setting. Read when a request
    /// is sent; Proxy() is for the thread that sets it.
    static void SetProxy(std::string proxy);
    static const std::string& Proxy();

    /// Sets up the HTTP library and the transfer thread now; later calls do nothing. The first
    /// request does it otherwise, but the library's global set-up must run on the main thread:
    /// call this there before a thread of our own sends.
    static void Initialize();
    static Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});
    /// SendAsync that blocks the calling thread until the answer, for threads of our own that may
    /// block (never the main thread). A transfer ended without answer (cancelled by a frame loop
    /// reset) comes back with Error set. A request that cannot be sent throws as SendAsync fails.
    static HttpResponse Send(HttpRequest request);
    static Task<HttpResponse> GetAsync(std::string url, CancellationToken token = {});
    static Task<HttpResponse> PostJsonAsync(std::string url, std::string json, CancellationToken token = {});
    /// Form fields are URL-escaped and joined as application/x-www-form-urlencoded.
    static Task<HttpResponse> PostFormAsync(std::string url, std::vector<std::pair<std::string, std::string>> fields,
                                            CancellationToken token = {});

    /// Blocks until no request is in flight (tests, shutdown). Their tasks are complete by then;
    /// awaiting coroutines resume at the next frame.
    static void WaitIdle();

    /// Percent-encoding of everything but unreserved characters (RFC 3986).
    static std::string EscapeUrl(const std::string& text);
    static std::string UnescapeUrl(const std::string& text);
};

}  // namespace Platform::Http
