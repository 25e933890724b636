#pragma once
// A logger that never fails its caller.
#include <memory>

#include "framework/ILogger.h"

namespace Wendax::Loggers {

/// Forwards to one logger and swallows whatever it throws; a null logger is skipped.
class LoggerWrapper : public ILogger {
public:
    explicit LoggerWrapper(std::shared_ptr<ILogger> logger) : _logger(std::move(logger)) {}
    void Log(LogLevel level, const std::string& message) override;

private:
    std::shared_ptr<ILogger> _logger;
};

}  // namespace Wendax::Loggers
