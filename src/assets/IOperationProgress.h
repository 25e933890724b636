#pragma once
// Sink of an asset operation's progress: its start and its outcome.
#include <exception>

#include "assets/OperationStatus.h"

namespace Wendax::Assets {

/// Called on the main thread by the operation it was given to.
class IOperationProgress {
public:
    virtual ~IOperationProgress() = default;
    /// The download begins (before the operation's start hook).
    virtual void ReportStarted() = 0;
    /// The final status; `exception` is the failure, null on success.
    virtual void ReportCompleted(OperationStatus status, std::exception_ptr exception) = 0;
};

}  // namespace Wendax::Assets
