#pragma once
// The platform bridge: each operation is a static call by method name on the native class
// "galvora.bridge.engine.ZentrikBridge", arguments packed in order, the result read as the type
// the native method returns. Call on the main thread (ZTBridgeManager sees to that).
//
// Sections: initialisation and device, ads, analytics, remote configuration and live server,
// consent / support / rate app / notifications, messages and language, callback proxies.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/nativesdk/NativeProxy.h"
#include "platform/nativesdk/NativeValue.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikRecords.h"

namespace Platform::NativeSdk {
class NativeClass;
}

namespace ZentrikSdk {

class IZentrikBridgeCallbacks;

/// Native failures are thrown to the caller as NativeException (the dispatcher catches them);
/// GetAttributionData and GetSystemProxy handle their own.
class ZentrikBridgeAndroid {
public:
    static constexpr const char* BridgeClassName = "galvora.bridge.engine.ZentrikBridge";

    ZentrikBridgeAndroid() = default;
    virtual ~ZentrikBridgeAndroid() = default;
    ZentrikBridgeAndroid(const ZentrikBridgeAndroid&) = delete;
    ZentrikBridgeAndroid& operator=(const ZentrikBridgeAndroid&) = delete;

    // Initialisation, device and play time.
    void InitIfNeeded(const std::string& configJson, const std::string& environmentParams);
    bool IsInitialized();
    float GetInitStateProgress();
    int GetInitStateNumber();
    void SetZentrikBridgeCallbacks(std::shared_ptr<IZentrikBridgeCallbacks> listener);
    void DisableLogs();
    int GetSdkVersionCode();
    NullableString GetSdkVersionName();
    int GetAppVersionCode();
    NullableString GetAppVersionFullName();
    NullableString GetAppVersionOriginalName();
    NullableString GetRuntimeInfo();
    NullableString GetAdvertisingId();
    NullableString GetAppVersion();
    NullableString GetDeviceId();
    NullableString GetDeviceModel();
    NullableString GetDeviceOs();
    NullableString GetLanguage();
    int GetFreeMemory();
    int GetTotalMemory();
    NullableString GetThermalState();
    int GetPlayingTime();
    NullableString GetSessionId();
    void SetPlayerId(const std::string& playerId);
    void SetExperimentDeviceId(const std::string& deviceId);
    /// Status "error" with empty texts when the native text is unreadable or the call fails.
    AttributionResponseData GetAttributionData();
    /// The system's HTTP proxy as "host:port"; "" without a host or with a port below 1.
    NullableString GetSystemProxy();
    /// Tracking authorisation exists on the other mobile platform only: always "None".
    NullableString GetATTStatus();
    void OpenSystemSettings() {}

    // Ads.
    void ShowBanner();
    void HideBanner();
    float GetBackgroundBannerSize();
    bool IsInterstitialAvailable(const std::string& place, int countdown);
    bool IsInterstitialWithCustomPopup(const std::string& place);
    bool ShowInterstitial(const std::string& place, int countdown);
    bool ShowInterstitialWithPopup(const std::string& place, int countdown);
    bool IsRewardedAvailable(const std::string& place);
    bool IsRewardedPlacementAvailable(const std::string& place);
    bool ShowRewarded(const std::string& place);
    void TrackInterstitialOffer(const std::string& place, const std::string& extra);
    void TrackRewardedOffer(const std::string& place, const std::string& extra);
    void ShowMaxMediationDebug();

    // Analytics.
    void TrackEvent(const std::string& name, int param1, int param2, int param3, int param4, const std::string& extra1,
                    const std::string& extra2, const std::string& tag);
    void TrackLevelStarted(int level, std::int64_t score, int number, const std::string& extra1,
                           const std::string& extra2, const std::string& tag);
    void TrackLevelCompleted(int level, std::int64_t score, int number, const std::string& extra1,
                             const std::string& extra2, const std::string& tag);
    void TrackLevelFailed(int level, std::int64_t score, int number, const std::string& extra1,
                          const std::string& extra2, const std::string& tag);
    void TrackLevelExtraStarted(int number, const std::string& extra1, const std::string& extra2,
                                const std::string& tag);
    void TrackLevelExtraCompleted(std::int64_t score, int number, const std::string& extra1, const std::string& extra2,
                                  const std::string& tag);
    void TrackLevelExtraFailed(std::int64_t score, int number, const std::string& extra1, const std::string& extra2,
                               const std::string& tag);
    void TrackLevelStageStarted(int number, const std::string& extra1, const std::string& extra2,
                                const std::string& tag);
    void TrackLevelStageCompleted(std::int64_t score, int number, const std::string& extra1, const std::string& extra2,
                                  const std::string& tag);
    void TrackLevelStageFailed(std::int64_t score, int number, const std::string& extra1, const std::string& extra2,
                               const std::string& tag);
    void TrackChunkStarted(const std::string& name, int number, const std::string& paramsJson);
    void TrackChunkCompleted(const std::string& paramsJson);
    void TrackChunkFailed(const std::string& paramsJson);
    void TrackTutorialStep(const std::string& name, const std::string& step);
    void TrackTutorialCompleted();
    void TrackItem(const std::string& name, int ownedItems, int sourceType, const std::string& paramsJson);
    void TrackItemLoss(const std::string& name, int ownedItems, int sourceType, const std::string& paramsJson);
    void TrackClick(const std::string& screen, const std::string& element);
    void TrackScreen(const std::string& screen);
    void TrackHardIncome(std::int64_t amount, std::int64_t total, const std::string& place, const std::string& extra);
    void TrackHardOutcome(std::int64_t amount, std::int64_t total, const std::string& place, const std::string& extra);
    void TrackSoftIncome(std::int64_t amount, std::int64_t total, const std::string& place, const std::string& extra);
    void TrackSoftOutcome(std::int64_t amount, std::int64_t total, const std::string& place, const std::string& extra);
    void TrackApplicationLoaded();
    void TrackAvailableMemory();
    void OverrideTrackLevel(int level);
    void LogFacebookEvent(const std::string& name, float valueToSum, const std::string& paramsJson);
    void LogFirebaseEvent(const std::string& name, float valueToSum, const std::string& paramsJson);
    void SetFirebaseUserProperty(const std::string& key, const std::string& value);
    void LogCrashlytics(const std::string& message);
    /// Passes the error's message and its frames as JSON (ZentrikStackTraceParser).
    void LogCrashlyticsException(const std::exception_ptr& exception);
    void SetCrashlyticsParam(const std::string& key, const std::string& value);
    void ShowQorCatalogue(const std::string& placement, const std::string& catalogParams);
    void TrackQorCatalogueOffer(const std::string& sourceType);
    bool IsFacebookSdkInitialized();

    // Remote configuration and live server.
    bool RequestRemoteConfigUpdate();
    void RequestConfigMigration(const std::string& sourceVersion);
    int GetRequestConfigTimestamp();
    /// Texts are passed as they are (null stays null). The result arrives on a native thread and
    /// is handed to onRequestResult on the main thread.
    void RequestLiveServer(const NullableString& requestName, const NullableString& requestData,
                           std::function<void(const std::string&)> onRequestResult);

    // Consent, support, store, rate app, notifications.
    bool GetGdprStatus();
    bool IsGdprApplicable();
    void RevokeGdprConsent();
    NullableString GetPrivacyPolicyLink();
    NullableString OpenSupportPage(const std::string& extra);
    bool ShowRateAppPopup();
    bool ShowCustomRateAppPopup(int rate);
    bool GetRateAppShown();
    bool IsAppStoreAvailable() { return true; }
    bool IsAppInstalled(const std::string& /*packageName*/) { return false; }
    void OpenStoreProductView(int /*storeId*/, const std::string& /*skadData*/, const std::string& /*storeUrl*/) {}
    void RequestNotificationToken();
    NullableString GetNotificationToken();

    // Localized remote messages and language.
    NullableString GetLocalizedString(const std::string& key, const std::string& val1, const std::string& val2,
                                      const std::string& val3, const std::string& val4, const std::string& val5);
    NullableString GetLocalizedTuple(const std::string& key, const std::string& val1, const std::string& val2,
                                     const std::string& val3, const std::string& val4, const std::string& val5);
    bool HasLocalizedMessage(const std::string& key);
    int GetCurrentLanguage();
    NullableString GetSystemLanguage();
    void OverrideSystemLanguage(int language);
    void ChangeLanguage(int language);

    /// The proxy handed to "setCallback": forwards each native callback to the listener.
    class Callback;
    /// The proxy handed to "requestLiveServer": posts the result to the main thread.
    class ZentrikBridgeRequestLiveServerCallback;

protected:
    /// The bridge class's handle, found on first use and kept for the process.
    static Platform::NativeSdk::NativeClass& BridgeClass();
    static Platform::NativeSdk::NativeValue Call(const char* method, Platform::NativeSdk::NativeArgs args = {});
    static bool CallBoolean(const char* method, Platform::NativeSdk::NativeArgs args = {});
    static int CallInt(const char* method, Platform::NativeSdk::NativeArgs args = {});
    static NullableString CallString(const char* method, Platform::NativeSdk::NativeArgs args = {});
};

class ZentrikBridgeAndroid::Callback final : public Platform::NativeSdk::NativeProxy {
public:
    explicit Callback(std::shared_ptr<IZentrikBridgeCallbacks> listener);
    /// Forwards to the listener method of the same name with a capital first letter.
    void Invoke(const std::string& method, const Platform::NativeSdk::NativeArgs& args) override;

private:
    std::shared_ptr<IZentrikBridgeCallbacks> _listener;
};

class ZentrikBridgeAndroid::ZentrikBridgeRequestLiveServerCallback final : public Platform::NativeSdk::NativeProxy {
public:
    ZentrikBridgeRequestLiveServerCallback();
    /// Set before the proxy is handed over; nothing happens on "invoke" without one.
    std::function<void(const std::string&)> OnRequestResult;
    void Invoke(const std::string& method, const Platform::NativeSdk::NativeArgs& args) override;
};

}  // namespace ZentrikSdk
