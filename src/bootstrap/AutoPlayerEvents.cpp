// The scripted player and the game events' screens: each answered by the touch a player would
// make; the event's house is visited for a room, and the road goes on from the map.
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
#include "map/HomeRoom.h"
#include "map/houses/HomeLevel.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HouseControls.h"
#include "narrative/TutorialController.h"
#include "narrative/tutorials/TutorialHints.h"
#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/ResultScreen.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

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

/// Another screen (a popup the map queued) stands over the event's screens: it is played first.
bool OtherScreenOnTop() {
    const auto& screens = Wendax::UIScreenLayout::Screens();
    if (screens.empty()) return false;
    auto* top = screens.back();
    return !dynamic_cast<GameEventRewardPreviewScreen*>(top) && !dynamic_cast<GameEventStartScreen*>(top) &&
           !dynamic_cast<GameEventCompleteScreen*>(top) && !dynamic_cast<GameEventScreen*>(top);
}

/// The rooms of the house finished so far.
int FinishedRooms(const HomeRenovationStage& stage) {
    int finished = 0;
    for (const auto& room : stage.Rooms())
        if (room && room->IsRoomCompleted()) ++finished;
    return finished;
}

}  // namespace

bool AutoPlayer::PlayEventButtonHint(const char* where) {
    auto* overlay = dynamic_cast<TutorialController*>(GameFlowLinks::Tutorials());
    auto* click = overlay ? overlay->Click() : nullptr;
    const auto* ui = click && click->IsVisible() ? dynamic_cast<ClickTutorial::BindToUiObject*>(click->CurrentParams()) : nullptr;
    if (!ui || !ui->Target) return false;
    for (auto* scene : Platform::SceneManager::GetLoadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            for (auto* column : root->GetComponentsInChildren<ActiveGameEventsController>())
                for (const auto& [id, button] : column->EventButtons()) {
                    auto* pressable = button ? button->_button.Get() : nullptr;
                    if (!pressable || &pressable->GetTransform() != ui->Target.Get()) continue;
                    if (!Touchable(pressable) || Platform::Tweening::Tweens::IsTweening(button.Get())) return true;
                    if (!_eventButtonsTouched.insert(id + " " + where).second) return false;
                    Say("the HUD points at the event " + id + "'s button on the " + where + ": touching it");
                    Tap(*pressable->GetComponent<Platform::RectTransform>());
                    return true;
                }
    return false;
}

bool AutoPlayer::PlayEventRoom(GameManager& game, HomeLevel& house) {
    auto* stage = house.HomeStage();
    if (!stage || _eventRoomPlayed) return false;
    if (_eventRoomsDone < 0) {
        _eventRoomsDone = FinishedRooms(*stage);
        _eventRoomSince = _clock;
        ForgetLevel();
        Say("in the event's house " + house.GetGameObject().GetScene().Name() + ": playing a room");
    }
    // The finished room's result screen closes back into the house.
    if (ResultScreen::Current()) {
        PlayResultScreen();
        return true;
    }
    const bool finished = FinishedRooms(*stage) > _eventRoomsDone && !stage->EditRoom();
    if (finished || _clock - _eventRoomSince > MostEventRoomSeconds) {
        if (finished)
            Say("a room of the event's house is finished: its points flew to the HUD's event button");
        else
            Platform::Console::LogWarning("AutoPlayer: no room of the event's house was finished in " +
                                          std::to_string(static_cast<int>(MostEventRoomSeconds)) + " s; leaving it");
        _eventRoomPlayed = true;
        ForgetLevel();
        return false;
    }
    // The house's rooms are played as every house's are; the result screen is this trip's.
    const auto step = _step;
    PlayLevel(game);
    _step = step;
    return true;
}

bool AutoPlayer::PlayEventScreens(GameManager& game) {
    using Trip = EventHouseTrip;
    if (_touches && !_touches->Finished()) return _eventHouseTrip != Trip::None;
    bool open = false;
    // A touch takes a moment to show (a screen to load, a hint to fade): the next waits for it.
    const bool resting = _clock - _eventPressedAt < EventPressRestSeconds;
    const auto press = [this, resting](Platform::Button* button, const std::string& what) {
        if (resting || !Touchable(button)) return false;
        Say(what);
        Tap(*button->GetComponent<Platform::RectTransform>());
        _eventPressedAt = _clock;
        return true;
    };
    if (auto* preview = Still<GameEventRewardPreviewScreen>(open)) {
        if (preview->EntranceEnded()) press(preview->_claimButton.Get(), "the event reward's preview is open: touching its claim button");
        return true;
    }
    if (auto* start = Still<GameEventStartScreen>(open)) {
        // Its start button starts the event, whose house opens.
        if (press(start->_startButton.Get(), "the event " + start->EventId() + "'s start screen is open: touching its start button")) {
            _eventHouseTrip = Trip::Opening;
            _eventHouseFrames = 0;
        }
        return true;
    }
    if (auto* complete = Still<GameEventCompleteScreen>(open)) {
        press(complete->_completeButton.Get(), "the event " + complete->EventId() + "'s complete screen is open: touching its button");
        return true;
    }
    auto* pass = Still<GameEventScreen>(open);
    if (!pass) _passStillSince = -1;
    if (pass) {
        // A reward the track's hint points at is claimed first: the hint holds every other touch.
        auto* section = pass->_sectionsController ? dynamic_cast<GameEventRewardsSection*>(pass->_sectionsController->ActiveSection()) : nullptr;
        if (section && section->IsAnimating()) {
            _passStillSince = -1;
            return true;
        }
        if (_passStillSince < 0) _passStillSince = _clock;
        if (section)
            for (const auto& row : section->Rows())
                for (auto type : {GameEventRewardType::Default, GameEventRewardType::Premium})
                    if (auto* cell = row ? row->Cell(type) : nullptr; cell && cell->HasTutorialCallback() && cell->ClaimButtonShown() &&
                                                                     cell->CurrentState() == GameEventReward::State::ReadyToClaim) {
                        press(cell->_claimButton.Get(), "the event " + pass->EventId() + "'s pass screen points at a reward: touching its claim button");
                        return true;
                    }
        // The screen is looked at first: a hint comes once the track has moved.
        if (_clock - _passStillSince >= PassLookSeconds)
            press(pass->_closeButton.Get(), "the event " + pass->EventId() + "'s pass screen is open: touching its close button");
        return true;
    }
    if (open) return !OtherScreenOnTop();
    if (_eventHouseTrip != Trip::None && game.IsLevelTransitionBusy()) return true;
    auto* events = GameEventsController::Current();
    auto* level = Level::Current();
    const bool inEventHouse = game.IsLevelRunning() && level && events && events->IsEventLevelScene(level->GetGameObject().GetScene().Name());
    // The HUD's hint at an event's button holds the map or the event's house: its touch opens the
    // pass screen.
    const char* where = _eventHouseTrip == Trip::None && !game.IsLevelRunning() ? "map"
                        : _eventHouseTrip == Trip::Inside && inEventHouse      ? "house"
                                                                               : nullptr;
    if (where && PlayEventButtonHint(where)) return true;
    if (_eventHouseTrip == Trip::None) return false;
    switch (_eventHouseTrip) {
        case Trip::Opening:
            if (inEventHouse) {
                _eventHouseTrip = Trip::Inside;
                _eventHouseFrames = 0;
                _eventRoomPlayed = false;
                _eventRoomsDone = -1;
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
            if (auto* house = dynamic_cast<HomeLevel*>(level); house && PlayEventRoom(game, *house)) return true;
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
    if (_shopStep == ShopStep::NotTried) _shopStep = ShopStep::Inbox;
    _settleFrames = 60;
    return true;
}

}  // namespace Game
