#pragma once
// What scene documents name of the UI kit.
namespace Wendax::UI::KitSceneTypes {

/// Registers, for scene documents (main thread; again after a process reset):
///   Vfx  "Clips" (its sounds, by name)
void Register();

}  // namespace Wendax::UI::KitSceneTypes
