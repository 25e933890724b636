#include "sdk/ZentrikBridgeAndroid.h"

#include "platform/data/RecordSerializer.h"
#include "platform/nativesdk/NativeClass.h"
#include "sdk/ZTThreadService.h"
#include "sdk/ZentrikStackTraceParser.h"

namespace ZentrikSdk {

using Platform::NativeSdk::NativeArgs;
using Platform::NativeSdk::NativeValue;

namespace {

NativeValue Long(std::int64_t value) { return value; }

}  // namespace

Platform::NativeSdk::NativeClass& ZentrikBridgeAndroid::BridgeClass() {
    static const auto handle = Platform::NativeSdk::NativeClass::Find(BridgeClassName);
    return *handle;
}

NativeValue ZentrikBridgeAndroid::Call(const char* method, NativeArgs args) {
    return BridgeClass().CallStatic(method, args);
}

bool ZentrikBridgeAndroid::CallBoolean(const char* method, NativeArgs args) {
    return Platform::NativeSdk::AsBoolean(Call(method, std::move(args)));
}

int ZentrikBridgeAndroid::CallInt(const char* method, NativeArgs args) {
    return Platform::NativeSdk::AsInt(Call(method, std::move(args)));
}

NullableString ZentrikBridgeAndroid::CallString(const char* method, NativeArgs args) {
    return Platform::NativeSdk::AsString(Call(method, std::move(args)));
}

// Initialisation, device and play time.

void ZentrikBridgeAndroid::InitIfNeeded(const std::string& configJson, const std::string& environmentParams) {
    Call("initIfNeeded", {configJson, environmentParams});
}
bool ZentrikBridgeAndroid::IsInitialized() { return CallBoolean("isInitialized"); }
float ZentrikBridgeAndroid::GetInitStateProgress() {
    return Platform::NativeSdk::AsFloat(Call("getInitStateProgress"));
}
int ZentrikBridgeAndroid::GetInitStateNumber() { return CallInt("getInitStateNumber"); }

void ZentrikBridgeAndroid::SetZentrikBridgeCallbacks(std::shared_ptr<IZentrikBridgeCallbacks> listener) {
    std::shared_ptr<Platform::NativeSdk::NativeProxy> proxy = std::make_shared<Callback>(std::move(listener));
    Call("setCallback", {proxy});
}

void ZentrikBridgeAndroid::DisableLogs() { Call("disableLogs"); }
int ZentrikBridgeAndroid::GetSdkVersionCode() { return CallInt("getSdkVersionCode"); }
NullableString ZentrikBridgeAndroid::GetSdkVersionName() { return CallString("getSdkVersionName"); }
int ZentrikBridgeAndroid::GetAppVersionCode() { return CallInt("getAppVersionCode"); }
NullableString ZentrikBridgeAndroid::GetAppVersionFullName() { return CallString("getAppVersionFullName"); }
NullableString ZentrikBridgeAndroid::GetAppVersionOriginalName() { return CallString("getAppVersionOriginalName"); }
NullableString ZentrikBridgeAndroid::GetRuntimeInfo() { return CallString("getRuntimeInfo"); }
NullableString ZentrikBridgeAndroid::GetAdvertisingId() { return CallString("getRuntimeInfoAdvertisingId"); }
NullableString ZentrikBridgeAndroid::GetAppVersion() { return CallString("getRuntimeInfoAppVersion"); }
NullableString ZentrikBridgeAndroid::GetDeviceId() { return CallString("getRuntimeInfoDeviceId"); }
NullableString ZentrikBridgeAndroid::GetDeviceModel() { return CallString("getRuntimeInfoDeviceModel"); }
NullableString ZentrikBridgeAndroid::GetDeviceOs() { return CallString("getRuntimeInfoDeviceOs"); }
NullableString ZentrikBridgeAndroid::GetLanguage() { return CallString("getRuntimeInfoLanguage"); }
int ZentrikBridgeAndroid::GetFreeMemory() { return CallInt("getFreeMemory"); }
int ZentrikBridgeAndroid::GetTotalMemory() { return CallInt("getTotalMemory"); }
NullableString ZentrikBridgeAndroid::GetThermalState() { return CallString("getThermalState"); }
int ZentrikBridgeAndroid::GetPlayingTime() { return CallInt("getPlayingTime"); }
NullableString ZentrikBridgeAndroid::GetSessionId() { return CallString("getSessionId"); }
void ZentrikBridgeAndroid::SetPlayerId(const std::string& playerId) { Call("setPlayerId", {playerId}); }
void ZentrikBridgeAndroid::SetExperimentDeviceId(const std::string& deviceId) {
    Call("setExperimentDeviceId", {deviceId});
}

AttributionResponseData ZentrikBridgeAndroid::GetAttributionData() {
    try {
        auto text = CallString("getAttributionData");
        if (auto record = Platform::RecordSerializer::FromJson<AttributionResponseData>(text.value_or("")))
            return *record;
    } catch (...) {
        ZTThreadService::Instance().Report("[ZentrikBridgeAndroid] GetAttributionData message: ",
                                           std::current_exception());
    }
    return {"error", "", ""};
}

NullableString ZentrikBridgeAndroid::GetSystemProxy() {
    // A class of its own, released when this returns.
    auto proxyClass = Platform::NativeSdk::NativeClass::Find("android.net.Proxy");
    auto host = Platform::NativeSdk::AsString(proxyClass->CallStatic("getDefaultHost", {}));
    auto port = Platform::NativeSdk::AsInt(proxyClass->CallStatic("getDefaultPort", {}));
    if (port < 1 || !host || host->empty()) return std::string();
    return *host + ":" + std::to_string(port);
}

NullableString ZentrikBridgeAndroid::GetATTStatus() { return std::string("None"); }

// Ads.

void ZentrikBridgeAndroid::ShowBanner() { Call("showBanner"); }
void ZentrikBridgeAndroid::HideBanner() { Call("hideBanner"); }
float ZentrikBridgeAndroid::GetBackgroundBannerSize() { return static_cast<float>(CallInt("getBackgroundBannerSize")); }
bool ZentrikBridgeAndroid::IsInterstitialAvailable(const std::string& place, int countdown) {
    return CallBoolean("isInterstitialAvailable", {place, countdown});
}
bool ZentrikBridgeAndroid::IsInterstitialWithCustomPopup(const std::string& place) {
    return CallBoolean("isInterstitialWithCustomPopup", {place});
}
bool ZentrikBridgeAndroid::ShowInterstitial(const std::string& place, int countdown) {
    return CallBoolean("showInterstitial", {place, countdown});
}
bool ZentrikBridgeAndroid::ShowInterstitialWithPopup(const std::string& place, int countdown) {
    return CallBoolean("showInterstitialWithPopup", {place, countdown});
}
bool ZentrikBridgeAndroid::IsRewardedAvailable(const std::string& place) {
    return CallBoolean("isRewardedAvailable", {place});
}
bool ZentrikBridgeAndroid::IsRewardedPlacementAvailable(const std::string& place) {
    return CallBoolean("isRewardedPlacementAvailable", {place});
}
bool ZentrikBridgeAndroid::ShowRewarded(const std::string& place) { return CallBoolean("showRewarded", {place}); }
void ZentrikBridgeAndroid::TrackInterstitialOffer(const std::string& place, const std::string& extra) {
    Call("trackInterstitialOffer", {place, extra});
}
void ZentrikBridgeAndroid::TrackRewardedOffer(const std::string& place, const std::string& extra) {
    Call("trackRewardedOffer", {place, extra});
}
void ZentrikBridgeAndroid::ShowMaxMediationDebug() { Call("showMediationDebugger"); }

// Analytics.

void ZentrikBridgeAndroid::TrackEvent(const std::string& name, int param1, int param2, int param3, int param4,
                                      const std::string& extra1, const std::string& extra2, const std::string& tag) {
    Call("trackEvent", {name, param1, param2, param3, param4, extra1, extra2, tag});
}
void ZentrikBridgeAndroid::TrackLevelStarted(int level, std::int64_t score, int number, const std::string& extra1,
                                             const std::string& extra2, const std::string& tag) {
    Call("trackLevelStarted", {level, Long(score), number, extra1, extra2, tag});
}
void ZentrikBridgeAndroid::TrackLevelCompleted(int level, std::int64_t score, int number, const std::string& extra1,
                                               const std::string& extra2, const std::string& tag) {
    Call("trackLevelCompleted", {level, Long(score), number, extra1, extra2, tag});
}
void ZentrikBridgeAndroid::TrackLevelFailed(int level, std::int64_t score, int number, const std::string& extra1,
                                            const std::string& extra2, const std::string& tag) {
    Call("trackLevelFailed", {level, Long(score), number, extra1, extra2, tag});
}
void ZentrikBridgeAndroid::TrackLevelExtraStarted(int number, const std::string& extra1, const std::string& extra2,
                                                  const std::string& tag) {
    Call("trackLevelExtraStarted", {number, extra1, extra2, tag});
}
void ZentrikBridgeAndroid::TrackLevelExtraCompleted(std::int64_t score, int number, const std::string& extra1,
                                                    const std::string& extra2, const std::string& tag) {
    Call("trackLevelExtraCompleted", {Long(score), number, extra1, extra2, tag});
}
void ZentrikBridgeAndroid::TrackLevelExtraFailed(std::int64_t score, int number, const std::string& extra1,
                                                 const std::string& extra2, const std::string& tag) {
    Call("trackLevelExtraFailed", {Long(score), number, extra1, extra2, tag});
}
void ZentrikBridgeAndroid::TrackLevelStageStarted(int number, const std::string& extra1, const std::string& extra2,
                                                  const std::string& tag) {
    Call("trackLevelStageStarted", {number, extra1, extra2, tag});
}
void ZentrikBridgeAndroid::TrackLevelStageCompleted(std::int64_t score, int number, const std::string& extra1,
                                                    const std::string& extra2, const std::string& tag) {
    Call("trackLevelStageCompleted", {Long(score), number, extra1, extra2, tag});
}
void ZentrikBridgeAndroid::TrackLevelStageFailed(std::int64_t score, int number, const std::string& extra1,
                                                 const std::string& extra2, const std::string& tag) {
    Call("trackLevelStageFailed", {Long(score), number, extra1, extra2, tag});
}
void ZentrikBridgeAndroid::TrackChunkStarted(const std::string& name, int number, const std::string& paramsJson) {
    Call("trackChunkStarted", {name, number, paramsJson});
}
void ZentrikBridgeAndroid::TrackChunkCompleted(const std::string& paramsJson) {
    Call("trackChunkCompleted", {paramsJson});
}
void ZentrikBridgeAndroid::TrackChunkFailed(const std::string& paramsJson) { Call("trackChunkFailed", {paramsJson}); }
void ZentrikBridgeAndroid::TrackTutorialStep(const std::string& name, const std::string& step) {
    Call("trackTutorialStep", {name, step});
}
void ZentrikBridgeAndroid::TrackTutorialCompleted() { Call("trackTutorialCompleted"); }
void ZentrikBridgeAndroid::TrackItem(const std::string& name, int ownedItems, int sourceType,
                                     const std::string& paramsJson) {
    Call("trackItem", {name, ownedItems, sourceType, paramsJson});
}
void ZentrikBridgeAndroid::TrackItemLoss(const std::string& name, int ownedItems, int sourceType,
                                         const std::string& paramsJson) {
    Call("trackItemLoss", {name, ownedItems, sourceType, paramsJson});
}
void ZentrikBridgeAndroid::TrackClick(const std::string& screen, const std::string& element) {
    Call("trackClick", {screen, element});
}
void ZentrikBridgeAndroid::TrackScreen(const std::string& screen) { Call("trackScreen", {screen}); }
void ZentrikBridgeAndroid::TrackHardIncome(std::int64_t amount, std::int64_t total, const std::string& place,
                                           const std::string& extra) {
    Call("trackHardIncome", {Long(amount), Long(total), place, extra});
}
void ZentrikBridgeAndroid::TrackHardOutcome(std::int64_t amount, std::int64_t total, const std::string& place,
                                            const std::string& extra) {
    Call("trackHardOutcome", {Long(amount), Long(total), place, extra});
}
void ZentrikBridgeAndroid::TrackSoftIncome(std::int64_t amount, std::int64_t total, const std::string& place,
                                           const std::string& extra) {
    Call("trackSoftIncome", {Long(amount), Long(total), place, extra});
}
void ZentrikBridgeAndroid::TrackSoftOutcome(std::int64_t amount, std::int64_t total, const std::string& place,
                                            const std::string& extra) {
    Call("trackSoftOutcome", {Long(amount), Long(total), place, extra});
}
void ZentrikBridgeAndroid::TrackApplicationLoaded() { Call("trackApplicationLoaded"); }
void ZentrikBridgeAndroid::TrackAvailableMemory() { Call("trackAvailableMemory"); }
void ZentrikBridgeAndroid::OverrideTrackLevel(int level) { Call("overrideTrackLevel", {level}); }
void ZentrikBridgeAndroid::LogFacebookEvent(const std::string& name, float valueToSum, const std::string& paramsJson) {
    Call("logFacebookEvent", {name, valueToSum, paramsJson});
}
void ZentrikBridgeAndroid::LogFirebaseEvent(const std::string& name, float valueToSum, const std::string& paramsJson) {
    Call("logFirebaseEvent", {name, valueToSum, paramsJson});
}
void ZentrikBridgeAndroid::SetFirebaseUserProperty(const std::string& key, const std::string& value) {
    Call("setFirebaseUserProperty", {key, value});
}
void ZentrikBridgeAndroid::LogCrashlytics(const std::string& message) { Call("logCrashlytics", {message}); }
void ZentrikBridgeAndroid::LogCrashlyticsException(const std::exception_ptr& exception) {
    Call("logCrashlyticsException",
         {Platform::ErrorMessage(exception), ZentrikStackTraceParser::ParseStackTraceString(exception)});
}
void ZentrikBridgeAndroid::SetCrashlyticsParam(const std::string& key, const std::string& value) {
    Call("setCrashlyticsParam", {key, value});
}
void ZentrikBridgeAndroid::ShowQorCatalogue(const std::string& placement, const std::string& catalogParams) {
    Call("showQorCatalogue", {placement, catalogParams});
}
void ZentrikBridgeAndroid::TrackQorCatalogueOffer(const std::string& sourceType) {
    Call("trackQorCatalogueOffer", {sourceType});
}
bool ZentrikBridgeAndroid::IsFacebookSdkInitialized() { return CallBoolean("isFacebookSdkInitialized"); }

// Remote configuration and live server.

bool ZentrikBridgeAndroid::RequestRemoteConfigUpdate() { return CallBoolean("requestRemoteConfigUpdate"); }
void ZentrikBridgeAndroid::RequestConfigMigration(const std::string& sourceVersion) {
    Call("requestConfigMigration", {sourceVersion});
}
int ZentrikBridgeAndroid::GetRequestConfigTimestamp() { return CallInt("getRequestConfigTimestamp"); }

void ZentrikBridgeAndroid::RequestLiveServer(const NullableString& requestName, const NullableString& requestData,
                                             std::function<void(const std::string&)> onRequestResult) {
    auto proxy = std::make_shared<ZentrikBridgeRequestLiveServerCallback>();
    proxy->OnRequestResult = std::move(onRequestResult);
    auto text = [](const NullableString& value) -> NativeValue {
        if (!value) return {};
        return *value;
    };
    std::shared_ptr<Platform::NativeSdk::NativeProxy> handle = proxy;
    Call("requestLiveServer", {text(requestName), text(requestData), handle});
}

// Consent, support, rate app, notifications.

bool ZentrikBridgeAndroid::GetGdprStatus() { return CallBoolean("getGdprStatus"); }
bool ZentrikBridgeAndroid::IsGdprApplicable() { return CallBoolean("isGdprApplicable"); }
void ZentrikBridgeAndroid::RevokeGdprConsent() { Call("revokeGdprConsent"); }
NullableString ZentrikBridgeAndroid::GetPrivacyPolicyLink() { return CallString("getPrivacyPolicyLink"); }
NullableString ZentrikBridgeAndroid::OpenSupportPage(const std::string& extra) {
    return CallString("openSupportPage", {extra});
}
bool ZentrikBridgeAndroid::ShowRateAppPopup() { return CallBoolean("showRateAppPopup"); }
bool ZentrikBridgeAndroid::ShowCustomRateAppPopup(int rate) { return CallBoolean("showCustomRateAppPopup", {rate}); }
bool ZentrikBridgeAndroid::GetRateAppShown() { return CallBoolean("getRateAppStatus"); }
void ZentrikBridgeAndroid::RequestNotificationToken() { Call("requestNotificationToken"); }
NullableString ZentrikBridgeAndroid::GetNotificationToken() { return CallString("getNotificationToken"); }

// Localized remote messages and language.

NullableString ZentrikBridgeAndroid::GetLocalizedString(const std::string& key, const std::string& val1,
                                                        const std::string& val2, const std::string& val3,
                                                        const std::string& val4, const std::string& val5) {
    return CallString("getLocalizedString", {key, val1, val2, val3, val4, val5});
}
NullableString ZentrikBridgeAndroid::GetLocalizedTuple(const std::string& key, const std::string& val1,
                                                       const std::string& val2, const std::string& val3,
                                                       const std::string& val4, const std::string& val5) {
    return CallString("getLocalizedTuple", {key, val1, val2, val3, val4, val5});
}
bool ZentrikBridgeAndroid::HasLocalizedMessage(const std::string& key) {
    return CallBoolean("hasLocalizedMessage", {key});
}
int ZentrikBridgeAndroid::GetCurrentLanguage() { return CallInt("getCurrentLanguage"); }
NullableString ZentrikBridgeAndroid::GetSystemLanguage() { return CallString("getSystemLanguage"); }
void ZentrikBridgeAndroid::OverrideSystemLanguage(int language) { Call("overrideSystemLanguage", {language}); }
void ZentrikBridgeAndroid::ChangeLanguage(int language) { Call("changeLanguage", {language}); }

}  // namespace ZentrikSdk
