#pragma once
// The scenes of the contests' tutorial and reward screens, built from their content documents
// "assets/Local/LiveOpsTutorialScreen.json" and "assets/Local/LiveOpsRewardScreen.json".
namespace Platform {
class GameObject;
}

namespace Game::LiveOpsScreensContent {

/// Registers both scenes with the screen documents (the composition root calls it once).
void Register();
void BuildTutorialScreen(Platform::GameObject& root);
void BuildRewardScreen(Platform::GameObject& root);

}  // namespace Game::LiveOpsScreensContent
