#pragma once
// Timings and answers of the publisher SDK stand-in.
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Platform::NativeSdk {

/// Every value the stand-in answers or waits for. Timings are milliseconds of real time on the
/// native thread; tests set them to 0.
struct NativeSdkSettings {
    // Timings.
    int StateIntervalMs = 40;  // between the init states 1...7
    int AdCloseDelayMs = 400;  // from showing an ad to its close callback
    int CallbackDelayMs = 20;  // token, live-server, catalogue and remote-config callbacks

    // The remote-configuration document the native side downloads: with RemoteConfigServer set
    // (a base URL such as "http://127.0.0.1:8080"), the body of its GET /config/{appKey}, the app
    // key being the one "initIfNeeded" received; without it, or when that request fails (logged
    // as a warning), this file's text. It is written to DocumentFolder and its path passed to
    // onRemoteConfigUpdated. Empty source: the content folder's "sdk/remote-config.json"; empty
    // folder: the persistent data folder (or the system temporary folder when that is not set
    // either).
    std::string RemoteConfigServer;
    std::string RemoteConfigSource;
    std::string DocumentFolder;

    // Answers.
    std::string RuntimeInfo =
        R"({"version":"1.0.0","idfa":"00000000-0000-0000-0000-000000000000","idfv":"native-device-1",)"
        R"("deviceOs":"Android 14","deviceModel":"Headless","language":"en"})";
    std::string AttributionData = R"({"Status":"organic","Creative":"","Campaign":""})";
    std::string SystemLanguage = "en";
    int CurrentLanguage = 10;  // English
    int SdkVersionCode = 2025033100;
    std::string SdkVersionName = "2025.03.31";
    int AppVersionCode = 1;
    std::string AppVersionFullName = "1.0.0 (1)";
    std::string AppVersionOriginalName = "1.0.0";
    int FreeMemory = 1536;   // MB
    int TotalMemory = 4096;  // MB
    int BackgroundBannerSize = 0;
    std::string ThermalState = "nominal";
    std::string SessionId = "native-session-1";
    std::string PrivacyPolicyLink = "https://publisher.invalid/privacy";
    std::string SupportPage = "https://publisher.invalid/support";
    std::string NotificationToken = "native-notification-token";
    std::string LiveServerResponse;  // empty: {"request":<name>,"status":"ok"}
    /// The answers of the first live-server requests, one per request in order (an empty text is
    /// an empty answer); the later ones answer LiveServerResponse.
    std::vector<std::string> LiveServerAnswers;
    bool GdprApplicable = false;
    bool ConsentGranted = true;
    bool InterstitialAvailable = true;
    bool RewardedAvailable = true;
    bool RewardedGranted = true;  // the flag of onRewardedClosed
    bool RateAppShown = false;

    // android.net.Proxy: getDefaultHost (empty host answers null) and getDefaultPort.
    std::string ProxyHost;
    int ProxyPort = -1;

    // com.tellurin.wendax.proxy.ProxyUtils: GetSystemProxy answers the setting above as
    // "host:port", "null" standing for a missing part (no host, or a port below 1); with
    // SystemProxyScripted it answers SystemProxyReply instead (none: a null reply). Listed in
    // FailingMethods, it throws.
    bool SystemProxyScripted = false;
    std::optional<std::string> SystemProxyReply;

    /// Methods that throw a java.lang.RuntimeException when called (tests of failed calls).
    std::set<std::string> FailingMethods;
};

}  // namespace Platform::NativeSdk
