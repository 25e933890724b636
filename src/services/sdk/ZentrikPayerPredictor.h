#pragma once
// The payer predictor over the SDK's live server: one request in flight, its callers merged, the
// last answer kept for 5 s after a success. Nothing in the game creates it. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/LiveRequestManager.h"
#include "services/payer/IPayerPredictor.h"

namespace ZentrikSdk {

/// Made with std::make_shared: an answer after it is gone is dropped.
class ZentrikPayerPredictor : public Wendax::PayerPrediction::IPayerPredictor,
                              public std::enable_shared_from_this<ZentrikPayerPredictor> {
public:
    using PayerPredictionResult = Wendax::PayerPrediction::PayerPredictionResult;
    using Callback = std::function<void(const PayerPredictionResult&)>;

    static constexpr double CacheSeconds = 5.0;

    /// Ends when the answer has come, checked once a frame; a cancelled token ends it cancelled
    /// at the next check while the request still completes and updates the cache.
    Platform::Task<PayerPredictionResult> PredictAsync(Platform::CancellationToken cancellationToken) override;
    /// The cached answer at once when there is one within 5 s of the last success; else the
    /// callback waits for the request in flight or a new one.
    void RequestPayerPrediction(Callback callback);
    /// The answer (null: none could be read): cached, then told to every waiting caller in order.
    /// A caller's error stops none of the others; the first is raised once all were called.
    void OnRequestCompleted(const LiveRequestPayerPrediction* model);

    bool InProgress() const { return _inProgress; }

private:
    std::vector<Callback> _callback;
    std::optional<PayerPredictionResult> _lastResult;
    /// Real time since start-up of the last success.
    double _timestamp = 0;
    bool _inProgress = false;
};

}  // namespace ZentrikSdk
