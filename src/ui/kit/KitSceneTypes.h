#pragma once
// What scene documents name of the UI kit.
namespace Wendax::UI::KitSceneTypes {

/// Registers, for scene documents (main thread; again after a process reset):
///   Vfx  "Clips" (its sounds, by name)
///   Wendax.Localization.UIText  the fields of a Text (Platform::TextMembers)
///   Wendax.Localization.LocalizedTextModule  "Key" (the localized text of a UIText on its object)
void Register();

}  // namespace Wendax::UI::KitSceneTypes
