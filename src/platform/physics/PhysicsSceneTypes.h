#pragma once
// What scene documents name of the physics library: its colliders, and physics materials as
// resources (SceneFields.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/SceneFields.h"

namespace Platform {

template <>
struct SceneResourceKind<PhysicsMaterial> {
    static constexpr const char* Name = "PhysicsMaterial";
    static std::string NameOf(const PhysicsMaterial& material) { return material.name; }
};

/// The asset kind "PhysicsMaterial": {"Name": "...", "DynamicFriction": 0.6, "StaticFriction": 0.6,
/// "Bounciness": 0} (left out: the key as name, the code defaults). AssetFormatException naming
/// the key for a document of another shape.
class PhysicsMaterialAsset final : public Assets::Asset {
public:
    static constexpr const char* AssetTypeName = "PhysicsMaterial";

    PhysicsMaterialAsset(std::string key, const std::vector<std::uint8_t>& bytes);
    const std::shared_ptr<PhysicsMaterial>& Material() const { return _material; }
    /// Registers the kind with the asset store (once is enough; later calls do nothing).
    static void RegisterAssetType();

private:
    std::shared_ptr<PhysicsMaterial> _material;
};

namespace PhysicsSceneTypes {

/// Registers, for scene documents (main thread; again after a process reset), every collider's
/// "IsTrigger" and "Material" (a physics material by name) and
///   BoxCollider      "Center", "Size"
///   SphereCollider   "Center", "Radius"
///   CapsuleCollider  "Center", "Radius", "Height", "Direction" (0 x, 1 y, 2 z)
///   MeshCollider     "Mesh" (none: the object's mesh filter's)
/// A physics material is one registered by name, else the asset store's "PhysicsMaterial" asset
/// of that key (the kind is registered with the store too).
void Register();

}  // namespace PhysicsSceneTypes

}  // namespace Platform
