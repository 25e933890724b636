#pragma once
// The game's one entry to the publisher SDK. Main thread.
//
// Sections: start-up and state, ads, analytics events, level / stage / chunk events (which also
// open and end the frame-rate tags and segments), other analytics, consent / support / rate app /
// notifications, remote messages and language, performance, remote configuration and identity. Absent numbers are 0 and absent texts empty; parameter maps
// are JSON objects, sent as their JSON text.
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/data/JsonValue.h"
#include "sdk/EInitState.h"
#include "sdk/IZentrikAdsManager.h"
#include "sdk/LiveRequestManager.h"
#include "sdk/RemoteConfig.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikConfig.h"
#include "sdk/ZentrikItemSource.h"
#include "sdk/ZentrikRecords.h"

namespace ZentrikSdk {

class Zentrik {
public:
    using Params = Platform::JsonValue;
    using Text = const std::string&;

    // Start-up and state.
    static void init(const ZentrikConfig& withConfig);
    static bool isInitialized();
    static float initializedProgress();
    static EInitState GetInitState();
    static std::int32_t GetVersion();
    static std::string BuildVersion();
    static const ZentrikConfig& config();
    /// A default record (and an SDK log line) when the native text is unreadable.
    static RuntimeInfo runtimeInfo();
    static const RemoteConfig& remoteConfig();
    static const ZentrikGameConfig& gameConfig();

    // Ads: offer tracking waits for the SDK ("Wait for Zentrik initialization."), banner calls
    // are ignored before it; the rest goes to the installed ads manager (see ZTManager).
    static void showBanner();
    static void hideBanner();
    static float GetBackgroundBannerSize();
    static bool isInterstitialAvailable(Text place, int countdown = 0);
    static bool isInterstitialWithCustomPopup(Text place);
    /// True when the interstitial (or its popup) was started; onClose then follows once.
    static bool showInterstitial(Text place, InterstitialCloseCallback onClose = {}, int countdown = 0);
    static bool showInterstitialWithPopup(Text place, int countdown, InterstitialCloseCallback onClose = {});
    static bool isRewardedAvailable(Text place);
    static bool isRewardedPlacementAvailable(Text place);
    /// onClose is called exactly once with the reward flag.
    static void showRewarded(Text place, RewardedCloseCallback onClose);
    static void trackInterstitialOffer(Text place, Text extra = {});
    static void trackRewardedOffer(Text place, Text extra = {});
    static void ShowMaxMediationDebug();

    // Analytics events.
    static void trackEvent(Text name);
    static void trackEvent(Text name, int p1);
    static void trackEvent(Text name, int p1, int p2);
    static void trackEvent(Text name, int p1, Text extra1);
    static void trackEvent(Text name, int p1, int p2, Text extra1);
    static void trackEvent(Text name, int p1, int p2, int p3, Text extra1 = {});
    static void trackEvent(Text name, Text extra1);
    static void trackEvent(Text name, Text extra1, Text extra2);
    static void trackEvent(Text name, int p1, Text extra1, Text extra2);
    static void trackEvent(Text name, int p1, int p2, Text extra1, Text extra2);
    static void trackTagEvent(Text name, Text tag, int p1, int p2, Text extra1, Text extra2);
    static void trackTagEvent(Text name, Text tag, int p1, int p2, int p3, Text extra1, Text extra2);
    static void trackTagEvent(Text name, Text tag, int p1, int p2, int p3, int p4, Text extra1, Text extra2);
    static void trackEventWithoutInit(Text name, Text extra1);

    // Level, stage and chunk events.
    static void trackLevelStarted(int level);
    static void trackLevelStarted(Text tag, int level, std::int64_t score = 0, Text extra1 = {}, int number = 0,
                                  Text extra2 = {});
    static void trackLevelCompleted(int level, std::int64_t score);
    static void trackLevelCompleted(Text tag, int level, std::int64_t score, Text extra1 = {}, int number = 0,
                                    Text extra2 = {});
    static void trackLevelFailed(int level, std::int64_t score);
    static void trackLevelFailed(Text tag, int level, std::int64_t score, Text extra1 = {}, int number = 0,
                                 Text extra2 = {});
    static void trackLevelExtraStarted();
    static void trackLevelExtraStarted(Text tag, int number = 0, Text extra1 = {}, Text extra2 = {});
    static void trackLevelExtraStarted(Text tag, Text extra1);
    static void trackLevelExtraCompleted(std::int64_t score);
    static void trackLevelExtraCompleted(Text tag, std::int64_t score, int number = 0, Text extra1 = {},
                                         Text extra2 = {});
    static void trackLevelExtraCompleted(Text tag, std::int64_t score, Text extra1);
    static void trackLevelExtraFailed(std::int64_t score);
    static void trackLevelExtraFailed(Text tag, std::int64_t score, int number = 0, Text extra1 = {}, Text extra2 = {});
    static void trackLevelExtraFailed(Text tag, std::int64_t score, Text extra1);
    static void trackLevelStageStarted(int number);
    static void trackLevelStageStarted(Text tag, int number, Text extra1 = {}, Text extra2 = {});
    static void trackLevelStageCompleted(int number, std::int64_t score);
    static void trackLevelStageCompleted(Text tag, int number, std::int64_t score, Text extra1 = {}, Text extra2 = {});
    static void trackLevelStageFailed(int number, std::int64_t score);
    static void trackLevelStageFailed(Text tag, int number, std::int64_t score, Text extra1 = {}, Text extra2 = {});
    static void trackChunkStarted(Text name, int sequenceNumber, const std::optional<Params>& customData = {});
    static void trackChunkCompleted(const std::optional<Params>& customData = {});
    static void trackChunkFailed(const std::optional<Params>& customData = {});

    // Other analytics.
    static void trackTutorialStep(Text tutorialName, Text stepName);
    static void trackTutorialCompleted();
    static void trackItem(Text item);
    static void trackItem(Text item, int ownedItems, ZentrikItemSource sourceId,
                          const std::optional<Params>& customData);
    static void trackItem(Text item, int ownedItems, Text customData, ZentrikItemSource sourceId);
    static void trackItemLoss(Text item, int ownedItems, ZentrikItemSource sourceId,
                              const std::optional<Params>& customData);
    static void trackItemLoss(Text item, int ownedItems, Text customData, ZentrikItemSource sourceId);
    static void trackScreen(Text screen);
    static void trackClick(Text screen, Text element);
    static void trackSoftIncome(std::int64_t amount, std::int64_t total, Text place = {}, Text extra = {});
    static void trackSoftOutcome(std::int64_t amount, std::int64_t total, Text place = {}, Text extra = {});
    static void trackHardIncome(std::int64_t amount, std::int64_t total, Text place = {}, Text extra = {});
    static void trackHardOutcome(std::int64_t amount, std::int64_t total, Text place = {}, Text extra = {});
    static void trackApplicationLoaded();
    static void logFBAppEvent(Text logEvent, std::optional<float> valueToSum = {},
                              const std::optional<Params>& parameters = {});
    static bool isFacebookSDKInitialized();
    /// Parameters {"extra": extraParam} unless it is empty.
    static void logFirebaseEvent(Text eventName, Text extraParam = {});
    /// Parameters {paramName: paramValue} unless paramName is empty.
    static void logFirebaseEvent(Text eventName, Text paramName, Text paramValue);
    static void logFirebaseEvent(Text eventName, std::optional<float> valueToSum,
                                 const std::optional<Params>& parameters = {});
    static void setCrashlyticsParam(Text name, Text value);
    static void logCrashlytics(Text message);
    static void logCrashlyticsException(const std::exception_ptr& exception);
    static void setFirebaseUserProperty(Text key, Text value = {});
    static void overrideTrackLevel(int level);

    // Consent, support, rate app, notifications.
    static void revokeGdprConsent();
    static std::optional<bool> isGdprApplicable();
    static bool GetGdprStatus();
    static std::string GetPrivacyPolicyLink();
    static std::string OpenSupportPage(Text extra = {});
    static bool showRateAppPopup();
    static bool showCustomRateAppPopup(int rate = 0);
    static bool IsRateAppPopupShown();
    static void RequestNotificationToken();
    static std::string GetNotificationToken();

    // Remote messages and language. Values default to "" (placeholders removed); pass none to
    // keep a placeholder.
    static std::string getLocalizedString(Text key, const NullableString& val1 = std::string(),
                                          const NullableString& val2 = std::string(),
                                          const NullableString& val3 = std::string(),
                                          const NullableString& val4 = std::string(),
                                          const NullableString& val5 = std::string());
    static std::pair<std::string, bool> getLocalizedTuple(Text key, const NullableString& val1 = std::string(),
                                                          const NullableString& val2 = std::string(),
                                                          const NullableString& val3 = std::string(),
                                                          const NullableString& val4 = std::string(),
                                                          const NullableString& val5 = std::string());
    static bool hasLocalizedMessage(Text key);
    static std::optional<RCLocalizedMessagesDTO> getRemoteLocalizedMessages(Text key);
    static ZentrikLanguage getCurrentLanguage();
    static void changeLanguage(ZentrikLanguage language);
    static void overrideSystemLanguage(ZentrikLanguage language);

    // Performance: manual frame-rate tags (extra "manual") and the text sent with every "fps".
    static void startFPSTag(Text tagName);
    static void endFPSTag(Text tagName);
    static void startTimeFPSTag(Text tagName, int seconds);
    static void SetFPSGameContext(Text data);
    /// Leads each of the debug service's exception reports.
    static void SetEngineExceptionContext(Text data);

    // Remote configuration, identity and play time.
    static bool RequestRemoteConfigUpdate();
    static void requestConfigMigration(Text sourceVersion);
    static std::int32_t GetRequestConfigTimestamp();
    static bool IsDebugUser();
    static void DisableZentrikLogs();
    static void SetPlayerId(Text playerId);
    static void SetExperimentDeviceId(Text deviceId);
    static int GetPlayingTime();
    static std::string GetSessionId();
    static AttributionResponseData GetAttributionData();
    static int GetTotalMemory();
    static int GetFreeMemory();
    /// Live-server requests (LiveRequestManager): the answer text, or the payer prediction's
    /// record (null when the answer did not read), on the main thread.
    static void RequestLiveServer(const NullableString& requestName, const NullableString& requestData,
                                  std::function<void(const std::string&)> onResult);
    static void RequestPayerPrediction(std::function<void(const LiveRequestPayerPrediction*)> onResult);

private:
    static void Track(Text name, int p1, int p2, int p3, int p4, Text extra1, Text extra2, Text tag);
};

}  // namespace ZentrikSdk
