// Scene documents' names of the kit's camera, drag, batching and ragdoll components.
#include "platform/physics/PhysicsSceneTypes.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "ui/kit/CameraFogModule.h"
#include "ui/kit/Draggable.h"
#include "ui/kit/GameCamera.h"
#include "ui/kit/KitSceneTypes.h"
#include "ui/kit/MetaObjectsSkinSelector.h"
#include "ui/kit/PullJoint.h"
#include "ui/kit/Ragdoll.h"
#include "ui/kit/RuntimeStaticBatcher.h"

namespace Wendax::UI::KitSceneTypes {

namespace {

// Scene documents hold object references, while several of these components take and give plain
// pointers; the accessors below convert between the two.
template <class T>
using Ref = Platform::ObjectRef<T>;

void RegisterCameraTypes() {
    // The first string is what a scene document calls the component, and the member strings are
    // its keys. Renaming a C++ member leaves documents readable; changing a string does not.
    Platform::ComponentTypes::Register<GameCamera>("GameCamera", [](Platform::ReadOnlyMembers<GameCamera>& m) {
        // The camera is wrapped in a reference on reading and unwrapped on writing, so an empty
        // reference passes SetCamera a null pointer. The other four entries are plain fields, with
        // no setter of GameCamera involved.
        m.Property<Ref<Platform::Camera>>("_camera", [](const GameCamera& c) { return Ref<Platform::Camera>(c.Camera()); },
                                          [](GameCamera& c, Ref<Platform::Camera> camera) { c.SetCamera(camera.Get()); })
            .Field("_referenceWidth", &GameCamera::_referenceWidth)
            .Field("_referenceHeight", &GameCamera::_referenceHeight)
            .Field("_horizontalFov", &GameCamera::_horizontalFov)
            .Field("_orthographicSize", &GameCamera::_orthographicSize);
    });
    // Registered by name alone: no members are described, so this entry gives a document nothing
    // to set.
    Platform::ComponentTypes::Register<SpriteGameCameraFollower>("SpriteGameCameraFollower");
    Platform::ComponentTypes::Register<CameraFogModule>("CameraFogModule", [](Platform::ReadOnlyMembers<CameraFogModule>& m) {
        // 0 DoNotChange, 1 Enabled, 2 Disabled; another number leaves the fog alone.
        m.Property<int>("_fogMode", [](const CameraFogModule& f) { return static_cast<int>(f.Mode()); },
                        [](CameraFogModule& f, int mode) { f.SetMode(mode == 1 || mode == 2 ? static_cast<FogMode>(mode) : FogMode::DoNotChange); });
    });
}

void RegisterDragTypes() {
    // This type and the next two are known by name only; a setting added to one of them needs a
    // member list like PullJoint's before a document can carry it.
    Platform::ComponentTypes::Register<Draggable>("Draggable");
    Platform::ComponentTypes::Register<DraggableMobile>("DraggableMobile");
    Platform::ComponentTypes::Register<MetaObjectsSkinSelector>("MetaObjectsSkinSelector");
    Platform::ComponentTypes::Register<PullJoint>("PullJoint", [](Platform::ReadOnlyMembers<PullJoint>& m) {
        // PullJoint works with a Transform, but the document refers to the GameObject that owns
        // it. Both directions test for null first, since going from one to the other dereferences
        // the pointer; an empty reference reaches SetPulledObject as null.
        m.Property<Ref<Platform::GameObject>>(
             "_pulledObject",
             [](const PullJoint& j) { return Ref<Platform::GameObject>(j.PulledObject() ? &j.PulledObject()->GetGameObject() : nullptr); },
             [](PullJoint& j, Ref<Platform::GameObject> pulled) { j.SetPulledObject(pulled.Get() ? &pulled->GetTransform() : nullptr); })
            .Property<float>("_speed", &PullJoint::Speed, &PullJoint::SetSpeed);
    });
}

void RegisterBatchAndRagdollTypes() {
    Platform::ComponentTypes::Register<RuntimeStaticBatcher>("RuntimeStaticBatcher", [](Platform::ReadOnlyMembers<RuntimeStaticBatcher>& m) {
        // The root may be left empty, in which case the setter gets null. The flag needs no
        // conversion, so its accessors are passed directly.
        m.Property<Ref<Platform::GameObject>>("_sourcesRoot", [](const RuntimeStaticBatcher& b) { return Ref<Platform::GameObject>(b.SourcesRoot()); },
                                              [](RuntimeStaticBatcher& b, Ref<Platform::GameObject> root) { b.SetSourcesRoot(root.Get()); })
            .Property<bool>("_optimizeMesh", &RuntimeStaticBatcher::OptimizeMesh, &RuntimeStaticBatcher::SetOptimizeMesh);
    });
    Platform::ComponentTypes::Register<Ragdoll>("Ragdoll", [](Platform::ReadOnlyMembers<Ragdoll>& m) {
        // The hips are a scene object and travel as a reference, while the physics material is a
        // shared pointer and needs no unwrapping; it is moved into the setter to spare a copy.
        m.Property<Ref<Platform::Rigidbody>>("_hips", [](const Ragdoll& r) { return Ref<Platform::Rigidbody>(r.Hips()); },
                                             [](Ragdoll& r, Ref<Platform::Rigidbody> hips) { r.SetHips(hips.Get()); })
            .Property<std::shared_ptr<Platform::PhysicsMaterial>>(
                "_physicMaterial", [](const Ragdoll& r) { return r.PhysicMaterial(); },
                [](Ragdoll& r, std::shared_ptr<Platform::PhysicsMaterial> material) { r.SetPhysicMaterial(std::move(material)); })
            .Property<bool>("_disableOnAwake", &Ragdoll::DisableOnAwake, &Ragdoll::SetDisableOnAwake);
    });
    Platform::ComponentTypes::Register<RagdollAnimator>("RagdollAnimator", [](Platform::ReadOnlyMembers<RagdollAnimator>& m) {
        // The animator and the ragdoll are separate links, and either can be empty. The tag setter
        // takes its string by value and moves it on.
        m.Property<Ref<Platform::Animator>>("_animator", [](const RagdollAnimator& r) { return Ref<Platform::Animator>(r.GetAnimator()); },
                                            [](RagdollAnimator& r, Ref<Platform::Animator> animator) { r.SetAnimator(animator.Get()); })
            .Property<Ref<Ragdoll>>("_ragdoll", [](const RagdollAnimator& r) { return Ref<Ragdoll>(r.GetRagdoll()); },
                                    [](RagdollAnimator& r, Ref<Ragdoll> ragdoll) { r.SetRagdoll(ragdoll.Get()); })
            .Property<float>("_blendTime", &RagdollAnimator::BlendTime, &RagdollAnimator::SetBlendTime)
            .Property<std::string>("_bodyPartTag", &RagdollAnimator::BodyPartTag, [](RagdollAnimator& r, std::string tag) { r.SetBodyPartTag(std::move(tag)); })
            .Property<bool>("_keepCharacterLookToRagdoll", &RagdollAnimator::KeepCharacterLookToRagdoll,
                            &RagdollAnimator::SetKeepCharacterLookToRagdoll);
    });
}

}  // namespace

// Register calls this before it adds the rest of the kit. A further helper has to be called from
// here too, or its types stay unknown to scene documents.
void RegisterSceneObjectTypes() {
    RegisterCameraTypes();
    RegisterDragTypes();
    RegisterBatchAndRagdollTypes();
}

}  // namespace Wendax::UI::KitSceneTypes
