#pragma once
// What the result screen and its popup take from content: their scenes' documents (object trees;
// the builders put the screens' components and the layout on them).
namespace Platform {
class GameObject;
}

namespace Game::ScreensContent {

/// The catalogue documents of the scenes, under the content folder.
constexpr const char* ResultScreenDocument = "assets/Local/ResultScreen.json";
constexpr const char* NoInternetConnectionPopupDocument = "assets/Local/NoInternetConnectionPopup.json";

/// Registers the scenes' builders; once per process, before the first screen opens.
void Register();

/// The result screen on its document's tree. The stages are the children of "Stages", named
/// after their kind, in running order; a stage without one of its elements is an error naming
/// the element and is left out of the screen (the others still run). Build the tree inactive.
void BuildResultScreen(Platform::GameObject& root);
void BuildNoInternetConnectionPopup(Platform::GameObject& root);

}  // namespace Game::ScreensContent
