#pragma once
// The dialogs screen's scene: its document's objects with their components.
namespace Platform {
class GameObject;
}

namespace Game::NarrativeDialogsContent {

inline constexpr const char* Document = "assets/Local/NarrativeDialogsScreen.json";

/// Registers the scene's builder (once per process).
void Register();
/// Puts the screen's components on the document's objects; a missing part is logged by name and
/// left out.
void Build(Platform::GameObject& root);

}  // namespace Game::NarrativeDialogsContent
