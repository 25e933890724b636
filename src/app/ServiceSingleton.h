#pragma once
// One-line access to a service of the attached host, cached per type for the whole process.
#include <atomic>
#include <memory>
#include <mutex>

#include "app/AppHost.h"
#include "app/HostStateRegistration.h"
#include "app/ioc/ServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"

namespace Vornis {

namespace Detail {

/// Cache of one service pointer; the first read resolves it, later reads are one atomic load.
template <class T, bool Required>
class ServiceCache {
public:
    static T* Get() {
        if (auto* cached = _pointer.load(std::memory_order_acquire)) return cached;
        return Resolve();
    }

private:
    static T* Resolve() {
        std::lock_guard lock(_mutex);
        if (auto* cached = _pointer.load(std::memory_order_acquire)) return cached;
        auto& container = AppHost::ServiceContainer();
        std::shared_ptr<T> service = Required ? Ioc::ServiceProviderExtensions::GetRequiredService<T>(container)
                                              : Ioc::ServiceProviderExtensions::GetService<T>(container);
        if (!service) return nullptr;  // nullable: try again on the next read
        static const HostStateRegistration reset([] {
            std::lock_guard l(_mutex);
            _pointer.store(nullptr, std::memory_order_release);
            _owner.reset();
        });
        _owner = std::move(service);
        _pointer.store(_owner.get(), std::memory_order_release);
        return _owner.get();
    }

    static inline std::mutex _mutex;
    static inline std::atomic<T*> _pointer{nullptr};
    static inline std::shared_ptr<T> _owner;
};

}  // namespace Detail

/// A service the container must provide: fails with "There is no service of type '{0}'." when
/// it is not registered, and InvalidOperationException without an attached host.
template <class T>
class ServiceSingleton {
public:
    static T& Instance() { return *Detail::ServiceCache<T, true>::Get(); }
};

/// A service that may be absent: null when unregistered (asked again on the next read).
template <class T>
class ServiceNullableSingleton {
public:
    static T* Instance() { return Detail::ServiceCache<T, false>::Get(); }
};

}  // namespace Vornis
