#pragma once
// A reference to one asset by its guid, as content stores it: it loads the asset, holds it and
// the handle of its load.
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/assets/AsyncOperationHandle.h"

namespace Platform::Assets {

/// Main thread. The reference owns the handle of its own load until ReleaseAsset.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string guid) : _guid(std::move(guid)) {}
    virtual ~AssetReference() = default;

    const std::string& AssetGUID() const { return _guid; }
    /// The key the asset system knows the asset by: the guid.
    const std::string& RuntimeKey() const { return _guid; }
    bool RuntimeKeyIsValid() const;
    /// The part of the asset it points at (a scene's name, a sprite of a sheet); may be empty.
    const std::string& SubObjectName() const { return _subObjectName; }
    void SetSubObjectName(std::string name) { _subObjectName = std::move(name); }

    /// The asset once its load succeeded, else null.
    std::shared_ptr<Assets::Asset> Asset() const;
    /// The handle of the reference's own load (invalid before a load and after ReleaseAsset).
    const AsyncOperationHandle<>& OperationHandle() const { return _handle; }

    /// Starts the reference's load of its asset as a T. InvalidOperationException while a load
    /// of it is held (release it first).
    template <class T>
    AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync();
    /// Releases the held load; nothing to do without one.
    void ReleaseAsset();

    /// Whether an asset object, or an asset at a path, may be referenced (editor checks).
    virtual bool ValidateAsset(const Assets::Asset* asset) const;
    virtual bool ValidateAsset(const std::string& path) const;

private:
    void RequireNoLoad() const;

    std::string _guid;
    std::string _subObjectName;
    AsyncOperationHandle<> _handle;
    std::function<std::shared_ptr<Assets::Asset>()> _result;
};

/// A reference restricted to assets of type T.
template <class T>
class AssetReferenceT : public AssetReference {
public:
    using AssetReference::AssetReference;
    AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync() { return AssetReference::LoadAssetAsync<T>(); }
    bool ValidateAsset(const Assets::Asset* asset) const override { return dynamic_cast<const T*>(asset) != nullptr; }
    using AssetReference::ValidateAsset;
};

}  // namespace Platform::Assets

#include "platform/assets/AssetSystem.h"

namespace Platform::Assets {

template <class T>
AsyncOperationHandle<std::shared_ptr<T>> AssetReference::LoadAssetAsync() {
    RequireNoLoad();
    auto handle = AssetSystem::LoadAssetAsync<T>(_guid);
    _handle = handle;
    _result = [handle]() -> std::shared_ptr<Assets::Asset> {
        return handle.IsValid() && handle.Status() == AsyncOperationStatus::Succeeded ? handle.Result() : nullptr;
    };
    return handle;
}

}  // namespace Platform::Assets
