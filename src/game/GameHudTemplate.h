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

/// The settings button's canvas: above the map hub (0) and the level, below the settings screen (10).
inline constexpr int SettingsButtonSortingOrder = 5;
/// The HUD's own canvas.
inline constexpr int SortingOrder = 0;
/// A currency counter's rectangle, in the reference resolution's units.
struct Size {
    float x, y;
};
inline constexpr Size CounterSize{200, 80};

/// Builds the HUD on `root` (left inactive, as a template is) and returns it.
GameHudManager& Build(Platform::GameObject& root, const GameHudNeighbours& neighbours = {});

/// A child with a rectangle, as every HUD part is.
Platform::GameObject& Child(Platform::GameObject& parent, const char* name);
/// A currency counter under `parent`: its value text and icon as children.
Wendax::CurrencyControl& Counter(Platform::GameObject& parent, const char* name);

}  // namespace GameHudTemplate
}  // namespace Game
