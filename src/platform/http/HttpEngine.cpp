#include "platform/http/HttpEngine.h"

#include <algorithm>

#include "platform/http/HttpTransfer.h"

namespace Platform::Http {
namespace {

// Upper bound of one wait; wake-ups (new work, cancellation) end it early.
constexpr int PollIntervalMs = 1000;

}  // namespace

HttpEngine& HttpEngine::Instance() {
    static HttpEngine engine;
    return engine;
}

HttpEngine::HttpEngine() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    // Created first, the loop outlives the engine, so the destructor may still unregister.
    auto& loop = FrameLoop::Instance();
    if (IsMainThread())
        loop.AddSystem(this);
    else
        Dispatcher::Post([this] { FrameLoop::Instance().AddSystem(this); });
    _thread = std::thread([this] { Run(); });
}

HttpEngine::~HttpEngine() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    Wake();
    _thread.join();
    FrameLoop::Instance().RemoveSystem(this);
    // Whatever is left at exit is dropped: its awaiters are destroyed, never resumed.
    for (auto& transfer : _running) curl_multi_remove_handle(_multi, transfer->Handle());
    _running.clear();
    _queued.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

Task<HttpResponse> HttpEngine::Send(HttpRequest request, CancellationToken token, std::string proxy) {
    if (token.IsCancellationRequested()) return Task<HttpResponse>::FromCanceled();
    TaskCompletionSource<HttpResponse> completion;
    auto task = completion.GetTask();
    auto transfer = std::make_unique<HttpTransfer>(std::move(request), completion, std::move(proxy));
    // The transfer disposes the registration before it goes away, so the raw pointer stays valid.
    auto* raw = transfer.get();
    transfer->Registration = token.Register([this, raw] {
        raw->CancelRequested = true;
        Wake();
    });
    {
        std::lock_guard lock(_mutex);
        _queued.push_back(std::move(transfer));
        ++_inFlight;
    }
    Wake();
    return task;
}

void HttpEngine::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return _inFlight == 0; });
}

void HttpEngine::AbortAll() {
    {
        std::lock_guard lock(_mutex);
        if (_inFlight == 0) return;
        _abortRequested = true;
    }
    Wake();
    WaitIdle();
}

void HttpEngine::Wake() { curl_multi_wakeup(_multi); }

void HttpEngine::Run() {
    std::vector<std::unique_ptr<HttpTransfer>> started;
    bool abortAll = false;
    while (TakeWork(started, abortAll)) {
        for (auto& transfer : started) Start(std::move(transfer), abortAll);
        started.clear();
        CancelRequested(abortAll);
        int running = 0;
        curl_multi_perform(_multi, &running);
        CollectFinished();
        curl_multi_poll(_multi, nullptr, 0, PollIntervalMs, nullptr);
    }
}

bool HttpEngine::TakeWork(std::vector<std::unique_ptr<HttpTransfer>>& started, bool& abortAll) {
    std::lock_guard lock(_mutex);
    if (_stopping) return false;
    started.swap(_queued);
    abortAll = std::exchange(_abortRequested, false);
    return true;
}

void HttpEngine::Start(std::unique_ptr<HttpTransfer> transfer, bool abortAll) {
    if (abortAll || transfer->CancelRequested) {
        transfer->CompleteCanceled();
    } else if (!transfer->Prepare()) {
        transfer->CompleteUnsent();
    } else if (curl_multi_add_handle(_multi, transfer->Handle()) == CURLM_OK) {
        _running.push_back(std::move(transfer));
        return;
    } else {
        transfer->Complete(CURLE_FAILED_INIT);
    }
    Retire(std::move(transfer));
}

void HttpEngine::CancelRequested(bool abortAll) {
    auto cancelled = std::stable_partition(_running.begin(), _running.end(),
                                           [&](auto& t) { return !abortAll && !t->CancelRequested; });
    std::vector<std::unique_ptr<HttpTransfer>> ended(std::make_move_iterator(cancelled),
                                                     std::make_move_iterator(_running.end()));
    _running.erase(cancelled, _running.end());
    for (auto& transfer : ended) {
        // Removing the handle is what aborts the transfer (its connection is closed).
        curl_multi_remove_handle(_multi, transfer->Handle());
        transfer->CompleteCanceled();
        Retire(std::move(transfer));
    }
}

void HttpEngine::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto* easy = message->easy_handle;
        auto result = message->data.result;
        auto it = std::find_if(_running.begin(), _running.end(), [&](auto& t) { return t->Handle() == easy; });
        if (it == _running.end()) continue;
        auto transfer = std::move(*it);
        _running.erase(it);
        curl_multi_remove_handle(_multi, easy);
        // A cancellation that raced the last bytes still wins: the caller asked to stop waiting.
        if (transfer->CancelRequested)
            transfer->CompleteCanceled();
        else
            transfer->Complete(result);
        Retire(std::move(transfer));
    }
}

void HttpEngine::Retire(std::unique_ptr<HttpTransfer> transfer) {
    // Freed before the count drops: once idle, no transfer of the past is left anywhere.
    transfer.reset();
    {
        std::lock_guard lock(_mutex);
        --_inFlight;
    }
    _idle.notify_all();
}

}  // namespace Platform::Http
