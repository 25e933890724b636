/*
 * Makes physics materials loadable as assets and describes the colliders to the scene loader.
 * Registration first makes the material asset kind known, then installs a lookup that turns a
 * material name into a shared material through the asset store, and last describes the members of
 * each collider type. The members colliders have in common are described by two layered helpers,
 * the second adding a centre to the first. A collider's material goes by name through that lookup,
 * while the asset object keeps the one shared material all its users get.
 */
#include "platform/physics/PhysicsSceneTypes.h"

#include "platform/assets/RecordDocument.h"
#include "platform/assets/AssetSystem.h"
#include "platform/data/Members.h"
#include "platform/physics/Collider.h"
#include "platform/render/RenderSceneTypes.h"
#include "platform/scene/ComponentTypes.h"

namespace Platform {

namespace {

/// The asset's members, read through their codecs; the code defaults where left out.
struct PhysicsMaterialDocument {
    std::string Name;
    // The defaults are read from a default-built material, so a changed default there holds here
    // without an edit.
    float DynamicFriction = PhysicsMaterial().dynamicFriction;
    float StaticFriction = PhysicsMaterial().staticFriction;
    float Bounciness = PhysicsMaterial().bounciness;

    static void Describe(Members<PhysicsMaterialDocument>& m) {
        m.Field("Name", &PhysicsMaterialDocument::Name)
            .Field("DynamicFriction", &PhysicsMaterialDocument::DynamicFriction)
            .Field("StaticFriction", &PhysicsMaterialDocument::StaticFriction)
            .Field("Bounciness", &PhysicsMaterialDocument::Bounciness);
    }
};

template <class C>
void DescribeCollider(ReadOnlyMembers<C>& m) {
    m.template Property<bool>("IsTrigger", &C::IsTrigger, &C::SetIsTrigger)
        .template Property<std::shared_ptr<PhysicsMaterial>>("Material", &C::SharedMaterial, &C::SetSharedMaterial);
}

template <class C>
void DescribeCentered(ReadOnlyMembers<C>& m) {
    DescribeCollider(m);
    m.template Property<Vector3>("Center", &C::Center, &C::SetCenter);
}

}  // namespace

PhysicsMaterialAsset::PhysicsMaterialAsset(std::string key, const std::vector<std::uint8_t>& bytes) : Asset(key, AssetTypeName) {
    const auto document = Assets::ReadRecordDocument<PhysicsMaterialDocument>(bytes, "The physics material '" + Key() + "'");
    // The values are positional, so their order must follow the material's own. A document without
    // a name, loaded under the key "ice", gives a material named "ice".
    _material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{
        document.Name.empty() ? Key() : document.Name, document.DynamicFriction, document.StaticFriction, document.Bounciness});
}

void PhysicsMaterialAsset::RegisterAssetType() { Assets::AssetTypes::RegisterOnce<PhysicsMaterialAsset>(AssetTypeName); }

namespace PhysicsSceneTypes {

void Register() {
    PhysicsMaterialAsset::RegisterAssetType();
    // The result is type-erased: the pointer stored is exactly a PhysicsMaterial, so whoever asks
    // for this kind must cast back to that type.
    SceneResources::RegisterKind(SceneResourceKind<PhysicsMaterial>::Name, [](const std::string& name) -> std::shared_ptr<void> {
        if (!Assets::AssetSystem::IsInitialized()) return nullptr;
        try {
            // An asset of another type under this key fails the cast and comes out as null, like
            // an unknown material.
            auto asset = std::dynamic_pointer_cast<PhysicsMaterialAsset>(Assets::Detail::LoadAssetNow(name, true));
            return asset ? asset->Material() : nullptr;
        } catch (const Assets::InvalidKeyException&) {
            // Only this exception becomes "no material"; others thrown by the load pass on to the
            // caller.
            return nullptr;
        }
    });
    ComponentTypes::Register<BoxCollider>("BoxCollider", [](ReadOnlyMembers<BoxCollider>& m) {
        DescribeCentered(m);
        m.Property<Vector3>("Size", &BoxCollider::Size, &BoxCollider::SetSize);
    });
    ComponentTypes::Register<SphereCollider>("SphereCollider", [](ReadOnlyMembers<SphereCollider>& m) {
        DescribeCentered(m);
        m.Property<float>("Radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
    });
    ComponentTypes::Register<CapsuleCollider>("CapsuleCollider", [](ReadOnlyMembers<CapsuleCollider>& m) {
        DescribeCentered(m);
        m.Property<float>("Radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
            .Property<float>("Height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
            .Property<int>("Direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
    });
    ComponentTypes::Register<MeshCollider>("MeshCollider", [](ReadOnlyMembers<MeshCollider>& m) {
        DescribeCollider(m);
        m.Property<std::shared_ptr<Mesh>>("Mesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh);
    });
}

}  // namespace PhysicsSceneTypes

}  // namespace Platform
