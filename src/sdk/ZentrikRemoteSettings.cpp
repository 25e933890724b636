/*
 * Asks the launcher for the build's identifiers and copies the answer into public fields. The
 * constructor drives it all: it checks the settings, sends the request and waits, then lets Take
 * fill the fields and CheckFields test them. These steps report a failure by throwing
 * SettingsError, which the constructor turns into a log line. A caller therefore still gets an
 * object after such a failure and has to look at the fields.
 */
#include "sdk/ZentrikRemoteSettings.h"

#include "platform/core/Errors.h"
#include "platform/data/RecordSerializer.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/http/HttpClient.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTManager.h"
#include "sdk/ZentrikDebug.h"
#include "sdk/ZentrikRecords.h"
#include "sdk/ZentrikWebRequest.h"

namespace ZentrikSdk {
namespace {

/// An error of the request, named as the log line names it.
struct SettingsError {
    std::string name;
    std::string message;
};

// Searching backwards from position 0 tries that position alone, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

ZentrikRemoteSettings& ZentrikRemoteSettings::Instance() {
    // Built once, by the first caller, who waits for the request; later callers get the same
    // object, and a failed request is not repeated. A missing device id is sent as an empty value.
    static ZentrikRemoteSettings settings(ZentrikAppSettings::Current(), Platform::ApplicationInfo::Version(),
                                          ZTBridgeManager::Instance().GetDeviceId().value_or(""));
    return settings;
}

bool ZentrikRemoteSettings::IsSecureEndpoint(const std::string& endpoint) {
    return StartsWith(endpoint, "https://") || StartsWith(endpoint, "http://127.0.0.1") ||
           StartsWith(endpoint, "http://localhost");
}

// The endpoint is joined as it stands and should not end in a slash. The result contains the
// application secret, so keep it out of log lines.
std::string ZentrikRemoteSettings::GetRemoteURL(const ZentrikAppSettings& settings, const std::string& appVersion,
                                                const std::string& deviceId) {
    auto escape = Platform::Http::HttpClient::EscapeUrl;
    return settings.LauncherEndpoint + "/zentrik/configure?" + "app_key=" + escape(settings.AppKey) +
           "&app_secret=" + escape(settings.AppSecret) + "&zentrik_platform=android" +
           "&app_version=" + escape(appVersion) + "&zentrik=" + std::to_string(ZTManager::Version) + "&place=default" +
           "&device_id=" + escape(deviceId);
}

ZentrikRemoteSettings::ZentrikRemoteSettings(const ZentrikAppSettings& settings, const std::string& appVersion,
                                             const std::string& deviceId) {
    try {
        // Both checks come before the URL is built, so refused settings send nothing.
        if (settings.AppSecret.empty())
            throw SettingsError{"Configuration data error", "no application secret is configured (ZENTRIK_APP_SECRET)"};
        if (!IsSecureEndpoint(settings.LauncherEndpoint))
            throw SettingsError{"Configuration data error", "the launcher endpoint must use https"};
        ZentrikWebRequest request(GetRemoteURL(settings, appVersion, deviceId));
        request.SendAndWait(10);
        // A finished request with an error is logged; one that is still not done goes on to the
        // next line and ends without a message.
        if (request.IsDone && request.ErrorMessage) throw SettingsError{"Request error", *request.ErrorMessage};
        // An answer that does not begin with "{", such as an HTML page or an empty body, leaves
        // the fields empty and logs nothing.
        if (!request.IsDone || !StartsWith(request.Text, "{")) return;
        ZentrikDebug::Log("[ZentrikRemoteSettings] Config data was downloaded!");
        Take(request.Text);
        CheckFields();
    } catch (const SettingsError& error) {
        // SettingsError does not derive from std::exception, so the handler below would not catch
        // it.
        ZentrikDebug::LogError("[ZentrikRemoteSettings] " + error.name + ": " + error.message);
    } catch (const std::exception& e) {
        ZentrikDebug::LogError(std::string("[ZentrikRemoteSettings] Unexpected error: ") + e.what());
    }
}

void ZentrikRemoteSettings::Take(const std::string& text) {
    // When parsing yields no value, an empty record takes its place; the failure then shows up in
    // CheckFields as a missing field.
    auto data = Platform::RecordSerializer::FromJson<ZentrikRemoteData>(text).value_or(ZentrikRemoteData{});
    if (!data.Error.empty()) throw SettingsError{"Config error", data.Error};
    // Pairs each known name with the address of its member, so the loop below can write through
    // the pointer.
    std::pair<const char*, std::string*> fields[] = {{"facebook_app_id", &facebook_app_id},
                                                     {"facebook_app_name", &facebook_app_name},
                                                     {"facebook_client_token", &facebook_client_token},
                                                     {"admob_app_id", &admob_app_id},
                                                     {"store_id", &store_id},
                                                     {"firebase", &firebase}};
    // An entry named "store_id" with data "42" sets store_id to "42". Unknown names are skipped,
    // and of two entries with the same name the later one wins.
    for (const auto& entry : data.Configuration)
        for (auto& [name, field] : fields)
            if (entry.Name == name) *field = entry.Data;
}

void ZentrikRemoteSettings::CheckFields() {
    // "firebase" is not in this list, so it may stay empty without an error.
    std::pair<const char*, const std::string*> required[] = {{"facebook_app_name", &facebook_app_name},
                                                             {"facebook_app_id", &facebook_app_id},
                                                             {"facebook_client_token", &facebook_client_token},
                                                             {"admob_app_id", &admob_app_id},
                                                             {"store_id", &store_id}};
    // Stops at the first empty field, so one missing name is reported even if several are empty.
    // Fields already filled keep their values.
    for (const auto& [name, field] : required) {
        if (field->empty())
            throw SettingsError{"Configuration data error", std::string("zentrik_settings.json file doesn't contain ") +
                                                                name + " data! Please, check " + name +
                                                                " field in Assets/Resources/zentrik_settings.json"};
    }
    // The client token is a credential: it stays out of the log.
    ZentrikDebug::Log("zentrik_settings is successfully initialized. \n facebook_app_id: " + facebook_app_id +
                      "\n facebook_app_name: " + facebook_app_name + "\n admob_app_id: " + admob_app_id +
                      "\n store_id: " + store_id);
}

}  // namespace ZentrikSdk
