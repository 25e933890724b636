#include "devconsole/support/HttpRetryMessageHandler.h"

#include "platform/runtime/Awaitables.h"

namespace Wendax::Support {

::Platform::Task<::Platform::Http::HttpResponse> HttpRetryMessageHandler::SendAsync(::Platform::Http::HttpRequest request,
                                                                                    ::Platform::CancellationToken token) {
    ::Platform::Http::HttpResponse response;
    for (int attempt = 0; attempt < MaxRetries; ++attempt) {
        // A copy per send: the body source is shared and rewound by the transport.
        response = co_await InnerHandler().SendAsync(request, token);
        // No answer at all is the transport's error: it ends the loop at once.
        if (response.StatusCode == 0) throw ::Platform::Http::HttpRequestException(response);
        if (response.IsSuccess()) co_return response;
        co_await ::Platform::DelayRealtime(::Platform::TimeSpan::FromMilliseconds(Timeout));
    }
    co_return response;
}

}  // namespace Wendax::Support
