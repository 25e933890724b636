#pragma once
// Configuration of the asset service.
#include <memory>

#include "assets/IOperationsFactory.h"

namespace Wendax::Assets {

struct AddressableServiceConfig {
    /// Makes every content download; none: the service uses a DownloadOperationsFactory.
    std::shared_ptr<IOperationsFactory> OperationsFactory;
};

}  // namespace Wendax::Assets
