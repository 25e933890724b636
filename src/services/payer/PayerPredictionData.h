#pragma once
// A public payer record (nothing in the game uses it).
#include <cstdint>

#include "platform/data/Members.h"

namespace Wendax::PayerPrediction {

struct PayerPredictionData {
    std::int32_t UserTier = -1;
    std::int32_t LastPredictionStep = 0;

    bool HasUserTier() const { return UserTier >= 0; }
    static void Describe(Platform::Members<PayerPredictionData>& m);
};

}  // namespace Wendax::PayerPrediction

PLATFORM_EXTERN_RECORD_CODEC(Wendax::PayerPrediction::PayerPredictionData);
