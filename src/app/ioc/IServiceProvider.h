#pragma once
#include <memory>

#include "platform/core/Type.h"

namespace Vornis::Ioc {

/// Gives service objects by abstraction type.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;
    /// The service bound to `type`, pointing at that type (cast with std::static_pointer_cast), or
    /// null when there is none.
    virtual std::shared_ptr<void> GetService(const Platform::Type& type) = 0;
};

}  // namespace Vornis::Ioc
