#pragma once
// The asset references the game's content holds: the platform's reference, and the scene and
// settings-asset kinds built on it.
#include <memory>
#include <string>

#include "platform/assets/AssetReference.h"

namespace Wendax::Assets {

using Platform::Assets::AssetReference;

/// A reference to a scene; the scene handles hold one. Scenes are never referenced as objects,
/// so both asset checks refuse.
class AssetReferenceScene : public AssetReference {
public:
    explicit AssetReferenceScene(std::string guid) : AssetReference(std::move(guid)) {}
    bool ValidateAsset(const Platform::Assets::Asset* asset) const override;
    bool ValidateAsset(const std::string& path) const override;
};

/// A reference typed to a settings-asset kind T (no code of the game uses it yet).
template <class T>
class AssetReferenceScriptableObject : public Platform::Assets::AssetReferenceT<T> {
public:
    explicit AssetReferenceScriptableObject(std::string guid) : Platform::Assets::AssetReferenceT<T>(std::move(guid)) {}
    /// The held asset as a T; null when nothing is loaded or it is not a T.
    std::shared_ptr<T> Asset() const { return std::dynamic_pointer_cast<T>(AssetReference::Asset()); }
};

}  // namespace Wendax::Assets
