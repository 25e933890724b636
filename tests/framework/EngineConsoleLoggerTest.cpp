/*
 * Checks which log levels reach the console, and with which console type and prefix. A
 * ConsoleCapture collects the entries while a logger with a given threshold writes one message,
 * and the result is compared with a table. The last test covers the threshold of a logger built
 * without arguments.
 */
#include "framework/EngineConsoleLogger.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Console.h"

using Platform::LogType;
using Wendax::Loggers::EngineConsoleLogger;
using Wendax::Loggers::LogLevel;

namespace {

struct Expected {
    LogType Type;
    std::string Message;
};

// Gives nullopt if the threshold dropped the message. The capture must exist before Log is called.
// More than one entry is recorded as a failure, but the first is still returned for comparison.
std::optional<Expected> WrittenFor(LogLevel threshold, LogLevel level, const std::string& message) {
    Platform::ConsoleCapture capture;
    EngineConsoleLogger(threshold).Log(level, message);
    auto entries = capture.Entries();
    if (entries.empty()) return std::nullopt;
    EXPECT_EQ(entries.size(), 1u);
    return Expected{entries[0].Type, entries[0].Message};
}

}  // namespace

TEST(EngineConsoleLogger, WritesEachLevelWithItsConsoleTypeAndText) {
    struct Case {
        const char* name;
        LogLevel threshold;
        LogLevel level;
        std::optional<Expected> expected;
    };
    // The threshold is the least severe level still written, so a level equal to it passes. The
    // last row uses numbers without a named level: 7 passes a threshold of 9 and is written as a
    // plain log with its number as prefix.
    const Case cases[] = {
        {"exception passes default threshold", LogLevel::Error, LogLevel::Exception,
         Expected{LogType::Error, "[EXCEPTION] msg"}},
        {"error passes default threshold", LogLevel::Error, LogLevel::Error, Expected{LogType::Error, "msg"}},
        {"warning dropped by default threshold", LogLevel::Error, LogLevel::Warning, std::nullopt},
        {"information dropped by warning threshold", LogLevel::Warning, LogLevel::Information, std::nullopt},
        {"warning passes warning threshold", LogLevel::Warning, LogLevel::Warning, Expected{LogType::Warning, "msg"}},
        {"information as log", LogLevel::Debug, LogLevel::Information, Expected{LogType::Log, "msg"}},
        {"debug with its level name", LogLevel::Debug, LogLevel::Debug, Expected{LogType::Log, "[Debug] msg"}},
        {"debug dropped by information threshold", LogLevel::Information, LogLevel::Debug, std::nullopt},
        {"unknown level with its number", static_cast<LogLevel>(9), static_cast<LogLevel>(7),
         Expected{LogType::Log, "[7] msg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto written = WrittenFor(c.threshold, c.level, "msg");
        // Ends the test on a mismatch, because the lines below dereference both optionals. After
        // the check, an empty result means that none was expected.
        ASSERT_EQ(written.has_value(), c.expected.has_value());
        if (!written) continue;
        EXPECT_EQ(written->Type, c.expected->Type);
        EXPECT_EQ(written->Message, c.expected->Message);
    }
}

TEST(EngineConsoleLogger, DefaultLoggerPassesOnlyErrorsAndWorse) {
    Platform::ConsoleCapture capture;
    EngineConsoleLogger logger;
    logger.Log(LogLevel::Debug, "d");
    logger.Log(LogLevel::Information, "i");
    logger.Log(LogLevel::Warning, "w");
    logger.Log(LogLevel::Error, "e");
    logger.Log(LogLevel::Exception, "x");
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"e", "[EXCEPTION] x"}));
}
