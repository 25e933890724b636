#pragma once
// One cached asset per base type T, loaded, created or made on demand.
#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "framework/PolymorphicSingletonUtils.h"
#include "framework/Resources.h"
#include "framework/ScriptableAsset.h"
#include "framework/SharedPolymorphicCache.h"
#include "platform/core/Type.h"

namespace Wendax {

/// Base of assets handed out through T's cache as a requested subtype TImpl; the rules of
/// PolymorphicComponentSingleton apply (plain emptiness test, null for another type, errors).
/// A destroyed asset leaves the cache when its OnDestroy runs. Main thread only.
template <class T>
class PolymorphicScriptableSingleton : public Tovik::ScriptableAsset {
    using Cache = Detail::SharedPolymorphicCache<T>;

public:
    static bool HasInstance() { return !Cache::IsEmpty(); }

    /// Fills the cache with factory() (a shared_ptr to a TImpl, or null).
    template <class TImpl, std::invocable Factory>
    static TImpl* GetInstance(Factory&& factory, bool allowNull = false) {
        return Cache::template ObtainAsset<TImpl>(std::forward<Factory>(factory), allowNull);
    }
    /// Fills the cache with the resources' asset at TImpl's simple name; with allowCreate and
    /// none there, with a new in-memory TImpl.
    template <class TImpl>
    static TImpl* GetInstance(bool allowCreate = false, bool allowNull = false) {
        auto obtain = [allowCreate] {
            auto loaded = Tovik::Resources::Load<TImpl>(Platform::Type::Of<TImpl>().Name());
            if (!loaded && allowCreate) loaded = CreateInstance<TImpl>();
            return loaded;
        };
        return Cache::template ObtainAsset<TImpl>(obtain, allowNull);
    }
    /// Fills the cache with the resources' asset at the path (the asset itself, not a copy).
    template <class TImpl>
    static TImpl* GetInstanceFromResources(const std::string& resourcesPath, bool allowNull = false) {
        auto obtain = [&resourcesPath] { return Tovik::Resources::Load<TImpl>(resourcesPath); };
        return Cache::template ObtainAsset<TImpl>(obtain, allowNull);
    }
    /// Fills the cache with the attached host's TImpl service (plain assertion).
    template <class TImpl>
    static TImpl* GetInstanceFromServiceContainer(bool allowNull = false) {
        return Cache::template FromServiceContainer<TImpl>(allowNull);
    }

protected:
    /// Overrides must call the base's.
    void OnDestroy() override {
        if (Cache::Get() == this) Cache::Clear();
    }
};

}  // namespace Wendax
