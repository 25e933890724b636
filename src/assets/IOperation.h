#pragma once
// An operation the asset service runs, one attempt at a time.
#include <exception>
#include <memory>
#include <string>

#include "assets/IOperationProgress.h"
#include "assets/OperationStatus.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax::Assets {

/// Main thread. Must not run two attempts at once; its owner keeps it alive while one runs.
class IOperation {
public:
    virtual ~IOperation() = default;
    /// The caller's label for the operation (empty: none).
    virtual const std::string& Tag() const = 0;
    virtual OperationStatus Status() const = 0;
    /// The sink each attempt reports to; may be null.
    virtual const std::shared_ptr<IOperationProgress>& Progress() const = 0;
    /// The failure of the last attempt, or null.
    virtual std::exception_ptr Exception() const = 0;
    /// One attempt; its outcome is in Status and Exception.
    virtual Platform::Task<void> RunAsync(Platform::CancellationToken cancellationToken) = 0;
};

}  // namespace Wendax::Assets
