#pragma once
// A predictor for tests and development: after 1 s, the next of its probabilities, then random
// values between Min and Max.
#include <cstddef>
#include <optional>
#include <vector>

#include "services/payer/IPayerPredictor.h"

namespace Wendax::PayerPrediction {

/// Main thread. Must outlive the predictions it makes.
class TestPayerPredictor : public IPayerPredictor {
public:
    TestPayerPredictor() = default;
    explicit TestPayerPredictor(std::vector<float> probabilities) : _probabilities(std::move(probabilities)) {}

    float Min = 0;
    float Max = 1;

    /// Waits 1000 ms of real time (the token is not observed); always a success.
    Platform::Task<PayerPredictionResult> PredictAsync(Platform::CancellationToken token) override;

private:
    std::optional<std::vector<float>> _probabilities;
    std::size_t _index = 0;
};

}  // namespace Wendax::PayerPrediction
