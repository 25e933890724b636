/*
 * Sends a request over the platform HTTP client and turns the outcome into either a response
 * record or an exception. SendAsync runs the attempts and SendAsyncInternal makes one of them;
 * every failure comes back to the loop as an exception, whose type tells EndsAtOnce whether to go
 * on. ErrorOf builds the exception for an unsuccessful status, so what it throws or returns also
 * decides about a retry.
 */
#include "backend/publisher/AlternativeHttpClient.h"

#include "backend/publisher/RequestTimeout.h"
#include "platform/core/Errors.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/gamebackend/ApiErrors.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/Awaitables.h"

namespace Galvora {
namespace {

using Platform::GameBackend::ApiResponseException;
using Platform::JsonValue;

bool IsClientError(int status) { return status >= 400 && status <= 499; }

// Failures no further attempt can mend.
bool EndsAtOnce(const std::exception_ptr& failure) {
    // Comes first so that a cancellation is final whatever its exception type; an attempt's
    // time-out arrives here as one too.
    if (Platform::IsCancellation(failure)) return true;
    try {
        std::rethrow_exception(failure);
    } catch (const ApiResponseException& error) {
        // A 404 ends the send, while a 503 gives false and is tried again.
        return IsClientError(static_cast<int>(error.StatusCode()));
    } catch (const Platform::ArgumentException&) {
        return true;  // refused before anything was sent
    } catch (const Platform::NotSupportedException&) {
        return true;
    } catch (...) {
        // Transport failures land here, and so do the parse errors ErrorOf throws for a 5xx body
        // that is not JSON.
        return false;
    }
}

// Has two ways out: it returns the API error for the caller to throw, or throws a
// SerializationException itself. A 4xx status takes the first way whatever the body holds, since a
// parse error would count as worth retrying.
ApiResponseException ErrorOf(int status, const std::string& content) {
    JsonValue answer;
    try {
        answer = Platform::JsonText::Parse(content);
    } catch (const Platform::SerializationException&) {
        // For a 4xx status the parse error is dropped; answer is still the null value, so the
        // object check below builds the error with code -1.
        if (!IsClientError(status)) throw;
    }
    if (!answer.is_object()) {
        if (!IsClientError(status)) throw Platform::SerializationException("The answer is not a JSON object.");
        return ApiResponseException(status, -1, "");
    }
    auto message = answer.find("message");
    auto code = answer.find("code");
    // Types are checked before reading, so an odd body cannot raise a second error. With 401 and
    // {"message":"expired","code":16} the error carries 16 and "expired"; with "code":"16", a
    // string, it carries -1.
    ApiResponseException error(status, code != answer.end() && code->is_number_integer() ? code->get<std::int32_t>() : -1,
                               message != answer.end() && message->is_string() ? message->get<std::string>() : "");
    if (auto details = answer.find("error"); details != answer.end() && details->is_object()) {
        for (const auto& [key, value] : details->items()) error.Data()[key] = value;
    }
    return error;
}

void Log(const std::shared_ptr<Wendax::Loggers::ILogger>& logger, const std::string& line) {
    if (logger) logger->Log(Wendax::Loggers::LogLevel::Information, line);
}

}  // namespace

AlternativeHttpClient::AlternativeHttpClient() : _decompressAnswers(true), _compressBodies(true) {}

Platform::Task<std::shared_ptr<IHttpResponse>> AlternativeHttpClient::SendAsync(
    std::string method, std::string uri, HttpHeaders headers, std::optional<std::string> body, int timeout,
    std::shared_ptr<Wendax::Loggers::ILogger> logger, Platform::CancellationToken token) {
    // With MaxAttempts at 3 there are at most two waits, after the first and the second attempt.
    for (int attempt = 1;; ++attempt) {
        std::exception_ptr failure;
        try {
            // The arguments are copied for each attempt, not moved, because the next one needs
            // them whole.
            auto sending = SendAsyncInternal(method, uri, headers, body, timeout, logger, token);
            co_return co_await sending;
        } catch (...) {
            // C++ allows no co_await inside a catch handler, so the failure is kept and the wait
            // takes place after the block.
            failure = std::current_exception();
        }
        if (attempt >= MaxAttempts || EndsAtOnce(failure)) std::rethrow_exception(failure);
        // Stands outside the try: a cancellation during the wait leaves the loop directly and is
        // not counted as a failed attempt.
        auto wait = Platform::DelayUnscaled(Platform::TimeSpan::FromMilliseconds(RetryDelayMilliseconds), token);
        co_await wait;
    }
}

Platform::Task<std::shared_ptr<IHttpResponse>> AlternativeHttpClient::SendAsyncInternal(
    std::string method, std::string uri, HttpHeaders headers, std::optional<std::string> body, int timeout,
    std::shared_ptr<Wendax::Loggers::ILogger> logger, Platform::CancellationToken token) {
    auto platformMethod = PlatformHttpMethod(method);
    if (!platformMethod) throw Platform::NotSupportedException("The HTTP method '" + method + "' is not supported.");
    Platform::Http::HttpRequest request;
    request.Method = *platformMethod;
    request.Url = uri;
    request.Headers.emplace_back("Accept", "application/json");
    for (const auto& [name, value] : headers) request.Headers.emplace_back(name, value);
    // Raw bytes: no content type of any kind goes with them.
    if (body) request.Body = *body;
    request.DecompressAnswers = _decompressAnswers;
    request.CompressBody = _compressBodies;
    // The time-out is the cancellation below, on the frame clock, never a failure to retry.
    request.Timeout = Platform::TimeSpan::Zero();

    // Made anew for each attempt, so the time-out does not bound the whole send. With 10 seconds,
    // three attempts that each lose the connection after 9 take about 9+1+9+1+9 = 29 seconds.
    RequestTimeout deadline(timeout, token);
    Log(logger, "Send: method='" + method + "', uri='" + uri + "', body='" + body.value_or("") + "'");
    auto sending = Platform::Http::HttpClient::SendAsync(std::move(request), deadline.Token());
    Platform::Http::HttpResponse response;
    try {
        response = co_await sending;
    } catch (...) {
        deadline.Rethrow(std::current_exception());
    }
    // Status 0 means that no HTTP answer came. It must be caught before ErrorOf, which would try
    // to read the empty answer as JSON; as a transport failure it is retried.
    if (response.StatusCode == 0)
        throw Platform::GameBackend::WebTransportException(Platform::GameBackend::WebTransportStatus::ConnectionError,
                                                           response.Error);
    Log(logger, "Received: status=" + std::to_string(response.StatusCode) + ", contents='" + response.Body + "'");
    const int status = response.StatusCode;
    // 304 is a result and not an error: the caller needs its status to know that the content it
    // holds is still current.
    if ((status >= 200 && status <= 299) || status == 304) {
        auto eTag = response.Header("etag");
        co_return std::make_shared<Response>(status, eTag.empty() ? std::nullopt : std::optional(eTag),
                                             std::move(response.Body));
    }
    throw ErrorOf(status, response.Body);
}

}  // namespace Galvora
