#pragma once
// The scenes of the contests' tutorial and reward screens, built from their content documents
// "assets/Local/LiveOpsTutorialScreen.json" and "assets/Local/LiveOpsRewardScreen.json".
namespace Platform {
class GameObject;
}
namespace Wendax::UI {
class UICanvasGroupAnimatedElement;
}

namespace Game::LiveOpsScreensContent {

/// Registers both scenes with the screen documents (the composition root calls it once).
void Register();
void BuildTutorialScreen(Platform::GameObject& root);
void BuildRewardScreen(Platform::GameObject& root);
/// A canvas group on the object and the element fading it in and out (the contest screens' parts).
Wendax::UI::UICanvasGroupAnimatedElement& Faded(Platform::GameObject& object);

}  // namespace Game::LiveOpsScreensContent
