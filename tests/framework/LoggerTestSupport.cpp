/*
 * Keeps each line received, or counts the call before throwing, since nothing after the throw
 * would run.
 */
#include "LoggerTestSupport.h"

namespace LoggerTests {

void RecordingLogger::Log(Wendax::Loggers::LogLevel level, const std::string& message) {
    Lines.push_back({level, message});
}

void ThrowingLogger::Log(Wendax::Loggers::LogLevel, const std::string&) {
    ++Calls;
    throw std::runtime_error("logger broke");
}

}  // namespace LoggerTests
