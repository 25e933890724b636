#include "bootstrap/AutoPlayer.h"

#include <string>

#include "game/GameManager.h"
#include "game/ILevelScene.h"
#include "map/RenovationMapScreen.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "screens/ResultScreen.h"

namespace Game {

void AutoPlayer::Update() {
    auto* game = GameManager::Instance();
    if (_step == Step::Done || !game || !game->IsInited()) return;
    switch (_step) {
        case Step::Map: {
            if (game->IsLevelRunning() && ILevelScene::Current()) {
                if (_completed >= _levels) return Finish("played");
                // The game opened straight into the level in progress (a saved level): it is played first.
                Platform::Console::Log("AutoPlayer: level " + std::to_string(_completed + 1) + " of " + std::to_string(_levels) +
                                       ", the level in progress");
                _step = Step::Level;
                return;
            }
            auto* map = RenovationMapScreen::Current();
            if (!map || game->IsLevelRunning()) return;
            if (_completed >= _levels) return Finish("played");
            Platform::Console::Log("AutoPlayer: level " + std::to_string(_completed + 1) + " of " + std::to_string(_levels) +
                                   ", play from the map");
            if (!map->Play()) return Finish("no mission left to play");
            _step = Step::Level;
            return;
        }
        case Step::Level: {
            if (!game->IsLevelRunning()) {
                // A start that was refused (short energy) leaves the map up.
                if (RenovationMapScreen::Current() && !game->IsLevelTransitionBusy()) return Finish("the level did not start");
                return;
            }
            const auto level = game->CurrentLevel();
            Platform::Console::Log("AutoPlayer: completing " + level.Id());
            auto* scene = ILevelScene::Current();
            if (!scene || !scene->TryCompleteOnDemand()) {
                // The level scene has no stage that completes on demand: complete it as its stage would.
                game->CompleteLevel(nullptr, nullptr, 0, 1.0f, 3, 0, {}, true, false, level.Type() == LevelType::Default, {});
            }
            ++_completed;
            _step = Step::Result;
            return;
        }
        case Step::Result:
            if (auto* result = ResultScreen::Current()) {
                Platform::Console::Log("AutoPlayer: closing the result screen");
                result->Close();
                _step = Step::Map;
            } else if (RenovationMapScreen::Current() && !game->IsLevelRunning()) {
                _step = Step::Map;  // completed without a result screen
            }
            return;
        case Step::Done: return;
    }
}

void AutoPlayer::Finish(const char* why) {
    _step = Step::Done;
    Platform::Console::Log("AutoPlayer: " + std::to_string(_completed) + " level(s) completed, " + why);
    if (_quitWhenDone) Platform::FrameLoop::Instance().RequestQuit();
}

}  // namespace Game
