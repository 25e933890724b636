#pragma once
// The tutorial overlay and the HUD's text hint as the game scene holds them, and the level
// canvas's hold ring.
namespace Platform {
class GameObject;
class Scene;
}  // namespace Platform

namespace Game {

class ShadedHint;
class TutorialController;

namespace TutorialOverlayContent {

/// Sorting orders above every screen: the text hint, then the overlay.
inline constexpr int ShadedHintSortingOrder = 29000;
inline constexpr int OverlaySortingOrder = 30000;

/// The overlay's canvas with the shade and the five hands, attached to the controller.
void Build(Platform::Scene& scene, TutorialController& tutorials);
/// The text hint on a canvas of its own under `parent`, hidden.
ShadedHint& BuildShadedHint(Platform::GameObject& parent);
/// The level canvas's builder, with a hold ring in its TapAndHoldIndicator slot.
void RegisterLevelCanvas();

}  // namespace TutorialOverlayContent

}  // namespace Game
