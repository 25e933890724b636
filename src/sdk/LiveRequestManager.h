#pragma once
// The game's gate in front of the native SDK's live-server requests: the remote switch
// "disable_live_request", misuse reports, and the payer-prediction request read into a record.
// Main thread; answers arrive on the main thread.
#include <functional>
#include <optional>
#include <string>

#include "platform/data/Members.h"
#include "sdk/ZTUtils.h"

namespace ZentrikSdk {

struct LiveRequestPayerPredictionData {
    /// 0 to 1.
    float probability = 0;
    static void Describe(Platform::Members<LiveRequestPayerPredictionData>& m);
};

/// The live server's answer to "payer_prediction"; other members are ignored.
struct LiveRequestPayerPrediction {
    bool result = false;
    std::optional<LiveRequestPayerPredictionData> data;
    std::string error;
    static void Describe(Platform::Members<LiveRequestPayerPrediction>& m);
};

class LiveRequestManager {
public:
    static constexpr const char* PayerPredictionRequest = "payer_prediction";
    static constexpr const char* DisabledError = "Zentrik: Live request is disabled.";
    static constexpr const char* EmptyAnswerError = "Zentrik internal error.";

    /// The answer of the payer request; null when it could not be read.
    using PayerPredictionCallback = std::function<void(const LiveRequestPayerPrediction*)>;

    static LiveRequestManager& Instance();

    /// Switched off remotely: the callback gets an empty text at once. A missing name or callback
    /// is reported as "zt_engine_exception" and nothing is requested.
    void RequestLiveServer(const NullableString& requestName, const NullableString& requestData,
                           std::function<void(const std::string&)> onRequestResult);
    /// "payer_prediction" without request data. Switched off remotely: a failed record with
    /// "Zentrik: Live request is disabled." at once; an empty answer: "Zentrik internal error.".
    /// An answer that does not read is reported and the callback gets null; an error the callback
    /// throws is reported.
    void RequestPayerPrediction(PayerPredictionCallback onRequestResult);

private:
    LiveRequestManager() = default;
};

}  // namespace ZentrikSdk

PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::LiveRequestPayerPredictionData);
PLATFORM_EXTERN_RECORD_CODEC(ZentrikSdk::LiveRequestPayerPrediction);
