#pragma once
// Dormant: the launcher settings request, which fills the advertising and analytics identifiers
// of the build from the publisher. Created only on first use of Instance, which nothing uses.
#include <string>

#include "sdk/ZentrikAppSettings.h"

namespace ZentrikSdk {

class ZentrikRemoteSettings {
public:
    static ZentrikRemoteSettings& Instance();
    /// Sends the request with the settings' key and secret and blocks until it ends (10 s at
    /// most). The secret only travels to an https endpoint (or one on this machine) and is never
    /// logged; without a secret nothing is sent.
    ZentrikRemoteSettings(const ZentrikAppSettings& settings, const std::string& appVersion,
                          const std::string& deviceId);

    /// The request URL, every value escaped.
    static std::string GetRemoteURL(const ZentrikAppSettings& settings, const std::string& appVersion,
                                    const std::string& deviceId);
    /// True for https:// and for plain http to this machine (the local server).
    static bool IsSecureEndpoint(const std::string& endpoint);

    std::string facebook_app_id;
    std::string facebook_app_name;
    std::string facebook_client_token;
    std::string admob_app_id;
    std::string store_id;
    std::string firebase;

private:
    void Take(const std::string& text);
    void CheckFields();
};

}  // namespace ZentrikSdk
