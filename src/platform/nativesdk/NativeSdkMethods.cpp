// The static methods of the bridge class: name, argument kinds and behaviour of each.
#include <functional>
#include <map>

#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/data/DataErrors.h"
#include "platform/data/DateTime.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/nativesdk/NativeException.h"
#include "platform/nativesdk/NativeProxy.h"
#include "platform/nativesdk/NativeSdkState.h"

namespace Platform::NativeSdk {
namespace {

using Handler = std::function<NativeValue(NativeSdk&, const NativeArgs&)>;

/// Argument kinds, one letter each: S String (null allowed), I int, L long, F float, B boolean,
/// P proxy.
struct Method {
    // One letter per argument, so the length is also the exact argument count: "SIS" takes three
    // arguments and "" takes none.
    const char* params;
    // Runs after Invoke has matched the arguments against params, so a handler may index args up
    // to that length without checking. Invoke holds no lock at that point; a handler takes it
    // through WithState where it needs the state.
    Handler handler;
};
using Table = std::map<std::string, Method, std::less<>>;

// Kinds must agree exactly, with no widening: an Int does not satisfy 'L'. Null passes for 'S' and
// 'P', the two reference kinds, so handlers of those arguments must cope with it.
bool Matches(char kind, const NativeValue& value) {
    auto actual = KindOf(value);
    switch (kind) {
        case 'S':
            return actual == NativeKind::String || actual == NativeKind::Null;
        case 'I':
            return actual == NativeKind::Int;
        case 'L':
            return actual == NativeKind::Long;
        case 'F':
            return actual == NativeKind::Float;
        case 'B':
            return actual == NativeKind::Boolean;
        case 'P':
            return actual == NativeKind::Proxy || actual == NativeKind::Null;
    }
    // An unknown letter matches nothing, so a table entry with a mistyped letter rejects every
    // call instead of accepting any value.
    return false;
}

bool Matches(const std::string& params, const NativeArgs& args) {
    // Comparing the sizes first keeps params[i] in range in the loop below.
    if (params.size() != args.size()) return false;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!Matches(params[i], args[i])) return false;
    return true;
}

// Builds the argument part of the error text in Invoke: a text and an int give "(String, int)", no
// arguments give "()". A null argument appears as "null", since its declared type is not known
// here.
std::string Describe(const NativeArgs& args) {
    std::string text = "(";
    for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + std::string(KindName(KindOf(args[i])));
    return text + ")";
}

// Turns a null String into "", so handlers need no null case. Another kind would throw from
// AsString; the handlers call this on arguments whose table letter is 'S', which rules that out.
std::string Text(const NativeValue& value) { return AsString(value).value_or(""); }

/// A member's text value in a JSON object ("" when absent, not text, or the text is no JSON).
std::string JsonMember(const std::string& json, const std::string& key) {
    try {
        const JsonValue document = JsonText::Parse(json);
        auto member = document.find(key);
        return member != document.end() && member->is_string() ? member->get<std::string>() : std::string();
    } catch (const SerializationException&) {
        // Swallowed so that malformed text does not fail the bridge call: initIfNeeded, for
        // example, still starts, with an empty app key.
        return {};
    }
}

// For methods that are accepted without effect. Invoke has already checked the name, the argument
// kinds and FailingMethods, so a wrong call to one of them still throws.
NativeValue Nothing(NativeSdk&, const NativeArgs&) { return {}; }

/// A method answering from the state under the lock.
template <class F>
Handler Read(F read) {
    // The arguments are dropped, so a method that needs them cannot use this wrapper. The callable
    // is captured by value because the handler lives in the static table long after this function
    // has returned.
    return [read](NativeSdk& sdk, const NativeArgs&) -> NativeValue { return NativeSdkMethods::WithState(sdk, read); };
}

/// A method changing the state under the lock; answers null.
template <class F>
Handler Write(F write) {
    return [write](NativeSdk& sdk, const NativeArgs& args) -> NativeValue {
        // Capturing args by reference is fine here, as WithState runs the callable before it
        // returns.
        NativeSdkMethods::WithState(sdk, [&](auto& state) { write(state, args); });
        return {};
    };
}

// Narrows Read to the settings. The field is turned into a NativeValue inside the callable, so
// texts are copied while the lock is still held.
template <class F>
Handler Setting(F field) {
    return Read([field](auto& state) -> NativeValue { return field(state.settings); });
}

// The pointer itself is kept in the handler, so key must live as long as the table; the callers
// pass string literals. RuntimeInfo is parsed again on each call: with the default settings,
// "deviceOs" gives "Android 14".
Handler RuntimeInfoMember(const char* key) {
    return Read([key](auto& state) -> NativeValue { return JsonMember(state.settings.RuntimeInfo, key); });
}

// The first call records the app key and start time and queues init state 1 on the native thread.
// Later calls change nothing, even with another key. The second argument is not read.
NativeValue InitIfNeeded(NativeSdk& sdk, const NativeArgs& args) {
    const auto appKey = JsonMember(Text(args[0]), "appKey");
    // The flag is tested and set under one lock, so of two simultaneous calls just one gets true
    // and starts the sequence.
    bool start = NativeSdkMethods::WithState(sdk, [&](auto& state) {
        if (state.initStarted) return false;
        state.initStarted = true;
        state.appKey = appKey;
        state.initAt = Clock::SinceStartup();
        return true;
    });
    // Queued after the lock is released. The job holds sdk by reference, so sdk must outlive the
    // jobs on its thread.
    if (start) NativeSdkMethods::Schedule(sdk, 0, [&sdk] { NativeSdkMethods::RunInitState(sdk, 1); });
    return {};
}

/// Shows an ad when one is available: reports it, then closes it later from the native thread.
NativeValue ShowAd(NativeSdk& sdk, const std::string& type) {
    // One copy of the settings serves the whole call, so the availability check, the delays and
    // the granted flag belong together.
    auto settings = sdk.Settings();
    // Any type other than "rewarded" counts as an interstitial.
    bool available = type == "rewarded" ? settings.RewardedAvailable : settings.InterstitialAvailable;
    // An unavailable ad answers false and sends no callbacks at all, so a caller must not wait for
    // a close.
    if (!available) return false;
    auto time = std::to_string(DateTime::UtcNow().ToUnixTimeSeconds());
    int delay = settings.CallbackDelayMs;
    // The three reports share one delay and are queued in this order: shown, displayed, revenue
    // paid.
    NativeSdkMethods::CallbackLater(sdk, delay, "onAdShown",
                                    {type, time, std::string("headless"), std::string("creative-1")});
    NativeSdkMethods::CallbackLater(
        sdk, delay, "onAdDisplayed",
        {type, std::string(R"({"MaxAdUnit":")" + type +
                           R"(-unit","NetworkName":"headless","MaxCreativeId":"creative-1","Cpm":1.5})")});
    // The amount is what one impression earns at the Cpm reported above: 1.5 per thousand is
    // 0.0015. For "rewarded" the ID reads "rewarded-unit", the same as MaxAdUnit.
    NativeSdkMethods::CallbackLater(
        sdk, delay, "onAdRevenuePaid",
        {type, std::string(R"({"ID":")" + type + R"(-unit","SubID":"headless","Amount":0.0015})")});
    // The close delay counts from this call, not from the shown report: with the defaults of 400
    // and 20 ms, the close follows about 380 ms after it. The rewarded close carries the granted
    // flag, the interstitial one has no arguments.
    if (type == "rewarded")
        NativeSdkMethods::CallbackLater(sdk, settings.AdCloseDelayMs, "onRewardedClosed", {settings.RewardedGranted});
    else
        NativeSdkMethods::CallbackLater(sdk, settings.AdCloseDelayMs, "onInterstitialClosed", {});
    return true;
}

NativeValue RequestLiveServer(NativeSdk& sdk, const NativeArgs& args) {
    auto proxy = std::get_if<std::shared_ptr<NativeProxy>>(&args[2]);
    // 'P' lets Null through, for which get_if gives no pointer, and a proxy value may itself be
    // empty. Either way there is nobody to answer, so no job is queued.
    if (!proxy || !*proxy) return {};
    auto settings = sdk.Settings();
    // This call is in the journal already.
    const auto call = sdk.Count("requestLiveServer") - 1;
    // The count includes this call, so call is a zero-based index. With two LiveServerAnswers,
    // requests 1 and 2 have index 0 and 1 and take them; request 3 has index 2 and gets
    // LiveServerResponse, or the built-in "ok" text naming the request when that is empty.
    auto response = call < settings.LiveServerAnswers.size() ? settings.LiveServerAnswers[call]
                    : settings.LiveServerResponse.empty()    ? R"({"request":")" + Text(args[0]) + R"(","status":"ok"})"
                                                             : settings.LiveServerResponse;
    // The proxy is captured as a shared_ptr copy, which keeps it alive until the job has run, even
    // if the caller lets go of it meanwhile.
    NativeSdkMethods::Schedule(sdk, settings.CallbackDelayMs, [&sdk, proxy = *proxy, response] {
        NativeSdkMethods::InvokeProxy(sdk, proxy, "invoke", {response});
    });
    return {};
}

// True means that the job was queued, not that a document was published; PublishDocument runs
// later on the native thread.
NativeValue RequestRemoteConfigUpdate(NativeSdk& sdk, const NativeArgs&) {
    NativeSdkMethods::Schedule(sdk, sdk.Settings().CallbackDelayMs, [&sdk] { NativeSdkMethods::PublishDocument(sdk); });
    return true;
}

// The request is marked at once and the callback follows after the delay, so getNotificationToken
// already answers the token before onNotificationTokenReceived arrives.
NativeValue RequestNotificationToken(NativeSdk& sdk, const NativeArgs&) {
    auto token = NativeSdkMethods::WithState(sdk, [](auto& state) {
        state.tokenRequested = true;
        return state.settings.NotificationToken;
    });
    NativeSdkMethods::CallbackLater(sdk, sdk.Settings().CallbackDelayMs, "onNotificationTokenReceived", {token});
    return {};
}

/// One debug line per event, as the device's log shows what the SDK sends: the name and the
/// numbers that are set ("[Native] trackEvent zt_version_engine param1=7"). The texts stay out:
/// they may carry a player's ids or an error's whole message.
NativeValue TrackEvent(NativeSdk&, const NativeArgs& args) {
    std::string line = "[Native] trackEvent " + Text(args[0]);
    // The empty first entry stands for the event name, so that an argument's index is also the
    // index of its label.
    static constexpr const char* Names[] = {"", "param1", "param2", "param3", "param4"};
    // Stops at index 4 because the arguments after it are texts, on which AsInt would throw. Zero
    // counts as not set: the values 7, 0, 3, 0 log "param1=7 param3=3".
    for (std::size_t i = 1; i < args.size() && i <= 4; ++i)
        if (const auto value = AsInt(args[i]); value != 0) line += std::string(" ") + Names[i] + "=" + std::to_string(value);
    Console::LogDebug(line);
    return {};
}

// Echoes the first argument back through the callback; the second is not read.
NativeValue ShowQorCatalogue(NativeSdk& sdk, const NativeArgs& args) {
    NativeSdkMethods::CallbackLater(sdk, sdk.Settings().CallbackDelayMs, "onQorCatalogueShown", {Text(args[0])});
    return {};
}

// Apart from trackEvent, which logs, and showQorCatalogue, which calls back, these entries have no
// effect. They are listed so that the game's calls still have their names and argument kinds
// checked.
void AddAnalytics(Table& t) {
    for (const char* name : {"showBanner", "hideBanner", "showMediationDebugger", "trackTutorialCompleted",
                             "trackApplicationLoaded", "trackAvailableMemory"})
        t[name] = {"", Nothing};
    for (const char* name : {"trackInterstitialOffer", "trackRewardedOffer", "trackTutorialStep", "trackClick",
                             "setFirebaseUserProperty", "setCrashlyticsParam", "logCrashlyticsException"})
        t[name] = {"SS", Nothing};
    for (const char* name : {"setPlayerId", "setExperimentDeviceId", "trackChunkCompleted", "trackChunkFailed",
                             "trackScreen", "logCrashlytics", "trackQorCatalogueOffer", "requestConfigMigration"})
        t[name] = {"S", Nothing};
    t["trackEvent"] = {"SIIIISSS", TrackEvent};
    // The second argument is a Long between two Ints. Passing an Int there fails the kind check,
    // and Invoke reports it as a missing method.
    for (const char* name : {"trackLevelStarted", "trackLevelCompleted", "trackLevelFailed"})
        t[name] = {"ILISSS", Nothing};
    for (const char* name : {"trackLevelExtraStarted", "trackLevelStageStarted"}) t[name] = {"ISSS", Nothing};
    for (const char* name :
         {"trackLevelExtraCompleted", "trackLevelExtraFailed", "trackLevelStageCompleted", "trackLevelStageFailed"})
        t[name] = {"LISSS", Nothing};
    t["trackChunkStarted"] = {"SIS", Nothing};
    for (const char* name : {"trackItem", "trackItemLoss"}) t[name] = {"SIIS", Nothing};
    for (const char* name : {"trackHardIncome", "trackHardOutcome", "trackSoftIncome", "trackSoftOutcome"})
        t[name] = {"LLSS", Nothing};
    t["overrideTrackLevel"] = {"I", Nothing};
    for (const char* name : {"logFacebookEvent", "logFirebaseEvent"}) t[name] = {"SFS", Nothing};
    t["showQorCatalogue"] = {"SS", ShowQorCatalogue};
}

void AddInitAndDevice(Table& t) {
    t["initIfNeeded"] = {"SS", InitIfNeeded};
    // A null proxy removes the listener. The kind is tested first because std::get on a Null value
    // would throw std::bad_variant_access.
    t["setCallback"] = {"P", Write([](auto& state, const NativeArgs& args) {
                            state.listener = std::get_if<std::shared_ptr<NativeProxy>>(&args[0])
                                                 ? std::get<std::shared_ptr<NativeProxy>>(args[0])
                                                 : nullptr;
                        })};
    t["disableLogs"] = {"", Write([](auto& state, const NativeArgs&) { state.logsDisabled = true; })};
    // Init counts as complete from state 7, the last one: state 6 still answers false.
    t["isInitialized"] = {"", Read([](auto& state) -> NativeValue { return state.stateNumber >= 7; })};
    t["getInitStateProgress"] = {"", Read([](auto& state) -> NativeValue { return state.progress; })};
    t["getInitStateNumber"] = {"", Read([](auto& state) -> NativeValue { return std::int32_t{state.stateNumber}; })};
    // True as soon as initIfNeeded has been accepted, thus before isInitialized turns true.
    t["isFacebookSdkInitialized"] = {"", Read([](auto& state) -> NativeValue { return state.initStarted; })};
    t["getSdkVersionCode"] = {"", Setting([](auto& s) -> NativeValue { return std::int32_t{s.SdkVersionCode}; })};
    t["getSdkVersionName"] = {"", Setting([](auto& s) -> NativeValue { return s.SdkVersionName; })};
    t["getAppVersionCode"] = {"", Setting([](auto& s) -> NativeValue { return std::int32_t{s.AppVersionCode}; })};
    t["getAppVersionFullName"] = {"", Setting([](auto& s) -> NativeValue { return s.AppVersionFullName; })};
    t["getAppVersionOriginalName"] = {"", Setting([](auto& s) -> NativeValue { return s.AppVersionOriginalName; })};
    t["getRuntimeInfo"] = {"", Setting([](auto& s) -> NativeValue { return s.RuntimeInfo; })};
    // These six read single members of the text that getRuntimeInfo returns whole, so changing
    // that one setting keeps them all in agreement.
    t["getRuntimeInfoAdvertisingId"] = {"", RuntimeInfoMember("idfa")};
    t["getRuntimeInfoAppVersion"] = {"", RuntimeInfoMember("version")};
    t["getRuntimeInfoDeviceId"] = {"", RuntimeInfoMember("idfv")};
    t["getRuntimeInfoDeviceModel"] = {"", RuntimeInfoMember("deviceModel")};
    t["getRuntimeInfoDeviceOs"] = {"", RuntimeInfoMember("deviceOs")};
    t["getRuntimeInfoLanguage"] = {"", RuntimeInfoMember("language")};
    t["getFreeMemory"] = {"", Setting([](auto& s) -> NativeValue { return std::int32_t{s.FreeMemory}; })};
    t["getTotalMemory"] = {"", Setting([](auto& s) -> NativeValue { return std::int32_t{s.TotalMemory}; })};
    t["getThermalState"] = {"", Setting([](auto& s) -> NativeValue { return s.ThermalState; })};
    t["getSessionId"] = {"", Setting([](auto& s) -> NativeValue { return s.SessionId; })};
    t["getAttributionData"] = {"", Setting([](auto& s) -> NativeValue { return s.AttributionData; })};
    t["getPlayingTime"] = {"", Read([](auto& state) -> NativeValue {
                               // Before initIfNeeded there is no start time to subtract, so the
                               // answer is 0.
                               if (!state.initStarted) return std::int32_t{0};
                               // The cast cuts any fraction of a second and makes the result an
                               // Int, the kind a caller reading it with AsInt needs.
                               return static_cast<std::int32_t>((Clock::SinceStartup() - state.initAt).TotalSeconds());
                           })};
}

void AddAds(Table& t) {
    t["getBackgroundBannerSize"] = {
        "", Setting([](auto& s) -> NativeValue { return std::int32_t{s.BackgroundBannerSize}; })};
    // Answers from the same flag that ShowAd checks, so the query and a show agree while the
    // settings stay the same. The arguments are ignored.
    t["isInterstitialAvailable"] = {"SI", Setting([](auto& s) -> NativeValue { return s.InterstitialAvailable; })};
    t["isInterstitialWithCustomPopup"] = {"S", Read([](auto&) -> NativeValue { return false; })};
    // Both names show the same plain interstitial, whatever their arguments.
    for (const char* name : {"showInterstitial", "showInterstitialWithPopup"})
        t[name] = {"SI", [](NativeSdk& sdk, const NativeArgs&) { return ShowAd(sdk, "interstitial"); }};
    for (const char* name : {"isRewardedAvailable", "isRewardedPlacementAvailable"})
        t[name] = {"S", Setting([](auto& s) -> NativeValue { return s.RewardedAvailable; })};
    t["showRewarded"] = {"S", [](NativeSdk& sdk, const NativeArgs&) { return ShowAd(sdk, "rewarded"); }};
}

void AddConfigConsentAndLanguage(Table& t) {
    t["requestRemoteConfigUpdate"] = {"", RequestRemoteConfigUpdate};
    // Kept as 64 bits in the state but answered as an Int; a Long would make AsInt throw. It is 0
    // until a document has been written.
    t["getRequestConfigTimestamp"] = {
        "", Read([](auto& state) -> NativeValue { return static_cast<std::int32_t>(state.configTimestamp); })};
    t["requestLiveServer"] = {"SSP", RequestLiveServer};
    // Starts from the ConsentGranted setting. revokeGdprConsent clears it, and no entry in this
    // table sets it again.
    t["getGdprStatus"] = {"", Read([](auto& state) -> NativeValue { return state.consentGranted; })};
    t["isGdprApplicable"] = {"", Setting([](auto& s) -> NativeValue { return s.GdprApplicable; })};
    t["revokeGdprConsent"] = {"", Write([](auto& state, const NativeArgs&) { state.consentGranted = false; })};
    t["getPrivacyPolicyLink"] = {"", Setting([](auto& s) -> NativeValue { return s.PrivacyPolicyLink; })};
    // Opens nothing and returns the page address. An argument of "a1" appends "?extra=a1"; a null
    // or empty one leaves the address as it is.
    t["openSupportPage"] = {"S", [](NativeSdk& sdk, const NativeArgs& args) -> NativeValue {
                                auto extra = Text(args[0]);
                                auto page = sdk.Settings().SupportPage;
                                return extra.empty() ? page : page + "?extra=" + extra;
                            }};
    // Goes through Read although it changes the state, because Write would answer null and these
    // methods must answer true. The state arrives by reference, so the flag stays set for
    // getRateAppStatus.
    auto showRate = [](auto& state) -> NativeValue {
        state.rateAppShown = true;
        return true;
    };
    t["showRateAppPopup"] = {"", Read(showRate)};
    t["showCustomRateAppPopup"] = {"I", Read(showRate)};
    t["getRateAppStatus"] = {"", Read([](auto& state) -> NativeValue { return state.rateAppShown; })};
    t["requestNotificationToken"] = {"", RequestNotificationToken};
    // The configured token is held back as an empty text until requestNotificationToken has been
    // called.
    t["getNotificationToken"] = {"", Read([](auto& state) -> NativeValue {
                                     return state.tokenRequested ? state.settings.NotificationToken : std::string();
                                 })};
    // The native side holds no messages of its own: a key answers itself.
    for (const char* name : {"getLocalizedString", "getLocalizedTuple"})
        t[name] = {"SSSSSS", [](NativeSdk&, const NativeArgs& args) -> NativeValue { return Text(args[0]); }};
    // Agrees with the lookups above, which find no message for any key.
    t["hasLocalizedMessage"] = {"S", Read([](auto&) -> NativeValue { return false; })};
    t["getCurrentLanguage"] = {"",
                               Read([](auto& state) -> NativeValue { return std::int32_t{state.currentLanguage}; })};
    t["getSystemLanguage"] = {"", Setting([](auto& s) -> NativeValue { return s.SystemLanguage; })};
    // Both names set the field that getCurrentLanguage answers from, so the new value shows on the
    // next call.
    for (const char* name : {"overrideSystemLanguage", "changeLanguage"})
        t[name] = {"I", Write([](auto& state, const NativeArgs& args) { state.currentLanguage = AsInt(args[0]); })};
}

// Built on the first call; C++ makes that initialisation safe across threads. The table is const
// afterwards, so lookups need no lock. Names are unique keys: a second entry for a name would
// replace the first, so overloads cannot be expressed.
const Table& Methods() {
    static const Table table = [] {
        Table t;
        AddAnalytics(t);
        AddInitAndDevice(t);
        AddAds(t);
        AddConfigConsentAndLanguage(t);
        return t;
    }();
    return table;
}

}  // namespace

// The name and kinds are checked first, then FailingMethods, then the handler runs. A method
// listed as failing therefore still reports NoSuchMethodError when its arguments do not match.
// Unknown names and wrong arguments share that error.
NativeValue NativeSdkMethods::Invoke(NativeSdk& sdk, const std::string& method, const NativeArgs& args) {
    const auto& table = Methods();
    auto found = table.find(method);
    if (found == table.end() || !Matches(found->second.params, args))
        throw NativeException("java.lang.NoSuchMethodError", "no static method \"" + method + Describe(args) +
                                                                 "\" in class " + NativeSdk::BridgeClassName);
    // The lock is released again before the handler runs, since handlers lock the same mutex
    // themselves.
    bool failing = WithState(sdk, [&](auto& state) { return state.settings.FailingMethods.count(method) > 0; });
    if (failing) throw NativeException("java.lang.RuntimeException", method + " failed on the native side");
    return found->second.handler(sdk, args);
}

}  // namespace Platform::NativeSdk
