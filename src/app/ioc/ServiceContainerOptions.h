#pragma once
#include <memory>

#include "app/ioc/ServiceContainerMode.h"

namespace Vornis::Ioc {

/// Read-only settings of a container. Both flags stay false: nothing in the game turns them on.
class ServiceContainerOptions {
public:
    explicit ServiceContainerOptions(ServiceContainerMode mode = ServiceContainerMode::RuntimeMultiThread)
        : _mode(mode) {}

    /// The shared instance used whenever a container is made without options.
    static const std::shared_ptr<const ServiceContainerOptions>& Default();

    ServiceContainerMode Mode() const { return _mode; }
    /// When true, transient objects that are disposable are kept by the scope for disposal.
    bool CaptureDisposableTransientServices() const { return false; }
    /// When true, a constructor parameter without a service could take its default value.
    bool AllowToInjectDefaults() const { return false; }

private:
    ServiceContainerMode _mode;
};

}  // namespace Vornis::Ioc
