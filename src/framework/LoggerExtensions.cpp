/*
 * Builds log lines from messages and errors and picks the level they are written at. Each
 * shorthand makes one Log call on the given logger; those that take an error first render it
 * through LoggedError, which forwards to the overload for the form it holds. The level travels in
 * the error's data map: StoreLogLevel writes it and GetLogLevel reads it back. LogException uses
 * that level, while LogError and LogWarning keep their fixed one.
 */
#include "framework/LoggerExtensions.h"

#include <any>
#include <cstdint>

namespace Wendax::Loggers {
namespace {

std::string WithError(const std::string& message, const LoggedError& error) {
    return message + "\n" + error.FullText();
}

}  // namespace

std::string LoggedError::FullText() const {
    // A null _ref means the error came as an exception_ptr, which may itself be null.
    return _ref ? Platform::FullText(*_ref) : Platform::FullText(_ptr);
}

LogLevel LoggedError::Level(LogLevel defaultLevel) const {
    return _ref ? GetLogLevel(*_ref, defaultLevel) : GetLogLevel(_ptr, defaultLevel);
}

LogLevel GetLogLevel(const std::exception& error, LogLevel defaultLevel) {
    // The cast looks at the dynamic type, so a Platform error caught as std::exception still
    // yields its level.
    auto* platformError = dynamic_cast<const Platform::Exception*>(&error);
    if (!platformError) return defaultLevel;
    auto found = platformError->Data().find(LogLevelDataKey);
    if (found == platformError->Data().end()) return defaultLevel;
    // Given a pointer, any_cast returns null on a type mismatch instead of throwing, so the stored
    // types can be tried in turn.
    if (auto* level = std::any_cast<LogLevel>(&found->second)) return *level;
    // Data filled by other code may hold the level as its number.
    if (auto* value = std::any_cast<std::int32_t>(&found->second)) return static_cast<LogLevel>(*value);
    // An entry of another type, such as a string, counts as no level.
    return defaultLevel;
}

LogLevel GetLogLevel(const std::exception_ptr& error, LogLevel defaultLevel) {
    if (!error) return defaultLevel;
    try {
        // An exception_ptr gives no direct access to its error, so it is thrown and caught here to
        // reach the reference overload.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return GetLogLevel(e, defaultLevel);
    } catch (...) {
        return defaultLevel;
    }
}

void StoreLogLevel(Platform::Exception& error, LogLevel level) { error.Data()[LogLevelDataKey] = level; }

std::exception_ptr SetLogLevel(const std::exception_ptr& error, LogLevel level) {
    if (!error) return error;
    try {
        std::rethrow_exception(error);
    } catch (Platform::Exception& e) {
        // The data is shared between copies of the error, so the held error sees the mark.
        StoreLogLevel(e, level);
    } catch (...) {
    }
    return error;
}

namespace LoggerExtensions {

void LogError(ILogger& logger, const std::string& message) { logger.Log(LogLevel::Error, message); }

void LogError(ILogger& logger, const LoggedError& error) { logger.Log(LogLevel::Error, error.FullText()); }

void LogError(ILogger& logger, const std::string& message, const LoggedError& error) {
    logger.Log(LogLevel::Error, WithError(message, error));
}

void LogWarning(ILogger& logger, const std::string& message) { logger.Log(LogLevel::Warning, message); }

void LogWarning(ILogger& logger, const std::string& message, const LoggedError& error) {
    logger.Log(LogLevel::Warning, WithError(message, error));
}

void LogInfo(ILogger& logger, const std::string& message) { logger.Log(LogLevel::Information, message); }

void LogDebug(ILogger& logger, const std::string& message) { logger.Log(LogLevel::Debug, message); }

void LogException(ILogger& logger, const std::string& message, const LoggedError& error, LogLevel defaultLevel) {
    // An error marked Warning is written as Warning even when defaultLevel is Error.
    logger.Log(error.Level(defaultLevel), WithError(message, error));
}

void LogException(ILogger& logger, const LoggedError& error, LogLevel defaultLevel) {
    logger.Log(error.Level(defaultLevel), error.FullText());
}

}  // namespace LoggerExtensions
}  // namespace Wendax::Loggers
