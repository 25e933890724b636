/*
 * Connects the render library to scene documents: it registers how a name becomes a material or
 * mesh, and which properties of each component a document can read and write. The resource lookups
 * are stored as callbacks that ask the asset store each time they run, so the store's state at
 * lookup time counts, not its state during registration. Components that draw share
 * DescribeRenderer for the properties they have in common.
 */
#include "platform/render/RenderSceneTypes.h"

#include <memory>

#include "platform/assets/AssetSystem.h"
#include "platform/render/AmbientOcclusion.h"
#include "platform/render/MeshAsset.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentTypes.h"

namespace Platform::RenderSceneTypes {

namespace {

/// The store's asset of the key as an A, once it is initialised and knows the key; null otherwise.
template <class A>
std::shared_ptr<A> StoreAsset(const std::string& key) {
    if (!Assets::AssetSystem::IsInitialized()) return nullptr;
    try {
        // The cast gives null when the key belongs to an asset of another type, so callers see a
        // wrong type and an unknown key alike.
        return std::dynamic_pointer_cast<A>(Assets::Detail::LoadAssetNow(key, true));
    } catch (const Assets::InvalidKeyException&) {
        // Only the unknown key turns into null; an exception of an unrelated type passes on to the
        // caller.
        return nullptr;
    }
}

// Adds the properties that the drawing components have in common. R is the concrete component
// type, which must offer the accessors named here.
template <class R>
void DescribeRenderer(ReadOnlyMembers<R>& m) {
    // Reads SharedMaterials rather than GetMaterials, because the latter would replace every
    // shared material with a copy and so change the names a document sees to "<name> (Instance)".
    m.template Property<std::vector<std::shared_ptr<Material>>>(
         "Materials", [](const R& r) { return r.SharedMaterials(); }, [](R& r, std::vector<std::shared_ptr<Material>> v) { r.SetSharedMaterials(std::move(v)); })
        .template Property<int>("SortingOrder", &R::SortingOrder, &R::SetSortingOrder)
        .template Property<std::string>("SortingLayer", &R::SortingLayerName, [](R& r, std::string name) { r.SetSortingLayerName(std::move(name)); })
        .template Property<bool>("CastShadows", &R::ShadowCasting, &R::SetShadowCasting);
}

}  // namespace

void Register() {
    MaterialAsset::RegisterAssetType();
    MeshAsset::RegisterAssetType();
    SceneResources::RegisterKind(SceneResourceKind<Material>::Name, [](const std::string& name) -> std::shared_ptr<void> {
        // Without the asset store (a layout built by a tool or a test alone) a material is known
        // by its name only; with it, an unknown name is not a material.
        if (!Assets::AssetSystem::IsInitialized()) return std::make_shared<Material>(name);
        auto asset = StoreAsset<MaterialAsset>(name);
        return asset ? asset->Material() : nullptr;
    });
    SceneResources::RegisterKind(SceneResourceKind<Mesh>::Name, [](const std::string& name) -> std::shared_ptr<void> {
        // Built-in names come before the store, so a store asset with the key "Cube" is not
        // reached through this lookup. Built-ins also work while the store is not initialised.
        if (auto builtIn = Mesh::BuiltIn(name)) return builtIn;
        auto asset = StoreAsset<MeshAsset>(name);
        return asset ? asset->Mesh() : nullptr;
    });

    ComponentTypes::Register<MeshFilter>("MeshFilter", [](ReadOnlyMembers<MeshFilter>& m) {
        m.Property<std::shared_ptr<Mesh>>("Mesh", &MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh);
    });
    ComponentTypes::Register<MeshRenderer>("MeshRenderer", [](ReadOnlyMembers<MeshRenderer>& m) { DescribeRenderer(m); });
    ComponentTypes::Register<LineRenderer>("LineRenderer", [](ReadOnlyMembers<LineRenderer>& m) {
        DescribeRenderer(m);
        m.Property<float>("Width", &LineRenderer::Width, &LineRenderer::SetWidth);
    });
    ComponentTypes::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer", [](ReadOnlyMembers<SkinnedMeshRenderer>& m) {
        m.Property<std::shared_ptr<Mesh>>("Mesh", &SkinnedMeshRenderer::SharedMesh, &SkinnedMeshRenderer::SetSharedMesh);
        DescribeRenderer(m);
        // The getter falls back to the mesh's box, and to a default box without a mesh. The setter
        // stores what it is given as an explicit box, which from then on takes precedence over the
        // mesh's own.
        m.Property<Bounds>("Bounds", [](const SkinnedMeshRenderer& r) { return r.LocalBounds().value_or(Bounds()); },
                           &SkinnedMeshRenderer::SetLocalBounds);
    });
    ComponentTypes::Register<SpriteRenderer>("SpriteRenderer", [](ReadOnlyMembers<SpriteRenderer>& m) {
        // A sprite is exchanged as its name. No sprite reads as an empty string, and writing an
        // empty string removes the sprite. Any other name makes a new Sprite object, so two
        // renderers given the same name hold separate objects.
        m.Property<std::string>(
             "Sprite", [](const SpriteRenderer& r) { return r.Sprite() ? r.Sprite()->Name() : std::string(); },
             [](SpriteRenderer& r, std::string name) { r.SetSprite(name.empty() ? nullptr : std::make_shared<const Sprite>(std::move(name))); })
            .Property<Color>("Color", &SpriteRenderer::Color, &SpriteRenderer::SetColor)
            .Property<bool>("FlipX", &SpriteRenderer::FlipX, &SpriteRenderer::SetFlipX)
            .Property<bool>("FlipY", &SpriteRenderer::FlipY, &SpriteRenderer::SetFlipY);
        DescribeRenderer(m);
    });
    ComponentTypes::Register<AmbientOcclusion>("AmbientOcclusion", [](ReadOnlyMembers<AmbientOcclusion>& m) {
        m.Property<bool>("EffectEnabled", &AmbientOcclusion::EffectEnabled, &AmbientOcclusion::SetEffectEnabled);
    });
}

}  // namespace Platform::RenderSceneTypes
