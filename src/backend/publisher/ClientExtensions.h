#pragma once
// Creating the publisher's requests on a library client, and the two ways of sending them with
// the signed-in session's bearer token.
#include <memory>
#include <optional>

#include "backend/publisher/AlternativeHttpClient.h"
#include "backend/publisher/HttpRequestBase.h"

namespace Galvora {

class ClientExtensions {
public:
    using Response = HttpResponseRecord;

    /// Handed to the transport when a request has no headers.
    static const HttpHeaders& EmptyHeaders();
    /// The one alternative client of the process, made on first use.
    static AlternativeHttpClient& AltHttpClient();

    /// Sent with SendHttpRequestAsync, without a session.
    static std::shared_ptr<ClientHttpRequest> CreateHttpRequest(LibraryClient client);
    static std::shared_ptr<ClientHttpRequest> CreateHttpRequest(
        LibraryClient client, std::optional<Platform::GameBackend::RetryConfiguration> retryConfiguration);
    /// Sent with SendHttpRequestAsync with the session.
    static std::shared_ptr<ClientSessionHttpRequest> CreateHttpRequest(LibraryClient client, LibrarySession session);
    static std::shared_ptr<ClientSessionHttpRequest> CreateHttpRequest(
        LibraryClient client, LibrarySession session,
        std::optional<Platform::GameBackend::RetryConfiguration> retryConfiguration);
    /// Sent with SendAlternativeHttpRequestAsync with the session.
    static std::shared_ptr<ClientSessionHttpRequest> CreateAlternativeHttpRequest(LibraryClient client,
                                                                                  LibrarySession session);

    /// The standard send, to the client's scheme, host and port with the request's path and
    /// query. Refreshes a session about to expire first when the client refreshes automatically;
    /// with a session, "Authorization" is "Bearer " + its auth token unless the caller set that
    /// header. The client's HTTP adapter carries the request under the library's retry invoker:
    /// with the request's retry configuration (sent once when both its base delay and its
    /// retries are below 1), else the client's global one. Yields status 200, no ETag and the
    /// body; every failure is an error: the library's API error for an unsuccessful status, its
    /// transport failure, the cancellation (the request's time-out too, which is never retried).
    /// ArgumentNullException "client" / "requestData" before anything is sent. Main thread.
    static HttpResponseTask SendHttpRequestAsync(LibraryClient client, LibrarySession session,
                                                 std::shared_ptr<IHttpRequestData> requestData,
                                                 Platform::CancellationToken token = {});
    /// The same preparation (a refreshed session that is not expired sets "Authorization" again,
    /// replacing the caller's), then AltHttpClient() with the request's time-out; its answer is
    /// the result, 304 included.
    static HttpResponseTask SendAlternativeHttpRequestAsync(LibraryClient client, LibrarySession session,
                                                            std::shared_ptr<IHttpRequestData> requestData,
                                                            Platform::CancellationToken token = {});
};

}  // namespace Galvora
