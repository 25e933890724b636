/*
 * Fetches a JSON timestamp over HTTP and turns it into a UTC date. GetDateTimeAsync builds the
 * address from the shared server setting, and GetJsonObjectAsync passes the body that
 * GetStringAsync polls for to ResponseModel::FromJson. A time-out travels up as an absent body and
 * becomes an exception one level higher, while a cancellation is thrown directly. The server
 * setting is shared by the whole process, so a change affects later requests of existing providers
 * too.
 */
#include "services/time/GalvoraDateTimeProvider.h"

#include <algorithm>

#include "app/EngineCancellationTokenSource.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"
#include "platform/data/JsonText.h"
#include "platform/data/SerializationContext.h"
#include "platform/data/ValueCodec.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax::Timing {

using Platform::CancellationToken;
using Platform::DateTime;
using Platform::Task;

namespace {

// Must stay above g_serverUrl, which copies it during static initialisation; within one source
// file that runs in order of definition.
const std::string DefaultServerUrl = "http://127.0.0.1:8080";
std::string g_serverUrl = DefaultServerUrl;
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Services,
                                                 [] { GalvoraDateTimeProvider::ResetServerUrl(); });

/// Aborts the request unless it finished: also when the polling coroutine is destroyed.
class RequestAbort {
public:
    // Keeps the address of the caller's task variable, because the token is needed to send the
    // request and the task exists only afterwards. The variable must outlive this object.
    explicit RequestAbort(const Task<Platform::Http::HttpResponse>* request) : _request(request) {}
    ~RequestAbort() { Abort(); }
    RequestAbort(const RequestAbort&) = delete;
    RequestAbort& operator=(const RequestAbort&) = delete;
    CancellationToken Token() const { return _source.Token(); }
    void Abort() {
        // A finished request is left alone, and a second call does nothing, so the destructor may
        // follow an explicit Abort.
        if (!_request->IsCompleted() && !_source.IsCancellationRequested()) _source.Cancel();
    }

private:
    const Task<Platform::Http::HttpResponse>* _request;
    Platform::CancellationTokenSource _source;
};

std::string ErrorText(const Platform::Http::HttpResponse& response) {
    // A transport error text wins; without one the status is shown, so 503 gives "HTTP/1.1 503".
    if (!response.Error.empty()) return response.Error;
    return "HTTP/1.1 " + std::to_string(response.StatusCode);
}

}  // namespace

GalvoraDateTimeProvider::ResponseModel GalvoraDateTimeProvider::ResponseModel::FromJson(std::string_view text) {
    auto document = Platform::JsonText::Parse(text);
    ResponseModel model;
    // JSON null returns an empty model here, before the object check would reject it;
    // GetDateTimeAsync then reports the missing field.
    if (document.is_null()) return model;
    Platform::ReadContext context(Platform::DataFormat::Text);
    if (!document.is_object()) context.Expected("an object", document);
    for (const auto& [name, value] : document.items()) {
        if (!Platform::AsciiText::EqualsIgnoreCase(name, "timestamp")) continue;
        Platform::ReadFromDocument(value, model.Timestamp, context);
    }
    // An offset in the text reads as local time; the clock compares UTC.
    if (model.Timestamp) model.Timestamp = model.Timestamp->ToUniversalTime();
    return model;
}

GalvoraDateTimeProvider::GalvoraDateTimeProvider() : GalvoraDateTimeProvider(3.0f) {}

GalvoraDateTimeProvider::GalvoraDateTimeProvider(float timeoutSeconds) : _timeout(timeoutSeconds) {}

std::string GalvoraDateTimeProvider::Url() { return g_serverUrl + "/runtime"; }
const std::string& GalvoraDateTimeProvider::ServerUrl() { return g_serverUrl; }
void GalvoraDateTimeProvider::SetServerUrl(std::string serverUrl) {
    while (!serverUrl.empty() && serverUrl.back() == '/') serverUrl.pop_back();
    // All trailing slashes are gone by now, so "host//" is stored as "host" and Url() gives
    // "host/runtime".
    g_serverUrl = std::move(serverUrl);
}
void GalvoraDateTimeProvider::ResetServerUrl() { g_serverUrl = DefaultServerUrl; }

Task<DateTime> GalvoraDateTimeProvider::GetDateTimeAsync(CancellationToken token) {
    if (token.IsNone()) token = Vornis::Threading::EngineCancellationTokenSource::GlobalToken();
    // A named request: GCC 12 destroys argument temporaries of an awaited call twice when the
    // await throws.
    auto request = GetJsonObjectAsync<ResponseModel>(Url(), _timeout, token);
    auto response = co_await request;
    if (!response.Timestamp) throw Platform::Exception("Missing field 'timestamp' in response from galvora.");
    co_return *response.Timestamp;
}

Task<std::optional<std::string>> GalvoraDateTimeProvider::GetStringAsync(std::string url, float timeoutSeconds,
                                                                         CancellationToken token) {
    Platform::Http::HttpRequest request;
    request.Url = std::move(url);
    // Our own poll enforces the time-out; the client's is only a backstop for a lost transfer.
    request.Timeout = std::max(request.Timeout, Platform::TimeSpan::FromSeconds(timeoutSeconds + 5.0));
    Task<Platform::Http::HttpResponse> pending;
    // Declared after the task it points to, so it is destroyed first and can still read it.
    RequestAbort abort(&pending);
    pending = Platform::Http::HttpClient::SendAsync(std::move(request), abort.Token());
    double sentAt = Platform::Clock::RealtimeSinceStartup();
    // Completion is tested before the time-out and the token, so an answer that has arrived is
    // used even if either has struck in the same frame.
    while (!pending.IsCompleted()) {
        // With 3 seconds the request is given up in the first frame past 3 s, while the client's
        // own limit is at least 8 s. If the token is cancelled in that frame too, the time-out
        // wins and no cancellation is thrown.
        if (timeoutSeconds > 0 && Platform::Clock::RealtimeSinceStartup() - sentAt > timeoutSeconds) {
            abort.Abort();
            co_return std::nullopt;
        }
        if (token.IsCancellationRequested()) {
            abort.Abort();
            throw Platform::OperationCanceledException();
        }
        co_await Platform::NextFrame();
    }
    const auto& response = pending.Result();
    if (!response.IsSuccess())
        throw Platform::Exception("Failed request date/time from server. Error message: " + ErrorText(response));
    co_return response.Body;
}

}  // namespace Wendax::Timing
