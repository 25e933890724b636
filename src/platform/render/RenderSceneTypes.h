#pragma once
// What scene documents name of the render library: its components, and materials and meshes as
// resources (SceneFields.h).
#include <string>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneFields.h"

namespace Platform {

template <>
struct SceneResourceKind<Material> {
    static constexpr const char* Name = "Material";
    static std::string NameOf(const Material& material) { return material.Name(); }
};

template <>
struct SceneResourceKind<Mesh> {
    static constexpr const char* Name = "Mesh";
    static std::string NameOf(const Mesh& mesh) { return mesh.Name(); }
};

namespace RenderSceneTypes {

/// Registers, for scene documents (main thread; again after a process reset):
///   MeshFilter           "Mesh"
///   MeshRenderer         "Materials" (names), "SortingOrder", "SortingLayer"
///   SkinnedMeshRenderer  "Mesh", "Materials", "SortingOrder", "SortingLayer", "Bounds" (local box)
///   SpriteRenderer       "Sprite" (a name), "Color", "FlipX", "FlipY", "SortingOrder", "SortingLayer"
///   AmbientOcclusion     "EffectEnabled"
/// and the resources: a Material is one registered by name, else the asset store's "Material"
/// asset of that key; a Mesh is one registered by name, a built-in ("Cube", "Quad", "Plane"), else
/// the asset store's "Mesh" asset of that key (both kinds are registered with the store too).
void Register();

}  // namespace RenderSceneTypes

}  // namespace Platform
