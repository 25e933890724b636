#include "bootstrap/BootstrapScene.h"

#include "bootstrap/Bootstrap.h"
#include "game/AppSplash.h"
#include "game/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "services/audio/SoundTovikgerPrefab.h"
#include "services/localization/LocalizationServiceConfigAsset.h"

namespace Game::BootstrapScene {

std::shared_ptr<Wendax::Localization::ILocalizationServiceConfig> LoadLocalizationServiceConfig() {
    return std::make_shared<Wendax::Localization::LocalizationServiceConfigAsset>();
}

void AddGameFeatures(GameFeatureRegistry& /*features*/) {
    // No feature controller is built yet; each is added here, in the game's build order.
}

Platform::Scene& Load() {
    auto& scene = Platform::SceneManager::CreateScene(SceneName);
    Platform::SceneManager::SetActiveScene(scene);
    Tovik::Audio::SoundTovikgerPrefab::Instantiate();
    auto& splash = AppSplash::Build(Platform::GameObject::Create("AppSplash", scene));
    auto& gameManager = Platform::GameObject::Create("GameManager", scene).AddComponent<GameManager>();
    AddGameFeatures(gameManager.Features());
    Platform::GameObject::Create("Bootstrap", scene)
        .AddComponent<Bootstrap>(&splash, &gameManager, LoadLocalizationServiceConfig());
    return scene;
}

}  // namespace Game::BootstrapScene
