#pragma once
// The payer prediction service's configuration.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/LoggerUtils.h"
#include "services/payer/IPayerPredictionData.h"
#include "services/payer/IPayerPredictor.h"

namespace Wendax::PayerPrediction {

/// The tier of a stored prediction (null before the service is configured); none keeps the tier.
using UserTierResolverFunction = std::function<std::optional<std::int32_t>(const IPayerPredictionData*)>;

struct PayerPredictionServiceConfig {
    bool Enabled = true;
    /// Required when enabled.
    std::shared_ptr<IPayerPredictor> Predictor;
    /// Required when enabled.
    UserTierResolverFunction UserTierResolver;
    std::int32_t DefaultUserTier = 0;
    /// None: the service logs nothing.
    Loggers::LoggerList Loggers;
};

}  // namespace Wendax::PayerPrediction
