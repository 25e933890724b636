#pragma once
// Gathers the failures of several steps that each go on after failing, to report them together.
#include <exception>
#include <optional>
#include <vector>

namespace Galvora {

/// A value type; holds nothing, one failure, or a list of them in the order added.
class ExceptionsCollector {
public:
    void Add(std::exception_ptr exception);
    bool HasExceptions() const { return _exception || _exceptions; }
    /// The one failure; an AggregateException of all of them in order when there were more; null
    /// for none.
    std::exception_ptr ToException() const;

private:
    std::exception_ptr _exception;
    std::optional<std::vector<std::exception_ptr>> _exceptions;
};

}  // namespace Galvora
