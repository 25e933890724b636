#pragma once
// Shorthands for logging at a fixed level, and the log level an error carries with it.
//   LoggedError          - either form of a caught error, as the shorthands accept it
//   LoggerExtensions::*  - LogError / LogWarning / LogInfo / LogDebug / LogException
//   GetLogLevel / SetLogLevel - the level stored in an error's data under "WX_LogLevel"
// The shorthands call the logger directly: what it throws reaches the caller.
#include <concepts>
#include <exception>
#include <string>
#include <type_traits>

#include "framework/ILogger.h"
#include "platform/core/Errors.h"

namespace Wendax::Loggers {

/// Key of the log level in an error's data.
inline constexpr const char* LogLevelDataKey = "WX_LogLevel";

/// A caught error given either as a reference or as an exception_ptr. Implicit so the shorthands
/// take both; the reference form keeps no copy, so it only lives for the call it is passed to.
class LoggedError {
public:
    LoggedError(const std::exception& error) : _ref(&error) {}
    LoggedError(const std::exception_ptr& error) : _ptr(error) {}
    /// Type, message and causes, as Platform::FullText writes them.
    std::string FullText() const;
    /// The level stored in the error's data, else `defaultLevel`.
    LogLevel Level(LogLevel defaultLevel) const;

private:
    const std::exception* _ref = nullptr;
    std::exception_ptr _ptr;
};

/// The level stored under "WX_LogLevel", else `defaultLevel` (always the default for errors that
/// are not Platform::Exception: they carry no data).
LogLevel GetLogLevel(const std::exception& error, LogLevel defaultLevel = LogLevel::Exception);
LogLevel GetLogLevel(const std::exception_ptr& error, LogLevel defaultLevel = LogLevel::Exception);

/// Stores the level (replacing an earlier one) in the error's data.
void StoreLogLevel(Platform::Exception& error, LogLevel level);

/// Marks the error and hands it back, so it can be thrown in one expression:
/// `throw SetLogLevel(TimeoutException(), LogLevel::Warning);`
template <class E>
    requires std::derived_from<E, Platform::Exception>
E& SetLogLevel(E& error, LogLevel level) {
    StoreLogLevel(error, level);
    return error;
}

template <class E>
    requires(!std::is_lvalue_reference_v<E> && std::derived_from<E, Platform::Exception>)
E SetLogLevel(E&& error, LogLevel level) {
    StoreLogLevel(error, level);
    return std::move(error);
}

/// Marks the error it holds; a foreign (non-Platform) error is returned unmarked.
std::exception_ptr SetLogLevel(const std::exception_ptr& error, LogLevel level);

namespace LoggerExtensions {

void LogError(ILogger& logger, const std::string& message);
/// The error's full text.
void LogError(ILogger& logger, const LoggedError& error);
/// "{message}\n{full text}".
void LogError(ILogger& logger, const std::string& message, const LoggedError& error);
void LogWarning(ILogger& logger, const std::string& message);
void LogWarning(ILogger& logger, const std::string& message, const LoggedError& error);
void LogInfo(ILogger& logger, const std::string& message);
void LogDebug(ILogger& logger, const std::string& message);
/// At the error's own level, else `defaultLevel`.
void LogException(ILogger& logger, const std::string& message, const LoggedError& error,
                  LogLevel defaultLevel = LogLevel::Exception);
void LogException(ILogger& logger, const LoggedError& error, LogLevel defaultLevel = LogLevel::Exception);

}  // namespace LoggerExtensions
}  // namespace Wendax::Loggers
