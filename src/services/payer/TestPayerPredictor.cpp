/*
 * Answers predictions from a prepared list or a random range, choosing the value only after the
 * delay.
 */
#include "services/payer/TestPayerPredictor.h"

#include "framework/Random.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax::PayerPrediction {

Platform::Task<PayerPredictionResult> TestPayerPredictor::PredictAsync(Platform::CancellationToken) {
    auto wait = Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(1000));
    co_await wait;
    // The index moves after the wait, so overlapping calls take values in the order they resume.
    if (_probabilities && _index < _probabilities->size()) co_return PayerPredictionResult((*_probabilities)[_index++]);
    co_return PayerPredictionResult(Tovik::Random::Range(Min, Max));
}

}  // namespace Wendax::PayerPrediction
