#pragma once
// The SDK's own log, which every part of the SDK layer writes to. Safe from any thread.
#include <cstdint>
#include <string>

namespace ZentrikSdk {

/// Off until InitDebugLogs(true) (a debug user's remote configuration turns it on);
/// DisableZentrikLogs is a kill switch no later call undoes.
class ZentrikDebug {
public:
    /// Chooses the engine log channel of every line; it is not a threshold.
    enum class LogLevel : std::int32_t { Verbose = 0, Warning = 1, Error = 2 };

    static constexpr const char* LogTag = "[Zentrik Engine]: ";
    static constexpr const char* LogTagError = "[Zentrik Engine][Error]: ";

    static void InitDebugLogs(bool debugFlag);
    static void SetLogLevel(LogLevel level);
    static void DisableZentrikLogs();
    static bool IsDebugEnabled();

    static void Log(const std::string& text);
    static void LogError(const std::string& text);
    /// Writes the text as it is, through the same gate.
    static void LogMessage(const std::string& text);
};

}  // namespace ZentrikSdk
