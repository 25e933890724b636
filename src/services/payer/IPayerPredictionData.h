#pragma once
// What a user-tier resolver reads of the stored prediction.
#include <cstdint>
#include <optional>

namespace Wendax::PayerPrediction {

class IPayerPredictionData {
public:
    virtual ~IPayerPredictionData() = default;
    /// None until the first successful prediction.
    virtual std::optional<float> Probability() const = 0;
    virtual std::int32_t PredictionsCount() const = 0;
};

}  // namespace Wendax::PayerPrediction
