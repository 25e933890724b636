#pragma once
// One request on the wire: the curl handle configured from an HttpRequest, the response as it
// arrives, and the completion of the caller's task. Internal to the HTTP client.
#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/http/HttpClient.h"
#include "platform/runtime/FrameLoop.h"

namespace Platform::Http {

class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, TaskCompletionSource<HttpResponse> completion, std::string proxy);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Configures the handle; false (with the reason in the response) when it cannot be sent.
    bool Prepare();
    CURL* Handle() const { return _easy; }

    /// Set from any thread by the caller's cancellation; read by the transfer thread.
    std::atomic<bool> CancelRequested{false};
    /// The caller's cancellation registration; disposed before the task completes.
    CancellationTokenRegistration Registration;

    /// Completes the task with the response (or transport error) of a finished transfer.
    void Complete(CURLcode result);
    /// Completes the task with the failure found by Prepare.
    void CompleteUnsent();
    void CompleteCanceled();

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    static std::size_t OnRead(char* data, std::size_t size, std::size_t count, void* self);
    static int OnSeek(void* self, curl_off_t offset, int origin);
    /// The body source at its first byte; false (with the reason in the response) when it cannot be.
    bool RewindBody();
    bool AddHeaders();
    void SetMethod();
    std::string ErrorText(CURLcode result) const;
    bool OpenResponseFile();
    /// Closes the response file; false when its last writes failed.
    bool CloseResponseFile();

    HttpRequest _request;
    /// An answer the game waits for (its time-out may be the caller's, on the frame clock): the
    /// fast run keeps real time until it is over. A stream read piece by piece may last as long
    /// as the game.
    std::optional<FrameLoop::RealTimeHold> _realTime;
    TaskCompletionSource<HttpResponse> _completion;
    std::string _proxy;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    HttpResponse _response;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
    std::FILE* _file = nullptr;
    bool _fileFailed = false;
    int _fileError = 0;  // errno of the response file's failure
    // Transfer thread only.
    std::chrono::steady_clock::time_point _lastByte;
    bool _stalled = false;
    std::int64_t _bodyBytes = 0;  // of the answer being received
    bool _redirect = false;       // the answer being received is a redirect
    bool _tooLarge = false;
    std::string _bodyError;  // why the body source could not be read
};

}  // namespace Platform::Http
