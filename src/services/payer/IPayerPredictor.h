#pragma once
// What predicts the chance that the player pays.
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "services/payer/PayerPredictionResult.h"

namespace Wendax::PayerPrediction {

class IPayerPredictor {
public:
    virtual ~IPayerPredictor() = default;
    /// The task may complete on whatever context the predictor uses; it may fail or be cancelled.
    virtual Platform::Task<PayerPredictionResult> PredictAsync(Platform::CancellationToken token) = 0;
};

}  // namespace Wendax::PayerPrediction
