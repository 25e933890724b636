#pragma once
// Checks shared by the polymorphic singletons, and their cache conversions.
#include <type_traits>

#include "framework/ScriptableAsset.h"
#include "platform/core/Type.h"
#include "platform/scene/Object.h"

namespace Wendax {

class PolymorphicSingletonUtils {
public:
    /// The plain assertion: passes when the instance is present or allowNull is set; otherwise
    /// NullReferenceException "Failed to create singleton instance of <full name of TImpl>.".
    template <class TImpl, class Instance>
    static void AssertInstanceExists(const Instance* instance, bool allowNull) {
        Check(instance != nullptr, allowNull, Platform::Type::Of<TImpl>());
    }
    /// The engine-object assertion: as the plain one, but a destroyed scene object or asset
    /// counts as absent.
    template <class TImpl, class Instance>
    static void AssertEngineInstanceExists(const Instance* instance, bool allowNull) {
        Check(IsAlive(instance), allowNull, Platform::Type::Of<TImpl>());
    }

private:
    template <class Instance>
    static bool IsAlive(const Instance* instance) {
        if (!instance) return false;
        if constexpr (std::is_base_of_v<Platform::Object, Instance>) {
            return !instance->IsDestroyPending();
        } else if constexpr (std::is_base_of_v<Tovik::ScriptableAsset, Instance>) {
            return !instance->IsDestroyed();
        } else if constexpr (std::is_polymorphic_v<Instance>) {
            // An interface pointer: the object behind it decides.
            if (auto* object = dynamic_cast<const Platform::Object*>(instance)) return !object->IsDestroyPending();
            if (auto* asset = dynamic_cast<const Tovik::ScriptableAsset*>(instance)) return !asset->IsDestroyed();
            return true;
        } else {
            return true;
        }
    }
    static void Check(bool present, bool allowNull, const Platform::Type& requested);
};

namespace Detail {

/// Throws InvalidCastException: an object obtained for a polymorphic cache is not of its type.
[[noreturn]] void ThrowNotCacheType(const Platform::Type& cacheType);

/// The obtained object as the cache type T (null stays null).
template <class T, class U>
T* ToCacheType(U* obtained) {
    if constexpr (std::is_base_of_v<T, U>) {
        return obtained;
    } else {
        if (!obtained) return nullptr;
        auto* cast = dynamic_cast<T*>(obtained);
        if (!cast) ThrowNotCacheType(Platform::Type::Of<T>());
        return cast;
    }
}

/// The cached object as the requested type, or null when it is not one.
template <class TImpl, class T>
TImpl* ToRequested(T* cached) {
    if constexpr (std::is_base_of_v<TImpl, T>) return cached;
    else return dynamic_cast<TImpl*>(cached);
}

}  // namespace Detail

}  // namespace Wendax
