/*
 * Holds the configuration in use and decides when a new document may replace it. ConfigInitialized
 * checks and parses a text handed to it, and TakeDocument installs the result, rebuilds the
 * messages and tells the game. InitializeLocalGameMessages fills in only the messages from the
 * embedded resource.
 */
#include "sdk/RemoteConfigManager.h"

#include "platform/core/AsciiText.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/device/ApplicationInfo.h"
#include "sdk/DebugService.h"
#include "sdk/ZTManager.h"
#include "sdk/ZTThreadService.h"
#include "sdk/ZentrikDebug.h"

namespace ZentrikSdk {
namespace {

// A document that is none may be any bytes: the console gets them escaped and cut short.
std::string ForConsole(const std::string& text) {
    // The limit counts bytes before escaping, so the printed text can be longer. A text of 300
    // bytes ends with "... (300 bytes)".
    constexpr std::size_t Shown = 256;
    auto shown = Platform::AsciiText::Printable(std::string_view(text).substr(0, Shown));
    if (text.size() > Shown) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

}  // namespace

RemoteConfigManager& RemoteConfigManager::Instance() {
    static RemoteConfigManager manager;
    // Registered once, on first use and after the manager exists, so the reset has an object to
    // act on.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { manager.ResetForTests(); });
    return manager;
}

void RemoteConfigManager::ResetForTests() {
    Initialized = false;
    Config = RemoteConfig();
    _shouldInitLocal = false;
}

void RemoteConfigManager::InitializeLocalGameMessages(const std::string& appKey) {
    try {
        auto text = ZTUtils::LoadTextResource("zentrik_" + appKey + "_" + Platform::ApplicationInfo::Version());
        if (!text) {
            ZentrikDebug::Log("[RCM] InitializeLocalGameMessages can't load local config");
            return;
        }
        auto embedded = RemoteConfig::Parse(*text);
        // Only the messages are taken; the other parts of Config keep their values. A resource
        // without messages leaves none here either, and the table becomes empty.
        Config.game_messages = std::move(embedded.game_messages);
        Config.InitLocalizations();
    } catch (...) {
        ZTThreadService::Instance().Report("[RCM] InitializeLocalGameMessages message: ", std::current_exception());
    }
}

void RemoteConfigManager::ConfigInitialized(const std::string& data) {
    if (data.empty() || data.front() != '{') {
        Platform::Console::LogError("[RCM.ConfigInitialized] No data: " + ForConsole(data));
        ZTThreadService::Instance().ReportText("[RCM.ConfigInitialized] No data: " + data);
        return;
    }
    RemoteConfig parsed;
    try {
        parsed = RemoteConfig::Parse(data);
    } catch (...) {
        // Parse aside first: a broken document must not replace a good one.
        auto message = ZTUtils::DescribeError("[RCM.ConfigInitialized] parse failed: ", std::current_exception());
        // The parser's message may quote the document's bytes.
        Platform::Console::LogError(Platform::AsciiText::Printable(message));
        ZTThreadService::Instance().ReportText(message);
        return;
    }
    TakeDocument(std::move(parsed));
}

// The new document and its message table are in place before the callback runs, so the callback
// already reads the new values.
void RemoteConfigManager::TakeDocument(RemoteConfig config) {
    Config = std::move(config);
    Config.InitLocalizations();
    // False for the first document, which therefore does not call the update callback; each later
    // one does.
    if (Initialized) {
        // A copy: the callback may replace the configuration it came from.
        auto callback = ZTManager::Instance().Config.remoteConfigUpdated;
        if (callback) callback();
    }
    Initialized = true;
    DebugService::Instance().InitDebugService();
    if (Config.runtime.debug == 1) ZentrikDebug::InitDebugLogs(true);
}

}  // namespace ZentrikSdk
