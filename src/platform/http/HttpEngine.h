#pragma once
// The HTTP client's transfer thread: one curl multi handle runs every request at once, so a slow
// server never holds up other requests or the worker pool. Tasks complete from this thread and
// so resume on the main thread. A frame loop reset aborts every transfer (its task is cancelled).
#include <curl/curl.h>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/HttpClient.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform::Http {

class HttpTransfer;

class HttpEngine final : public IFrameSystem {
public:
    static HttpEngine& Instance();
    ~HttpEngine() override;

    /// Any thread. The request must be valid (see HttpClient::SendAsync).
    Task<HttpResponse> Send(HttpRequest request, CancellationToken token, std::string proxy);
    /// Blocks until no transfer is queued or running.
    void WaitIdle();
    /// Cancels every transfer and waits until all have ended.
    void AbortAll();
    void OnLoopReset() override { AbortAll(); }

private:
    HttpEngine();
    void Run();
    /// Takes queued transfers and pending aborts; false when the thread must stop.
    bool TakeWork(std::vector<std::unique_ptr<HttpTransfer>>& started, bool& abortAll);
    void Start(std::unique_ptr<HttpTransfer> transfer, bool abortAll);
    void CancelRequested(bool abortAll);
    void CollectFinished();
    /// Frees an ended transfer and counts it out.
    void Retire(std::unique_ptr<HttpTransfer> transfer);
    void Wake();

    CURLM* _multi = nullptr;
    std::vector<std::unique_ptr<HttpTransfer>> _running;  // transfer thread only
    std::mutex _mutex;
    std::condition_variable _idle;
    std::vector<std::unique_ptr<HttpTransfer>> _queued;
    std::size_t _inFlight = 0;
    bool _abortRequested = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Platform::Http
