/*
 * Checks live-server requests before passing them to the native bridge, and turns the
 * payer-prediction answer into a record. Both request methods look at the remote switch first,
 * then at their arguments, and only then call the bridge. Problems with arguments or answers go
 * out as tracked events instead of exceptions. When the switch is set the callback runs before the
 * request method returns; otherwise it runs when the bridge delivers an answer.
 */
#include "sdk/LiveRequestManager.h"

#include "platform/core/Errors.h"
#include "platform/data/DataErrors.h"
#include "platform/data/RecordSerializer.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTBridgeManager.h"

namespace ZentrikSdk {
namespace {

// Read from the current configuration on each request, so a configuration that arrives later takes
// effect without a restart.
bool Disabled() { return RemoteConfigManager::Instance().Config.runtime.disable_live_request == 1; }

void Report(const std::string& extra1, const std::string& extra2 = {}) {
    ZTBridgeManager::Instance().TrackEvent("zt_engine_exception", 0, 0, 0, 0, extra1, extra2, "");
}

// Sends the raw answer along as the second text, so the event shows what could not be read or
// handled.
void ReportAnswerError(const std::exception_ptr& error, const std::string& answer) {
    Report("[RequestPayerPrediction] requestResult exception: " + Platform::ErrorMessage(error), answer);
}

}  // namespace

void LiveRequestPayerPredictionData::Describe(Platform::Members<LiveRequestPayerPredictionData>& m) {
    m.Field("probability", &LiveRequestPayerPredictionData::probability);
}

void LiveRequestPayerPrediction::Describe(Platform::Members<LiveRequestPayerPrediction>& m) {
    m.Field("result", &LiveRequestPayerPrediction::result)
        .Field("data", &LiveRequestPayerPrediction::data)
        .Field("error", &LiveRequestPayerPrediction::error);
}

LiveRequestManager& LiveRequestManager::Instance() {
    static LiveRequestManager manager;
    return manager;
}

void LiveRequestManager::RequestLiveServer(const NullableString& requestName, const NullableString& requestData,
                                           std::function<void(const std::string&)> onRequestResult) {
    // The switch comes before the argument checks, so while it is set a missing name or callback
    // is not reported.
    if (Disabled()) {
        if (onRequestResult) onRequestResult(std::string());
        return;
    }
    // Only the name and the callback are checked; requestData goes to the bridge as it is, null
    // included.
    if (!requestName || requestName->empty()) return Report("[RequestLiveServer] RequestName param is null or empty");
    if (!onRequestResult) return Report("[RequestLiveServer] onRequestResult action is null", *requestName);
    ZTBridgeManager::Instance().RequestLiveServer(requestName, requestData, std::move(onRequestResult));
}

void LiveRequestManager::RequestPayerPrediction(PayerPredictionCallback onRequestResult) {
    if (Disabled()) {
        const LiveRequestPayerPrediction disabled{false, std::nullopt, DisabledError};
        // The record is a local, so the pointer is good only during the call; a callback that
        // needs the data later must copy it.
        if (onRequestResult) onRequestResult(&disabled);
        return;
    }
    // The first text is the same as in RequestLiveServer; the second one tells which request it
    // was.
    if (!onRequestResult) return Report("[RequestLiveServer] onRequestResult action is null", "RequestPayerPrediction");
    ZTBridgeManager::Instance().RequestLiveServer(
        PayerPredictionRequest, std::string(), [onRequestResult = std::move(onRequestResult)](const std::string& answer) {
            std::optional<LiveRequestPayerPrediction> model;
            if (answer.empty()) {
                // An empty answer is not parsed: it becomes a failed record, so the callback gets
                // a pointer with an error text and not null.
                model = LiveRequestPayerPrediction{false, std::nullopt, EmptyAnswerError};
            } else {
                try {
                    model = Platform::RecordSerializer::FromJson<LiveRequestPayerPrediction>(answer);
                    // Text that parses but yields no record is thrown into the same path as text
                    // that does not parse.
                    if (!model) throw Platform::InvalidDataException("The answer holds no record.");
                } catch (...) {
                    model.reset();
                    ReportAnswerError(std::current_exception(), answer);
                }
            }
            // The callback hears of every answer, one that does not read as null, so a waiting
            // caller is never left waiting.
            try {
                // This try is separate from the parsing one, so an error thrown by the callback is
                // reported without calling it a second time. The pointer refers to the local model
                // and ends with this call.
                onRequestResult(model ? &*model : nullptr);
            } catch (...) {
                ReportAnswerError(std::current_exception(), answer);
            }
        });
}

}  // namespace ZentrikSdk

// The codec macros stand outside the namespace and match the extern declarations at the end of the
// header.
PLATFORM_RECORD_CODEC(ZentrikSdk::LiveRequestPayerPredictionData);
PLATFORM_RECORD_CODEC(ZentrikSdk::LiveRequestPayerPrediction);
