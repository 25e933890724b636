/*
 * Passes SDK calls on to the ZentrikBridge singleton by one of two routes: methods without a
 * result go through Post, and methods with a result go through Wait and return what comes back.
 * The arguments travel as copies held by a lambda, and the bridge is looked up inside that lambda.
 * Nullable text arguments pass through ZTUtils::CheckNullString on the way, except in
 * RequestLiveServer. The methods keep no data of their own, check no ranges and do not enforce an
 * order of calls, so those rules rest with the caller and the bridge.
 */
#include "sdk/ZTBridgeManager.h"

#include "sdk/ZentrikBridge.h"

namespace ZentrikSdk {

// The local static is built on the first call, and the language guarantees that this happens once
// even if several threads arrive together. Callers share this one object by reference and must not
// delete it.
ZTBridgeManager& ZTBridgeManager::Instance() {
    static ZTBridgeManager manager;
    return manager;
}

// Called inside the lambdas, so the bridge singleton is looked up where the lambda runs and not
// where the manager's method was called. Lambdas with an empty capture list can call it because it
// needs no manager object.
ZentrikBridge& ZTBridgeManager::Bridge() { return ZentrikBridge::Instance(); }

// The pointer is taken by value and moved into the lambda, so the lambda shares ownership of the
// listener. The listener stays alive until the lambda is destroyed, even if the caller drops its
// own pointer straight after this call.
void ZTBridgeManager::SetZentrikBridgeCallbacks(std::shared_ptr<IZentrikBridgeCallbacks> listener) {
    Post([listener = std::move(listener)] { Bridge().SetZentrikBridgeCallbacks(listener); });
}

// Name and data go on without CheckNullString, so a null reaches the bridge still as null. The
// callback is copied into the lambda and passed on without a test for an empty function. Whatever
// the callback refers to has to be alive when the bridge calls it, which may be after this method
// has returned.
void ZTBridgeManager::RequestLiveServer(NullableString requestName, NullableString requestData,
                                        std::function<void(const std::string&)> onRequestResult) {
    Post([=] { Bridge().RequestLiveServer(requestName, requestData, onRequestResult); });
}

// Initialisation, device and play time.
void ZTBridgeManager::InitIfNeeded(const NullableString& configJson, const NullableString& environmentParams) {
    // Capturing a reference parameter with [=] copies the string itself and not the reference. The
    // caller may therefore pass temporaries, and the lambda can run after they are gone. With [&]
    // a posted lambda could read destroyed strings. The same holds for the other posted methods
    // that take texts.
    Post([=] {
        Bridge().InitIfNeeded(ZTUtils::CheckNullString(configJson), ZTUtils::CheckNullString(environmentParams));
    });
}
bool ZTBridgeManager::IsInitialized() {
    // The caller needs the answer, so this goes through Wait; Post is used here only where nothing
    // is returned.
    return Wait([] { return Bridge().IsInitialized(); });
}
float ZTBridgeManager::GetInitStateProgress() {
    return Wait([] { return Bridge().GetInitStateProgress(); });
}
// Progress and state number are two separate queries. Initialisation can move on between them, so
// the pair is not a snapshot of one moment.
int ZTBridgeManager::GetInitStateNumber() {
    return Wait([] { return Bridge().GetInitStateNumber(); });
}
void ZTBridgeManager::DisableLogs() {
    Post([] { Bridge().DisableLogs(); });
}
int ZTBridgeManager::GetSdkVersionCode() {
    return Wait([] { return Bridge().GetSdkVersionCode(); });
}
// Results are handed back just as they come: CheckNullString is applied to arguments, not to
// return values. Callers of this and the other NullableString getters have to be ready for null.
NullableString ZTBridgeManager::GetSdkVersionName() {
    return Wait([] { return Bridge().GetSdkVersionName(); });
}
int ZTBridgeManager::GetAppVersionCode() {
    return Wait([] { return Bridge().GetAppVersionCode(); });
}
NullableString ZTBridgeManager::GetAppVersionFullName() {
    return Wait([] { return Bridge().GetAppVersionFullName(); });
}
NullableString ZTBridgeManager::GetAppVersionOriginalName() {
    return Wait([] { return Bridge().GetAppVersionOriginalName(); });
}
NullableString ZTBridgeManager::GetRuntimeInfo() {
    return Wait([] { return Bridge().GetRuntimeInfo(); });
}
NullableString ZTBridgeManager::GetAdvertisingId() {
    return Wait([] { return Bridge().GetAdvertisingId(); });
}
NullableString ZTBridgeManager::GetAppVersion() {
    return Wait([] { return Bridge().GetAppVersion(); });
}
NullableString ZTBridgeManager::GetDeviceId() {
    return Wait([] { return Bridge().GetDeviceId(); });
}
NullableString ZTBridgeManager::GetDeviceModel() {
    return Wait([] { return Bridge().GetDeviceModel(); });
}
NullableString ZTBridgeManager::GetDeviceOs() {
    return Wait([] { return Bridge().GetDeviceOs(); });
}
NullableString ZTBridgeManager::GetLanguage() {
    return Wait([] { return Bridge().GetLanguage(); });
}
int ZTBridgeManager::GetFreeMemory() {
    return Wait([] { return Bridge().GetFreeMemory(); });
}
// No scaling is done on this value or on the free memory above, and the two come from separate
// queries. A share worked out from them mixes two moments.
int ZTBridgeManager::GetTotalMemory() {
    return Wait([] { return Bridge().GetTotalMemory(); });
}
NullableString ZTBridgeManager::GetThermalState() {
    return Wait([] { return Bridge().GetThermalState(); });
}
int ZTBridgeManager::GetPlayingTime() {
    return Wait([] { return Bridge().GetPlayingTime(); });
}
NullableString ZTBridgeManager::GetSessionId() {
    return Wait([] { return Bridge().GetSessionId(); });
}
// Nothing is returned, so the caller cannot see from this call whether or when the identifier was
// taken.
void ZTBridgeManager::SetPlayerId(const NullableString& playerId) {
    Post([=] { Bridge().SetPlayerId(ZTUtils::CheckNullString(playerId)); });
}
void ZTBridgeManager::SetExperimentDeviceId(const NullableString& deviceId) {
    Post([=] { Bridge().SetExperimentDeviceId(ZTUtils::CheckNullString(deviceId)); });
}
// The whole record comes back by value from one query, so its fields belong together, unlike
// values that are collected with several getters.
AttributionResponseData ZTBridgeManager::GetAttributionData() {
    return Wait([] { return Bridge().GetAttributionData(); });
}
NullableString ZTBridgeManager::GetSystemProxy() {
    return Wait([] { return Bridge().GetSystemProxy(); });
}
NullableString ZTBridgeManager::GetATTStatus() {
    return Wait([] { return Bridge().GetATTStatus(); });
}
void ZTBridgeManager::OpenSystemSettings() {
    Post([] { Bridge().OpenSystemSettings(); });
}

// Ads.
void ZTBridgeManager::ShowBanner() {
    Post([] { Bridge().ShowBanner(); });
}
void ZTBridgeManager::HideBanner() {
    Post([] { Bridge().HideBanner(); });
}
float ZTBridgeManager::GetBackgroundBannerSize() {
    return Wait([] { return Bridge().GetBackgroundBannerSize(); });
}
// The countdown is copied with the place and goes on unchanged, so zero and negative values reach
// the bridge as well.
bool ZTBridgeManager::IsInterstitialAvailable(const NullableString& place, int countdown) {
    return Wait([=] { return Bridge().IsInterstitialAvailable(ZTUtils::CheckNullString(place), countdown); });
}
bool ZTBridgeManager::IsInterstitialWithCustomPopup(const NullableString& place) {
    return Wait([=] { return Bridge().IsInterstitialWithCustomPopup(ZTUtils::CheckNullString(place)); });
}
// Uses Wait although it starts an action, because its bool has to come back; ShowBanner has no
// result and is posted. An earlier IsInterstitialAvailable is a query of its own and its answer
// can be out of date by now, so the caller should go by the value returned here.
bool ZTBridgeManager::ShowInterstitial(const NullableString& place, int countdown) {
    return Wait([=] { return Bridge().ShowInterstitial(ZTUtils::CheckNullString(place), countdown); });
}
bool ZTBridgeManager::ShowInterstitialWithPopup(const NullableString& place, int countdown) {
    return Wait([=] { return Bridge().ShowInterstitialWithPopup(ZTUtils::CheckNullString(place), countdown); });
}
bool ZTBridgeManager::IsRewardedAvailable(const NullableString& place) {
    return Wait([=] { return Bridge().IsRewardedAvailable(ZTUtils::CheckNullString(place)); });
}
// Has the same signature as IsRewardedAvailable but asks a different bridge method, so swapping
// the two compiles and may give another answer.
bool ZTBridgeManager::IsRewardedPlacementAvailable(const NullableString& place) {
    return Wait([=] { return Bridge().IsRewardedPlacementAvailable(ZTUtils::CheckNullString(place)); });
}
bool ZTBridgeManager::ShowRewarded(const NullableString& place) {
    return Wait([=] { return Bridge().ShowRewarded(ZTUtils::CheckNullString(place)); });
}
void ZTBridgeManager::TrackInterstitialOffer(const NullableString& place, const NullableString& extra) {
    Post([=] { Bridge().TrackInterstitialOffer(ZTUtils::CheckNullString(place), ZTUtils::CheckNullString(extra)); });
}
void ZTBridgeManager::TrackRewardedOffer(const NullableString& place, const NullableString& extra) {
    Post([=] { Bridge().TrackRewardedOffer(ZTUtils::CheckNullString(place), ZTUtils::CheckNullString(extra)); });
}
void ZTBridgeManager::ShowMaxMediationDebug() {
    Post([] { Bridge().ShowMaxMediationDebug(); });
}

// Analytics (all posted).
void ZTBridgeManager::TrackEvent(const NullableString& name, int param1, int param2, int param3, int param4,
                                 const NullableString& extra1, const NullableString& extra2,
                                 const NullableString& tag) {
    // The four integers go by position, as do extra1, extra2 and tag, which share one type. The
    // compiler cannot notice two swapped arguments, so the order here has to follow the bridge's
    // parameter list exactly.
    Post([=] {
        Bridge().TrackEvent(ZTUtils::CheckNullString(name), param1, param2, param3, param4,
                            ZTUtils::CheckNullString(extra1), ZTUtils::CheckNullString(extra2),
                            ZTUtils::CheckNullString(tag));
    });
}
// The score is 64-bit while level and number are int. A score of 3000000000 fits, although it is
// above 2147483647, the largest 32-bit int. The capture keeps the declared type, so the lambda
// holds the full value.
void ZTBridgeManager::TrackLevelStarted(int level, std::int64_t score, int number, const NullableString& extra1,
                                        const NullableString& extra2, const NullableString& tag) {
    Post([=] {
        Bridge().TrackLevelStarted(level, score, number, ZTUtils::CheckNullString(extra1),
                                   ZTUtils::CheckNullString(extra2), ZTUtils::CheckNullString(tag));
    });
}
// Nothing here checks that the level was started before or that it ends only once. Keeping
// started, completed and failed calls in a sensible order is up to the game.
void ZTBridgeManager::TrackLevelCompleted(int level, std::int64_t score, int number, const NullableString& extra1,
                                          const NullableString& extra2, const NullableString& tag) {
    Post([=] {
        Bridge().TrackLevelCompleted(level, score, number, ZTUtils::CheckNullString(extra1),
                                     ZTUtils::CheckNullString(extra2), ZTUtils::CheckNullString(tag));
    });
}
void ZTBridgeManager::TrackLevelFailed(int level, std::int64_t score, int number, const NullableString& extra1,
                                       const NullableString& extra2, const NullableString& tag) {
    Post([=] {
        Bridge().TrackLevelFailed(level, score, number, ZTUtils::CheckNullString(extra1),
                                  ZTUtils::CheckNullString(extra2), ZTUtils::CheckNullString(tag));
    });
}
// The extra-level calls take no level. This one has no score either, so number comes first here
// but second in the completed and failed calls: TrackLevelExtraCompleted(1200, 3, ...) means score
// 1200 and number 3.
void ZTBridgeManager::TrackLevelExtraStarted(int number, const NullableString& extra1, const NullableString& extra2,
                                             const NullableString& tag) {
    Post([=] {
        Bridge().TrackLevelExtraStarted(number, ZTUtils::CheckNullString(extra1), ZTUtils::CheckNullString(extra2),
                                        ZTUtils::CheckNullString(tag));
    });
}
void ZTBridgeManager::TrackLevelExtraCompleted(std::int64_t score, int number, const NullableString& extra1,
                                               const NullableString& extra2, const NullableString& tag) {
    Post([=] {
        Bridge().TrackLevelExtraCompleted(score, number, ZTUtils::CheckNullString(extra1),
                                          ZTUtils::CheckNullString(extra2), ZTUtils::CheckNullString(tag));
    });
}
void ZTBridgeManager::TrackLevelExtraFailed(std::int64_t score, int number, const NullableString& extra1,
                                            const NullableString& extra2, const NullableString& tag) {
    Post([=] {
        Bridge().TrackLevelExtraFailed(score, number, ZTUtils::CheckNullString(extra1),
                                       ZTUtils::CheckNullString(extra2), ZTUtils::CheckNullString(tag));
    });
}
// The three stage calls have the same parameters as the three extra-level calls. Only the method
// name tells them apart, so a mix-up still compiles.
void ZTBridgeManager::TrackLevelStageStarted(int number, const NullableString& extra1, const NullableString& extra2,
                                             const NullableString& tag) {
    Post([=] {
        Bridge().TrackLevelStageStarted(number, ZTUtils::CheckNullString(extra1), ZTUtils::CheckNullString(extra2),
                                        ZTUtils::CheckNullString(tag));
    });
}
void ZTBridgeManager::TrackLevelStageCompleted(std::int64_t score, int number, const NullableString& extra1,
                                               const NullableString& extra2, const NullableString& tag) {
    Post([=] {
        Bridge().TrackLevelStageCompleted(score, number, ZTUtils::CheckNullString(extra1),
                                          ZTUtils::CheckNullString(extra2), ZTUtils::CheckNullString(tag));
    });
}
void ZTBridgeManager::TrackLevelStageFailed(std::int64_t score, int number, const NullableString& extra1,
                                            const NullableString& extra2, const NullableString& tag) {
    Post([=] {
        Bridge().TrackLevelStageFailed(score, number, ZTUtils::CheckNullString(extra1),
                                       ZTUtils::CheckNullString(extra2), ZTUtils::CheckNullString(tag));
    });
}
void ZTBridgeManager::TrackChunkStarted(const NullableString& name, int number, const NullableString& paramsJson) {
    Post([=] {
        Bridge().TrackChunkStarted(ZTUtils::CheckNullString(name), number, ZTUtils::CheckNullString(paramsJson));
    });
}
// Only TrackChunkStarted takes a name and a number. The completed and failed calls carry just the
// parameters, so the arguments do not say which chunk has ended.
void ZTBridgeManager::TrackChunkCompleted(const NullableString& paramsJson) {
    Post([=] { Bridge().TrackChunkCompleted(ZTUtils::CheckNullString(paramsJson)); });
}
void ZTBridgeManager::TrackChunkFailed(const NullableString& paramsJson) {
    Post([=] { Bridge().TrackChunkFailed(ZTUtils::CheckNullString(paramsJson)); });
}
void ZTBridgeManager::TrackTutorialStep(const NullableString& name, const NullableString& step) {
    Post([=] { Bridge().TrackTutorialStep(ZTUtils::CheckNullString(name), ZTUtils::CheckNullString(step)); });
}
void ZTBridgeManager::TrackTutorialCompleted() {
    Post([] { Bridge().TrackTutorialCompleted(); });
}
// The source type is a plain int and is not checked against a list of known values. The JSON is
// forwarded as text and not parsed here, so malformed text is not noticed at this point.
void ZTBridgeManager::TrackItem(const NullableString& name, int ownedItems, int sourceType,
                                const NullableString& paramsJson) {
    Post([=] {
        Bridge().TrackItem(ZTUtils::CheckNullString(name), ownedItems, sourceType,
                           ZTUtils::CheckNullString(paramsJson));
    });
}
void ZTBridgeManager::TrackItemLoss(const NullableString& name, int ownedItems, int sourceType,
                                    const NullableString& paramsJson) {
    Post([=] {
        Bridge().TrackItemLoss(ZTUtils::CheckNullString(name), ownedItems, sourceType,
                               ZTUtils::CheckNullString(paramsJson));
    });
}
void ZTBridgeManager::TrackClick(const NullableString& screen, const NullableString& element) {
    Post([=] { Bridge().TrackClick(ZTUtils::CheckNullString(screen), ZTUtils::CheckNullString(element)); });
}
void ZTBridgeManager::TrackScreen(const NullableString& screen) {
    Post([=] { Bridge().TrackScreen(ZTUtils::CheckNullString(screen)); });
}
// Amount and total are both 64-bit and stand side by side, so swapping them compiles. They are
// forwarded as given, with no check that one agrees with the other.
void ZTBridgeManager::TrackHardIncome(std::int64_t amount, std::int64_t total, const NullableString& place,
                                      const NullableString& extra) {
    Post([=] {
        Bridge().TrackHardIncome(amount, total, ZTUtils::CheckNullString(place), ZTUtils::CheckNullString(extra));
    });
}
// The direction is expressed by the method and not by the sign: the amount is neither negated nor
// checked, so a negative one goes on as it is.
void ZTBridgeManager::TrackHardOutcome(std::int64_t amount, std::int64_t total, const NullableString& place,
                                       const NullableString& extra) {
    Post([=] {
        Bridge().TrackHardOutcome(amount, total, ZTUtils::CheckNullString(place), ZTUtils::CheckNullString(extra));
    });
}
void ZTBridgeManager::TrackSoftIncome(std::int64_t amount, std::int64_t total, const NullableString& place,
                                      const NullableString& extra) {
    Post([=] {
        Bridge().TrackSoftIncome(amount, total, ZTUtils::CheckNullString(place), ZTUtils::CheckNullString(extra));
    });
}
void ZTBridgeManager::TrackSoftOutcome(std::int64_t amount, std::int64_t total, const NullableString& place,
                                       const NullableString& extra) {
    Post([=] {
        Bridge().TrackSoftOutcome(amount, total, ZTUtils::CheckNullString(place), ZTUtils::CheckNullString(extra));
    });
}
void ZTBridgeManager::TrackApplicationLoaded() {
    Post([] { Bridge().TrackApplicationLoaded(); });
}
void ZTBridgeManager::TrackAvailableMemory() {
    Post([] { Bridge().TrackAvailableMemory(); });
}
void ZTBridgeManager::OverrideTrackLevel(int level) {
    Post([=] { Bridge().OverrideTrackLevel(level); });
}
// The value is a float, which holds whole numbers exactly only up to 16777216. An argument of
// 16777217 has already become 16777216 before the lambda copies it.
void ZTBridgeManager::LogFacebookEvent(const NullableString& name, float valueToSum, const NullableString& paramsJson) {
    Post([=] {
        Bridge().LogFacebookEvent(ZTUtils::CheckNullString(name), valueToSum, ZTUtils::CheckNullString(paramsJson));
    });
}
void ZTBridgeManager::LogFirebaseEvent(const NullableString& name, float valueToSum, const NullableString& paramsJson) {
    Post([=] {
        Bridge().LogFirebaseEvent(ZTUtils::CheckNullString(name), valueToSum, ZTUtils::CheckNullString(paramsJson));
    });
}
void ZTBridgeManager::SetFirebaseUserProperty(const NullableString& key, const NullableString& value) {
    Post([=] { Bridge().SetFirebaseUserProperty(ZTUtils::CheckNullString(key), ZTUtils::CheckNullString(value)); });
}
void ZTBridgeManager::LogCrashlytics(const NullableString& message) {
    Post([=] { Bridge().LogCrashlytics(ZTUtils::CheckNullString(message)); });
}
// Copying an exception_ptr shares ownership of the exception object, so the exception outlives the
// caller's catch block for as long as the lambda holds it. A null pointer, which
// std::current_exception gives outside a handler, is passed on without a test.
void ZTBridgeManager::LogCrashlyticsException(std::exception_ptr exception) {
    Post([=] { Bridge().LogCrashlyticsException(exception); });
}
void ZTBridgeManager::SetCrashlyticsParam(const NullableString& key, const NullableString& value) {
    Post([=] { Bridge().SetCrashlyticsParam(ZTUtils::CheckNullString(key), ZTUtils::CheckNullString(value)); });
}
void ZTBridgeManager::ShowQorCatalogue(const NullableString& placement, const NullableString& catalogParams) {
    Post([=] {
        Bridge().ShowQorCatalogue(ZTUtils::CheckNullString(placement), ZTUtils::CheckNullString(catalogParams));
    });
}
void ZTBridgeManager::TrackQorCatalogueOffer(const NullableString& sourceType) {
    Post([=] { Bridge().TrackQorCatalogueOffer(ZTUtils::CheckNullString(sourceType)); });
}
// Unlike the tracking calls above, this one has a result and therefore goes through Wait.
bool ZTBridgeManager::IsFacebookSdkInitialized() {
    return Wait([] { return Bridge().IsFacebookSdkInitialized(); });
}

// Remote configuration and live server.
bool ZTBridgeManager::RequestRemoteConfigUpdate() {
    return Wait([] { return Bridge().RequestRemoteConfigUpdate(); });
}
void ZTBridgeManager::RequestConfigMigration(const NullableString& sourceVersion) {
    Post([=] { Bridge().RequestConfigMigration(ZTUtils::CheckNullString(sourceVersion)); });
}
int ZTBridgeManager::GetRequestConfigTimestamp() {
    return Wait([] { return Bridge().GetRequestConfigTimestamp(); });
}

// Consent, support, store, rate app, notifications.
bool ZTBridgeManager::GetGdprStatus() {
    return Wait([] { return Bridge().GetGdprStatus(); });
}
bool ZTBridgeManager::IsGdprApplicable() {
    return Wait([] { return Bridge().IsGdprApplicable(); });
}
// Returning from this call does not show that the bridge has already carried it out. Code that
// depends on the new consent state has to query it afterwards.
void ZTBridgeManager::RevokeGdprConsent() {
    Post([] { Bridge().RevokeGdprConsent(); });
}
NullableString ZTBridgeManager::GetPrivacyPolicyLink() {
    return Wait([] { return Bridge().GetPrivacyPolicyLink(); });
}
// Opens a page but also gives back a text, which is why it uses Wait and not Post. The result may
// be null.
NullableString ZTBridgeManager::OpenSupportPage(const NullableString& extra) {
    return Wait([=] { return Bridge().OpenSupportPage(ZTUtils::CheckNullString(extra)); });
}
bool ZTBridgeManager::ShowRateAppPopup() {
    return Wait([] { return Bridge().ShowRateAppPopup(); });
}
// The rate is passed on as given; no lower or upper limit is applied here.
bool ZTBridgeManager::ShowCustomRateAppPopup(int rate) {
    return Wait([=] { return Bridge().ShowCustomRateAppPopup(rate); });
}
bool ZTBridgeManager::GetRateAppShown() {
    return Wait([] { return Bridge().GetRateAppShown(); });
}
bool ZTBridgeManager::IsAppStoreAvailable() {
    return Wait([] { return Bridge().IsAppStoreAvailable(); });
}
bool ZTBridgeManager::IsAppInstalled(const NullableString& packageName) {
    return Wait([=] { return Bridge().IsAppInstalled(ZTUtils::CheckNullString(packageName)); });
}
// The store id is an int, so with 32-bit int it can be at most 2147483647. Both texts are copied
// into the lambda before this method returns.
void ZTBridgeManager::OpenStoreProductView(int storeId, const NullableString& skadData,
                                           const NullableString& storeUrl) {
    Post([=] {
        Bridge().OpenStoreProductView(storeId, ZTUtils::CheckNullString(skadData), ZTUtils::CheckNullString(storeUrl));
    });
}
// Asking for the token and reading it are two steps. This call returns nothing; the token is read
// with GetNotificationToken, whose result may be null.
void ZTBridgeManager::RequestNotificationToken() {
    Post([] { Bridge().RequestNotificationToken(); });
}
NullableString ZTBridgeManager::GetNotificationToken() {
    return Wait([] { return Bridge().GetNotificationToken(); });
}

// Localized remote messages and language.
NullableString ZTBridgeManager::GetLocalizedString(const NullableString& key, const NullableString& val1,
                                                   const NullableString& val2, const NullableString& val3,
                                                   const NullableString& val4, const NullableString& val5) {
    return Wait([=] {
        return Bridge().GetLocalizedString(ZTUtils::CheckNullString(key), ZTUtils::CheckNullString(val1),
                                           ZTUtils::CheckNullString(val2), ZTUtils::CheckNullString(val3),
                                           ZTUtils::CheckNullString(val4), ZTUtils::CheckNullString(val5));
    });
}
// Takes the same arguments as GetLocalizedString and also gives back a single text. This class
// neither builds nor splits that text, so its layout is set by the bridge.
NullableString ZTBridgeManager::GetLocalizedTuple(const NullableString& key, const NullableString& val1,
                                                  const NullableString& val2, const NullableString& val3,
                                                  const NullableString& val4, const NullableString& val5) {
    return Wait([=] {
        return Bridge().GetLocalizedTuple(ZTUtils::CheckNullString(key), ZTUtils::CheckNullString(val1),
                                          ZTUtils::CheckNullString(val2), ZTUtils::CheckNullString(val3),
                                          ZTUtils::CheckNullString(val4), ZTUtils::CheckNullString(val5));
    });
}
// The check and a later GetLocalizedString are two queries, so the caller still has to handle a
// null text after a true answer.
bool ZTBridgeManager::HasLocalizedMessage(const NullableString& key) {
    return Wait([=] { return Bridge().HasLocalizedMessage(ZTUtils::CheckNullString(key)); });
}
int ZTBridgeManager::GetCurrentLanguage() {
    return Wait([] { return Bridge().GetCurrentLanguage(); });
}
// Gives a text, while GetCurrentLanguage gives a number, so the two cannot be compared directly.
NullableString ZTBridgeManager::GetSystemLanguage() {
    return Wait([] { return Bridge().GetSystemLanguage(); });
}
void ZTBridgeManager::OverrideSystemLanguage(int language) {
    Post([=] { Bridge().OverrideSystemLanguage(language); });
}
// Takes the same int as OverrideSystemLanguage but calls a different bridge method. Neither checks
// that the number stands for a known language.
void ZTBridgeManager::ChangeLanguage(int language) {
    Post([=] { Bridge().ChangeLanguage(language); });
}

}  // namespace ZentrikSdk
