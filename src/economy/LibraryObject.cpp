/*
 * Backs one content library entry: its cached guid hash, tag queries, download state and the ways
 * to load its asset. The loaders all pass the reference's runtime key to the asset system and hand
 * the handle to the caller; the two without Async in their name block until the operation ends.
 * Describe maps the stored members and leaves out the hash, which is computed on demand.
 */
#include "economy/LibraryObject.h"

#include <algorithm>

#include "assets/BundlesLibrary.h"
#include "platform/assets/AssetSystem.h"
#include "platform/render/Material.h"
#include "state/HashedString.h"

namespace Game {

LibraryObject::LibraryObject(Game::BundleID bundleID, std::string guid, std::vector<std::string> tags,
                             Platform::Assets::AssetReference assetReference)
    : _assetRef(std::move(assetReference)), _guidString(std::move(guid)), _bundleID(bundleID), _tags(std::move(tags)) {}

std::int32_t LibraryObject::GuidHash() const {
    // Zero marks a hash not computed yet, so a guid that really hashes to 0 is computed again on
    // each call, with the same result.
    if (_guidHash != 0) return _guidHash;
    if (_guidString.empty()) return 0;
    _guidHash = HashedString::Compute(_guidString);
    return _guidHash;
}

bool LibraryObject::IsDownloaded() const {
    if (_bundleID == Game::BundleID::Local) return true;
    auto* bundles = BundlesLibrary::Instance();
    return bundles && bundles->IsBundleDownloaded(_bundleID);
}

bool LibraryObject::HasTag(const std::string& tag) const { return std::find(_tags.begin(), _tags.end(), tag) != _tags.end(); }

std::string LibraryObject::GetColorTag() const {
    // Tag order decides: with "Color_Red" before "Color_Blue" the result is "Color_Red", prefix
    // included. The match is case sensitive.
    for (const auto& tag : _tags)
        if (tag.starts_with("Color_")) return tag;
    return {};
}

Platform::Assets::AsyncOperationHandle<Platform::ObjectRef<Platform::GameObject>>
LibraryObject::InstantiateSceneObjectAndManageHandleAsync(Platform::Transform* parent) {
    return Platform::Assets::AssetSystem::InstantiateAsync(_assetRef.RuntimeKey(), parent);
}

Platform::Assets::AsyncOperationHandle<Platform::ObjectRef<Platform::GameObject>>
LibraryObject::InstantiateSceneObjectAndManageHandle(Platform::Transform* parent) {
    auto handle = InstantiateSceneObjectAndManageHandleAsync(parent);
    static_cast<const Platform::Assets::Detail::HandleBase&>(handle).WaitForCompletion();
    return handle;
}

Platform::Assets::AsyncOperationHandle<std::shared_ptr<Platform::Assets::Asset>> LibraryObject::LoadMaterialAndManageHandle() {
    // Registered ahead of the load, so that the material kind is known when the asset is made.
    Platform::MaterialAsset::RegisterAssetType();
    auto handle = Platform::Assets::AssetSystem::LoadAssetAsync<Platform::Assets::Asset>(_assetRef.RuntimeKey());
    static_cast<const Platform::Assets::Detail::HandleBase&>(handle).WaitForCompletion();
    return handle;
}

void LibraryObject::Describe(Platform::Members<LibraryObject>& m) {
    // The reference is stored as its guid text, and reading builds a new reference from that text.
    m.Property<std::string>(
         "_assetRef", [](const LibraryObject& o) { return o._assetRef.AssetGUID(); },
         [](LibraryObject& o, std::string guid) { o._assetRef = Platform::Assets::AssetReference(std::move(guid)); })
        .Field("_guidString", &LibraryObject::_guidString)
        .Field("_bundleID", &LibraryObject::_bundleID)
        .Field("_tags", &LibraryObject::_tags);
}

}  // namespace Game
