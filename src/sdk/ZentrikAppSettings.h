#pragma once
// The application's identity with the publisher, supplied with the build rather than written in
// code: the key from the content file "sdk/zentrik-app.json", the secret from the environment.
#include <string>

namespace ZentrikSdk {

struct ZentrikAppSettings {
    /// The publisher's key for this game (a short lower-case word). ZENTRIK_APP_KEY overrides it.
    std::string AppKey;
    /// The launcher settings secret: only from ZENTRIK_APP_SECRET, never from a file of the
    /// repository, and never written to a log.
    std::string AppSecret;
    /// Hosts of the publisher's configuration, launcher and cross-promotion endpoints and of the
    /// debug configuration server (deployment settings: scheme, host and port, no trailing "/").
    /// Without a promo host the cross-promotion asks nobody; without a debug host the debug menu
    /// lists no versions.
    std::string ConfigEndpoint;
    std::string DebugEndpoint;
    std::string LauncherEndpoint;
    std::string PromoEndpoint;

    /// Reads the content file and the environment; missing values stay empty.
    static ZentrikAppSettings Load();
    /// Loaded on first use unless set.
    static const ZentrikAppSettings& Current();
    static void Set(ZentrikAppSettings settings);
};

}  // namespace ZentrikSdk
