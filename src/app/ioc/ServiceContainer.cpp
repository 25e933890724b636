/*
 * Forwards each container operation to one ServiceProviderEngine, which is created only after the
 * options pass their check and lives as long as the container.
 */
#include "app/ioc/ServiceContainer.h"

#include "app/ioc/ServiceProviderEngine.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace Vornis::Ioc {

static std::shared_ptr<const ServiceContainerOptions> CheckedOptions(
    std::shared_ptr<const ServiceContainerOptions> options) {
    // Null is replaced first because the next line reads the mode through the pointer, so the
    // engine receives non-null options.
    if (!options) options = ServiceContainerOptions::Default();
    if (options->Mode() != ServiceContainerMode::RuntimeMultiThread) throw Platform::NotSupportedException("Mode");
    return options;
}

ServiceContainer::ServiceContainer(std::shared_ptr<const ServiceContainerOptions> options)
    : _engine(std::make_unique<ServiceProviderEngine>(CheckedOptions(std::move(options)))) {}

ServiceContainer::~ServiceContainer() {
    if (_engine->IsDisposed()) return;
    // Guarded is needed because an exception that leaves a destructor ends the program.
    Platform::Console::Guarded([this] { _engine->Dispose(); });
}

bool ServiceContainer::ContainsAbstraction(const Platform::Type& type) const {
    return _engine->ContainsAbstraction(type);
}

void ServiceContainer::AddService(const IServiceDescriptor& descriptor) { _engine->AddService(descriptor); }

std::shared_ptr<void> ServiceContainer::GetService(const Platform::Type& type) { return _engine->GetService(type); }

void ServiceContainer::Dispose() { _engine->Dispose(); }

}  // namespace Vornis::Ioc
