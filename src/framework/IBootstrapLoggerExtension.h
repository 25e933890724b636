#pragma once
// An observer of the process's start-up logger (for example one that reports start-up timings).
#include <string>

#include "platform/core/TimeSpan.h"

namespace Wendax::Loggers {

/// Called on the main thread. What an extension throws is written to the console and ignored.
class IBootstrapLoggerExtension {
public:
    virtual ~IBootstrapLoggerExtension() = default;
    virtual void LoggerStarted() = 0;
    virtual void LoggerStopped() = 0;
    /// `timestamp` counts from the application's start.
    virtual void MessageReceived(int logType, Platform::TimeSpan timestamp, const std::string& message) = 0;
    /// A line as written to the console.
    virtual void MessageLogged(const std::string& message) = 0;
};

}  // namespace Wendax::Loggers
