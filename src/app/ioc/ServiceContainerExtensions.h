#pragma once
#include "app/ioc/IServiceContainer.h"

namespace Vornis::Ioc::ServiceContainerExtensions {

/// True when some registration is bound to T (fallback modules register only when it is not).
template <class T>
bool ContainsAbstraction(const IServiceContainer& container) {
    return container.ContainsAbstraction(Platform::Type::Of<T>());
}

}  // namespace Vornis::Ioc::ServiceContainerExtensions
