/*
 * Carries SDK calls from whatever thread makes them to the main thread, where the native bridge is
 * used. A call without a result goes through Post and returns with no word on how it went; a call
 * with a result goes through Wait and holds up its caller until the main thread has answered.
 * Start-up begins with InitIfNeeded, whose outcome is not returned: it is read from the init state
 * getters here, or reaches ZTManager::UpdateInitState as a state number and a progress.
 */
#pragma once
// The SDK's native operations, callable from any thread: each one replaces null texts by "" and
// runs the native call on the main thread. Operations without a result are posted (at once on the
// main thread); operations with one wait for the main thread and return its result, or false, 0
// or a null text when the call failed (the dispatcher logs and reports the failure).
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "sdk/ZTThreadService.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikRecords.h"

namespace ZentrikSdk {

// Declarations are enough here, because the header uses these types only through a shared_ptr and
// a reference. Code that calls their members has to include their own headers.
class IZentrikBridgeCallbacks;
class ZentrikBridge;

class ZTBridgeManager {
public:
    static ZTBridgeManager& Instance();

    /// Registers the listener with the native SDK (posted).
    void SetZentrikBridgeCallbacks(std::shared_ptr<IZentrikBridgeCallbacks> listener);
    /// Texts are passed as they are, null included; the result reaches the function on the main
    /// thread.
    void RequestLiveServer(NullableString requestName, NullableString requestData,
                           std::function<void(const std::string&)> onRequestResult);

    // Initialisation, device and play time.
    void InitIfNeeded(const NullableString& configJson, const NullableString& environmentParams);
    // False has two meanings, not initialised and call failed, and the numeric getters below share
    // that ambiguity with 0. Code that must tell the two apart cannot do it from the result alone.
    bool IsInitialized();
    float GetInitStateProgress();
    int GetInitStateNumber();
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
    void SetPlayerId(const NullableString& playerId);
    void SetExperimentDeviceId(const NullableString& deviceId);
    // Returns a whole record by value, so the fields belong to one answer and need no further
    // trips to the main thread.
    AttributionResponseData GetAttributionData();
    NullableString GetSystemProxy();
    NullableString GetATTStatus();
    void OpenSystemSettings();

    // Ads.
    void ShowBanner();
    void HideBanner();
    float GetBackgroundBannerSize();
    // Availability and showing are separate trips to the main thread, so off that thread the
    // answer can be out of date by the time an ad is shown. The result of the show call is the one
    // to act on.
    bool IsInterstitialAvailable(const NullableString& place, int countdown);
    bool IsInterstitialWithCustomPopup(const NullableString& place);
    // The result does not tell when the ad closes. That comes later as a separate report, handled
    // by ZTManager::OnInterstitialClosed. The popup is chosen by calling the other method, while
    // ZTManager::ShowInterstitial takes it as a flag.
    bool ShowInterstitial(const NullableString& place, int countdown);
    bool ShowInterstitialWithPopup(const NullableString& place, int countdown);
    bool IsRewardedAvailable(const NullableString& place);
    bool IsRewardedPlacementAvailable(const NullableString& place);
    // True does not mean that the reward was earned; that is the flag given to
    // ZTManager::OnRewardedClosed.
    bool ShowRewarded(const NullableString& place);
    void TrackInterstitialOffer(const NullableString& place, const NullableString& extra);
    void TrackRewardedOffer(const NullableString& place, const NullableString& extra);
    void ShowMaxMediationDebug();

    // Analytics (all posted).
    void TrackEvent(const NullableString& name, int param1, int param2, int param3, int param4,
                    const NullableString& extra1, const NullableString& extra2, const NullableString& tag);
    // The score is 64 bits wide and its neighbours are ints, which convert to each other silently.
    // Swapping score and number still compiles: (5, 1200, 1) and (5, 1, 1200) are both accepted,
    // and only the first means a score of 1200.
    void TrackLevelStarted(int level, std::int64_t score, int number, const NullableString& extra1,
                           const NullableString& extra2, const NullableString& tag);
    void TrackLevelCompleted(int level, std::int64_t score, int number, const NullableString& extra1,
                             const NullableString& extra2, const NullableString& tag);
    void TrackLevelFailed(int level, std::int64_t score, int number, const NullableString& extra1,
                          const NullableString& extra2, const NullableString& tag);
    // The extra level and stage calls take no level, and their started forms take no score either,
    // so the first argument changes meaning: it is the number here but the score in the completed
    // and failed forms.
    void TrackLevelExtraStarted(int number, const NullableString& extra1, const NullableString& extra2,
                                const NullableString& tag);
    void TrackLevelExtraCompleted(std::int64_t score, int number, const NullableString& extra1,
                                  const NullableString& extra2, const NullableString& tag);
    void TrackLevelExtraFailed(std::int64_t score, int number, const NullableString& extra1,
                               const NullableString& extra2, const NullableString& tag);
    void TrackLevelStageStarted(int number, const NullableString& extra1, const NullableString& extra2,
                                const NullableString& tag);
    void TrackLevelStageCompleted(std::int64_t score, int number, const NullableString& extra1,
                                  const NullableString& extra2, const NullableString& tag);
    void TrackLevelStageFailed(std::int64_t score, int number, const NullableString& extra1,
                               const NullableString& extra2, const NullableString& tag);
    // Only the start takes a name and a number. The completed and failed calls have nothing but
    // the JSON to describe the chunk.
    void TrackChunkStarted(const NullableString& name, int number, const NullableString& paramsJson);
    void TrackChunkCompleted(const NullableString& paramsJson);
    void TrackChunkFailed(const NullableString& paramsJson);
    void TrackTutorialStep(const NullableString& name, const NullableString& step);
    void TrackTutorialCompleted();
    // Gain and loss have identical parameters, so the direction lies solely in the method chosen.
    // The same holds for the income and outcome pairs below.
    void TrackItem(const NullableString& name, int ownedItems, int sourceType, const NullableString& paramsJson);
    void TrackItemLoss(const NullableString& name, int ownedItems, int sourceType, const NullableString& paramsJson);
    void TrackClick(const NullableString& screen, const NullableString& element);
    void TrackScreen(const NullableString& screen);
    // Amount and total are both 64-bit and stand side by side, so the compiler cannot catch an
    // exchange: an income of 50 that brings the balance to 300 is (50, 300).
    void TrackHardIncome(std::int64_t amount, std::int64_t total, const NullableString& place,
                         const NullableString& extra);
    void TrackHardOutcome(std::int64_t amount, std::int64_t total, const NullableString& place,
                          const NullableString& extra);
    void TrackSoftIncome(std::int64_t amount, std::int64_t total, const NullableString& place,
                         const NullableString& extra);
    void TrackSoftOutcome(std::int64_t amount, std::int64_t total, const NullableString& place,
                          const NullableString& extra);
    void TrackApplicationLoaded();
    void TrackAvailableMemory();
    void OverrideTrackLevel(int level);
    // A float holds whole numbers exactly only up to 16777216; 16777217 already arrives as
    // 16777216. Large sums therefore lose their last digits before they reach the native call.
    void LogFacebookEvent(const NullableString& name, float valueToSum, const NullableString& paramsJson);
    void LogFirebaseEvent(const NullableString& name, float valueToSum, const NullableString& paramsJson);
    void SetFirebaseUserProperty(const NullableString& key, const NullableString& value);
    void LogCrashlytics(const NullableString& message);
    // An exception_ptr keeps the exception object alive, so the caller may leave its catch block
    // before the posted call runs.
    void LogCrashlyticsException(std::exception_ptr exception);
    void SetCrashlyticsParam(const NullableString& key, const NullableString& value);
    void ShowQorCatalogue(const NullableString& placement, const NullableString& catalogParams);
    void TrackQorCatalogueOffer(const NullableString& sourceType);
    // The one call of this group with a result, so it waits for the main thread instead of being
    // posted.
    bool IsFacebookSdkInitialized();

    // Remote configuration and live server.
    bool RequestRemoteConfigUpdate();
    void RequestConfigMigration(const NullableString& sourceVersion);
    int GetRequestConfigTimestamp();

    // Consent, support, store, rate app, notifications.
    bool GetGdprStatus();
    bool IsGdprApplicable();
    void RevokeGdprConsent();
    NullableString GetPrivacyPolicyLink();
    NullableString OpenSupportPage(const NullableString& extra);
    bool ShowRateAppPopup();
    bool ShowCustomRateAppPopup(int rate);
    bool GetRateAppShown();
    bool IsAppStoreAvailable();
    bool IsAppInstalled(const NullableString& packageName);
    void OpenStoreProductView(int storeId, const NullableString& skadData, const NullableString& storeUrl);
    void RequestNotificationToken();
    NullableString GetNotificationToken();

    // Localized remote messages and language.
    NullableString GetLocalizedString(const NullableString& key, const NullableString& val1, const NullableString& val2,
                                      const NullableString& val3, const NullableString& val4,
                                      const NullableString& val5);
    NullableString GetLocalizedTuple(const NullableString& key, const NullableString& val1, const NullableString& val2,
                                     const NullableString& val3, const NullableString& val4,
                                     const NullableString& val5);
    bool HasLocalizedMessage(const NullableString& key);
    // Languages cross this interface as plain ints, so callers convert from and to ZentrikLanguage
    // themselves, and nothing here checks the range. A 0 may be a language number or a failed
    // call.
    int GetCurrentLanguage();
    NullableString GetSystemLanguage();
    void OverrideSystemLanguage(int language);
    void ChangeLanguage(int language);

private:
    ZTBridgeManager() = default;
    static ZentrikBridge& Bridge();
    // The call may run after the caller has returned, so it must own what it uses: text parameters
    // arrive by reference and have to be copied into the function, not captured by reference. A
    // call made on the main thread runs at once and can therefore overtake one posted earlier from
    // another thread.
    static void Post(std::function<void()> call) { ZTThreadService::Instance().RunOnMainThread(std::move(call)); }
    template <class F>
    static auto Wait(F&& call) {
        // The caller stands still until the call has run, so captures by reference stay valid
        // here, unlike in Post. A thread must not wait while holding something the main thread
        // needs, or neither can go on. The result type follows from the call and is returned by
        // value.
        return ZTThreadService::Instance().RunOnMainThreadWithResult(std::forward<F>(call));
    }
};

}  // namespace ZentrikSdk
