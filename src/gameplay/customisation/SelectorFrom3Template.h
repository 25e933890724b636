#pragma once
// The level canvas's variant panel from its content: the "SelectorFrom3" object with its grid,
// cell templates and buttons gets its components and becomes the HUD's selector panel. A missing
// part is logged and left out; without the panel object the pins open no panel.

namespace Platform {
class GameObject;
}

namespace Game::SelectorFrom3Template {

/// Where the panel sits below the level canvas.
inline constexpr const char* PanelPath = "SafeArea/SelectorFrom3";

void Install(Platform::GameObject& levelCanvasRoot);

}  // namespace Game::SelectorFrom3Template
