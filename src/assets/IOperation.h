#pragma once
// An asset operation that the asset service runs once.
#include <cstdint>
#include <exception>
#include <string>

#include "assets/OperationStatus.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Wendax::Assets {

/// Main thread only.
class IOperation {
public:
    virtual ~IOperation() = default;
    virtual const std::string& Tag() const = 0;
    virtual OperationStatus Status() const = 0;
    /// The failure of the last run, or null.
    virtual std::exception_ptr Exception() const = 0;
    /// Bytes still to download for the operation's key.
    virtual Platform::Task<std::int64_t> GetDownloadSizeAsync(Platform::CancellationToken cancellationToken) = 0;
    /// Performs the operation; its outcome is in Status and Exception.
    virtual Platform::Task<void> RunAsync(Platform::CancellationToken cancellationToken) = 0;
};

}  // namespace Wendax::Assets
