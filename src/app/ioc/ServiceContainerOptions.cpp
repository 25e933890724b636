/*
 * Creates the default options on the first call; C++ makes that initialisation thread-safe, and
 * later calls return the same object.
 */
#include "app/ioc/ServiceContainerOptions.h"

namespace Vornis::Ioc {

const std::shared_ptr<const ServiceContainerOptions>& ServiceContainerOptions::Default() {
    static const std::shared_ptr<const ServiceContainerOptions> options = std::make_shared<ServiceContainerOptions>();
    return options;
}

}  // namespace Vornis::Ioc
