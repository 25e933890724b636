#pragma once
// The logger of a service that was given none.
#include "framework/ILogger.h"

namespace Wendax::Loggers {

/// Drops every line.
class StubWrapper : public ILogger {
public:
    void Log(LogLevel, const std::string&) override {}
};

}  // namespace Wendax::Loggers
