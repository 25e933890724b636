#pragma once
// The shared_ptr cache behind the asset and plain-object polymorphic singletons.
#include <memory>
#include <utility>

#include "app/AppHost.h"
#include "app/HostStateRegistration.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "framework/PolymorphicSingletonUtils.h"
#include "platform/core/ProcessState.h"

namespace Wendax::Detail {

/// One cached object of base type T (class-wide, main thread only).
template <class T>
class SharedPolymorphicCache {
public:
    static bool IsEmpty() { return !_instance; }
    static T* Get() { return _instance.get(); }
    template <class U>
    static void Store(std::shared_ptr<U> obtained) {
        static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework, [] { Clear(); });
        T* cast = ToCacheType<T>(obtained.get());
        _instance = std::shared_ptr<T>(std::move(obtained), cast);
    }
    template <class TImpl>
    static TImpl* Current() {
        return ToRequested<TImpl>(_instance.get());
    }
    static void Clear() { _instance.reset(); }

    /// Fills an empty cache with obtain() (a shared_ptr to a TImpl, or null) after the
    /// engine-object assertion; returns the cache as a TImpl.
    template <class TImpl, class Obtain>
    static TImpl* ObtainAsset(Obtain&& obtain, bool allowNull) {
        if (IsEmpty()) {
            std::shared_ptr<TImpl> obtained = std::forward<Obtain>(obtain)();
            PolymorphicSingletonUtils::AssertEngineInstanceExists<TImpl>(obtained.get(), allowNull);
            Store(std::move(obtained));
        }
        return Current<TImpl>();
    }

    /// Fills an empty cache with the attached host's TImpl service, then applies the plain
    /// assertion. The cache is dropped by the host's test reset.
    template <class TImpl>
    static TImpl* FromServiceContainer(bool allowNull) {
        if (IsEmpty()) {
            static const Vornis::HostStateRegistration reset([] { Clear(); });
            Store(Vornis::Ioc::ServiceProviderExtensions::GetService<TImpl>(Vornis::AppHost::ServiceContainer()));
            PolymorphicSingletonUtils::AssertInstanceExists<TImpl>(Get(), allowNull);
        }
        return Current<TImpl>();
    }

private:
    static inline std::shared_ptr<T> _instance;
};

}  // namespace Wendax::Detail
