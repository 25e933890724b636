#pragma once
// Turning a copy of a 3D catalogue object into an icon shown in a UI rectangle.
#include "platform/math/Quaternion.h"

namespace Platform {
class GameObject;
class RectTransform;
}  // namespace Platform

namespace Game::RedecorUtils {

/// Keeps only what draws (transforms, renderers, mesh filters): every other component of the
/// object and its children is destroyed at the end of the frame, effects included; every renderer takes `sortingOrder`,
/// and the whole tree moves to the icon render layer ("3D to 2D"). Main thread.
void PrepareIconObject(Platform::GameObject& icon, int sortingOrder);

/// Turns the object by `additionalRotation`, then scales it uniformly so that its drawn box fits
/// the rectangle's world box and centres it there (with the z of the rectangle). An object that
/// draws nothing only turns.
void ScaleAndRotateIconObject(Platform::GameObject& icon, const Platform::RectTransform& parent,
                              Platform::Quaternion additionalRotation);

}  // namespace Game::RedecorUtils
