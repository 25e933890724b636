#pragma once
// The HUD as the "Main" scene ships it: the four counters, the settings button with its icons and
// the transition splash, over neighbours of later layers that the caller hands in.
namespace Platform {
class Component;
class GameObject;
}  // namespace Platform

namespace Wendax {
class CurrencyControl;
}

namespace Game {

class GameHudManager;

struct GameHudNeighbours {
    /// An IUIRecyclingController component, or null.
    Platform::Component* RecyclingControl = nullptr;
    /// An IShadedHint component, or null.
    Platform::Component* ShadedHint = nullptr;
    /// The developer controls, or null.
    Platform::Component* DebugControls = nullptr;
};

namespace GameHudTemplate {

/// The HUD's own canvas: the order of the map hub and the level's canvas, which it is drawn over
/// (an overlay wins a tie of orders), and below every screen opened over them (order 1 and up).
inline constexpr int SortingOrder = 0;
/// The canvases of the HUD's buttons (for their touches), at the HUD's order: a popup's shade
/// covers them and takes the touches there.
inline constexpr int SettingsButtonSortingOrder = SortingOrder;
/// A currency counter's rectangle, in the reference resolution's units.
struct Size {
    float x, y;
};
inline constexpr Size CounterSize{200, 80};

/// Builds the HUD on `root` (left inactive, as a template is) and returns it.
GameHudManager& Build(Platform::GameObject& root, const GameHudNeighbours& neighbours = {});

/// A child with a rectangle, as every HUD part is.
Platform::GameObject& Child(Platform::GameObject& parent, const char* name);
/// A whole-screen child canvas at the HUD buttons' order with a raycaster of its own: the buttons
/// under it take touches, and a touch anywhere else passes to what lies below the HUD.
Platform::GameObject& TouchCanvas(Platform::GameObject& parent, const char* name);
/// A currency counter under `parent`: its value text and icon as children.
Wendax::CurrencyControl& Counter(Platform::GameObject& parent, const char* name);

}  // namespace GameHudTemplate
}  // namespace Game
