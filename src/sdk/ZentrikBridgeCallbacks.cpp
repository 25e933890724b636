/*
 * Receives native SDK events as plain strings and numbers, logs them on the calling thread and
 * hands the work to the main thread through OnMain. There the ad records, notification token and
 * catalogue reward go to callbacks the game has set, while init progress, closed ads and remote
 * config go to their managers. Initialize must run first, because it registers the shared listener
 * with the bridge. Settings and game callbacks are read inside the posted work, so they are the
 * values in force when it runs.
 */
#include "sdk/ZentrikBridgeCallbacks.h"

#include <cstdio>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/data/RecordSerializer.h"
#include "sdk/DebugService.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTManager.h"
#include "sdk/ZTThreadService.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikDebug.h"

namespace ZentrikSdk {
namespace {

// Keeps the fallback in a static because the result is a reference: it must outlive the call, as
// must the text passed in.
const std::string& OrUnknown(const std::string& text) {
    static const std::string unknown = "unknown";
    return text.empty() ? unknown : text;
}

/// Reads the record and hands it to the game's callback; a bad record is logged and reported.
template <class Record, class Callback>
void DeliverRecord(const std::string& type, const std::string& json, const Callback& callback, const char* logPrefix,
                   const char* recordName) {
    // The try covers the callback as well as the parsing, so an exception thrown by the game's
    // handler also ends here. An empty record or an unset callback is skipped without a log line.
    try {
        auto record = Platform::RecordSerializer::FromJson<Record>(json);
        if (record && callback) callback(type, *record);
    } catch (...) {
        auto text = std::string(logPrefix) + "Failed to parse " + recordName + " " + json +
                    " with exception: " + Platform::FullText(std::current_exception());
        ZentrikDebug::LogError(text);
        ZTThreadService::Instance().ReportText(text);
    }
}

// Uses %g for short log text: 0.5 gives "0.5" and 1.0 gives "1", where std::to_string would give
// "0.500000" and "1.000000".
std::string FormatFloat(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

std::function<void(const std::string&)> ZentrikBridgeCallbacks::CatalogueRewardUser;

ZentrikBridgeCallbacks& ZentrikBridgeCallbacks::Instance() {
    // Shared so the native side can keep the listener through its proxy.
    static std::shared_ptr<ZentrikBridgeCallbacks> instance(new ZentrikBridgeCallbacks());
    // Registered once, on the first call. The reset drops a pending catalogue reward but keeps the
    // listener, so the pointer held by the native proxy stays valid.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { CatalogueRewardUser = nullptr; });
    return *instance;
}

void ZentrikBridgeCallbacks::OnMain(std::function<void()> work) {
    ZTThreadService::Instance().RunOnMainThread(std::move(work));
}

void ZentrikBridgeCallbacks::Initialize() {
    ZentrikDebug::Log("ZentrikBridge Initialize");
    // shared_from_this needs an existing shared_ptr owner, which Instance provides; the private
    // constructor keeps other code from making an unowned listener.
    ZTBridgeManager::Instance().SetZentrikBridgeCallbacks(shared_from_this());
}

void ZentrikBridgeCallbacks::OnAdShown(const std::string& type, const std::string& time, const std::string& network,
                                       const std::string& creativeId) {
    ZentrikDebug::Log("[ZentrikBridgeCallbacks] OnAdShown(" + type + ", " + time + ", " + network + ", " + creativeId +
                      ")");
    // Only a debug user's ads are listed. The document belongs to the main thread, so the check
    // waits for it there.
    OnMain([=] {
        if (RemoteConfigManager::Instance().Config.runtime.debug != 1) return;
        // Time goes before type here, the reverse of the callback's own order. Both are strings,
        // so a swap would go unnoticed by the compiler.
        DebugService::Instance().AddAdInfo(time, type, OrUnknown(network), OrUnknown(creativeId));
    });
}

void ZentrikBridgeCallbacks::OnAdRevenuePaid(const std::string& type, const std::string& adRevenueInfo) {
    ZentrikDebug::LogMessage("[Zentrik Engine]: [ZentrikBridgeCallbacks] OnAdRevenuePaid type: " + type +
                             ", adRevenueInfo: " + adRevenueInfo);
    if (type.empty() || adRevenueInfo.empty()) return;
    // The capture copies the strings behind the reference parameters, which matters because the
    // proxy passes temporaries that end with its call.
    OnMain([=] {
        DeliverRecord<AdRevenueInfo>(type, adRevenueInfo, ZTManager::Instance().Config.adRevenuePaid,
                                     "[ZentrikBridgeCallbacks] OnAdRevenuePaid ", "AdRevenueInfo");
    });
}

void ZentrikBridgeCallbacks::OnAdDisplayed(const std::string& type, const std::string& adInfo) {
    ZentrikDebug::LogMessage("[Zentrik Engine]: [ZentrikBridgeCallbacks] OnAdDisplayed type: " + type +
                             ", adInfo: " + adInfo);
    if (type.empty() || adInfo.empty()) return;
    OnMain([=] {
        DeliverRecord<AdInfo>(type, adInfo, ZTManager::Instance().Config.adDisplayed,
                              "[ZentrikBridgeCallbacks] OnAdDisplayed ", "AdInfo");
    });
}

void ZentrikBridgeCallbacks::OnInitStateChanged(int number, float progress) {
    ZentrikDebug::Log("[ZentrikBridgeCallbacks] OnInitStateChanged(" + std::to_string(number) + ", " +
                      FormatFloat(progress) + ")");
    OnMain([=] { ZTManager::Instance().UpdateInitState(number, progress); });
}

void ZentrikBridgeCallbacks::OnNotificationTokenReceived(const std::string& token) {
    ZentrikDebug::Log("[ZentrikBridgeCallbacks] OnNotificationTokenReceived(" + token + ")");
    OnMain([=] {
        if (token.empty()) return;
        // Runs a local copy, so a handler that replaces the configured callback does not destroy
        // the one being executed.
        if (auto callback = ZTManager::Instance().Config.notificationTokenReceived) callback(token);
    });
}

void ZentrikBridgeCallbacks::OnRemoteConfigUpdated(const std::string& path) {
    ZentrikDebug::Log("[ZentrikBridgeCallbacks] OnRemoteConfigUpdated(" + path + ")");
    OnMain([=] {
        if (path.empty()) return;
        auto text = ZTUtils::ReadAllText(path);
        // An unreadable file is reported with its path and ConfigInitialized is not called, so no
        // config is applied from this event.
        if (!text) {
            ZTThreadService::Instance().ReportText("[OnRemoteConfigUpdated] file not found " + path);
            return;
        }
        RemoteConfigManager::Instance().ConfigInitialized(*text);
    });
}

void ZentrikBridgeCallbacks::OnInterstitialClosed() {
    ZentrikDebug::Log("[ZentrikBridgeCallbacks] OnInterstitialClosed()");
    OnMain([] { ZTManager::Instance().OnInterstitialClosed(); });
}

void ZentrikBridgeCallbacks::OnRewardedClosed(bool rewarded) {
    ZentrikDebug::Log(std::string("[ZentrikBridgeCallbacks] OnRewardedClosed(") + (rewarded ? "True" : "False") + ")");
    OnMain([=] { ZTManager::Instance().OnRewardedClosed(rewarded); });
}

// The placement is not checked, so an empty one still uses up the reward. With a reward set,
// showing "shop" and then "menu" calls it once, with "shop"; the second event finds null and does
// nothing.
void ZentrikBridgeCallbacks::OnQorCatalogueShown(const std::string& placement) {
    Platform::Console::Log("[ZentrikBridgeCallbacks] onQorCatalogueShown(" + placement + ")");
    OnMain([=] {
        // Taken out first: the reward is one-shot even if it shows the catalogue again.
        auto reward = std::exchange(CatalogueRewardUser, nullptr);
        if (reward) reward(placement);
    });
}

}  // namespace ZentrikSdk
