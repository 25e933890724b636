#pragma once
// The level canvas's variant panel from its content: the "SelectorFrom3" object with its grid,
// cell templates and buttons gets its components and its layout along the bottom of the screen, and
// becomes the HUD's selector panel. A missing
// part is logged and left out; without the panel object the pins open no panel.

namespace Platform {
class GameObject;
}

namespace Game::SelectorFrom3Template {

/// Where the panel sits below the level canvas.
inline constexpr const char* PanelPath = "SafeArea/SelectorFrom3";
/// The panel's height along the bottom of the screen and an offer's square side, in canvas units.
inline constexpr float PanelHeight = 560.0f;
inline constexpr float CellSize = 260.0f;

void Install(Platform::GameObject& levelCanvasRoot);

}  // namespace Game::SelectorFrom3Template
