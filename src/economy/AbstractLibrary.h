#pragma once
// The base of the content libraries: the one instance loaded from the asset store by its type's
// name, the lookups by guid and by guid hash, remote overrides, and the instances and materials
// made from entries with their handles kept for release.
//
// class RedecorLibrary : public AbstractLibrary<RedecorLibrary, LibrarySceneContainer> { ... };
// The concrete library is an asset kind of the store (registered by its owner) and fills the
// caches from its entries.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/AddressablesSingleton.h"
#include "economy/LibraryObject.h"
#include "economy/Utils.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Console.h"
#include "platform/core/Type.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"

namespace Game {

/// The two lookups of a library. Adding keeps the first entry of a guid and of a hash; a guid
/// whose hash another guid already holds is logged (that entry is then found by guid only).
class LibraryCaches {
public:
    std::unordered_map<std::string, LibraryObject*>& Objects() { return _objects; }
    std::unordered_map<std::int32_t, LibraryObject*>& Hashes() { return _hashes; }
    void Add(LibraryObject& entry, const std::string& libraryName);
    /// Libraries that know their entry count reserve it before adding.
    void Reserve(std::size_t count) {
        _objects.reserve(count);
        _hashes.reserve(count);
    }

private:
    std::unordered_map<std::string, LibraryObject*> _objects;
    std::unordered_map<std::int32_t, LibraryObject*> _hashes;
};

/// T: the concrete library; T2: the component marking its authoring scene (unused at run time).
/// Main thread; loads and instantiation wait for the asset store inside the call.
template <class T, class T2>
class AbstractLibrary : public AddressablesSingleton<T> {
public:
    using InstanceHandle = Platform::Assets::AsyncOperationHandle<Platform::ObjectRef<Platform::GameObject>>;
    using MaterialHandle = Platform::Assets::AsyncOperationHandle<std::shared_ptr<Platform::Assets::Asset>>;

    /// Once per game-layer start: new handle lists, the caches, then the remote overrides.
    virtual void Initialize() {
        _materialHandles.clear();
        _instanceHandles.clear();
        BuildObjectsCacheIfNeeded();
        ApplyRemoteOverrides(*_caches);
    }

    LibraryObject* GetLibraryObject(const std::string& guid, bool onlyDownloaded, bool logIfNotFound) {
        if (guid.empty()) return nullptr;
        BuildObjectsCacheIfNeeded();
        auto found = _caches->Objects().find(guid);
        if (found == _caches->Objects().end()) {
            if (logIfNotFound) Platform::Console::LogWarning(LibraryName() + " Object not found: " + guid);
            return nullptr;
        }
        return Downloaded(found->second, onlyDownloaded, ", pack ");
    }
    LibraryObject* GetLibraryObject(std::int32_t guidHash, bool onlyDownloaded, bool logIfNotFound) {
        if (guidHash == 0) return nullptr;
        BuildObjectsCacheIfNeeded();
        auto found = _caches->Hashes().find(guidHash);
        if (found == _caches->Hashes().end()) {
            if (logIfNotFound) Platform::Console::LogWarning(LibraryName() + " Object not found: " + std::to_string(guidHash));
            return nullptr;
        }
        return Downloaded(found->second, onlyDownloaded, ", bundle ");
    }

    /// Named "g<n>_<guid>" with the running counter (a failed attempt uses up its number).
    Platform::GameObject* InstantiateSceneObject(LibraryObject& entry) {
        const auto number = _objectsCounter++;
        return InstantiateSceneObject(entry, "g" + std::to_string(number) + "_" + entry.GuidString(), nullptr);
    }
    /// At the scene root, then under `parent` keeping its world position; none on failure (the
    /// handle released).
    Platform::GameObject* InstantiateSceneObject(LibraryObject& entry, const std::string& objectName, Platform::Transform* parent) {
        auto handle = entry.InstantiateSceneObjectAndManageHandle(nullptr);
        auto* object = handle.Status() == Platform::Assets::AsyncOperationStatus::Succeeded ? handle.Result().Get() : nullptr;
        if (!object) {
            if (handle.IsValid()) Platform::Assets::AssetSystem::Release(Platform::Assets::AsyncOperationHandle<>(handle.InternalOperation()));
            return nullptr;
        }
        AddInstanceHandle(handle);
        object->SetName(objectName);
        if (parent && !parent->GetGameObject().IsDestroyPending()) object->SetParent(&parent->GetGameObject(), true);
        return object;
    }
    /// The material the reference already holds (none for another kind, nothing loaded), else
    /// loaded now with its handle kept; none on failure.
    std::shared_ptr<Platform::Material> LoadMaterial(LibraryObject& entry) {
        if (auto held = entry.AssetReference().Asset()) {
            auto* material = dynamic_cast<Platform::MaterialAsset*>(held.get());
            return material ? material->Material() : nullptr;
        }
        auto handle = entry.LoadMaterialAndManageHandle();
        auto* asset = handle.Status() == Platform::Assets::AsyncOperationStatus::Succeeded
                          ? dynamic_cast<Platform::MaterialAsset*>(handle.Result().get())
                          : nullptr;
        if (!asset) {
            if (handle.IsValid()) Platform::Assets::AssetSystem::Release(Platform::Assets::AsyncOperationHandle<>(handle.InternalOperation()));
            return nullptr;
        }
        AddLoadedMaterialHandle(handle);
        return asset->Material();
    }
    void AddLoadedMaterialHandle(MaterialHandle handle) { _materialHandles.push_back(std::move(handle)); }
    void AddInstanceHandle(InstanceHandle handle) { _instanceHandles.push_back(std::move(handle)); }
    void ResetObjectCounter() { _objectsCounter = 0; }
    /// Releases the valid handles (the instances with them), then empties both lists.
    void ReleaseObjects() {
        for (auto& handle : _materialHandles)
            if (handle.IsValid()) Platform::Assets::AssetSystem::Release(Platform::Assets::AsyncOperationHandle<>(handle.InternalOperation()));
        for (auto& handle : _instanceHandles)
            if (handle.IsValid()) Platform::Assets::AssetSystem::Release(Platform::Assets::AsyncOperationHandle<>(handle.InternalOperation()));
        _materialHandles.clear();
        _instanceHandles.clear();
    }
    void ClearObjectsCache() { _caches.reset(); }
    bool HasObjectsCache() const { return _caches.has_value(); }
    std::size_t MaterialHandleCount() const { return _materialHandles.size(); }
    std::size_t InstanceHandleCount() const { return _instanceHandles.size(); }

protected:
    AbstractLibrary(std::string key, std::string typeName) : AddressablesSingleton<T>(std::move(key), std::move(typeName)) {}

    /// Adds every entry through caches.Add, in the library's order.
    virtual void FillObjectsCache(LibraryCaches& caches) = 0;
    virtual void ApplyRemoteOverrides(LibraryCaches& caches) = 0;
    void BuildObjectsCacheIfNeeded() {
        if (!_caches) BuildObjectsCache();
    }
    void BuildObjectsCache() {
        _caches.emplace();
        FillObjectsCache(*_caches);
    }
    static std::string LibraryName() { return Platform::Type::Of<T>().Name(); }

private:
    LibraryObject* Downloaded(LibraryObject* entry, bool onlyDownloaded, const char* bundleWord) {
        if (!onlyDownloaded || entry->IsDownloaded()) return entry;
        Platform::Console::LogWarning(LibraryName() + " Object not downloaded: " + entry->AnalyticsName() + bundleWord +
                                      Utils::GetBundleName(entry->BundleID()).value_or(std::string()));
        return nullptr;
    }

    std::optional<LibraryCaches> _caches;
    std::vector<MaterialHandle> _materialHandles;
    std::vector<InstanceHandle> _instanceHandles;
    std::uint32_t _objectsCounter = 0;
};

}  // namespace Game
