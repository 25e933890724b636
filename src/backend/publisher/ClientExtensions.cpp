/*
 * Builds requests bound to a send function and carries them out in one of two ways. Both sends go
 * through SendChecked for the arguments and PrepareAsync for the session, the token and the URI.
 * The standard way then runs the library's adapter under its retry invoker, while the alternative
 * way leaves attempts and status handling to AlternativeHttpClient. The session and the request
 * data are shared objects that a send may change: a refresh updates the session in place, and the
 * token is written into the request's headers.
 */
#include "backend/publisher/ClientExtensions.h"

#include "backend/publisher/HttpRequestExtensions.h"
#include "backend/publisher/RequestTimeout.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/gamebackend/RetryInvoker.h"

namespace Galvora {
namespace {

using Platform::CancellationToken;
using Platform::GameBackend::AdapterRequest;
using Platform::GameBackend::RetryConfiguration;


// Steps shared by both sends: the session refreshed when due, its bearer token, and the URI.
Platform::Task<std::string> PrepareAsync(LibraryClient client, LibrarySession session,
                                         std::shared_ptr<IHttpRequestData> requestData, bool reauthorize,
                                         CancellationToken token) {
    using Platform::GameBackend::Client;
    using Platform::GameBackend::Session;
    // Expiry is asked for a moment AutoRefreshMarginSeconds ahead, so a token about to run out is
    // replaced before the send and not refused during it. Without a refresh token there is nothing
    // to refresh with, and the old token is used.
    if (client->AutoRefreshSession() && session && !session->RefreshToken().empty() &&
        session->HasExpired(Session::UnixNow() + Client::AutoRefreshMarginSeconds)) {
        // Uses the request's own retry configuration as it stands, without the choice ChosenRetry
        // makes. A failed refresh fails the whole send.
        auto refreshing = client->SessionRefreshAsync(session, requestData->RetryConfiguration(), token);
        auto refreshed = co_await refreshing;
        // Changes the session itself, so whoever else holds it goes on with the new tokens.
        session->Update(refreshed->AuthToken(), refreshed->RefreshToken());
        // The step below leaves an existing header alone. Without this one, a header set before
        // the refresh would keep its old token, for example when the same request data is sent a
        // second time.
        if (reauthorize && !session->IsExpired()) HttpRequestExtensions::SetAuthorizationToken(*requestData, *session);
    }
    // Has to follow the refresh, so that a header added here carries the new token. A header
    // already present is kept, and without a session none is added.
    if (session && !HttpRequestExtensions::ContainsHeader(*requestData, "Authorization"))
        HttpRequestExtensions::SetAuthorizationToken(*requestData, *session);
    // A missing path adds nothing. The query must come without its question mark: path "/v2/rooms"
    // and query "limit=5" add "/v2/rooms?limit=5" to the base.
    std::string uri = client->BaseUri() + requestData->Path().value_or("");
    if (const auto& query = requestData->Query()) uri += "?" + *query;
    co_return uri;
}

RetryConfiguration ChosenRetry(const Platform::GameBackend::Client& client, const IHttpRequestData& requestData) {
    const auto& own = requestData.RetryConfiguration();
    if (!own) return client.GlobalRetryConfiguration();
    // Both values must be below 1: a delay of 0 ms with 0 retries becomes None, while 500 ms with
    // 0 retries is passed on as it is.
    if (own->BaseDelay.TotalMilliseconds() < 1 && own->MaxRetries < 1) return RetryConfiguration::None();
    return *own;
}

// One attempt of the standard send through the library's adapter, its time-out a cancellation.
Platform::Task<std::string> SendOnceAsync(LibraryClient client, AdapterRequest request, int timeout,
                                          CancellationToken token) {
    // Lives as long as this one attempt, so each retry gets the full time-out again.
    RequestTimeout deadline(timeout, token);
    auto sending = client->Adapter()->SendAsync(std::move(request), deadline.Token());
    std::string body;
    try {
        body = co_await sending;
    } catch (...) {
        deadline.Rethrow(std::current_exception());
    }
    co_return body;
}

Platform::Task<std::shared_ptr<IHttpResponse>> SendStandardAsync(LibraryClient client, LibrarySession session,
                                                                  std::shared_ptr<IHttpRequestData> requestData,
                                                                  CancellationToken token) {
    // Runs once, ahead of the retry invoker: all attempts share the URI and headers fixed here.
    // The false keeps an "Authorization" header the request already has, even after a refresh.
    auto preparing = PrepareAsync(client, session, requestData, false, token);
    auto uri = co_await preparing;
    auto method = PlatformHttpMethod(requestData->Method());
    if (!method) throw Platform::NotSupportedException("The HTTP method '" + requestData->Method() + "' is not supported.");
    AdapterRequest request;
    request.Method = *method;
    request.Uri = std::move(uri);
    for (const auto& [name, value] : requestData->Headers() ? *requestData->Headers() : ClientExtensions::EmptyHeaders())
        request.Headers.emplace_back(name, value);
    // A missing body and an empty one look the same to the adapter; the alternative send passes
    // the difference on.
    request.Body = requestData->Body().value_or("");
    // The adapter keeps no time-out of its own: SendOnceAsync's cancellation is the time-out.
    request.Timeout = Platform::TimeSpan::Zero();
    const int timeout = requestData->Timeout();
    // The invoker may call this more than once, so the lambda holds its own copy of the request
    // and hands a fresh copy to each attempt, which moves it away.
    auto invoking = Platform::GameBackend::RetryInvoker::InvokeAsync(
        [client, request, timeout, token] { return SendOnceAsync(client, request, timeout, token); },
        ChosenRetry(*client, *requestData), token);
    auto body = co_await invoking;
    // The adapter yields just the body, and a failure has already thrown, so 200 stands for any
    // success. A caller that needs the real status or the ETag has to use the alternative send.
    co_return std::make_shared<ClientExtensions::Response>(200, std::nullopt, std::move(body));
}

Platform::Task<std::shared_ptr<IHttpResponse>> SendAlternativeAsync(LibraryClient client, LibrarySession session,
                                                                     std::shared_ptr<IHttpRequestData> requestData,
                                                                     CancellationToken token) {
    // The true lets a refreshed token replace an "Authorization" header that is already set.
    auto preparing = PrepareAsync(client, session, requestData, true, token);
    auto uri = co_await preparing;
    // Read after the preparation, which may have added the bearer token to these headers.
    const auto* headers = requestData->Headers();
    // The library client keeps no logger of its own yet: nothing is logged.
    auto sending = ClientExtensions::AltHttpClient().SendAsync(requestData->Method(), std::move(uri),
                                                               headers ? *headers : ClientExtensions::EmptyHeaders(),
                                                               requestData->Body(), requestData->Timeout(), nullptr, token);
    co_return co_await sending;
}

// Missing arguments fail the task before anything is sent.
HttpResponseTask SendChecked(HttpResponseTask (*send)(LibraryClient, LibrarySession, std::shared_ptr<IHttpRequestData>,
                                                      CancellationToken),
                             LibraryClient client, LibrarySession session, std::shared_ptr<IHttpRequestData> requestData,
                             CancellationToken token) {
    // Returned as a failed task and not thrown, so callers meet every failure in the same place,
    // by awaiting. The checks must come before send, as PrepareAsync dereferences both arguments;
    // a null session is allowed.
    if (!client) return HttpResponseTask::FromException(std::make_exception_ptr(Platform::ArgumentNullException("client")));
    if (!requestData)
        return HttpResponseTask::FromException(std::make_exception_ptr(Platform::ArgumentNullException("requestData")));
    return send(std::move(client), std::move(session), std::move(requestData), token);
}

}  // namespace

const HttpHeaders& ClientExtensions::EmptyHeaders() {
    static const HttpHeaders empty;
    return empty;
}

AlternativeHttpClient& ClientExtensions::AltHttpClient() {
    // Holds no state between calls; kept for the process as the one client.
    static AlternativeHttpClient client;
    return client;
}

std::shared_ptr<ClientHttpRequest> ClientExtensions::CreateHttpRequest(LibraryClient client) {
    // No configuration of its own means that ChosenRetry falls back to the client's global one.
    return CreateHttpRequest(std::move(client), std::nullopt);
}

std::shared_ptr<ClientHttpRequest> ClientExtensions::CreateHttpRequest(
    LibraryClient client, std::optional<RetryConfiguration> retryConfiguration) {
    // Fits the session-less request to the common send function. The null session makes
    // PrepareAsync skip both the refresh and the token.
    auto request = ClientHttpRequest::Create(std::move(client), [](LibraryClient c, std::shared_ptr<IHttpRequestData> data,
                                                                   CancellationToken token) {
        return SendHttpRequestAsync(std::move(c), nullptr, std::move(data), token);
    });
    request->SetRetryConfiguration(std::move(retryConfiguration));
    return request;
}

std::shared_ptr<ClientSessionHttpRequest> ClientExtensions::CreateHttpRequest(LibraryClient client, LibrarySession session) {
    return CreateHttpRequest(std::move(client), std::move(session), std::nullopt);
}

std::shared_ptr<ClientSessionHttpRequest> ClientExtensions::CreateHttpRequest(
    LibraryClient client, LibrarySession session, std::optional<RetryConfiguration> retryConfiguration) {
    auto request = ClientSessionHttpRequest::Create(std::move(client), std::move(session), &SendHttpRequestAsync);
    request->SetRetryConfiguration(std::move(retryConfiguration));
    return request;
}

std::shared_ptr<ClientSessionHttpRequest> ClientExtensions::CreateAlternativeHttpRequest(LibraryClient client,
                                                                                         LibrarySession session) {
    // Takes no retry configuration: the alternative client counts its own attempts, and one set on
    // the request later affects just the session refresh.
    return ClientSessionHttpRequest::Create(std::move(client), std::move(session), &SendAlternativeHttpRequestAsync);
}

HttpResponseTask ClientExtensions::SendHttpRequestAsync(LibraryClient client, LibrarySession session,
                                                        std::shared_ptr<IHttpRequestData> requestData,
                                                        CancellationToken token) {
    return SendChecked(&SendStandardAsync, std::move(client), std::move(session), std::move(requestData), token);
}

HttpResponseTask ClientExtensions::SendAlternativeHttpRequestAsync(LibraryClient client, LibrarySession session,
                                                                   std::shared_ptr<IHttpRequestData> requestData,
                                                                   CancellationToken token) {
    return SendChecked(&SendAlternativeAsync, std::move(client), std::move(session), std::move(requestData), token);
}

}  // namespace Galvora
