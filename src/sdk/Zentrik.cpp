/*
 * Forwards the game's calls to the objects that do the work: the native bridge, the SDK manager,
 * the remote configuration document and the performance services. The class keeps no state of its
 * own; small helpers fetch the shared objects on each call. Level, stage and chunk calls send
 * their event first and then open or end a frame-rate tag and a tracker segment, so a start needs
 * a later completed or failed call to close them. Many short overloads fill in absent arguments
 * and hand over to a fuller one.
 */
#include "sdk/Zentrik.h"

#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"
#include "sdk/DebugService.h"
#include "sdk/PerfomanceManager.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTManager.h"
#include "sdk/ZTPerformanceTrackerService.h"
#include "sdk/ZentrikDebug.h"

namespace ZentrikSdk {
namespace {

ZTBridgeManager& Bridge() { return ZTBridgeManager::Instance(); }
ZTManager& Manager() { return ZTManager::Instance(); }
// Returns a reference and not a copy, so the language calls below act on the same document that
// remoteConfig() and gameConfig() expose.
RemoteConfig& Document() { return RemoteConfigManager::Instance().Config; }

/// A parameter map as JSON text; a missing map is an empty text.
std::string ToJson(const std::optional<Zentrik::Params>& parameters) {
    // Only a missing map becomes an empty text; a map that is present but has no entries is still
    // written as JSON.
    return parameters ? Platform::JsonText::Write(*parameters) : std::string();
}

// OneParam("extra", "x") gives {"extra": "x"}. The value is made an object first so that the key
// can be set on it.
Zentrik::Params OneParam(const std::string& name, const std::string& value) {
    auto params = Zentrik::Params::object();
    params[name] = value;
    return params;
}

/// A level, stage or chunk began: its frame-rate tag and its tracker segment open.
void Began(const std::string& tagName, const std::string& tagExtra, const char* segment, const char* startTag) {
    // Levels, extra levels and stages share the tag name "level" and differ in tagExtra, while
    // their tracker segments have separate names.
    PerfomanceManager::StartTag(tagName, tagExtra);
    ZTPerformanceTrackerService::Start(segment, startTag);
}

// The tag is ended by name alone, without its extra. Both tagName and segment must repeat the
// names given to Began(), or the end does not refer to what was opened.
void Ended(const std::string& tagName, const char* segment, const char* endTag) {
    PerfomanceManager::EndTag(tagName);
    ZTPerformanceTrackerService::End(segment, endTag);
}

}  // namespace

// All trackEvent and trackTagEvent overloads end here. There is no initialization check on this
// path, unlike in the two offer calls above the event section.
void Zentrik::Track(Text name, int p1, int p2, int p3, int p4, Text extra1, Text extra2, Text tag) {
    Bridge().TrackEvent(name, p1, p2, p3, p4, extra1, extra2, tag);
}

// Start-up and state.

void Zentrik::init(const ZentrikConfig& withConfig) { Manager().Initialize(withConfig); }
bool Zentrik::isInitialized() { return Manager().IsInitialized(); }
float Zentrik::initializedProgress() { return Manager().InitializedProgress; }
EInitState Zentrik::GetInitState() { return Manager().InitState(); }
std::int32_t Zentrik::GetVersion() { return ZTManager::Version; }
// A null text from the native side becomes "", so a caller cannot tell null from empty. The other
// getters with value_or("") follow the same rule.
std::string Zentrik::BuildVersion() { return Bridge().GetAppVersionFullName().value_or(""); }
const ZentrikConfig& Zentrik::config() { return Manager().Config; }

// There are three outcomes: a record that reads is returned, a text that yields no record gives a
// default RuntimeInfo without a log line, and an exception gives the default after logging. A null
// native text is parsed as "".
RuntimeInfo Zentrik::runtimeInfo() {
    try {
        if (auto info = Platform::RecordSerializer::FromJson<RuntimeInfo>(Bridge().GetRuntimeInfo().value_or("")))
            return *info;
    } catch (...) {
        ZentrikDebug::LogError(ZTUtils::DescribeError("RuntimeInfo message: ", std::current_exception()));
    }
    return {};
}

const RemoteConfig& Zentrik::remoteConfig() { return Document(); }
const ZentrikGameConfig& Zentrik::gameConfig() { return Document().game_settings; }

// Ads.

void Zentrik::showBanner() { Manager().ShowBanner(); }
void Zentrik::hideBanner() { Manager().HideBanner(); }
// Asks the bridge directly, whereas showing and hiding the banner go through the manager.
float Zentrik::GetBackgroundBannerSize() { return Bridge().GetBackgroundBannerSize(); }
bool Zentrik::isInterstitialAvailable(Text place, int countdown) {
    return Manager().IsInterstitialAvailable(place, countdown);
}
bool Zentrik::isInterstitialWithCustomPopup(Text place) { return Manager().IsInterstitialWithCustomPopup(place); }

// The false asks for no popup; showInterstitialWithPopup() makes the same manager call with true.
// Note that the two public signatures order onClose and countdown differently.
bool Zentrik::showInterstitial(Text place, InterstitialCloseCallback onClose, int countdown) {
    return Manager().ShowInterstitial(place, false, countdown, std::move(onClose));
}

bool Zentrik::showInterstitialWithPopup(Text place, int countdown, InterstitialCloseCallback onClose) {
    return Manager().ShowInterstitial(place, true, countdown, std::move(onClose));
}

bool Zentrik::isRewardedAvailable(Text place) { return Manager().IsRewardedAvailable(place); }
bool Zentrik::isRewardedPlacementAvailable(Text place) { return Manager().IsRewardedPlacementAvailable(place); }
void Zentrik::showRewarded(Text place, RewardedCloseCallback onClose) {
    Manager().ShowRewarded(place, std::move(onClose));
}

void Zentrik::trackInterstitialOffer(Text place, Text extra) {
    // An offer made before initialization is logged and dropped; it is not kept for later. The
    // return only leaves the function, as LogError gives no value to pass on.
    if (!isInitialized()) return ZentrikDebug::LogError("Wait for Zentrik initialization.");
    Bridge().TrackInterstitialOffer(place, extra);
}

// Has the same gate as the interstitial offer, so an early call sends nothing.
void Zentrik::trackRewardedOffer(Text place, Text extra) {
    if (!isInitialized()) return ZentrikDebug::LogError("Wait for Zentrik initialization.");
    Bridge().TrackRewardedOffer(place, extra);
}

void Zentrik::ShowMaxMediationDebug() { Bridge().ShowMaxMediationDebug(); }

// Analytics events.

void Zentrik::trackEvent(Text name) { Track(name, 0, 0, 0, 0, {}, {}, {}); }
void Zentrik::trackEvent(Text name, int p1) { Track(name, p1, 0, 0, 0, {}, {}, {}); }
void Zentrik::trackEvent(Text name, int p1, int p2) { Track(name, p1, p2, 0, 0, {}, {}, {}); }
// The argument types choose the overload, and the gaps are filled by position: trackEvent("x", 5,
// "a") becomes Track("x", 5, 0, 0, 0, "a", "", "").
void Zentrik::trackEvent(Text name, int p1, Text extra1) { Track(name, p1, 0, 0, 0, extra1, {}, {}); }
void Zentrik::trackEvent(Text name, int p1, int p2, Text extra1) { Track(name, p1, p2, 0, 0, extra1, {}, {}); }
void Zentrik::trackEvent(Text name, int p1, int p2, int p3, Text extra1) { Track(name, p1, p2, p3, 0, extra1, {}, {}); }
void Zentrik::trackEvent(Text name, Text extra1) { Track(name, 0, 0, 0, 0, extra1, {}, {}); }
// The third text is extra2 and not a tag; an event with a tag needs trackTagEvent().
void Zentrik::trackEvent(Text name, Text extra1, Text extra2) { Track(name, 0, 0, 0, 0, extra1, extra2, {}); }
void Zentrik::trackEvent(Text name, int p1, Text extra1, Text extra2) { Track(name, p1, 0, 0, 0, extra1, extra2, {}); }
void Zentrik::trackEvent(Text name, int p1, int p2, Text extra1, Text extra2) {
    Track(name, p1, p2, 0, 0, extra1, extra2, {});
}
// The tag is the second argument here but the last one of Track(). All these parameters are plain
// texts, so a mix-up would still compile.
void Zentrik::trackTagEvent(Text name, Text tag, int p1, int p2, Text extra1, Text extra2) {
    Track(name, p1, p2, 0, 0, extra1, extra2, tag);
}
void Zentrik::trackTagEvent(Text name, Text tag, int p1, int p2, int p3, Text extra1, Text extra2) {
    Track(name, p1, p2, p3, 0, extra1, extra2, tag);
}
// The only public overload that can set p4; the others send 0 in its place.
void Zentrik::trackTagEvent(Text name, Text tag, int p1, int p2, int p3, int p4, Text extra1, Text extra2) {
    Track(name, p1, p2, p3, p4, extra1, extra2, tag);
}
// Makes the same Track() call as trackEvent(name, extra1).
void Zentrik::trackEventWithoutInit(Text name, Text extra1) { Track(name, 0, 0, 0, 0, extra1, {}, {}); }

// Level, stage and chunk events.

void Zentrik::trackLevelStarted(int level) { trackLevelStarted({}, level); }
void Zentrik::trackLevelStarted(Text tag, int level, std::int64_t score, Text extra1, int number, Text extra2) {
    // The bridge takes number before both extras, while the public signature has it between them.
    Bridge().TrackLevelStarted(level, score, number, extra1, extra2, tag);
    // For level 12 this opens the tag "level" with the extra "12", and the segment "level" with
    // the start tag "level_started".
    Began("level", std::to_string(level), "level", "level_started");
}
void Zentrik::trackLevelCompleted(int level, std::int64_t score) { trackLevelCompleted({}, level, score); }
void Zentrik::trackLevelCompleted(Text tag, int level, std::int64_t score, Text extra1, int number, Text extra2) {
    Bridge().TrackLevelCompleted(level, score, number, extra1, extra2, tag);
    // Ends the names that trackLevelStarted() opened. The level number is not needed here, since
    // neither the tag nor the segment is looked up by it.
    Ended("level", "level", "level_completed");
}
void Zentrik::trackLevelFailed(int level, std::int64_t score) { trackLevelFailed({}, level, score); }
void Zentrik::trackLevelFailed(Text tag, int level, std::int64_t score, Text extra1, int number, Text extra2) {
    Bridge().TrackLevelFailed(level, score, number, extra1, extra2, tag);
    // Closes the same tag and segment as a completed level; only the end tag tells the two results
    // apart.
    Ended("level", "level", "level_failed");
}
void Zentrik::trackLevelExtraStarted() { trackLevelExtraStarted(std::string()); }
void Zentrik::trackLevelExtraStarted(Text tag, int number, Text extra1, Text extra2) {
    Bridge().TrackLevelExtraStarted(number, extra1, extra2, tag);
    // The frame-rate extra is the fixed text "extraLevel", so number reaches the event but not the
    // tag.
    Began("level", "extraLevel", "extra", "extra_started");
}
// The explicit 0 selects the overload that takes a number. Passing just tag and extra1 would
// select this overload again and recurse without end.
void Zentrik::trackLevelExtraStarted(Text tag, Text extra1) { trackLevelExtraStarted(tag, 0, extra1); }
void Zentrik::trackLevelExtraCompleted(std::int64_t score) { trackLevelExtraCompleted({}, score); }
void Zentrik::trackLevelExtraCompleted(Text tag, std::int64_t score, int number, Text extra1, Text extra2) {
    Bridge().TrackLevelExtraCompleted(score, number, extra1, extra2, tag);
    // The tag to end is "level", but the segment is "extra", matching the pair opened by
    // trackLevelExtraStarted().
    Ended("level", "extra", "extra_completed");
}
// The 0 stands for the absent number and moves extra1 to its place in the fuller overload.
void Zentrik::trackLevelExtraCompleted(Text tag, std::int64_t score, Text extra1) {
    trackLevelExtraCompleted(tag, score, 0, extra1);
}
void Zentrik::trackLevelExtraFailed(std::int64_t score) { trackLevelExtraFailed({}, score); }
void Zentrik::trackLevelExtraFailed(Text tag, std::int64_t score, int number, Text extra1, Text extra2) {
    Bridge().TrackLevelExtraFailed(score, number, extra1, extra2, tag);
    Ended("level", "extra", "extra_failed");
}
void Zentrik::trackLevelExtraFailed(Text tag, std::int64_t score, Text extra1) {
    trackLevelExtraFailed(tag, score, 0, extra1);
}
void Zentrik::trackLevelStageStarted(int number) { trackLevelStageStarted({}, number); }
void Zentrik::trackLevelStageStarted(Text tag, int number, Text extra1, Text extra2) {
    Bridge().TrackLevelStageStarted(number, extra1, extra2, tag);
    // Stage 3 opens the tag "level" with the extra "stage_3"; the segment is "stage" for every
    // number.
    Began("level", "stage_" + std::to_string(number), "stage", "stage_started");
}
void Zentrik::trackLevelStageCompleted(int number, std::int64_t score) { trackLevelStageCompleted({}, number, score); }
void Zentrik::trackLevelStageCompleted(Text tag, int number, std::int64_t score, Text extra1, Text extra2) {
    // The bridge takes score before number, the reverse of this method's own order. Both are
    // integers, so swapping them would compile and send wrong values.
    Bridge().TrackLevelStageCompleted(score, number, extra1, extra2, tag);
    Ended("level", "stage", "stage_completed");
}
void Zentrik::trackLevelStageFailed(int number, std::int64_t score) { trackLevelStageFailed({}, number, score); }
void Zentrik::trackLevelStageFailed(Text tag, int number, std::int64_t score, Text extra1, Text extra2) {
    // Score comes before number here too, as in the completed call.
    Bridge().TrackLevelStageFailed(score, number, extra1, extra2, tag);
    Ended("level", "stage", "stage_failed");
}
void Zentrik::trackChunkStarted(Text name, int sequenceNumber, const std::optional<Params>& customData) {
    Bridge().TrackChunkStarted(name, sequenceNumber, ToJson(customData));
    // A chunk named "intro" with sequence number 2 gets the tag extra "intro|2", which keeps
    // repeated names apart.
    Began("chunk", name + "|" + std::to_string(sequenceNumber), "chunk", "chunk_started");
}
// Takes no name or number: the end goes to the one "chunk" tag and segment, whichever chunk opened
// them.
void Zentrik::trackChunkCompleted(const std::optional<Params>& customData) {
    Bridge().TrackChunkCompleted(ToJson(customData));
    Ended("chunk", "chunk", "chunk_completed");
}
void Zentrik::trackChunkFailed(const std::optional<Params>& customData) {
    Bridge().TrackChunkFailed(ToJson(customData));
    // Uses the same tag and segment as completion, so a chunk should be ended by one of the two
    // calls and not by both.
    Ended("chunk", "chunk", "chunk_failed");
}

// Other analytics.

void Zentrik::trackTutorialStep(Text tutorialName, Text stepName) {
    Bridge().TrackTutorialStep(tutorialName, stepName);
}
void Zentrik::trackTutorialCompleted() { Bridge().TrackTutorialCompleted(); }
// Sends no custom data at all (nullopt), whereas the map overload turns a missing map into an
// empty text.
void Zentrik::trackItem(Text item) { Bridge().TrackItem(item, 0, 0, std::nullopt); }
void Zentrik::trackItem(Text item, int ownedItems, ZentrikItemSource sourceId,
                        const std::optional<Params>& customData) {
    Bridge().TrackItem(item, ownedItems, static_cast<int>(sourceId), ToJson(customData));
}
// The text is passed on as it is, with no JSON written or checked here. The order of customData
// and sourceId is the reverse of the map overload's.
void Zentrik::trackItem(Text item, int ownedItems, Text customData, ZentrikItemSource sourceId) {
    Bridge().TrackItem(item, ownedItems, static_cast<int>(sourceId), customData);
}
void Zentrik::trackItemLoss(Text item, int ownedItems, ZentrikItemSource sourceId,
                            const std::optional<Params>& customData) {
    // The source goes over the bridge as the enum's number, so renumbering ZentrikItemSource would
    // change what is sent.
    Bridge().TrackItemLoss(item, ownedItems, static_cast<int>(sourceId), ToJson(customData));
}
void Zentrik::trackItemLoss(Text item, int ownedItems, Text customData, ZentrikItemSource sourceId) {
    Bridge().TrackItemLoss(item, ownedItems, static_cast<int>(sourceId), customData);
}
void Zentrik::trackScreen(Text screen) {
    Bridge().TrackScreen(screen);
    // Hands the performance manager the new screen as well, so the two stay in step only when
    // screens are reported through this method.
    PerfomanceManager::UpdateScreen(screen);
}
// The screen goes out with the click event alone; it does not update the performance manager's
// screen.
void Zentrik::trackClick(Text screen, Text element) { Bridge().TrackClick(screen, element); }
void Zentrik::trackSoftIncome(std::int64_t amount, std::int64_t total, Text place, Text extra) {
    Bridge().TrackSoftIncome(amount, total, place, extra);
}
// The amount is passed on with the sign the caller gave it; income and outcome differ by the
// bridge method, not by a negated number.
void Zentrik::trackSoftOutcome(std::int64_t amount, std::int64_t total, Text place, Text extra) {
    Bridge().TrackSoftOutcome(amount, total, place, extra);
}
void Zentrik::trackHardIncome(std::int64_t amount, std::int64_t total, Text place, Text extra) {
    Bridge().TrackHardIncome(amount, total, place, extra);
}
void Zentrik::trackHardOutcome(std::int64_t amount, std::int64_t total, Text place, Text extra) {
    Bridge().TrackHardOutcome(amount, total, place, extra);
}
void Zentrik::trackApplicationLoaded() { Bridge().TrackApplicationLoaded(); }

void Zentrik::logFBAppEvent(Text logEvent, std::optional<float> valueToSum, const std::optional<Params>& parameters) {
    // An absent value is sent as 0, so past this point it cannot be told from a real 0.
    Bridge().LogFacebookEvent(logEvent, valueToSum.value_or(0.0f), ToJson(parameters));
}
bool Zentrik::isFacebookSDKInitialized() { return Bridge().IsFacebookSdkInitialized(); }

void Zentrik::logFirebaseEvent(Text eventName, Text extraParam) {
    // The nullopt in second place selects the overload with an optional number. Both branches of
    // the condition are spelled as std::optional<Params> because they need one common type.
    logFirebaseEvent(
        eventName, std::nullopt,
        extraParam.empty() ? std::optional<Params>() : std::optional<Params>(OneParam("extra", extraParam)));
}
// Only the name decides whether parameters are sent: ("e", "key", "") still sends {"key": ""},
// while an empty paramName drops paramValue too.
void Zentrik::logFirebaseEvent(Text eventName, Text paramName, Text paramValue) {
    logFirebaseEvent(
        eventName, std::nullopt,
        paramName.empty() ? std::optional<Params>() : std::optional<Params>(OneParam(paramName, paramValue)));
}
void Zentrik::logFirebaseEvent(Text eventName, std::optional<float> valueToSum,
                               const std::optional<Params>& parameters) {
    Bridge().LogFirebaseEvent(eventName, valueToSum.value_or(0.0f), ToJson(parameters));
}
void Zentrik::setCrashlyticsParam(Text name, Text value) { Bridge().SetCrashlyticsParam(name, value); }
void Zentrik::logCrashlytics(Text message) { Bridge().LogCrashlytics(message); }
void Zentrik::logCrashlyticsException(const std::exception_ptr& exception) {
    Bridge().LogCrashlyticsException(exception);
}
void Zentrik::setFirebaseUserProperty(Text key, Text value) { Bridge().SetFirebaseUserProperty(key, value); }
void Zentrik::overrideTrackLevel(int level) { Bridge().OverrideTrackLevel(level); }

// Consent, support, rate app, notifications.

void Zentrik::revokeGdprConsent() { Bridge().RevokeGdprConsent(); }
// Has three states. Test has_value() before the value: used directly as a condition, an optional
// that holds false counts as true.
std::optional<bool> Zentrik::isGdprApplicable() { return Bridge().IsGdprApplicable(); }
bool Zentrik::GetGdprStatus() { return Bridge().GetGdprStatus(); }
std::string Zentrik::GetPrivacyPolicyLink() { return Bridge().GetPrivacyPolicyLink().value_or(""); }
std::string Zentrik::OpenSupportPage(Text extra) { return Bridge().OpenSupportPage(extra).value_or(""); }
bool Zentrik::showRateAppPopup() { return Bridge().ShowRateAppPopup(); }
bool Zentrik::showCustomRateAppPopup(int rate) { return Bridge().ShowCustomRateAppPopup(rate); }
// The answer comes from the bridge; this method does not read the similar flag in
// ZTStorageService.
bool Zentrik::IsRateAppPopupShown() { return Bridge().GetRateAppShown(); }
void Zentrik::RequestNotificationToken() { Bridge().RequestNotificationToken(); }
std::string Zentrik::GetNotificationToken() { return Bridge().GetNotificationToken().value_or(""); }

// Remote messages and language.

std::string Zentrik::getLocalizedString(Text key, const NullableString& val1, const NullableString& val2,
                                        const NullableString& val3, const NullableString& val4,
                                        const NullableString& val5) {
    // Drops the flag that comes with the text; call getLocalizedTuple() when it is needed.
    return getLocalizedTuple(key, val1, val2, val3, val4, val5).first;
}

std::pair<std::string, bool> Zentrik::getLocalizedTuple(Text key, const NullableString& val1,
                                                        const NullableString& val2, const NullableString& val3,
                                                        const NullableString& val4, const NullableString& val5) {
    return Document().getLocalizedMessage(key, val1, val2, val3, val4, val5);
}

bool Zentrik::hasLocalizedMessage(Text key) { return Document().hasLocalizedMessage(key); }

std::optional<RCLocalizedMessagesDTO> Zentrik::getRemoteLocalizedMessages(Text key) {
    // The document hands out a pointer, null when it has no record. Returning a copy keeps the
    // caller's result independent of later changes to the document.
    if (const auto* record = Document().getRemoteLocalizedMessages(key)) return *record;
    return std::nullopt;
}

ZentrikLanguage Zentrik::getCurrentLanguage() { return Manager().CurrentLanguage; }

// Both sides have to be told: the bridge gets the enum's number and the document sets up its texts
// for the new language. Unlike overrideSystemLanguage(), nothing here checks initialization or
// calls SaveOverrideLanguage().
void Zentrik::changeLanguage(ZentrikLanguage language) {
    Bridge().ChangeLanguage(static_cast<int>(language));
    Document().setupLocalization(language);
}

void Zentrik::overrideSystemLanguage(ZentrikLanguage language) {
    Bridge().OverrideSystemLanguage(static_cast<int>(language));
    Document().SaveOverrideLanguage(language);
    // Before initialization the choice is only handed to the bridge and saved; the texts are set
    // up at once only when the SDK is already running.
    if (isInitialized()) Document().setupLocalization(language);
}

// Performance.

void Zentrik::startFPSTag(Text tagName) { PerfomanceManager::StartTag(tagName, "manual"); }
// Manual tags share their names with the automatic ones: ending "level" or "chunk" here makes the
// same call as the end of a level or chunk.
void Zentrik::endFPSTag(Text tagName) { PerfomanceManager::EndTag(tagName); }
void Zentrik::startTimeFPSTag(Text tagName, int seconds) {
    PerfomanceManager::StartTimeTag(tagName, seconds, "manual");
}
void Zentrik::SetFPSGameContext(Text data) { PerfomanceManager::SetGameContext(data); }
// Each call replaces the former context; nothing is appended.
void Zentrik::SetEngineExceptionContext(Text data) { DebugService::EngineExceptionContext = data; }

// Remote configuration, identity and play time.

bool Zentrik::RequestRemoteConfigUpdate() { return Bridge().RequestRemoteConfigUpdate(); }
void Zentrik::requestConfigMigration(Text sourceVersion) { Bridge().RequestConfigMigration(sourceVersion); }
// Read from the configuration document in memory, so it does not start a request.
std::int32_t Zentrik::GetRequestConfigTimestamp() { return Document().runtime.timestamp; }
// Only the exact value 1 counts as a debug user; any other number gives false.
bool Zentrik::IsDebugUser() { return Document().runtime.debug == 1; }

// The SDK's own log and the native side's log are separate switches, so both have to be turned
// off.
void Zentrik::DisableZentrikLogs() {
    ZentrikDebug::DisableZentrikLogs();
    Bridge().DisableLogs();
}

void Zentrik::SetPlayerId(Text playerId) { Bridge().SetPlayerId(playerId); }
void Zentrik::SetExperimentDeviceId(Text deviceId) { Bridge().SetExperimentDeviceId(deviceId); }
int Zentrik::GetPlayingTime() { return Bridge().GetPlayingTime(); }
std::string Zentrik::GetSessionId() { return Bridge().GetSessionId().value_or(""); }
AttributionResponseData Zentrik::GetAttributionData() { return Bridge().GetAttributionData(); }
int Zentrik::GetTotalMemory() { return Bridge().GetTotalMemory(); }
int Zentrik::GetFreeMemory() { return Bridge().GetFreeMemory(); }
void Zentrik::RequestLiveServer(const NullableString& requestName, const NullableString& requestData,
                                std::function<void(const std::string&)> onResult) {
    // Name and data go through unchanged, so none and "" stay distinct up to the request manager.
    // The callback is moved and must not be used here afterwards.
    LiveRequestManager::Instance().RequestLiveServer(requestName, requestData, std::move(onResult));
}
void Zentrik::RequestPayerPrediction(std::function<void(const LiveRequestPayerPrediction*)> onResult) {
    LiveRequestManager::Instance().RequestPayerPrediction(std::move(onResult));
}

}  // namespace ZentrikSdk
