#pragma once
// The asset service: downloads content.
#include <memory>
#include <string>

#include "assets/AssetKey.h"
#include "assets/IOperation.h"
#include "assets/IOperationProgress.h"

namespace Wendax::Assets {

/// Main thread only.
class IAddressableService {
public:
    virtual ~IAddressableService() = default;
    /// Set by the module's run step.
    virtual bool IsReady() const = 0;
    /// Makes the operation through the configured factory and runs it; the task ends with the
    /// operation, whose Status tells the outcome. InvalidOperationException "Service is not ready."
    /// before the run step.
    virtual Platform::Task<std::shared_ptr<IOperation>> DownloadAsync(AssetKey key, std::string tag,
                                                                      std::shared_ptr<IOperationProgress> progress,
                                                                      Platform::CancellationToken cancellationToken) = 0;
};

}  // namespace Wendax::Assets
