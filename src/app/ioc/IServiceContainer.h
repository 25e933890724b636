#pragma once
#include "app/ioc/IServiceDescriptor.h"
#include "app/ioc/IServiceProvider.h"
#include "app/ioc/IServiceScopeFactory.h"
#include "platform/core/Disposable.h"
#include "platform/core/Type.h"

namespace Vornis::Ioc {

/// A service provider that also takes registrations. Thread-safe.
class IServiceContainer : public IServiceProvider, public IServiceScopeFactory, public Platform::IDisposable {
public:
    /// True when some registration is bound to `type`; still answers after disposal.
    virtual bool ContainsAbstraction(const Platform::Type& type) const = 0;
    /// Registers one service. Throws InvalidOperationException when the implementation type is
    /// taken or a binding conflicts with an exclusive one (the container is then unchanged), and
    /// ObjectDisposedException after disposal.
    virtual void AddService(const IServiceDescriptor& descriptor) = 0;
};

}  // namespace Vornis::Ioc
