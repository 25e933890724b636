#pragma once
// Fans one log line out to several loggers.
#include <memory>
#include <vector>

#include "framework/ILogger.h"

namespace Wendax::Loggers {

/// Forwards each line to every logger in order; an error from one is swallowed and the next one is
/// still called. The list is copied at construction; null entries are skipped.
class MultipleLoggersWrapper : public ILogger {
public:
    explicit MultipleLoggersWrapper(std::vector<std::shared_ptr<ILogger>> loggers) : _loggers(std::move(loggers)) {}
    void Log(LogLevel level, const std::string& message) override;

private:
    std::vector<std::shared_ptr<ILogger>> _loggers;
};

}  // namespace Wendax::Loggers
