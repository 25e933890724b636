#pragma once
// One cached plain object per base type T, made on demand.
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/PolymorphicSingletonUtils.h"
#include "framework/SharedPolymorphicCache.h"

namespace Wendax {

/// Base of plain objects handed out through T's cache as a requested subtype TImpl (null when
/// the cached object is another type; the cache is kept). Once filled the cache lives for the
/// process (or until the host's test reset for a service). T must be polymorphic. Main thread.
template <class T>
class PolymorphicSingleton {
    using Cache = Detail::SharedPolymorphicCache<T>;

public:
    virtual ~PolymorphicSingleton() = default;

    static bool HasInstance() { return !Cache::IsEmpty(); }

    /// Fills the cache with a default-constructed TImpl.
    template <class TImpl>
    static TImpl* GetInstance() {
        static_assert(std::is_default_constructible_v<TImpl>, "GetInstance() makes the TImpl itself");
        if (Cache::IsEmpty()) Cache::Store(std::make_shared<TImpl>());
        return Cache::template Current<TImpl>();
    }
    /// Fills the cache with factory() (a shared_ptr to a TImpl, or null), then asserts it.
    template <class TImpl, std::invocable Factory>
    static TImpl* GetInstance(Factory&& factory, bool allowNull = false) {
        if (Cache::IsEmpty()) {
            Cache::Store(std::shared_ptr<TImpl>(std::forward<Factory>(factory)()));
            AssertInstanceExists<TImpl>(Cache::Get(), allowNull);
        }
        return Cache::template Current<TImpl>();
    }
    /// Fills the cache with the attached host's TImpl service (plain assertion).
    template <class TImpl>
    static TImpl* GetInstanceFromServiceContainer(bool allowNull = false) {
        return Cache::template FromServiceContainer<TImpl>(allowNull);
    }

    template <class TImpl, class Instance>
    static void AssertInstanceExists(const Instance* instance, bool allowNull) {
        PolymorphicSingletonUtils::AssertInstanceExists<TImpl>(instance, allowNull);
    }
};

}  // namespace Wendax
