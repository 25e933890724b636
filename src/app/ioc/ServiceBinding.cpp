#include "app/ioc/ServiceBinding.h"

namespace Vornis::Ioc {

std::shared_ptr<void> ServiceBinding::Cast(const std::shared_ptr<void>& implementation,
                                           const ImplementationInfo& info) const {
    if (!implementation) return nullptr;
    void* abstraction = _cast(implementation.get(), info);
    if (!abstraction) return nullptr;
    return std::shared_ptr<void>(implementation, abstraction);
}

}  // namespace Vornis::Ioc
