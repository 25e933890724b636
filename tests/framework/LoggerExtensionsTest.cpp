/*
 * Checks the logging shorthands and the log level that can be stored on an error. The shorthands
 * write to a RecordingLogger, whose lines show the level and text that arrived. SetLogLevel puts a
 * mark on an error, GetLogLevel reads it or falls back to a default, and LogException prefers that
 * mark to the level its caller passes. Errors come both as objects and as exception pointers.
 */
#include "framework/LoggerExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "LoggerTestSupport.h"

using namespace Wendax::Loggers;
using LoggerTests::LoggedLine;
using LoggerTests::RecordingLogger;
using LoggerTests::ThrowingLogger;

namespace {

// The full text of a Platform error with a cause, so the tests see causes are written too.
Platform::InvalidOperationException ErrorWithCause() {
    return Platform::InvalidOperationException("outer", std::make_exception_ptr(Platform::TimeoutException("inner")));
}

// The cause follows the arrow and is closed by the end marker. Where a call also passes a message,
// the message and a line break come before this text.
const std::string ErrorText =
    "System.InvalidOperationException: outer\n ---> System.TimeoutException: inner\n"
    "   --- End of inner exception stack trace ---";

}  // namespace

TEST(LoggerExtensions, ShorthandsLogTheirLevelAndText) {
    auto error = ErrorWithCause();
    // A separate error with the same content, so the object and pointer forms can be held against
    // the same text.
    auto errorPtr = std::make_exception_ptr(ErrorWithCause());
    using Call = std::function<void(ILogger&)>;
    struct Case {
        const char* name;
        Call call;
        LoggedLine expected;
    };
    // The level passed to LogException is only a fallback for unmarked errors: error has no mark,
    // so Debug is used, and without that argument it is Exception. An error from the standard
    // library is written as System.Exception with its own text.
    const Case cases[] = {
        {"error message", [](ILogger& l) { LoggerExtensions::LogError(l, "m"); }, {LogLevel::Error, "m"}},
        {"error", [&](ILogger& l) { LoggerExtensions::LogError(l, error); }, {LogLevel::Error, ErrorText}},
        {"error as pointer", [&](ILogger& l) { LoggerExtensions::LogError(l, errorPtr); }, {LogLevel::Error, ErrorText}},
        {"error message and error", [&](ILogger& l) { LoggerExtensions::LogError(l, "m", error); },
         {LogLevel::Error, "m\n" + ErrorText}},
        {"warning", [](ILogger& l) { LoggerExtensions::LogWarning(l, "w"); }, {LogLevel::Warning, "w"}},
        {"warning and error", [&](ILogger& l) { LoggerExtensions::LogWarning(l, "w", errorPtr); },
         {LogLevel::Warning, "w\n" + ErrorText}},
        {"info", [](ILogger& l) { LoggerExtensions::LogInfo(l, "i"); }, {LogLevel::Information, "i"}},
        {"debug", [](ILogger& l) { LoggerExtensions::LogDebug(l, "d"); }, {LogLevel::Debug, "d"}},
        {"exception", [&](ILogger& l) { LoggerExtensions::LogException(l, error); }, {LogLevel::Exception, ErrorText}},
        {"exception with message", [&](ILogger& l) { LoggerExtensions::LogException(l, "m", errorPtr); },
         {LogLevel::Exception, "m\n" + ErrorText}},
        {"exception with default level", [&](ILogger& l) { LoggerExtensions::LogException(l, error, LogLevel::Debug); },
         {LogLevel::Debug, ErrorText}},
        {"foreign error", [](ILogger& l) { LoggerExtensions::LogException(l, std::runtime_error("raw")); },
         {LogLevel::Exception, "System.Exception: raw"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingLogger logger;
        c.call(logger);
        // Comparing the whole list also catches a shorthand that logs twice.
        EXPECT_EQ(logger.Lines, (std::vector<LoggedLine>{c.expected}));
    }
}

TEST(LoggerExtensions, LogExceptionUsesTheLevelMarkedOnTheError) {
    RecordingLogger logger;
    auto marked = SetLogLevel(Platform::TimeoutException("slow"), LogLevel::Warning);
    LoggerExtensions::LogException(logger, marked);
    // The Warning mark outranks the Debug passed here, and it survives the copy that
    // make_exception_ptr takes.
    LoggerExtensions::LogException(logger, "m", std::make_exception_ptr(marked), LogLevel::Debug);
    // The same type and text without a mark gives Exception, which shows that the two levels above
    // came from the mark.
    LoggerExtensions::LogException(logger, Platform::TimeoutException("slow"));
    ASSERT_EQ(logger.Lines.size(), 3u);
    EXPECT_EQ(logger.Lines[0].Level, LogLevel::Warning);
    EXPECT_EQ(logger.Lines[1].Level, LogLevel::Warning);
    EXPECT_EQ(logger.Lines[2].Level, LogLevel::Exception);
}

TEST(LoggerExtensions, ShorthandsDoNotCatchTheLoggersError) {
    ThrowingLogger logger;
    // The shorthands have no guard of their own, unlike LoggerWrapper, so the logger's error
    // reaches the caller.
    EXPECT_THROW(LoggerExtensions::LogInfo(logger, "i"), std::runtime_error);
}

TEST(ErrorLogLevel, SetLogLevelMarksTheThrownErrorAndReplacesEarlierMarks) {
    try {
        Platform::InvalidOperationException error("x");
        // The return value is ignored, so the mark is set on error itself. The next call replaces
        // it, and the thrown error carries Information.
        SetLogLevel(error, LogLevel::Debug);
        throw SetLogLevel(error, LogLevel::Information);
    } catch (const Platform::InvalidOperationException& caught) {
        EXPECT_EQ(GetLogLevel(caught), LogLevel::Information);
        EXPECT_EQ(GetLogLevel(std::current_exception()), LogLevel::Information);
    }
}

TEST(ErrorLogLevel, MarkOnAHeldErrorIsSeenWhereverItIsRethrown) {
    auto held = std::make_exception_ptr(Platform::NotSupportedException());
    // Exception pointers are equal only if they refer to the same object, so the caller gets back
    // the held error and not a marked copy.
    EXPECT_EQ(SetLogLevel(held, LogLevel::Warning), held);
    try {
        std::rethrow_exception(held);
    } catch (const std::exception& caught) {
        EXPECT_EQ(GetLogLevel(caught), LogLevel::Warning);
    }
}

TEST(ErrorLogLevel, UnmarkedOrForeignErrorsGiveTheDefault) {
    auto foreign = std::make_exception_ptr(std::runtime_error("raw"));
    SetLogLevel(foreign, LogLevel::Warning);  // nowhere to store it
    Platform::Exception wrongType;
    // Text under the level's key isn't taken as a level, so the caller's default applies. The
    // 32-bit integer 2 stored below is accepted and reads as Warning.
    wrongType.Data()[LogLevelDataKey] = std::string("Warning");
    Platform::Exception asNumber;
    asNumber.Data()[LogLevelDataKey] = std::int32_t{2};

    EXPECT_EQ(GetLogLevel(Platform::Exception()), LogLevel::Exception);
    EXPECT_EQ(GetLogLevel(Platform::Exception(), LogLevel::Error), LogLevel::Error);
    EXPECT_EQ(GetLogLevel(foreign, LogLevel::Information), LogLevel::Information);
    // A null exception pointer is allowed and gives the default as well.
    EXPECT_EQ(GetLogLevel(std::exception_ptr(), LogLevel::Debug), LogLevel::Debug);
    EXPECT_EQ(GetLogLevel(wrongType, LogLevel::Error), LogLevel::Error);
    EXPECT_EQ(GetLogLevel(asNumber), LogLevel::Warning);
}
