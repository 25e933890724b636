#pragma once
// The start-up logger: timestamped lines written at once, collected into a summary, or both.
#include <memory>
#include <string>

#include "app/IBootstrapLogger.h"
#include "framework/BootstrapLoggingMode.h"
#include "platform/core/Clock.h"
#include "platform/core/TimeSpan.h"

namespace Vornis {

/// Records the application's start-up from Start to Stop. Lines read "[TAG | time]: message" with
/// the time counted from the application's start. Main thread only.
class CommonBootstrapLogger : public IBootstrapLogger {
public:
    CommonBootstrapLogger(BootstrapLoggingMode loggingMode, bool enableAutostop);

    /// Opens a new summary with "App started" (zero time) and "Log started"; ignored when running.
    void Start() override;
    /// Ignored unless running and the mode is not Disabled.
    void Log(int logType, const std::string& message) override;
    /// Ends with "Done", or on failure with an empty line and the error's full text, then writes
    /// the summary as one console message (error type on failure). Ignored when not running.
    /// The hooks called last may release this logger: nothing touches it after them.
    void Stop(bool success, std::exception_ptr error) override;
    /// Writes to the engine console without a stack trace; types other than warning and log are
    /// written as errors.
    void LogToConsole(const std::string& message, int logType);

    BootstrapLoggingMode LoggingMode() const { return _loggingMode; }
    void SetLoggingMode(BootstrapLoggingMode mode) { _loggingMode = mode; }
    bool EnableAutostop() const override { return _enableAutostop; }
    void SetEnableAutostop(bool value) { _enableAutostop = value; }
    bool IsRunning() const override { return _isRunning; }
    /// Bypasses Start and Stop; no hook is called.
    void SetIsRunning(bool value) { _isRunning = value; }
    std::shared_ptr<BootstrapReports>& Reports() override { return _reports; }

protected:
    virtual void LoggerStarted() {}
    virtual void LoggerStopped() {}
    /// A line was written to the console; `logType` is the console type used.
    virtual void MessageLogged(const std::string& /*message*/, int /*logType*/) {}
    /// A line was received, before it is written anywhere.
    virtual void MessageReceived(const std::string& /*message*/, int /*logType*/, Platform::TimeSpan /*timestamp*/) {}

private:
    void AppendLine(const std::string& line);

    Platform::Stopwatch _stopwatch;
    Platform::TimeSpan _stopwatchOffset;
    std::string _summary;
    BootstrapLoggingMode _loggingMode;
    bool _enableAutostop;
    bool _isRunning = false;
    std::shared_ptr<BootstrapReports> _reports;
};

}  // namespace Vornis
