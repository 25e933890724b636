/*
 * Names the record's two stored fields and defines its codec; HasUserTier is derived from UserTier
 * and therefore not listed.
 */
#include "services/payer/PayerPredictionData.h"

namespace Wendax::PayerPrediction {

void PayerPredictionData::Describe(Platform::Members<PayerPredictionData>& m) {
    m.Field("UserTier", &PayerPredictionData::UserTier).Field("LastPredictionStep", &PayerPredictionData::LastPredictionStep);
}

}  // namespace Wendax::PayerPrediction

PLATFORM_RECORD_CODEC(Wendax::PayerPrediction::PayerPredictionData);
