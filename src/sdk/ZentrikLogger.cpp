/*
 * Forwards accepted log lines to the SDK as tracked events.
 */
#include "sdk/ZentrikLogger.h"

#include "sdk/Zentrik.h"

namespace ZentrikSdk {

ZentrikLogger::ZentrikLogger(std::string eventName, Wendax::Loggers::LogLevel level)
    : EventName(std::move(eventName)), _level(level) {}

void ZentrikLogger::Log(Wendax::Loggers::LogLevel level, const std::string& message) {
    // A larger level number means a less severe line. The virtual filter is asked only about lines
    // that pass the threshold.
    if (static_cast<int>(level) > static_cast<int>(_level) || !IsMessageAllowed(level, message)) return;
    Zentrik::trackEvent(EventName, Wendax::Loggers::ToString(level), message);
}

bool ZentrikLogger::IsMessageAllowed(Wendax::Loggers::LogLevel, const std::string&) { return true; }

}  // namespace ZentrikSdk
