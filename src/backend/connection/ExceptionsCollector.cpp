#include "backend/connection/ExceptionsCollector.h"

#include <utility>

#include "platform/core/Errors.h"

namespace Galvora {

void ExceptionsCollector::Add(std::exception_ptr exception) {
    if (_exceptions) {
        _exceptions->push_back(std::move(exception));
    } else if (_exception) {
        _exceptions = std::vector<std::exception_ptr>{std::exchange(_exception, nullptr), std::move(exception)};
    } else {
        _exception = std::move(exception);
    }
}

std::exception_ptr ExceptionsCollector::ToException() const {
    if (_exceptions) return std::make_exception_ptr(Platform::AggregateException(*_exceptions));
    return _exception;
}

}  // namespace Galvora
