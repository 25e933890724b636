#pragma once
// The recycling screen's scene from its document (assets/Local/RecyclingScreen.json): the
// builder puts the screen's components on the document's objects and lays them out.
#include <string>
#include <vector>

namespace Platform {
class GameObject;
}

namespace Game::RecyclingScreenContent {

/// The most slots an object view of the document holds; views for 1 to this many.
inline constexpr int MaxSlots = 4;
/// The recycling objects the document shows.
inline constexpr int ObjectsCount = 3;

/// Registers the document's builder with the screen documents.
void Register();
void Build(Platform::GameObject& root);
/// Every path below the root the builder needs.
std::vector<std::string> RequiredPaths();

}  // namespace Game::RecyclingScreenContent
