#pragma once
// The application's first scene: the splash view, the game controller and the start-up component.
#include <memory>

#include "platform/scene/Scene.h"

namespace Wendax::Localization {
class ILocalizationServiceConfig;
}

namespace Game {
class GameFeatureRegistry;
}

namespace Game::BootstrapScene {

constexpr const char* SceneName = "Main";

/// The game's localization configuration asset (the defaults: languages come from the providers).
std::shared_ptr<Wendax::Localization::ILocalizationServiceConfig> LoadLocalizationServiceConfig();

/// Registers the game's feature controllers with the game controller, in the order the game
/// builds them.
void AddGameFeatures(GameFeatureRegistry& features);

/// Installs the subsystems the economy and the game flow reach above themselves (inventory and
/// catalogue, map, missions and narrative, recycling, store, profile and contests, the reward
/// pictures) and the level's and its HUD's handlers.
void InstallEconomyLinks();

/// Registers the component types scene documents name, library by library (platform kinds, the
/// UI kit, the level runtime, gameplay). A process reset forgets them; Load calls this first.
void RegisterSceneTypes();

/// Installs the economy's links, creates the scene and its objects; the start-up component wakes last and starts the host.
Platform::Scene& Load();

/// The publisher SDK's start: its screen layer and cross-promotion installed into the SDK manager,
/// then the game's SDK configuration sent (before the first scene).
void StartSdk();

/// What the engine does before the first scene, then Load: the settings hub as the game's type
/// (`development`: its build configuration made Development, in memory only), the start-up
/// logger's stages, the publisher SDK. The game executable (and whatever runs the game as it
/// does) calls it once, on the frame loop's thread.
Platform::Scene& StartGame(bool development = false);

}  // namespace Game::BootstrapScene
