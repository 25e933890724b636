/*
 * Turns start-up messages into timestamped lines and sends them to the console, to a summary
 * buffer, or to both, as the mode's flags say. Start opens the buffer and the clock, Log feeds
 * them, and Stop writes the buffer out as one message. Lines are accepted only between Start and
 * Stop, and derived classes follow along through the virtual hooks.
 */
#include "framework/CommonBootstrapLogger.h"

#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace Vornis {
namespace {

constexpr int LogTypeError = static_cast<int>(Platform::LogType::Error);
constexpr int LogTypeWarning = static_cast<int>(Platform::LogType::Warning);
constexpr int LogTypeLog = static_cast<int>(Platform::LogType::Log);
// A starting reservation, not a limit: a longer summary simply grows the string.
constexpr std::size_t SummaryCapacity = 4096;

const char* Tag(int logType) {
    if (logType == LogTypeWarning) return "WRN";
    if (logType == LogTypeLog) return "INF";
    return "ERR";
}

/// Switches stack traces off for one console type while alive, even if a console listener throws.
class StackTraceSuppression {
public:
    explicit StackTraceSuppression(Platform::LogType type)
        : _type(type), _saved(Platform::Console::GetStackTraceLogType(type)) {
        // The member initialisers have already saved the old setting, which the destructor puts
        // back.
        Platform::Console::SetStackTraceLogType(type, Platform::StackTraceLogType::None);
    }
    ~StackTraceSuppression() { Platform::Console::SetStackTraceLogType(_type, _saved); }
    StackTraceSuppression(const StackTraceSuppression&) = delete;
    StackTraceSuppression& operator=(const StackTraceSuppression&) = delete;

private:
    Platform::LogType _type;
    Platform::StackTraceLogType _saved;
};

}  // namespace

CommonBootstrapLogger::CommonBootstrapLogger(BootstrapLoggingMode loggingMode, bool enableAutostop)
    : _loggingMode(loggingMode), _enableAutostop(enableAutostop) {}

void CommonBootstrapLogger::Start() {
    if (_isRunning) return;
    _isRunning = true;
    _summary.clear();
    _summary.reserve(SummaryCapacity);
    AppendLine("BootstrapLogger");
    // The first line is stamped before the clock runs, so it marks the application's start (zero).
    _stopwatch = Platform::Stopwatch();
    _stopwatchOffset = Platform::TimeSpan::Zero();
    Log(LogTypeLog, "App started");
    _stopwatch.Start();
    // From here a time is this offset plus the stopwatch. If the engine had been up 2.5 s, a line
    // logged 0.3 s later is stamped 2.8 s.
    _stopwatchOffset = Platform::TimeSpan::FromSeconds(Platform::Clock::RealtimeSinceStartup());
    Log(LogTypeLog, "Log started");
    LoggerStarted();
}

void CommonBootstrapLogger::Log(int logType, const std::string& message) {
    if (!_isRunning || _loggingMode == BootstrapLoggingMode::Disabled) return;
    auto timestamp = _stopwatch.Elapsed() + _stopwatchOffset;
    MessageReceived(message, logType, timestamp);
    std::string line = std::string("[") + Tag(logType) + " | " + timestamp.ToString() + "]: " + message;
    if (HasFlag(_loggingMode, BootstrapLoggingMode::InPlace)) LogToConsole("BootstrapLogger: " + line, logType);
    if (HasFlag(_loggingMode, BootstrapLoggingMode::Summary)) AppendLine(line);
}

void CommonBootstrapLogger::Stop(bool success, std::exception_ptr error) {
    if (!_isRunning) return;
    // Stopped first, so the closing line carries the moment Stop was called.
    _stopwatch.Stop();
    int logType = LogTypeLog;
    if (success) {
        // Needs _isRunning still true, as Log drops lines otherwise; that is why the flag is
        // cleared further down.
        Log(LogTypeLog, "Done");
    } else {
        AppendLine("");
        AppendLine(Platform::FullText(error));
        logType = LogTypeError;
    }
    LogToConsole(_summary, logType);
    _summary.clear();
    _isRunning = false;
    LoggerStopped();
}

void CommonBootstrapLogger::LogToConsole(const std::string& message, int logType) {
    int consoleType = logType == LogTypeWarning || logType == LogTypeLog ? logType : LogTypeError;
    auto type = static_cast<Platform::LogType>(consoleType);
    {
        StackTraceSuppression noStackTrace(type);
        Platform::Console::Write(type, message);
    }
    // Called after the scope above has ended, so an override runs with the stack trace setting
    // restored.
    MessageLogged(message, consoleType);
}

void CommonBootstrapLogger::AppendLine(const std::string& line) {
    _summary += line;
    _summary += '\n';
}

}  // namespace Vornis
