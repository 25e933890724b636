#pragma once
// The answer of a payer predictor.
#include <optional>
#include <string>

namespace Wendax::PayerPrediction {

/// Immutable value.
class PayerPredictionResult {
public:
    PayerPredictionResult(bool success, std::optional<std::string> error, float probability)
        : _success(success), _error(std::move(error)), _probability(probability) {}
    /// A failure, with probability 0.
    explicit PayerPredictionResult(std::string error) : PayerPredictionResult(false, std::move(error), 0.0f) {}
    /// A success without error.
    explicit PayerPredictionResult(float probability) : PayerPredictionResult(true, std::nullopt, probability) {}

    bool Success() const { return _success; }
    /// None on success.
    const std::optional<std::string>& Error() const { return _error; }
    /// The chance, 0 to 1, that the player pays.
    float Probability() const { return _probability; }

private:
    bool _success;
    std::optional<std::string> _error;
    float _probability;
};

}  // namespace Wendax::PayerPrediction
