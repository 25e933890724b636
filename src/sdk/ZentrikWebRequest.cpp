/*
 * Runs one GET through the platform HTTP client and turns the outcome into this object's public
 * fields. SendAndWait starts the transfer, polls its task with short sleeps, then records an
 * error, or headers with a body.
 */
#include "sdk/ZentrikWebRequest.h"

#include <chrono>
#include <thread>

#include "platform/http/HttpClient.h"
#include "platform/runtime/Cancellation.h"
#include "sdk/ZTUtils.h"

namespace ZentrikSdk {

void ZentrikWebRequest::SendAndWait(int timeoutSeconds) {
    ErrorMessage.reset();
    IsDone = false;
    auto start = ZTUtils::currentTimestamp();
    Platform::CancellationTokenSource cancel;
    auto task = Platform::Http::HttpClient::GetAsync(Url, cancel.Token());
    // The transfer completes the task on its own thread, so polling works on any thread.
    while (!task.IsCompleted()) {
        // The comparison is strict: with timeoutSeconds 10, a difference of 10 keeps waiting and
        // 11 gives up.
        if (timeoutSeconds > 0 && ZTUtils::currentTimestamp() - start > timeoutSeconds) {
            ErrorMessage = "Timeout";
            cancel.Cancel();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    IsDone = true;
    if (!task.IsCompletedSuccessfully()) {
        ErrorMessage = Platform::ErrorMessage(task.Error());
        return;
    }
    const auto& response = task.Result();
    // Headers are copied before the status is judged, so a 404 keeps them too; with an empty Error
    // its message becomes "HTTP/1.1 404".
    for (const auto& [name, value] : response.Headers) ResponseHeaders[name] = value;
    if (response.IsSuccess())
        Text = response.Body;
    else
        ErrorMessage = response.Error.empty() ? "HTTP/1.1 " + std::to_string(response.StatusCode) : response.Error;
}

}  // namespace ZentrikSdk
