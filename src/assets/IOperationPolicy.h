#pragma once
// How an asset operation is tried again.
#include <memory>

#include "assets/IOperation.h"

namespace Wendax::Assets {

class IOperationPolicy {
public:
    virtual ~IOperationPolicy() = default;
    /// Runs the operation's attempts; the last attempt's outcome stays in the operation.
    virtual Platform::Task<void> RunOperationAsync(std::shared_ptr<IOperation> operation,
                                                   Platform::CancellationToken cancellationToken) = 0;
};

}  // namespace Wendax::Assets
