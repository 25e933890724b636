#pragma once
#include <memory>

#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceContainerOptions.h"

namespace Vornis::Ioc {

class ServiceProviderEngine;

/// The application's service container. Register with the fluent descriptors
/// (ServiceFluentDescriptorExtensions::CreateService), resolve with ServiceProviderExtensions.
/// Safe for concurrent use; disposing it (or destroying it) disposes the disposable services it
/// created, last created first.
class ServiceContainer final : public IServiceContainer {
public:
    /// Null options mean ServiceContainerOptions::Default(). Throws NotSupportedException ("Mode")
    /// for a mode other than RuntimeMultiThread.
    explicit ServiceContainer(std::shared_ptr<const ServiceContainerOptions> options = nullptr);
    /// Disposes the container when that was not done; a disposal error is logged.
    ~ServiceContainer() override;
    ServiceContainer(const ServiceContainer&) = delete;
    ServiceContainer& operator=(const ServiceContainer&) = delete;

    bool ContainsAbstraction(const Platform::Type& type) const override;
    void AddService(const IServiceDescriptor& descriptor) override;
    std::shared_ptr<void> GetService(const Platform::Type& type) override;
    void Dispose() override;

    ServiceProviderEngine& Engine() { return *_engine; }

private:
    std::unique_ptr<ServiceProviderEngine> _engine;
};

}  // namespace Vornis::Ioc
