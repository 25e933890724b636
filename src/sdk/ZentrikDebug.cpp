/*
 * Gates the SDK's log lines and picks their console channel from three process-wide atomics. Log
 * and LogError differ in the prefix they add; both end in LogMessage, which drops the text while
 * debugging is off.
 */
#include "sdk/ZentrikDebug.h"

#include <atomic>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"

namespace ZentrikSdk {
namespace {

std::atomic<bool> g_debugFlag{false};
std::atomic<bool> g_disabled{false};
std::atomic<ZentrikDebug::LogLevel> g_level{ZentrikDebug::LogLevel::Verbose};
// Resetting the Sdk layer restores all three start values, and is the one place here that lifts
// the kill switch.
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Sdk, [] {
    g_disabled = false;
    g_debugFlag = false;
    g_level = ZentrikDebug::LogLevel::Verbose;
});

}  // namespace

void ZentrikDebug::InitDebugLogs(bool debugFlag) { g_debugFlag = debugFlag && !g_disabled; }

void ZentrikDebug::SetLogLevel(LogLevel level) { g_level = level; }

void ZentrikDebug::DisableZentrikLogs() {
    g_disabled = true;
    g_debugFlag = false;
}

// Tests the switch again because InitDebugLogs may read it just before DisableZentrikLogs runs and
// store true just after.
bool ZentrikDebug::IsDebugEnabled() { return g_debugFlag && !g_disabled; }

void ZentrikDebug::Log(const std::string& text) { LogMessage(LogTag + text); }

void ZentrikDebug::LogError(const std::string& text) { LogMessage(LogTagError + text); }

void ZentrikDebug::LogMessage(const std::string& text) {
    if (!IsDebugEnabled()) return;
    switch (g_level.load()) {
        case LogLevel::Error:
            Platform::Console::LogError(text);
            break;
        case LogLevel::Warning:
            Platform::Console::LogWarning(text);
            break;
        default:
            Platform::Console::Log(text);
            break;
    }
}

}  // namespace ZentrikSdk
