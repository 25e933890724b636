#include "framework/CommonBootstrapLogger.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

using Platform::LogType;
using Platform::TimeSpan;
using Vornis::BootstrapLoggingMode;
using Vornis::CommonBootstrapLogger;

namespace {

constexpr int Error = 0, Warning = 2, Log = 3;

struct Written {
    LogType Type;
    std::string Message;
    friend bool operator==(const Written&, const Written&) = default;
};

std::vector<Written> WrittenEntries(const Platform::ConsoleCapture& capture) {
    std::vector<Written> out;
    for (auto& e : capture.Entries()) out.push_back({e.Type, e.Message});
    return out;
}

void PrintTo(const Written& w, std::ostream* os) { *os << static_cast<int>(w.Type) << " \"" << w.Message << "\""; }

class CommonBootstrapLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Clock::UseManualTime();
        Platform::Console::SetPrinting(false);
    }
    void TearDown() override { Platform::Clock::UseRealTime(); }
    static void Advance(double seconds) { Platform::Clock::Advance(TimeSpan::FromSeconds(seconds)); }

    Platform::ConsoleCapture _console;
};

const std::string Header = "BootstrapLogger\n";
const std::string Opening = "[INF | 00:00:00]: App started\n[INF | 00:00:00]: Log started\n";

}  // namespace

TEST_F(CommonBootstrapLoggerTest, WritesLinesAndSummaryAsTheModeSays) {
    struct Case {
        const char* name;
        BootstrapLoggingMode mode;
        std::vector<Written> expected;
    };
    const std::string p = "BootstrapLogger: ";
    const std::vector<Written> inPlace = {
        {LogType::Log, p + "[INF | 00:00:00]: App started"},
        {LogType::Log, p + "[INF | 00:00:00]: Log started"},
        {LogType::Warning, p + "[WRN | 00:00:01.5000000]: x"},
        {LogType::Log, p + "[INF | 00:00:01.5000000]: Done"},
    };
    const std::string fullSummary = Header + Opening + "[WRN | 00:00:01.5000000]: x\n[INF | 00:00:01.5000000]: Done\n";
    auto withSummary = [](std::vector<Written> lines, std::string summary) {
        lines.push_back({LogType::Log, std::move(summary)});
        return lines;
    };
    const Case cases[] = {
        {"disabled: only the header", BootstrapLoggingMode::Disabled, {{LogType::Log, Header}}},
        {"summary: one message at the stop", BootstrapLoggingMode::Summary, {{LogType::Log, fullSummary}}},
        {"in place: each line, then the bare header", BootstrapLoggingMode::InPlace, withSummary(inPlace, Header)},
        {"both", BootstrapLoggingMode::Summary | BootstrapLoggingMode::InPlace, withSummary(inPlace, fullSummary)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Clock::UseManualTime();
        _console.Clear();
        CommonBootstrapLogger logger(c.mode, true);
        logger.Start();
        Advance(1.5);
        logger.Log(Warning, "x");
        logger.Stop(true, nullptr);
        EXPECT_EQ(WrittenEntries(_console), c.expected);
        EXPECT_FALSE(logger.IsRunning());
    }
}

TEST_F(CommonBootstrapLoggerTest, TimestampsCountFromTheApplicationStart) {
    Advance(2);
    Platform::Clock::Advance(TimeSpan(4));  // below a millisecond: the start offset drops it
    CommonBootstrapLogger logger(BootstrapLoggingMode::Summary, true);
    logger.Start();
    Advance(1);
    logger.Log(Log, "a");
    Platform::Clock::Advance(TimeSpan::FromDays(1) + TimeSpan(1));
    logger.Log(Log, "b");
    logger.Stop(true, nullptr);
    ASSERT_EQ(_console.Messages().size(), 1u);
    EXPECT_EQ(_console.Messages()[0], Header +
                                          "[INF | 00:00:00]: App started\n"
                                          "[INF | 00:00:02]: Log started\n"
                                          "[INF | 00:00:03]: a\n"
                                          "[INF | 1.00:00:03.0000001]: b\n"
                                          "[INF | 1.00:00:03.0000001]: Done\n");
}

TEST_F(CommonBootstrapLoggerTest, TagsAndConsoleTypesFollowTheLogType) {
    struct Case {
        int logType;
        const char* tag;
        LogType consoleType;
    };
    const Case cases[] = {{0, "ERR", LogType::Error}, {1, "ERR", LogType::Error}, {2, "WRN", LogType::Warning},
                          {3, "INF", LogType::Log},   {4, "ERR", LogType::Error}, {9, "ERR", LogType::Error}};
    CommonBootstrapLogger logger(BootstrapLoggingMode::InPlace, true);
    logger.Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logType);
        _console.Clear();
        logger.Log(c.logType, "m");
        EXPECT_EQ(WrittenEntries(_console),
                  (std::vector<Written>{{c.consoleType, std::string("BootstrapLogger: [") + c.tag + " | 00:00:00]: m"}}));
    }
}

TEST_F(CommonBootstrapLoggerTest, FailedStopEndsTheSummaryWithTheErrorAsAnError) {
    auto error = std::make_exception_ptr(
        Platform::InvalidOperationException("boom", std::make_exception_ptr(Platform::TimeoutException("late"))));
    const std::string errorText = Platform::FullText(error) + "\n";
    struct Case {
        const char* name;
        BootstrapLoggingMode mode;
        std::string summary;
    };
    const Case cases[] = {
        {"summary", BootstrapLoggingMode::Summary, Header + Opening + "[INF | 00:00:01]: x\n\n" + errorText},
        {"in place", BootstrapLoggingMode::InPlace, Header + "\n" + errorText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Clock::UseManualTime();
        CommonBootstrapLogger logger(c.mode, true);
        logger.Start();
        Advance(1);
        logger.Log(Log, "x");
        _console.Clear();
        logger.Stop(false, error);
        EXPECT_EQ(WrittenEntries(_console), (std::vector<Written>{{LogType::Error, c.summary}}));
        EXPECT_FALSE(logger.IsRunning());
    }
}

TEST_F(CommonBootstrapLoggerTest, ConsoleOutputCarriesNoStackTraceAndRestoresTheSetting) {
    Platform::Console::SetStackTraceLogType(LogType::Warning, Platform::StackTraceLogType::Full);
    Platform::Console::SetStackTraceLogType(LogType::Error, Platform::StackTraceLogType::Full);
    CommonBootstrapLogger logger(BootstrapLoggingMode::InPlace, true);
    logger.Start();
    logger.Log(Warning, "w");
    logger.LogToConsole("direct", Error);
    auto entries = _console.Entries();
    ASSERT_EQ(entries.size(), 4u);
    for (auto& entry : entries) EXPECT_FALSE(entry.WithStackTrace) << entry.Message;
    EXPECT_EQ(Platform::Console::GetStackTraceLogType(LogType::Warning), Platform::StackTraceLogType::Full);
    EXPECT_EQ(Platform::Console::GetStackTraceLogType(LogType::Error), Platform::StackTraceLogType::Full);
    Platform::Console::SetStackTraceLogType(LogType::Warning, Platform::StackTraceLogType::ScriptOnly);
    Platform::Console::SetStackTraceLogType(LogType::Error, Platform::StackTraceLogType::ScriptOnly);
}

TEST_F(CommonBootstrapLoggerTest, OnlyARunningLoggerLogsStartsOrStops) {
    CommonBootstrapLogger logger(BootstrapLoggingMode::Summary | BootstrapLoggingMode::InPlace, true);
    logger.Log(Log, "before");
    logger.Stop(true, nullptr);
    EXPECT_TRUE(_console.Entries().empty());

    logger.Start();
    Advance(1);
    logger.Start();  // already running: no second header, the clock goes on
    _console.Clear();
    logger.Log(Log, "a");
    logger.Stop(true, nullptr);
    logger.Stop(false, nullptr);
    EXPECT_EQ(_console.Messages(), (std::vector<std::string>{
                                       "BootstrapLogger: [INF | 00:00:01]: a",
                                       "BootstrapLogger: [INF | 00:00:01]: Done",
                                       Header + Opening + "[INF | 00:00:01]: a\n[INF | 00:00:01]: Done\n",
                                   }));
}

TEST_F(CommonBootstrapLoggerTest, RestartOpensANewSummary) {
    CommonBootstrapLogger logger(BootstrapLoggingMode::Summary, true);
    logger.Start();
    logger.Log(Log, "first run");
    logger.Stop(true, nullptr);
    Advance(5);
    _console.Clear();
    logger.Start();
    logger.Stop(true, nullptr);
    EXPECT_EQ(_console.Messages(),
              (std::vector<std::string>{Header +
                                        "[INF | 00:00:00]: App started\n[INF | 00:00:05]: Log started\n"
                                        "[INF | 00:00:05]: Done\n"}));
}
