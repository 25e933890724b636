#pragma once
// The components of the level HUD template "level_ui/LevelCanvas": its content file holds the
// object tree, this builder puts the canvas, the LevelUI and its buttons on it.

namespace Platform {
class GameObject;
}

namespace Game::LevelCanvasTemplate {

/// Registers the builder for the template's path; once, before the game's HUD loads it.
void Register();
/// Puts the components on a tree of the template's shape; an object the tree lacks leaves that
/// part unset (logged).
void Build(Platform::GameObject& root);

}  // namespace Game::LevelCanvasTemplate
