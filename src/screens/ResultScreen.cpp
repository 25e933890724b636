#include "screens/ResultScreen.h"

#include <string>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

ResultScreen*& Opened() {
    static ResultScreen* opened = nullptr;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Screens, [] { opened = nullptr; });
    return opened;
}

}  // namespace

ResultScreen* ResultScreen::Current() { return Opened(); }

void ResultScreen::Open(ResultScreenInput input, std::function<void()> closed) {
    auto& scene = Platform::SceneManager::CreateScene(SceneName);
    auto& screen = Platform::GameObject::Create("ResultScreen", scene).AddComponent<ResultScreen>();
    screen._input = std::move(input);
    screen._closed = std::move(closed);
    Opened() = &screen;
    Platform::Console::Log("Result screen: " + std::to_string(screen._input.QualityStars) + " stars, " +
                           std::to_string(screen._input.RewardXp) + " XP");
}

void ResultScreen::Close() {
    if (Opened() != this) return;
    Opened() = nullptr;
    auto closed = std::exchange(_closed, {});
    // What the level gave is kept before the road goes on (within the save's one-second throttle).
    GameSaveData::SaveSafely(false);
    (void)Platform::SceneManager::UnloadSceneAsync(GetGameObject().GetScene());
    if (closed) closed();
}

void ResultScreen::OnDestroy() {
    if (Opened() == this) Opened() = nullptr;
}

}  // namespace Game
