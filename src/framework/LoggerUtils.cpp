/*
 * Chooses the wrapper by the length of the list, so callers write to one ILogger however many are
 * configured.
 */
#include "framework/LoggerUtils.h"

#include "framework/LoggerWrapper.h"
#include "framework/MultipleLoggersWrapper.h"
#include "framework/StubWrapper.h"

namespace Wendax::Loggers {

std::shared_ptr<ILogger> LoggerUtils::GetLoggerWrapper(const LoggerList* loggers, bool createStubIfRequired) {
    if (!loggers || loggers->empty())
        return createStubIfRequired ? std::make_shared<StubWrapper>() : nullptr;
    // Entries are counted, not checked: a single null entry still gives a LoggerWrapper, which
    // skips it.
    if (loggers->size() == 1) return std::make_shared<LoggerWrapper>(loggers->front());
    return std::make_shared<MultipleLoggersWrapper>(*loggers);
}

}  // namespace Wendax::Loggers
