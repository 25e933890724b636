// The scripted player and the game events' screens: each answered by the touch a player would
// make, so that the road goes on from the map.
#include <set>
#include <string>

#include "bootstrap/AutoPlayer.h"
#include "events/GameEventRewardTrack.h"
#include "events/GameEventScreens.h"
#include "events/GameEventsController.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "map/houses/HouseControls.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

/// Whether the player starts the events it meets (the house trip below) or leaves them waiting.
constexpr bool kStartEvents = false;

bool Touchable(const Platform::Button* button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable() &&
           Platform::CanvasGroup::InteractableInHierarchy(button->GetGameObject());
}

/// The screen when it is open, shown and still; null otherwise.
template <class TScreen>
TScreen* Still(bool& open) {
    auto* screen = Wendax::UIScreenLayout::FindScreen<TScreen>();
    if (!screen) return nullptr;
    open = true;
    return screen->Interactable() && !Platform::Tweening::Tweens::IsTweening(screen) ? screen : nullptr;
}

}  // namespace

bool AutoPlayer::PlayEventScreens(GameManager& game) {
    using Trip = EventHouseTrip;
    if (_touches && !_touches->Finished()) return _eventHouseTrip != Trip::None;
    bool open = false;
    const auto press = [this](Platform::Button* button, const std::string& what) {
        if (!Touchable(button)) return;
        Say(what);
        Tap(*button->GetComponent<Platform::RectTransform>());
    };
    if (auto* preview = Still<GameEventRewardPreviewScreen>(open)) {
        if (preview->EntranceEnded()) press(preview->_claimButton.Get(), "the event reward's preview is open: touching its claim button");
        return true;
    }
    if (auto* start = Still<GameEventStartScreen>(open)) {
        // Its buttons start the event, whose house opens and whose HUD hint then holds the map
        // with a button that takes no touch yet: the road goes on with the event waiting.
        if (kStartEvents) {
            press(start->_startButton.Get(), "the event " + start->EventId() + "'s start screen is open: touching its start button");
            _eventHouseTrip = Trip::Opening;
            _eventHouseFrames = 0;
            return true;
        }
        Say("the event " + start->EventId() + "'s start screen is open: pressing the back key");
        StartTouches();
        _touches->PressKey(Platform::KeyCode::Escape).Next().ReleaseKey(Platform::KeyCode::Escape).Next();
        _touches->Play();
        return true;
    }
    if (auto* complete = Still<GameEventCompleteScreen>(open)) {
        press(complete->_completeButton.Get(), "the event " + complete->EventId() + "'s complete screen is open: touching its button");
        return true;
    }
    if (auto* pass = Still<GameEventScreen>(open)) {
        // A reward the track's hint points at is claimed first: the hint holds every other touch.
        auto* section = pass->_sectionsController ? dynamic_cast<GameEventRewardsSection*>(pass->_sectionsController->ActiveSection()) : nullptr;
        if (section && section->IsAnimating()) return true;
        if (section)
            for (const auto& row : section->Rows())
                for (auto type : {GameEventRewardType::Default, GameEventRewardType::Premium})
                    if (auto* cell = row ? row->Cell(type) : nullptr; cell && cell->HasTutorialCallback() && cell->ClaimButtonShown() &&
                                                                     cell->CurrentState() == GameEventReward::State::ReadyToClaim) {
                        press(cell->_claimButton.Get(), "the event " + pass->EventId() + "'s pass screen points at a reward: touching its claim button");
                        return true;
                    }
        press(pass->_closeButton.Get(), "the event " + pass->EventId() + "'s pass screen is open: touching its close button");
        return true;
    }
    if (open) return true;
    // The HUD's hint at a new event button holds the map: its touch opens the pass screen.
    if (_eventHouseTrip == Trip::None && !game.IsLevelRunning()) {
        auto* tutorials = GameFlowLinks::Tutorials();
        if (tutorials && tutorials->SomeTutorialIsVisible())
            for (auto* scene : Platform::SceneManager::GetLoadedScenes())
                for (auto* root : scene->GetRootGameObjects())
                    for (auto* column : root->GetComponentsInChildren<ActiveGameEventsController>())
                        for (const auto& [id, button] : column->EventButtons())
                            if (button && Touchable(button->_button.Get()) && !Platform::Tweening::Tweens::IsTweening(button.Get()) &&
                                _eventButtonsTouched.insert(button->EventId()).second) {
                                press(button->_button.Get(), "the HUD points at the event " + button->EventId() + "'s button: touching it");
                                return true;
                            }
    }
    if (_eventHouseTrip == Trip::None) return false;
    if (game.IsLevelTransitionBusy()) return true;
    auto* events = GameEventsController::Current();
    auto* level = Level::Current();
    const bool inEventHouse = game.IsLevelRunning() && level && events && events->IsEventLevelScene(level->GetGameObject().GetScene().Name());
    switch (_eventHouseTrip) {
        case Trip::Opening:
            if (inEventHouse) {
                _eventHouseTrip = Trip::Inside;
                _eventHouseFrames = 0;
                return true;
            }
            // A house that does not open leaves the player on the map.
            if (++_eventHouseFrames > 600) _eventHouseTrip = Trip::None;
            return _eventHouseTrip != Trip::None;
        case Trip::Inside: {
            if (!inEventHouse) break;
            // The house proposes its pass screen first: the map is taken once it has been shown.
            const auto id = events->GetActiveEventIdForLevelScene(level->GetGameObject().GetScene().Name());
            const auto* record = events->FindEvent(id);
            const bool proposes = record && events->IsEventSupportElement(id, GameEventElementType::PassScreen) && !record->IsPassScreenProposed;
            if (proposes && ++_eventHouseFrames < 1200) return true;
            auto* hud = level->Hud();
            auto* controls = hud ? dynamic_cast<HouseControls*>(hud->HomeControls()) : nullptr;
            auto* map = controls ? controls->_mapButton.Get() : nullptr;
            if (!Touchable(map)) return true;
            Say("in the event's house " + level->GetGameObject().GetScene().Name() + ": touching its map button");
            Tap(*map->GetComponent<Platform::RectTransform>());
            _eventHouseTrip = Trip::Leaving;
            return true;
        }
        case Trip::Leaving:
            if (game.IsLevelRunning()) return true;
            break;
        case Trip::None:
            break;
    }
    // Back on the map.
    Say("back on the map from the event's house");
    _eventHouseTrip = Trip::None;
    _settleFrames = 60;
    return true;
}

}  // namespace Game
