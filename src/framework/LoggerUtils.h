#pragma once
// Turns a service's configured list of loggers into the one logger it writes to.
#include <memory>
#include <vector>

#include "framework/ILogger.h"

namespace Wendax::Loggers {

using LoggerList = std::vector<std::shared_ptr<ILogger>>;

class LoggerUtils {
public:
    /// One logger: a LoggerWrapper of it; several: a MultipleLoggersWrapper of all, in order;
    /// none (null or empty list): a StubWrapper when `createStubIfRequired`, else null.
    static std::shared_ptr<ILogger> GetLoggerWrapper(const LoggerList* loggers, bool createStubIfRequired);
    static std::shared_ptr<ILogger> GetLoggerWrapper(const LoggerList& loggers, bool createStubIfRequired) {
        return GetLoggerWrapper(&loggers, createStubIfRequired);
    }
};

}  // namespace Wendax::Loggers
