#pragma once
// Turning a copy of a 3D catalogue object into an icon: what it keeps, its catalogue pose, its
// fit into a UI rectangle or a picture's box.
#include <functional>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Component;
class GameObject;
class RectTransform;
class Renderer;
}  // namespace Platform

namespace Game::RedecorUtils {

/// What the icon preparation asks of the kinds above the decoration model (the unpacking items and
/// the catalogue's decoration models), installed by the composition root. Without them an icon
/// object keeps only what draws and takes no catalogue pose.
struct IconObjectKinds {
    /// An item or a decoration model: an icon object keeps it.
    std::function<bool(const Platform::Component&)> IsCatalogueComponent;
    /// Empties a kept decoration model's own collider list, so that its bounds come from its
    /// renderers.
    std::function<void(Platform::Component&)> ForgetColliders;
    /// Turns the object to its catalogue pose and by −`deltaYaw` degrees about the world's up: a
    /// decoration model to its right-wall rotation at its default scale, an item to its default
    /// rotation (a wall item a further −90° about the world's up, then −90° about its right);
    /// false for an object that is neither.
    std::function<bool(Platform::GameObject&, float deltaYaw)> PoseInCatalogue;
};
void SetIconObjectKinds(IconObjectKinds kinds);

/// The shader whose materials write depth only on request ("_ZWriteOpt").
inline constexpr const char* TransparentShader = "WenShaders/Transparent";

/// Keeps only what draws and what the catalogue knows the object by: effects go first, then
/// every component of the icon (active or parked) and of its active descendants but transforms,
/// renderers (each takes `sortingOrder` and depth writing where its material needs it), mesh
/// filters, items and decoration models (whose own colliders stop counting); what goes is
/// destroyed at the end of the frame, through its own ForceDestroy when it is an IDestroyable.
/// The whole tree moves to the "UI" layer. Main thread.
void PrepareIconObject(Platform::GameObject& icon, int sortingOrder);
/// The same, except that items and decoration models go too: only transforms, mesh filters and
/// renderers remain.
void PrepareStuffIconObject(Platform::GameObject& icon, int sortingOrder);
/// The sorting order of every renderer of the active objects of the tree.
void SetSortingOrder(Platform::GameObject& icon, int sortingOrder);
/// The renderers of the tree (of inactive objects too when asked). Particle effects have no
/// renderer of their own here, so none is left out.
std::vector<Platform::Renderer*> GetRenderers(const Platform::GameObject& object, bool includeInactive);
/// Sets "_ZWriteOpt" to 1 on each of the renderer's own materials of the transparent shader.
void TurnOnZWriteIfNeeded(Platform::Renderer& renderer);

/// The union of the world bounds of the object's renderers, inactive children's included; zero
/// bounds when nothing draws.
Platform::Bounds GetWorldBounds(const Platform::GameObject& object);
/// The world size of a rectangle: its corners through its parent's transform; without a parent,
/// its own width and height.
Platform::Vector2 GetWorldBounds(const Platform::RectTransform& rect);

/// Poses the object and fits it: the catalogue pose (else the world rotation of the Euler angles
/// `objectDeltaRotation`), reported as the default rotation; then `additionalRotation` applied in
/// world space; then scaled to fit `iconBounds` by width and height (the parent's world bounds
/// when they are zero) and moved so that the drawn box's centre comes to the parent's point (with
/// `updateWorldPosition`; else the local position moves by the same offset). With
/// `offsetZPosition` the far face of the box comes to the parent's plane and the object 50 units
/// nearer the viewer. Returns the default rotation.
Platform::Quaternion ScaleAndRotateIconObject(Platform::GameObject& icon, const Platform::RectTransform* parent, Platform::Vector2 iconBounds,
                                              Platform::Vector3 objectDeltaRotation, Platform::Quaternion additionalRotation,
                                              bool updateWorldPosition, bool offsetZPosition);
/// The short form: into the rectangle's own bounds, no delta rotation, world position updated and
/// the depth offset applied.
Platform::Quaternion ScaleAndRotateIconObject(Platform::GameObject& icon, const Platform::RectTransform& parent,
                                              Platform::Quaternion additionalRotation);
/// Lays the flat `shadow` rectangle under the object: at the centre of its drawn box, turned by
/// `additionalRotation`, as large as 1.2 times the footprint the object has in `defaultRotation`
/// (at most 200 x 200), moved down to the object's base and 0.01 below it. The object keeps its
/// rotation.
void ScaleAndPositionObjectShadow(Platform::RectTransform& shadow, Platform::GameObject& icon, Platform::Quaternion defaultRotation,
                                  Platform::Quaternion additionalRotation);
/// Scales the object to fit and moves it, as ScaleAndRotateIconObject does after its turns.
void ScaleAndPositionIconObject(Platform::GameObject& icon, const Platform::RectTransform* parent, Platform::Vector2 iconBounds,
                                bool updateWorldPosition, bool offsetZPosition);

}  // namespace Game::RedecorUtils
