#pragma once
// One entry of a content library: an asset reference with its guid, the guid's cached hash, the
// content bundle that carries it and its tags.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/BundleID.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/data/Members.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class GameObject;
class Material;
class Transform;
}  // namespace Platform

namespace Game {

/// Stored elements "_assetRef" (the asset's guid), "_guidString", "_bundleID" and "_tags". The
/// library asset owns its entries; caches only point at them. Main thread.
class LibraryObject {
public:
    LibraryObject() = default;
    LibraryObject(Game::BundleID bundleID, std::string guid, std::vector<std::string> tags, Platform::Assets::AssetReference assetReference);
    virtual ~LibraryObject() = default;

    Platform::Assets::AssetReference& AssetReference() { return _assetRef; }
    const std::string& GuidString() const { return _guidString; }
    /// The string hash of the guid, cached; 0 for an empty guid (asked again each time).
    std::int32_t GuidHash() const;
    Game::BundleID BundleID() const { return _bundleID; }  // NOLINT: the member keeps the stored name
    const std::vector<std::string>& Tags() const { return _tags; }
    /// Remote overrides replace an entry's tags.
    void SetTags(std::vector<std::string> tags) { _tags = std::move(tags); }
    virtual const std::string& AnalyticsName() const { return _guidString; }

    /// Local content always; otherwise the bundle registry's answer (false without one).
    bool IsDownloaded() const;
    bool HasTag(const std::string& tag) const;
    /// The first tag beginning with "Color_", or "".
    std::string GetColorTag() const;

    /// Starts instantiating the asset under `parent`; the caller owns the handle.
    Platform::Assets::AsyncOperationHandle<Platform::ObjectRef<Platform::GameObject>> InstantiateSceneObjectAndManageHandleAsync(
        Platform::Transform* parent);
    /// The same, completed.
    Platform::Assets::AsyncOperationHandle<Platform::ObjectRef<Platform::GameObject>> InstantiateSceneObjectAndManageHandle(
        Platform::Transform* parent);
    /// Loads the material of the reference, completed (the reference does not hold it).
    Platform::Assets::AsyncOperationHandle<std::shared_ptr<Platform::Assets::Asset>> LoadMaterialAndManageHandle();

    static void Describe(Platform::Members<LibraryObject>& m);

private:
    Platform::Assets::AssetReference _assetRef;
    std::string _guidString;
    mutable std::int32_t _guidHash = 0;
    Game::BundleID _bundleID = Game::BundleID::Unknown;
    std::vector<std::string> _tags;
};

}  // namespace Game
