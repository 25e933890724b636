/*
 * Asks the SDK's live server for a payer prediction and shares one answer among waiting callers.
 * The callback route answers from the cache or queues the caller, and completion empties that
 * queue. The awaitable route polls a holder that the callback route fills.
 */
#include "services/sdk/ZentrikPayerPredictor.h"

#include "platform/runtime/Awaitables.h"
#include "platform/runtime/FrameLoop.h"
#include "sdk/Zentrik.h"

namespace ZentrikSdk {
namespace {

using Wendax::PayerPrediction::PayerPredictionResult;

double Realtime() { return Platform::FrameLoop::Instance().RealtimeSinceStartup(); }

PayerPredictionResult ResultOf(const LiveRequestPayerPrediction* model) {
    if (!model) return PayerPredictionResult(std::string("No response"));
    if (model->result)
        return model->data ? PayerPredictionResult(model->data->probability)
                           : PayerPredictionResult(std::string("No probability"));
    return PayerPredictionResult(model->error.empty() ? std::string("Unknown reason") : model->error);
}

}  // namespace

void ZentrikPayerPredictor::RequestPayerPrediction(Callback callback) {
    // A success at 100.0 s serves callers until just before 105.0 s. A failure arriving at 106.0 s
    // is stored but leaves the timestamp alone, so the next call asks again.
    if (_lastResult && Realtime() - _timestamp < CacheSeconds) {
        if (callback) callback(*_lastResult);
        return;
    }
    if (callback) _callback.push_back(std::move(callback));
    if (_inProgress) return;
    _inProgress = true;
    // The weak pointer works only while a shared_ptr owns this object; otherwise no answer arrives
    // and the in-progress flag stays set.
    Zentrik::RequestPayerPrediction(
        [weak = weak_from_this()](const LiveRequestPayerPrediction* model) {
            if (auto self = weak.lock()) self->OnRequestCompleted(model);
        });
}

void ZentrikPayerPredictor::OnRequestCompleted(const LiveRequestPayerPrediction* model) {
    const auto result = ResultOf(model);
    if (result.Success()) _timestamp = Realtime();
    _lastResult = result;
    // The queue and the flag are reset before the calls, so a callback may request again without
    // changing the list being walked.
    auto callers = std::move(_callback);
    _callback.clear();
    _inProgress = false;
    std::exception_ptr first;
    for (auto& caller : callers) {
        try {
            caller(result);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

Platform::Task<PayerPredictionResult> ZentrikPayerPredictor::PredictAsync(Platform::CancellationToken cancellationToken) {
    // Shared with the callback, which may come after this task ended cancelled.
    auto holder = std::make_shared<std::optional<PayerPredictionResult>>();
    RequestPayerPrediction([holder](const PayerPredictionResult& result) { *holder = result; });
    // A cached answer is already in the holder, so the task then ends without waiting a frame or
    // checking the token.
    while (!*holder) {
        auto turn = Platform::NextFrame();
        co_await turn;
        cancellationToken.ThrowIfCancellationRequested();
    }
    co_return **holder;
}

}  // namespace ZentrikSdk
