#pragma once
// A framework logger that sends each line it accepts to the publisher SDK as an analytics event.
#include <string>

#include "framework/ILogger.h"

namespace ZentrikSdk {

/// Sends "EventName" with the level's name and the message; lines less severe than the threshold
/// are dropped. Main thread (it calls the SDK facade).
class ZentrikLogger : public Wendax::Loggers::ILogger {
public:
    explicit ZentrikLogger(std::string eventName, Wendax::Loggers::LogLevel level = Wendax::Loggers::LogLevel::Error);

    void Log(Wendax::Loggers::LogLevel level, const std::string& message) override;
    /// Every line by default; a derived logger may filter further.
    virtual bool IsMessageAllowed(Wendax::Loggers::LogLevel level, const std::string& message);

    const std::string EventName;

private:
    Wendax::Loggers::LogLevel _level;
};

}  // namespace ZentrikSdk
