#pragma once
// Configuration of the asset service.
#include <memory>
#include <vector>

#include "assets/IOperationPolicy.h"
#include "assets/IOperationsFactory.h"
#include "framework/ILogger.h"

namespace Wendax::Assets {

struct AddressableServiceConfig {
    bool Enabled = true;
    /// Check for newer catalogues at start-up and take them.
    bool PerformCatalogUpdates = false;
    /// Where the service writes its log lines; empty: nowhere.
    std::vector<std::shared_ptr<Loggers::ILogger>> Loggers;
    /// The policy of downloads that pass none; may stay none.
    std::shared_ptr<IOperationPolicy> DefaultPolicy;
    /// None: a DefaultOperationsFactory.
    std::shared_ptr<IOperationsFactory> OperationsFactory;
};

}  // namespace Wendax::Assets
