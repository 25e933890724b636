/*
 * Turns impression result codes and whole results into readable text.
 */
#include "services/ads/AdsImpressionResult.h"

namespace Wendax {

const char* ToString(AdsImpressionResultCode code) {
    switch (code) {
        case AdsImpressionResultCode::None: return "None";
        case AdsImpressionResultCode::Ok: return "Ok";
        case AdsImpressionResultCode::Failed: return "Failed";
        case AdsImpressionResultCode::Aborted: return "Aborted";
        case AdsImpressionResultCode::NotSupported: return "NotSupported";
        case AdsImpressionResultCode::AdsNotAvailable: return "AdsNotAvailable";
        case AdsImpressionResultCode::ConcurentOperationDenied: return "ConcurentOperationDenied";
    }
    // Reached by a number outside the enumeration, such as 7 cast to the code type.
    return "Unknown";
}

// Reads through the interface, so it works for any implementation. A result built from the code
// Failed gives "AdsImpressionResult: ResultCode = Failed, IsWatched = False".
std::string ToString(const IAdsImpressionResult& result) {
    return std::string("AdsImpressionResult: ResultCode = ") + ToString(result.ResultCode()) +
           ", IsWatched = " + (result.IsWatched() ? "True" : "False");
}

}  // namespace Wendax
