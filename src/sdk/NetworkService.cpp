/*
 * Builds GET, POST and PATCH requests and reports each outcome through a callback instead of a
 * return value or an exception. The public methods prepare a request and pass it to Send, most of
 * them through SendForText, which adapts the response to a text and an error. Send brings failures
 * to start, transfer errors and exceptions from response handling together in one failure path
 * that tells the callback and writes the log. A response with a status outside 200 to 299 is not
 * such a failure: the response handler turns it into an error text, and nothing is logged. The
 * reachability value stands apart from this; requests do not consult it.
 */
#include "sdk/NetworkService.h"

#include <atomic>
#include <map>

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/data/Base64.h"
#include "platform/http/HttpClient.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikDebug.h"

namespace ZentrikSdk {
namespace {

using Platform::Http::HttpClient;
using Platform::Http::HttpMethod;
using Platform::Http::HttpRequest;
using Platform::Http::HttpResponse;

// Atomic, so it can be set and read from different threads without a lock.
std::atomic<int> g_reachability{0};
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Sdk, [] { g_reachability = 0; });

// The timeout is in seconds; zero or a negative number leaves the request's own default in place.
HttpRequest MakeRequest(HttpMethod method, const std::string& url, int timeout) {
    HttpRequest request;
    request.Method = method;
    request.Url = url;
    if (timeout > 0) request.Timeout = Platform::TimeSpan::FromSeconds(timeout);
    return request;
}

std::string StatusError(const std::string& code) { return "Request failed. Error status code: " + code + "."; }

/// What every request shares: send, then hand the response or the failure over. `name` is the
/// operation's name in the failure texts.
void Send(HttpRequest request, const char* name, std::function<void(const HttpResponse&)> onResponse,
          std::function<void(const std::string& error)> onFailure) {
    // Copied out first, because the request is moved into SendAsync while the failure log still
    // needs its address.
    auto url = request.Url;
    // Captures by value, since it runs after Send has returned. The name is copied only as a
    // pointer, so callers must pass text that lives on, such as a string literal.
    auto fail = [=](const std::exception_ptr& error) {
        auto message = Platform::ErrorMessage(error);
        // An exception from the caller's handler is dropped here, so the log line below is still
        // written and nothing escapes into the task's completion.
        try {
            if (onFailure) onFailure(std::string("NetworkService ") + name + " method exception: " + message + ".");
        } catch (...) {
        }
        ZentrikDebug::LogError(ZTUtils::DescribeError(std::string("[NetworkService] ") + name + " message: + ", error) +
                               ", url: " + url);
    };
    // This outer try covers only starting the transfer. If that throws, the failure handler runs
    // before Send returns, so callers must be ready for their callback to come at once.
    try {
        auto task = HttpClient::SendAsync(std::move(request));
        // The callback owns the task: once the transfer is done nothing else may. The state lets
        // go of its callbacks when it completes (or is abandoned), so this makes no cycle.
        task.OnCompleted([state = task.State(), onResponse, fail] {
            // Reading the result, a transfer error and whatever onResponse throws all end in the
            // same fail call.
            try {
                const auto& response = Platform::Task<HttpResponse>(state).Result();
                // A transfer error arrives as text in the response; throwing it gives it the same
                // message and log as other failures. An HTTP status such as 404 does not come this
                // way but goes on to onResponse.
                if (!response.Error.empty()) throw Platform::IOException(response.Error);
                onResponse(response);
            } catch (...) {
                fail(std::current_exception());
            }
        });
    } catch (...) {
        fail(std::current_exception());
    }
}

// Takes the whole 2xx range, so 204 counts as success and 304 does not.
bool IsSuccess(const HttpResponse& response) { return response.StatusCode >= 200 && response.StatusCode < 300; }

// The callback's second argument decides the outcome: empty means success, and then the first
// holds the body. A 404 gives an empty body and "Request failed. Error status code: 404.". The
// body alone is no test, since a successful response may also be empty. A null callback is
// allowed; the request is still sent.
void SendForText(HttpRequest request, const char* name, NetworkService::TextCallback callback) {
    Send(
        std::move(request), name,
        [callback](const HttpResponse& response) {
            if (!callback) return;
            if (!IsSuccess(response)) return callback("", StatusError(std::to_string(response.StatusCode)));
            callback(response.Body, "");
        },
        [callback](const std::string& error) {
            if (callback) callback("", error);
        });
}

// The JSON is sent as given, without being checked or escaped, so the caller must pass finished
// JSON.
HttpRequest JsonRequest(HttpMethod method, const std::string& url, int timeout, const std::string& json) {
    auto request = MakeRequest(method, url, timeout);
    request.Body = json;
    request.ContentType = "application/json";
    return request;
}

}  // namespace

int NetworkService::InternetReachability() { return g_reachability; }
void NetworkService::SetInternetReachability(int reachability) { g_reachability = reachability; }
// Folds the stored value to a flag: 0 stays 0, and any other value, negative ones included, gives
// 1.
int NetworkService::GetInternetReachabilityState() { return g_reachability != 0 ? 1 : 0; }

void NetworkService::GetAsString(const std::string& url, int timeout, TextCallback callback) {
    SendForText(MakeRequest(HttpMethod::Get, url, timeout), "GetAsString", std::move(callback));
}

void NetworkService::GetAsByteArray(const std::string& url, int timeout, BytesCallback callback,
                                    std::optional<std::int64_t> maxBytes) {
    auto request = MakeRequest(HttpMethod::Get, url, timeout);
    // Without a value, no limit is set on the body size here.
    request.MaxBodyBytes = maxBytes;
    Send(
        std::move(request), "GetAsByteArray",
        [callback](const HttpResponse& response) {
            if (!callback) return;
            if (!IsSuccess(response)) return callback(std::nullopt, StatusError(std::to_string(response.StatusCode)));
            // Success with an empty body gives an empty vector, while a failure gives no vector at
            // all, so callers can tell the two apart.
            callback(std::vector<std::uint8_t>(response.Body.begin(), response.Body.end()), "");
        },
        [callback](const std::string& error) {
            if (callback) callback(std::nullopt, error);
        });
}

void NetworkService::Post(const std::string& url, int timeout, const std::string& json, TextCallback callback) {
    SendForText(JsonRequest(HttpMethod::Post, url, timeout, json), "Post", std::move(callback));
}

void NetworkService::Post(const std::string& url, int timeout, const Form& form, StatusCallback callback) {
    auto request = MakeRequest(HttpMethod::Post, url, timeout);
    for (const auto& [name, value] : form) {
        // The separator goes in only once something has been written, so the fields a=1 and b=2
        // become "a=1&b=2" with no leading "&". An empty form leaves the body empty.
        if (!request.Body.empty()) request.Body += "&";
        // Name and value are escaped separately, before joining, so an "&" or "=" inside them is
        // not read as a separator: the value "x&y" is sent as "x%26y".
        request.Body += HttpClient::EscapeUrl(name) + "=" + HttpClient::EscapeUrl(value);
    }
    request.ContentType = "application/x-www-form-urlencoded";
    Send(
        std::move(request), "Post",
        [callback](const HttpResponse& response) {
            if (!callback) return;
            // Unlike the text requests, this one puts the status name in the error: a 404 reads
            // "Request failed. Error status code: NotFound.". The status handed over is then 0, as
            // for a failed transfer, so the real code is found only in the text.
            if (!IsSuccess(response)) return callback(0, StatusError(StatusName(response.StatusCode)));
            callback(response.StatusCode, "");
        },
        [callback](const std::string& error) {
            if (callback) callback(0, error);
        });
}

void NetworkService::PostWithHeaders(const std::string& url, int timeout, const std::string& json,
                                     TextCallback callback) {
    // Sends the same request as the JSON Post; only the operation name in the failure texts
    // differs.
    SendForText(JsonRequest(HttpMethod::Post, url, timeout, json), "PostWithHeaders", std::move(callback));
}

void NetworkService::PatchAsync(const std::string& url, const std::string& username, const std::string& password,
                                TextCallback callback) {
    auto request = JsonRequest(HttpMethod::Patch, url, 5, R"({"key": "value"})");
    // Basic authentication joins the two with a colon, and the receiver splits at the first one,
    // so the user name must not contain a colon; the password may.
    request.Headers.emplace_back("Authorization", "Basic " + Platform::Base64::EncodeText(username + ":" + password));
    SendForText(std::move(request), "PatchAsync", std::move(callback));
}

std::string NetworkService::StatusName(int statusCode) {
    // Built on the first call and shared by later ones; it is only read after that.
    static const std::map<int, const char*> names = {{100, "Continue"},
                                                     {101, "SwitchingProtocols"},
                                                     {200, "OK"},
                                                     {201, "Created"},
                                                     {202, "Accepted"},
                                                     {204, "NoContent"},
                                                     {206, "PartialContent"},
                                                     {300, "Ambiguous"},
                                                     {301, "Moved"},
                                                     {302, "Redirect"},
                                                     {303, "RedirectMethod"},
                                                     {304, "NotModified"},
                                                     {307, "TemporaryRedirect"},
                                                     {308, "PermanentRedirect"},
                                                     {400, "BadRequest"},
                                                     {401, "Unauthorized"},
                                                     {402, "PaymentRequired"},
                                                     {403, "Forbidden"},
                                                     {404, "NotFound"},
                                                     {405, "MethodNotAllowed"},
                                                     {406, "NotAcceptable"},
                                                     {408, "RequestTimeout"},
                                                     {409, "Conflict"},
                                                     {410, "Gone"},
                                                     {411, "LengthRequired"},
                                                     {412, "PreconditionFailed"},
                                                     {413, "RequestEntityTooLarge"},
                                                     {415, "UnsupportedMediaType"},
                                                     {422, "UnprocessableEntity"},
                                                     {429, "TooManyRequests"},
                                                     {500, "InternalServerError"},
                                                     {501, "NotImplemented"},
                                                     {502, "BadGateway"},
                                                     {503, "ServiceUnavailable"},
                                                     {504, "GatewayTimeout"},
                                                     {505, "HttpVersionNotSupported"}};
    auto found = names.find(statusCode);
    // A code without an entry comes back as its number, so the error text still identifies it: 418
    // gives "418".
    return found == names.end() ? std::to_string(statusCode) : found->second;
}

}  // namespace ZentrikSdk
