/*
 * Prepares HTTP requests and hands them to the shared HttpEngine, which does the transfer. The
 * convenience calls and the blocking Send all go through SendAsync, which validates headers,
 * compresses the body if asked and picks the proxy, in that order. The default proxy is
 * process-wide and guarded by a mutex, because requests may start on different threads. The URL
 * escaping helpers stand apart and are also used to build form bodies.
 */
#include "platform/http/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/core/AsciiText.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/data/Gzip.h"
#include "platform/http/HttpEngine.h"

namespace Platform::Http {
namespace {

std::mutex g_proxyMutex;
std::string g_proxy;

// Takes an unsigned char because std::isalnum is undefined for negative values, which bytes above
// 127 would be as signed chars.
bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// RFC 7230 token characters; anything else in a name would let a header be forged.
bool IsValidHeaderName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// A NUL would end the header where curl reads it as a C string, as a line break ends it on the wire.
bool HasLineBreak(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

void CompressBody(HttpRequest& request) {
    // A BodySource is read piece by piece during the transfer, so there is no whole body here to
    // pack.
    if (!request.CompressBody || request.Body.empty() || request.BodySource) return;
    if (request.Method != HttpMethod::Post && request.Method != HttpMethod::Put) return;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(request.Body.data());
    auto packed = Gzip::Compress(std::span(bytes, request.Body.size()));
    request.Body.assign(packed.begin(), packed.end());
    // The body has been replaced by its packed form, so the receiver needs this header to know it
    // must unpack it.
    request.Headers.emplace_back("Content-Encoding", "gzip");
}

/// Null when the request may go out; otherwise the error its task fails with.
std::exception_ptr Validate(const HttpRequest& request) {
    for (const auto& [name, value] : request.Headers) {
        if (!IsValidHeaderName(name))
            return std::make_exception_ptr(ArgumentException("The header name '" + name + "' has an invalid format.", "request"));
        if (HasLineBreak(value))
            return std::make_exception_ptr(ArgumentException("New-line characters are not allowed in header values.", "request"));
    }
    // The content type is kept apart from Headers, so the loop above has not covered it.
    if (HasLineBreak(request.ContentType))
        return std::make_exception_ptr(ArgumentException("New-line characters are not allowed in header values.", "request"));
    return nullptr;
}

}  // namespace

// Status 0 stands for no answer at all; the transport's error text is then the message, if there
// is one.
HttpRequestException::HttpRequestException(const HttpResponse& response)
    : Exception(response.StatusCode == 0 ? (response.Error.empty() ? std::string("No response was received.") : response.Error)
                                         : "Response status code does not indicate success: " + std::to_string(response.StatusCode) + "."),
      _status(response.StatusCode) {}

// The first match wins, whatever its letter case. An absent header and an empty one both give an
// empty string.
std::string HttpResponse::Header(const std::string& name) const {
    auto it = std::find_if(Headers.begin(), Headers.end(),
                           [&](auto& h) { return AsciiText::EqualsIgnoreCase(h.first, name); });
    return it == Headers.end() ? std::string() : it->second;
}

void HttpClient::SetProxy(std::string proxy) {
    // Registered once, on the first call. The reset comes back through SetProxy and takes the lock
    // itself.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { SetProxy({}); });
    std::lock_guard lock(g_proxyMutex);
    g_proxy = std::move(proxy);
}

const std::string& HttpClient::Proxy() {
    std::lock_guard lock(g_proxyMutex);
    return g_proxy;
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    // An invalid request never reaches the engine; its error arrives through the task, not as a
    // throw from this call.
    if (auto error = Validate(request)) return Task<HttpResponse>::FromException(error);
    CompressBody(request);
    std::string proxy;
    // A proxy given on the request wins over the shared one. The shared one is copied so that the
    // lock is released before the engine is called.
    if (request.Proxy) {
        proxy = *request.Proxy;
    } else {
        std::lock_guard lock(g_proxyMutex);
        proxy = g_proxy;
    }
    return HttpEngine::Instance().Send(std::move(request), std::move(token), std::move(proxy));
}

void HttpClient::Initialize() { HttpEngine::Instance(); }

// Blocks the calling thread, checking every millisecond. A failed task is rethrown, while a
// cancelled one becomes a response whose Error says so, so callers must look at Error too.
HttpResponse HttpClient::Send(HttpRequest request) {
    auto task = SendAsync(std::move(request));
    // Completed by the transfer thread; the request's own time-out bounds the wait.
    while (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (task.IsFaulted()) std::rethrow_exception(task.Error());
    if (task.IsCanceled()) {
        HttpResponse ended;
        ended.Error = "The request was cancelled.";
        return ended;
    }
    return task.Result();
}

Task<HttpResponse> HttpClient::GetAsync(std::string url, CancellationToken token) {
    HttpRequest request;
    request.Url = std::move(url);
    return SendAsync(std::move(request), std::move(token));
}

Task<HttpResponse> HttpClient::PostJsonAsync(std::string url, std::string json, CancellationToken token) {
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = std::move(url);
    request.Body = std::move(json);
    request.ContentType = "application/json";
    return SendAsync(std::move(request), std::move(token));
}

Task<HttpResponse> HttpClient::PostFormAsync(std::string url, std::vector<std::pair<std::string, std::string>> fields,
                                             CancellationToken token) {
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = std::move(url);
    request.ContentType = "application/x-www-form-urlencoded";
    for (const auto& [name, value] : fields) {
        // Empty only before the first pair, since each pair adds at least '='. The fields a = "1
        // 2" and b = "x&y" give a=1%202&b=x%26y.
        if (!request.Body.empty()) request.Body += '&';
        request.Body += EscapeUrl(name) + "=" + EscapeUrl(value);
    }
    return SendAsync(std::move(request), std::move(token));
}

void HttpClient::WaitIdle() { HttpEngine::Instance().WaitIdle(); }

// Works byte by byte, so a UTF-8 character of two bytes becomes two escapes: "é" gives %C3%A9. A
// space becomes %20, not '+'.
std::string HttpClient::EscapeUrl(const std::string& text) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            // The unsigned byte keeps both indexes within 0 to 15.
            escaped += Digits[c >> 4];
            escaped += Digits[c & 0x0F];
        }
    }
    return escaped;
}

std::string HttpClient::UnescapeUrl(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%2" is copied unchanged. For "%2F"
        // the value is 2 * 16 + 15 = 47, which is '/'. A '+' is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            plain += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            // Skips the two digits; the loop's own step passes the '%'.
            i += 2;
        } else {
            // A '%' that starts no escape stays as it is.
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace Platform::Http
