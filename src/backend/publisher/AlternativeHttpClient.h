#pragma once
// The publisher's second way of sending a request: straight through the platform HTTP client,
// for the calls that need an answer's status and ETag. It retries what may pass, three attempts
// in all.
#include <memory>
#include <optional>
#include <string>

#include "backend/publisher/IHttpRequest.h"
#include "framework/ILogger.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {

class AlternativeHttpClient {
public:
    using Response = HttpResponseRecord;

    static constexpr int MaxAttempts = 3;
    static constexpr int RetryDelayMilliseconds = 1000;

    /// Answers in gzip or deflate are decoded; POST and PUT bodies go out gzip-compressed.
    AlternativeHttpClient();

    /// Sends in up to MaxAttempts attempts. A cancellation (the time-out's too) and an API error
    /// of a 4xx status end it at once, as does a request the platform refuses to send (a header
    /// with CR, LF or NUL, an unknown method); any other failure is tried again after
    /// RetryDelayMilliseconds on the unscaled frame clock (cancelled by the token) and reaches
    /// the caller after the last attempt. A 2xx or 304 answer yields its status, its "etag" header
    /// and its content. Other statuses fail with the library's API error of the status and the
    /// body's "message" (or "") and "code" (or -1), with the members of its "error" object in the
    /// error's Data; a body that is not a JSON object fails with the parse error, except for 4xx
    /// statuses, which give the API error at once so that a refused session can be restored.
    /// `timeout`: seconds, none below 1. `logger` (optional) gets each request and answer at
    /// level Information. Main thread.
    Platform::Task<std::shared_ptr<IHttpResponse>> SendAsync(std::string method, std::string uri, HttpHeaders headers,
                                                             std::optional<std::string> body, int timeout,
                                                             std::shared_ptr<Wendax::Loggers::ILogger> logger,
                                                             Platform::CancellationToken token = {});

private:
    Platform::Task<std::shared_ptr<IHttpResponse>> SendAsyncInternal(std::string method, std::string uri,
                                                                     HttpHeaders headers, std::optional<std::string> body,
                                                                     int timeout,
                                                                     std::shared_ptr<Wendax::Loggers::ILogger> logger,
                                                                     Platform::CancellationToken token);

    bool _decompressAnswers;
    bool _compressBodies;
};

}  // namespace Galvora
