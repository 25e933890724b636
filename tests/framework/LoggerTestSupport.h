#pragma once
// Loggers for tests: one that records every line, one that always fails.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/ILogger.h"

namespace LoggerTests {

struct LoggedLine {
    Wendax::Loggers::LogLevel Level;
    std::string Message;
    friend bool operator==(const LoggedLine&, const LoggedLine&) = default;
};

class RecordingLogger : public Wendax::Loggers::ILogger {
public:
    void Log(Wendax::Loggers::LogLevel level, const std::string& message) override;
    std::vector<LoggedLine> Lines;
};

class ThrowingLogger : public Wendax::Loggers::ILogger {
public:
    void Log(Wendax::Loggers::LogLevel level, const std::string& message) override;
    int Calls = 0;
};

}  // namespace LoggerTests
