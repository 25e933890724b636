#pragma once
// The in-level tutorial steps, the phone finale and the sorting tutorial screen as content: their
// component types with their member lists, and the screen's scene builder.
#include <string>
#include <vector>

namespace Platform {
class GameObject;
}

namespace Game::TutorialSceneTypes {

inline constexpr const char* SortingScreenDocument = "assets/Local/SortingTutorialScreen.json";

/// At start-up (again after a process reset).
void Register();
/// The sorting screen's components on its document's tree.
void BuildSortingScreen(Platform::GameObject& root);
/// "<object path>: <step>.<field>" for every step under `root` (inactive ones included) that
/// names an object the scene lacks.
std::vector<std::string> MissingReferences(const Platform::GameObject& root);

}  // namespace Game::TutorialSceneTypes
