#pragma once
// What scene documents name of the UI kit.
namespace Wendax::UI::KitSceneTypes {

/// Registers, for scene documents (main thread; again after a process reset):
///   Vfx  "Clips" (its sounds, by name)
///   Wendax.Localization.UIText  the fields of a Text (Platform::TextMembers)
///   Wendax.Localization.LocalizedTextModule  "Key" (the localized text of a UIText on its object)
///   NotificationBadgeView  "_notificationType" (0 None, 1 Free, 2 New)
void Register();

/// The camera, drag, batching and ragdoll components (Register calls it):
///   GameCamera  "_camera", "_referenceWidth", "_referenceHeight", "_horizontalFov", "_orthographicSize"
///   SpriteGameCameraFollower
///   CameraFogModule  "_fogMode" (0 leave the fog, 1 on, 2 off while its camera renders)
///   Draggable, DraggableMobile, MetaObjectsSkinSelector
///   PullJoint  "_pulledObject", "_speed"
///   RuntimeStaticBatcher  "_sourcesRoot", "_optimizeMesh"
///   Ragdoll  "_hips", "_physicMaterial" (by name), "_disableOnAwake"
///   RagdollAnimator  "_animator", "_ragdoll", "_blendTime", "_bodyPartTag", "_keepCharacterLookToRagdoll"
void RegisterSceneObjectTypes();

}  // namespace Wendax::UI::KitSceneTypes
