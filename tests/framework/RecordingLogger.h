#pragma once
// A logger for tests: keeps every line it is given. Header only, for test programs that link the
// framework's loggers.
#include <string>
#include <vector>

#include "framework/ILogger.h"

namespace TestSupport {

class RecordingLogger : public Wendax::Loggers::ILogger {
public:
    void Log(Wendax::Loggers::LogLevel level, const std::string& message) override { lines.push_back({level, message}); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& line : lines) messages.push_back(line.message);
        return messages;
    }

    struct Line {
        Wendax::Loggers::LogLevel level;
        std::string message;
    };
    std::vector<Line> lines;
};

}  // namespace TestSupport
