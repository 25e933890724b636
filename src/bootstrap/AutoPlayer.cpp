#include "bootstrap/AutoPlayer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bootstrap/SplashShown.h"
#include "economy/Utils.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "game/ILevelScene.h"
#include "game/input/LateClickHandler.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/UiPin.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/DirtyWindowTile.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/shelves/AbstractTargetPlace.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "gameplay/unpacking/shelves/ContainerShelf.h"
#include "map/NotEnoughToolsPopup.h"
#include "map/RenovationMapScreen.h"
#include "map/houses/HomeLevel.h"
#include "map/scene/MapObjects.h"
#include "map/ui/MapPins.h"
#include "map/ui/ReconstructionPopup.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "narrative/story/NarrativeDialogsScreen.h"
#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "screens/AdsInformationPopup.h"
#include "screens/EnergyPopups.h"
#include "screens/ResultScreen.h"
#include "screens/SaveSelectionScreen.h"
#include "screens/SettingsScreen.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/NarrativeSettings.h"
#include "store/BundleOfferScreen.h"
#include "store/StoreScreen.h"
#include "store/UIStoreBundleOffersController.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

/// The first button of the stage a player could press now, or null: the stage is live and has
/// nothing moving in or out.
Wendax::UI::WenButton* ReadyButton(const ResultScreenStageBase& stage) {
    if (!Platform::CanvasGroup::InteractableInHierarchy(stage.GetGameObject())) return nullptr;
    if (Platform::Tweening::Tweens::IsTweening(&stage)) return nullptr;
    for (auto* button : stage.GetGameObject().GetComponentsInChildren<Wendax::UI::WenButton>())
        if (button->IsInteractable()) return button;
    return nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(std::int32_t levels, bool quitWhenDone) : _levels(levels), _quitWhenDone(quitWhenDone) {}
AutoPlayer::~AutoPlayer() = default;

Platform::GameObject* AutoPlayer::TouchedAt(Platform::Vector2 at) {
    auto* events = Platform::EventSystem::Current();
    if (!events) return nullptr;
    Platform::PointerEventData data;
    data.Position = at;
    const auto hits = events->RaycastAll(data);
    return hits.empty() ? nullptr : hits.front().Target.Get();
}

bool AutoPlayer::IsWithin(const Platform::GameObject* object, const Platform::GameObject& root) {
    for (auto* transform = object ? &object->GetTransform() : nullptr; transform; transform = transform->Parent())
        if (&transform->GetGameObject() == &root) return true;
    return false;
}

void AutoPlayer::Update() {
    auto* game = GameManager::Instance();
    if (_step == Step::Done || !game) return;
    const auto& loop = Platform::FrameLoop::Instance();
    _clock += std::min(loop.UnscaledDeltaTime(), loop.MaximumDeltaTime());
    if (IdleTooLong()) return;
    _waitingFor.clear();
    if (PlaySaveSelection(*game)) return;
    if (!game->IsInited()) return;
    if (!std::exchange(_progressLogged, true)) LogProgress("start");
    // Once under way, the console's road goes first: the console stands over whatever the game shows.
    if (_consoleStep != ConsoleStep::NotTried && _consoleStep != ConsoleStep::Done && PlayConsole()) return;
    switch (_step) {
        case Step::Map: {
            if (PlayEventScreens(*game)) return;
            if (LookForClosedOfferButton()) return;
            // With every level played, the items catalogue is looked at before the contests end the play.
            if (auto* free = RenovationMapScreen::Current(); free && _settingsTried && _completed >= _levels &&
                                                             !game->IsLevelRunning() && !ResultScreen::Current() &&
                                                             PlayItemsCatalogue(*free, true))
                return;
            if (PlayContests(*game)) return;
            if (game->IsLevelRunning() && ILevelScene::Current()) {
                if (_completed >= _levels) return Finish("played");
                // The game opened straight into the level in progress (a saved level): it is played first.
                Say("level " + std::to_string(_completed + 1) + " of " + std::to_string(_levels) +
                    ", the level in progress");
                _step = Step::Level;
                return;
            }
            auto* map = RenovationMapScreen::Current();
            if (!map || game->IsLevelRunning()) return;
            // A result screen over the map (a level-up's progress) is gone through first.
            if (ResultScreen::Current()) return PlayResultScreen();
            // The items catalogue, once its button was touched, is played to its close first.
            if (_catalogueStep != CatalogueStep::NotTried && PlayItemsCatalogue(*map, false)) return;
            if (PlayVotePopup()) return;
            if (PlayHouseSale()) return;
            if (PlayPurchasePopup()) return;
            if (PlayInboxAndStore(*map)) return;
            if (PlayInfoPopups()) return;
            // The story's dialogs are played first, also when no level is left to play.
            if (WaitForStory()) return;
            if (_completed >= _levels) {
                // A sale still followed waits out the popup its wait gave way to.
                if (_saleGivesWay) return;
                if (_settingsTried && PlayItemsCatalogue(*map, true)) return;
                // The developer console, where the build has one, is tried before the game quits.
                if (PlayConsole()) return;
                return Finish("played");
            }
            // The office, once a run, then a house being renovated, before the next mission.
            if (PlayOfficePin()) return;
            if (PlayHousePin()) return;
            // Between levels, once the first is played: a cell bought as a player would.
            if (_completed >= 1 && PlayCell()) return;
            if (_touches && !_touches->Finished()) return;
            // The settings screen once, on a map no tutorial holds.
            if (!_settingsTried && !map->TutorialTapTarget()) {
                _settingsTried = true;
                if (TapSettingsButton("the map's settings button")) {
                    _step = Step::MapSettings;
                    return;
                }
            }
            if (_settingsTried && PlayProfile(*map)) return;
            if (_settingsTried && PlayItemsCatalogue(*map, false)) return;
            if (!map->CanPlay()) return Finish("no mission left to play");
            // The play button is pressed as a player would: a touch at its point on the screen.
            auto* button = map->_playButton.Get();
            const auto* rect = button ? button->GetComponent<Platform::RectTransform>() : nullptr;
            if (!rect) return Finish("the map has no play button");
            if (!button->IsInteractable()) return;
            Say("level " + std::to_string(_completed + 1) + " of " + std::to_string(_levels) +
                ", play from the map: touching its play button");
            Tap(*rect);
            _step = Step::Level;
            return;
        }
        case Step::MapSettings: return PlaySettingsOnMap();
        case Step::Pause: return PlayPause();
        case Step::Restarting:
            // The restarted level is a fresh scene.
            if (_pausedLevel || !Level::Current() || !game->IsLevelRunning() || game->IsLevelTransitionBusy()) return;
            Say(game->CurrentLevel().Id() + " restarted");
            _levelStuckSince = -1;
            _itemTries.clear();
            _doorTries.clear();
            _boxTaps.clear();
            _hintTries.clear();
            _step = Step::Level;
            return;
        case Step::Level: {
            if (_touches && !_touches->Finished()) return;
            // The level completed (its own line says so): its result screen is next.
            if (ResultScreen::Current()) return PlayLevel(*game);
            if (!game->IsLevelRunning()) {
                if (RenovationMapScreen::Current() && !game->IsLevelTransitionBusy()) {
                    if (LeaveOffice()) {
                        _step = Step::Map;
                        return;
                    }
                    // A completed house goes back to the map.
                    if (_housePinTouched) {
                        LeaveHouse();
                        _step = Step::Map;
                        return;
                    }
                    // A level that completes without its result screen (a tutorial's finale).
                    if (_levelPlayed) {
                        Say("the level completed without a result screen; back on the map");
                        CountLevel(_levelName);
                        ForgetLevel();
                        _step = Step::Map;
                        return;
                    }
                    if (ContestRoomLeft()) return;
                    // A start that was refused (short energy) leaves the map up.
                    return Finish("the level did not start");
                }
                return;
            }
            // The pause screen once, in a level no tutorial holds: its restart. A level's first
            // moments are left alone, as its first hint may not be up yet.
            auto* tutorials = GameFlowLinks::Tutorials();
            auto* current = Level::Current();
            if (!_pauseTried && current && current->TimeSinceLevelStarted >= FirstPauseWait && !game->IsLevelTransitionBusy() &&
                !(tutorials && tutorials->SomeTutorialIsVisible())) {
                _pauseTried = true;
                if (TapSettingsButton("the level's pause button")) {
                    _pausedLevel = current;
                    _step = Step::Pause;
                    return;
                }
            }
            return PlayLevel(*game);
        }
        case Step::Result:
            if (ResultScreen::Current()) {
                PlayResultScreen();
            } else if (RenovationMapScreen::Current() && !game->IsLevelRunning() && !game->IsLevelTransitionBusy()) {
                _step = Step::Map;
            } else if (dynamic_cast<HomeLevel*>(Level::Current()) && game->IsLevelRunning() && !game->IsLevelTransitionBusy()) {
                // A finished room's result screen closes back into its house.
                if (_completed >= _levels) return Finish("played");
                _step = Step::Level;
            }
            return;
        case Step::Done: return;
    }
}

bool AutoPlayer::PlaySaveSelection(GameManager& game) {
    auto* screen = Wendax::UIScreenLayout::FindScreen<SaveSelectionScreen>();
    if (!screen) {
        if (!_saveSelectionSeen) return false;
        // The chosen save is applied behind the splash while the game layer is rebuilt: the play
        // goes on once the game has been settled for a few frames with the splash gone.
        const auto* hud = GameHudManager::Instance();
        const bool busy = !game.IsInited() || game.IsLevelTransitionBusy() || (hud && hud->TransitionSplashVisible());
        _settledFrames = busy ? 0 : _settledFrames + 1;
        if (_settledFrames < SettledFramesAfterSelection) return true;
        _saveSelectionSeen = false;
        _touches.reset();
        _step = Step::Map;
        Say("the save is chosen; playing on");
        return false;
    }
    _saveSelectionSeen = true;
    _settledFrames = 0;
    if (_touches && !_touches->Finished()) return true;
    auto* view = screen->CurrentView();
    if (!screen->Interactable() || Platform::Tweening::Tweens::IsTweening(screen) || !view ||
        Platform::Tweening::Tweens::IsTweening(view)) {
        _saveSelectionReadySince = -1;
        return true;
    }
    // The cards are read once the start-up or transition splash has gone from over them.
    if (!SplashShown()) {
        _saveSelectionSplashSince = -1;
    } else {
        if (_saveSelectionSplashSince < 0) _saveSelectionSplashSince = _clock;
        if (_clock - _saveSelectionSplashSince < MostSplashWaitSeconds) {
            WaitFor("the splash over the save selection");
            return true;
        }
        if (!std::exchange(_saveSelectionSplashWarned, true))
            Platform::Console::LogWarning("AutoPlayer: a splash has stayed over the save selection screen for " +
                                          std::to_string(static_cast<int>(MostSplashWaitSeconds)) + " s; touching it through");
    }
    // The cards (or the warning) are read before a touch, as a person would: the screen is then
    // also at rest for its picture.
    if (_saveSelectionReadySince < 0) _saveSelectionReadySince = _clock;
    if (_clock - _saveSelectionReadySince < SaveSelectionReadSeconds) {
        WaitFor("reading the save selection");
        return true;
    }
    // The cloud save's card: the later one when it is the more advanced, else the earlier card and
    // the warning's confirmation.
    const bool cloudLater = screen->LaterSave() && screen->LaterSave()->IsCloud;
    const bool warning = view == screen->_warningView.Get();
    // A view that stays up after its touches is left as a player would: the warning declined
    // (the save on the device kept), said once.
    if (_saveSelectionView.Get() != view) {
        _saveSelectionView = view;
        _saveSelectionTaps = 0;
    }
    const bool giveUp = warning && _saveSelectionTaps >= MostSaveSelectionTaps;
    Wendax::UI::WenButton* button = cloudLater ? screen->_laterSaveSelectionButton.Get()
                                    : giveUp   ? screen->_declineButton.Get()
                                    : warning  ? screen->_acceptButton.Get()
                                               : screen->_earlierSaveSelectionButton.Get();
    const auto* rect = button ? button->GetComponent<Platform::RectTransform>() : nullptr;
    if (!rect) return true;
    if (giveUp && _saveSelectionTaps == MostSaveSelectionTaps)
        Platform::Console::LogWarning("AutoPlayer: the save selection's warning stays up after " +
                                      std::to_string(MostSaveSelectionTaps) +
                                      " touches of its accept button: declining it, the save on the device kept");
    ++_saveSelectionTaps;
    _saveSelectionReadySince = -1;
    Say(std::string("the save selection screen is open: touching ") + (giveUp    ? "the warning's decline button"
                                                                       : warning ? "the warning's accept button"
                                                                                 : "the cloud save's card"));
    Tap(*rect);
    return true;
}

namespace {

/// The button of the container's pin of that state, when it is the one shown.
Platform::Button* ShownPinButton(const MapPinContainer& pins, MapObjectStateType state) {
    if (pins.ActivePin() != static_cast<std::int32_t>(state)) return nullptr;
    for (const auto& pin : pins._pins)
        if (pin && pin->_pinType == static_cast<std::int32_t>(state) && pin->_button) return pin->_button.Get();
    return nullptr;
}

bool Touchable(const Platform::Button* button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable() &&
           Platform::CanvasGroup::InteractableInHierarchy(button->GetGameObject());
}

}  // namespace

bool AutoPlayer::PlayInfoPopups() {
    // Each popup's button that takes the player on.
    const auto press = [this](Wendax::IUIScreen* screen, Wendax::UI::WenButton* button, const std::string& what) {
        auto* popup = dynamic_cast<Platform::Component*>(screen);
        if (!popup) return false;
        if (_touches && !_touches->Finished()) return true;
        if (!Platform::CanvasGroup::InteractableInHierarchy(popup->GetGameObject()) ||
            Platform::Tweening::Tweens::IsTweening(popup) || !Touchable(button))
            return true;
        Say(what);
        Tap(*button->GetComponent<Platform::RectTransform>());
        return true;
    };
    if (auto* ads = Wendax::UIScreenLayout::FindScreen<AdsInformationPopup>())
        return press(ads, ads->_playButton.Get(),
                     "the advertising information popup is open: touching its play button");
    if (auto* energy = Wendax::UIScreenLayout::FindScreen<EnergyTutorialPopup>())
        return press(energy, energy->_getButton.Get(), "the energy tutorial's popup is open: touching its get button");
    // A proposed bundle offer: the player closes its popup, which leaves the offer on the HUD.
    if (auto* offer = Wendax::UIScreenLayout::FindScreen<BundleOfferScreen>()) {
        const bool pressing = !_touches || _touches->Finished();
        const bool open = press(offer, offer->_closeButton.Get(), "a bundle offer's popup is open: touching its close button");
        if (pressing && _touches && !_touches->Finished()) {
            _closedOffer = offer->Parameters().OfferId;
            _closedOfferSince = -1;
        }
        return open;
    }
    // A shortage opens the store; the player goes back to what it was doing.
    if (auto* store = Wendax::UIScreenLayout::FindScreen<StoreScreen>())
        return press(store, store->_backButton.Get(), "the store is open: touching its back button");
    return false;
}

bool AutoPlayer::LookForClosedOfferButton() {
    if (_closedOffer.empty()) return false;
    // Looked for on the free map, once the popup and whatever else stood over it are gone.
    const auto& screens = Wendax::UIScreenLayout::Screens();
    auto* game = GameManager::Instance();
    if (!RenovationMapScreen::Current() || !game || game->IsLevelRunning() || game->IsLevelTransitionBusy() ||
        screens.empty() || !dynamic_cast<RenovationMapScreen*>(screens.back()))
        return false;
    if (_closedOfferSince < 0) _closedOfferSince = _clock;
    for (auto* scene : Platform::SceneManager::GetLoadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            for (auto* button : root->GetComponentsInChildren<UIStoreBundleOfferButton>()) {
                auto* touch = button->_button.Get();
                const auto* rect = touch ? touch->GetComponent<Platform::RectTransform>() : nullptr;
                const auto at = rect ? Platform::RectTransformUtility::PixelCenter(*rect) : std::nullopt;
                if (button->OfferData().offerId != _closedOffer || !Touchable(touch) || !at || at->x < 0 || at->y < 0 ||
                    at->x > Platform::Screen::Width() || at->y > Platform::Screen::Height())
                    continue;
                Say("the bundle offer " + _closedOffer + "'s button stays on the HUD");
                _closedOffer.clear();
                return false;
            }
    // The HUD's column grows the button back in once the popup has gone.
    if (_clock - _closedOfferSince < MostClosedOfferSeconds) {
        WaitFor("the bundle offer " + _closedOffer + "'s button on the HUD");
        return true;
    }
    Platform::Console::LogError("AutoPlayer: the bundle offer " + _closedOffer + "'s button is not on the HUD after its popup closed");
    _closedOffer.clear();
    return false;
}

bool AutoPlayer::DragMapToward(Platform::Vector2 at, const std::string& what) {
    const Platform::Vector2 middle{Platform::Screen::Width() / 2.0f, Platform::Screen::Height() / 2.0f};
    const float margin = 100.0f;
    if (at.x >= margin && at.x <= Platform::Screen::Width() - margin && at.y >= margin && at.y <= Platform::Screen::Height() - margin)
        return false;
    // The map follows the finger, so the drag moves the point towards the middle.
    auto delta = middle - at;
    const float length = delta.Magnitude();
    if (length > 400.0f) delta = delta * (400.0f / length);
    Say("dragging the map to bring " + what + " into view");
    StartTouches();
    AppendOverlayDragAside(middle);
    _touches->Touch({{0, middle, Platform::TouchPhase::Began}}).Next();
    for (int step = 1; step <= 10; ++step)
        _touches->Touch({{0, middle + delta * (static_cast<float>(step) / 10.0f), Platform::TouchPhase::Moved}}).Next();
    _touches->Touch({{0, middle + delta, Platform::TouchPhase::Ended}}).Next().Touch({});
    _touches->Play();
    _settleFrames = 60;
    return true;
}

bool AutoPlayer::PlayCell() {
    if (_cellStep == CellStep::Done) return false;
    if (_touches && !_touches->Finished()) return true;
    auto* screen = RenovationMapScreen::Current();
    if (!screen) return false;
    // A tutorial that holds the map is played first; the cell waits for a free map.
    if (_cellStep == CellStep::NotTried && screen->TutorialTapTarget()) return false;
    if (++_cellFrames > 1200) {
        Platform::Console::LogWarning("AutoPlayer: the cell " + _cell + " could not be bought; going on");
        _cellStep = CellStep::Done;
        return false;
    }
    // Each touch is followed by a short rest, as the map's pins and panels move.
    if (_settleFrames > 0) {
        --_settleFrames;
        return true;
    }
    const auto rest = [this](int frames) { _settleFrames = frames; };
    auto* panel = screen->_expansionPopup.Get();
    switch (_cellStep) {
        case CellStep::NotTried:
            for (const auto& [id, ref] : screen->PinContainers()) {
                auto* pins = ref.Get();
                const auto* object = pins ? dynamic_cast<const MapObject*>(pins->LinkedObject()) : nullptr;
                if (object && object->_type == MapObjectType::Cell && ShownPinButton(*pins, MapObjectStateType::Unlocked)) {
                    _cell = id;
                    break;
                }
            }
            if (_cell.empty()) {
                _cellStep = CellStep::Done;
                return false;
            }
            Say("buying the cell " + _cell + " through its pin");
            _cellStep = CellStep::Pin;
            return true;
        case CellStep::Pin: {
            auto* entry = screen->PinContainers().TryGetValue(_cell);
            auto* pins = entry ? entry->Get() : nullptr;
            auto* button = pins ? ShownPinButton(*pins, MapObjectStateType::Unlocked) : nullptr;
            const auto* rect = button ? button->GetComponent<Platform::RectTransform>() : nullptr;
            const auto at = rect ? Platform::RectTransformUtility::PixelCenter(*rect) : std::nullopt;
            if (!at || pins->GetTransform().LocalScale().x < 0.99f) return true;
            if (DragMapToward(*at, _cell + "'s pin")) return true;
            if (!Touchable(button)) return true;
            Say("touching " + _cell + "'s pin");
            Tap(*rect);
            _cellStep = CellStep::Panel;
            rest(10);
            return true;
        }
        case CellStep::Panel: {
            if (!panel || !panel->IsActive() || panel->GetTransform().LocalScale().x < 0.99f) return true;
            for (const auto& cell : panel->Cells()) {
                auto* buy = cell ? cell->_notEnoughButton.Get() : nullptr;
                if (!Touchable(buy)) continue;
                Say("touching the buy button of the " + CurrencyInfo::Name(cell->ResourceType()) + " cell");
                Tap(*buy->GetComponent<Platform::RectTransform>());
                _cellStep = CellStep::Tools;
                rest(10);
                return true;
            }
            auto* renovate = panel->_renovateButton.Get();
            if (!Touchable(renovate)) return true;
            Say("touching the panel's renovate button");
            Tap(*renovate->GetComponent<Platform::RectTransform>());
            _cellStep = CellStep::Renovated;
            rest(10);
            return true;
        }
        case CellStep::Tools: {
            auto* tools = Platform::SceneManager::FindFirstObjectByType<NotEnoughToolsPopup>();
            if (!tools) {
                _cellStep = CellStep::Panel;
                return true;
            }
            auto* buy = tools->_purchaseButton.Get();
            if (!tools->Interactable() || !Touchable(buy)) return true;
            Say("touching the tools popup's purchase button (" + std::to_string(tools->Parameters().Count) + " " +
                CurrencyInfo::Name(tools->Parameters().ToolType) + ")");
            Tap(*buy->GetComponent<Platform::RectTransform>());
            rest(30);
            return true;
        }
        case CellStep::Renovated: {
            auto* entry = screen->PinContainers().TryGetValue(_cell);
            auto* pins = entry ? entry->Get() : nullptr;
            if (pins && pins->ActivePin() == static_cast<std::int32_t>(MapObjectStateType::Reconstructing)) {
                Say(_cell + " is reconstructing");
                _cellStep = CellStep::Done;
                return false;
            }
            // A renovate refused for what is missing leaves the panel up: back to its cells.
            if (panel && panel->IsActive()) _cellStep = CellStep::Panel;
            return true;
        }
        case CellStep::Done: return false;
    }
    return false;
}

bool AutoPlayer::PlayDialog() {
    auto* dialogs = NarrativeDialogsScreen::Current();
    if (!dialogs) return false;
    // A tap on the screen's full-screen area once it takes one.
    auto* area = dialogs->_fullScreenSkipButton.Get();
    const auto* rect = area ? area->GetComponent<Platform::RectTransform>() : nullptr;
    if (rect && dialogs->Interactable() && dialogs->IsSkipAvailable() && (!_touches || _touches->Finished())) {
        // Each line is a touch of its own.
        const auto* line = dialogs->ActiveDialog();
        Say("tapping the dialog" + (line ? " (" + line->Text + ")" : std::string()));
        Tap(*rect);
    }
    // A dialog with a reward goes on by its take button.
    for (auto* take : {dialogs->_takeRewardButton.Get(), dialogs->_takePacksButton.Get()})
        if (take && dialogs->Interactable() && dialogs->IsRewardAvailable() && Touchable(take) && (!_touches || _touches->Finished())) {
            Say("touching the dialog's take button");
            Tap(*take->GetComponent<Platform::RectTransform>());
            break;
        }
    return true;
}

bool AutoPlayer::WaitForStory() {
    if (PlayDialog()) return true;
    auto* actions = dynamic_cast<IngameActionsScheduler*>(GameFlowLinks::Actions());
    // A queue stopped after a final action (actions wait for the next visit) holds nothing up.
    if (!actions || (!actions->ActiveAction() && (actions->LocationActions().empty() || !actions->IsRunning()))) return false;
    // The map's own actions run first; a tutorial that highlights a control waits for its tap:
    // the play button lets the player on, any other is tapped where the hint points.
    auto* map = RenovationMapScreen::Current();
    auto* target = map ? map->TutorialTapTarget() : nullptr;
    if (!target) {
        PlayScreenTutorialHand();
        return true;
    }
    auto* play = map->_playButton.Get();
    if (play && target == play->GetComponent<Platform::RectTransform>()) return false;
    if (!_touches || _touches->Finished()) {
        Say("tapping " + target->GetGameObject().Name() + " where the map's tutorial points");
        Tap(*target);
    }
    return true;
}

void AutoPlayer::PlayResultScreen() {
    if (_touches && !_touches->Finished()) return;
    auto* stage = ResultScreen::Current()->ActiveStage();
    if (!stage) return;
    auto* button = ReadyButton(*stage);
    if (!button) return;
    const auto* rect = button->GetComponent<Platform::RectTransform>();
    if (!rect) return;
    Say("touching " + button->Name() + " of the result screen's " + stage->Name() + " stage");
    Tap(*rect);
}

void AutoPlayer::Tap(const Platform::RectTransform& target) {
    TapAt(Platform::RectTransformUtility::PixelCenter(target).value_or(Platform::Vector2{}));
}

void AutoPlayer::TapAt(Platform::Vector2 at) {
    StartTouches();
    AppendOverlayDragAside(at);
    _touches->Touch({{0, at, Platform::TouchPhase::Began}}).Next().Touch({{0, at, Platform::TouchPhase::Ended}}).Next().Touch({});
    _touches->Play();
}

bool AutoPlayer::TapSettingsButton(const char* what) {
    auto* hud = GameHudManager::Instance();
    auto* button = hud ? hud->SettingsButton() : nullptr;
    const auto* rect = button ? button->GetComponent<Platform::RectTransform>() : nullptr;
    if (!rect || !button->GetGameObject().ActiveInHierarchy() || !button->IsInteractable()) {
        Say(std::string(what) + " is not shown; going on without it");
        return false;
    }
    Say(std::string("touching ") + what);
    Tap(*rect);
    _settingsSeen = _gaveUp = false;
    _framesWaited = 0;
    return true;
}

SettingsScreen* AutoPlayer::InteractableSettingsScreen() {
    auto* screen = Wendax::UIScreenLayout::FindScreen<SettingsScreen>();
    if (screen) _settingsSeen = true;
    if (screen && screen->Interactable() && !Platform::Tweening::Tweens::IsTweening(screen)) return screen;
    // A screen that never opens (or never settles) is given up after ten seconds of frames.
    if (++_framesWaited > 600) {
        Platform::Console::LogWarning("AutoPlayer: the settings screen did not become ready; going on");
        _gaveUp = true;
    }
    return nullptr;
}

void AutoPlayer::PlaySettingsOnMap() {
    if (_touches && !_touches->Finished()) return;
    if (_settingsSeen && !Wendax::UIScreenLayout::FindScreen<SettingsScreen>()) {
        Say("the settings screen closed; back on the map");
        _step = Step::Map;
        return;
    }
    auto* screen = InteractableSettingsScreen();
    if (_gaveUp) _step = Step::Map;
    if (!screen) return;
    auto* close = screen->_closeButton.Get();
    const auto* rect = close ? close->GetComponent<Platform::RectTransform>() : nullptr;
    if (!rect) {
        _step = Step::Map;
        return;
    }
    Say(std::string("the settings screen is open on the map in ") +
        (screen->CurrentMode() == SettingsScreen::Mode::Pause ? "Pause" : "Settings") +
        " mode: touching its close button");
    Tap(*rect);
    _framesWaited = 0;
}

void AutoPlayer::PlayPause() {
    if (_touches && !_touches->Finished()) return;
    // A sorting tutorial screen that opened over the pause screen (its step starts a second into
    // the level, its screen loading meanwhile) is closed first, as a player does: the restart
    // waits for it, whatever the frames it takes.
    if (PlaySortingTutorialScreen()) return;
    auto* screen = InteractableSettingsScreen();
    if (_gaveUp) _step = Step::Level;
    if (!screen) return;
    auto* restart = screen->_restartButton.Get();
    const auto* rect = restart ? restart->GetComponent<Platform::RectTransform>() : nullptr;
    auto* game = GameManager::Instance();
    const std::string level = game ? game->CurrentLevel().Id() : std::string();
    if (!rect || !restart->GetGameObject().ActiveInHierarchy() || !restart->IsInteractable()) {
        Say("the pause screen of " + level + " has no restart; closing it");
        if (auto* close = screen->_closeButton.Get())
            if (const auto* closeRect = close->GetComponent<Platform::RectTransform>()) Tap(*closeRect);
        _step = Step::Level;
        return;
    }
    Say(std::string("the pause screen is open in ") + level + " (" +
        (screen->CurrentMode() == SettingsScreen::Mode::Pause ? "Pause" : "Settings") +
        " mode): touching its restart button");
    Tap(*rect);
    _step = Step::Restarting;
}

namespace {

/// The object's names from just below the level root down to it, joined by "/".
std::string PathBelow(const Platform::GameObject& level, const Platform::GameObject& object) {
    std::string path = object.Name();
    for (auto* parent = object.GetTransform().Parent(); parent && &parent->GetGameObject() != &level; parent = parent->Parent())
        path = parent->GetGameObject().Name() + "/" + path;
    return path;
}

/// The HUD button a player could press now, or null.
const Platform::RectTransform* PressableButton(const Wendax::UI::PulsingButton* pulsing) {
    auto* button = pulsing ? pulsing->Button() : nullptr;
    if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->IsInteractable() ||
        !Platform::CanvasGroup::InteractableInHierarchy(button->GetGameObject()))
        return nullptr;
    return button->GetComponent<Platform::RectTransform>();
}

/// The item the key hole takes (by its shape).
Stuff* KeyFor(ContainerShelf& keyHole, const std::vector<Stuff*>& items) {
    for (auto* item : items)
        if (keyHole.CanReceiveStuff(*item)) return item;
    return nullptr;
}

/// Whether the item rests in a door's key hole: a key there has done its work.
bool InItsKeyHole(const Stuff& item, Platform::GameObject& root) {
    const auto* parent = item.GetTransform().Parent();
    if (!parent) return false;
    for (auto* door : root.GetComponentsInChildren<Door>())
        if (auto* keyHole = door->KeyHole(); keyHole && &keyHole->GetTransform() == parent) return true;
    return false;
}

/// Frames to rest after each kind of touch, while what it started moves.
constexpr int RestAfterTap = 30;
constexpr int RestAfterBoxTap = 60;
constexpr int RestAfterDrag = 30;
/// A touch that flies the camera (about 0.6 s), or a part that flies off.
constexpr int RestAfterCameraMove = 45;
/// Drops of one item, and taps of one door or box, before the player leaves it be.
constexpr int MostItemTries = 3;
constexpr int MostDoorTries = 2;
constexpr int MostBoxTaps = 24;

}  // namespace

void AutoPlayer::PlayLevel(GameManager& game) {
    const std::string levelId = game.CurrentLevel().Id();
    if (ResultScreen::Current()) {
        auto* home = dynamic_cast<HomeLevel*>(Level::Current());
        // A level's completion stops it before its result screen shows: one over a level still
        // running (a level-up's progress) is gone through, and the level played on.
        if (!home && game.IsLevelRunning()) {
            if (!std::exchange(_resultOverLevelSaid, true))
                Say("a result screen shows over " + levelId + ", which is still running: going through it");
            return PlayResultScreen();
        }
        _resultOverLevelSaid = false;
        // A house room's result screen is not the level's: the house counts once it is renovated.
        if (!home) CountLevel(_levelName);
        _step = Step::Result;
        ForgetLevel();
        return;
    }
    auto* level = Level::Current();
    _levelPlayed = true;
    _levelName = levelId;
    if (!level || game.IsLevelTransitionBusy()) return;
    if (_levelRest > 0) {
        --_levelRest;
        return;
    }
    // A notice over a house (which can stand over a dialog), then a dialog over the level (a
    // tutorial's), then a tutorial's hand followed.
    auto* home = dynamic_cast<HomeLevel*>(level);
    if (home && PlayHouseNotice()) return;
    if (PlayInfoPopups()) return;
    if (PlayDialog()) return;
    if (PlayDecorationCatalogue()) return;
    if (PlayContestRoom(*level)) return;
    if (home && PlayOffice(*home)) return;
    if (PlayTutorialHint(*level, level->HudRoomCamera())) return;
    if (home && PlayHouse(*home)) return;
    auto* hud = level->Hud();
    auto* camera = level->HudRoomCamera();
    auto& root = level->GetGameObject();

    // The item dropped last: on a valid place it is done; else it is tried again.
    if (auto* dropped = dynamic_cast<Stuff*>(_droppedItem.Get())) {
        _droppedItem = nullptr;
        const auto* parent = dropped->GetTransform().Parent();
        const std::string where = parent ? PathBelow(root, parent->GetGameObject()) : std::string("nothing");
        if (dropped->IsOnValidPlace())
            Say("placed " + dropped->GetGameObject().Name() + " on " + where);
        else if (_itemTries[dropped->GetGameObject().Name()] >= MostItemTries)
            Platform::Console::LogWarning("AutoPlayer: " + dropped->GetGameObject().Name() + " found no valid place; it stays on " + where);
    }

    if (hud) {
        if (const auto* complete = PressableButton(hud->CompleteButton())) {
            Say("touching the Complete button of " + levelId);
            Tap(*complete);
            _levelRest = RestAfterTap;
            return;
        }
        if (const auto* next = PressableButton(hud->NextButton())) {
            Say("touching the Next button of " + levelId);
            Tap(*next);
            _levelRest = RestAfterTap;
            return;
        }
    }
    if (!camera) return;
    // A wall of tiles is painted by its own routine; the other pins and the sale by theirs.
    if (PlayWalls(*level, *camera)) return;
    if (PlayFloors(*level, *camera)) return;
    if (PlayRenovationPins(*level, *camera)) return;

    std::vector<Stuff*> items;
    for (auto* item : root.GetComponentsInChildren<Stuff>())
        if (!item->IsDragged()) items.push_back(item);

    // A closed door is opened: by a tap, or, while its key hole waits for its key, by the key.
    for (auto* door : root.GetComponentsInChildren<Door>()) {
        auto* collider = door->Collider();
        if (door->IsOpen() || door->IsMovingRightNow() || !collider || !collider->Enabled() || TutorialHoldsDoor(*door)) continue;
        const std::string name = PathBelow(root, door->GetGameObject());
        int& tries = _doorTries[name];
        if (tries >= MostDoorTries) continue;
        ++tries;
        if (auto* keyHole = door->KeyHole()) {
            auto* key = KeyFor(*keyHole, items);
            if (!key || key->GetTransform().Parent() == &keyHole->GetTransform()) continue;
            Say("putting " + key->GetGameObject().Name() + " into the key hole of " + name);
            _itemTries[key->GetGameObject().Name()]++;
            DragItem(*camera, *key, keyHole->GetTransform().Position());
            _droppedItem = key;
            _levelRest = RestAfterDrag;
            return;
        }
        Say("opening " + name);
        TapWorld(*camera, collider->Bounds().center);
        _levelRest = RestAfterTap;
        return;
    }

    // A stain is tapped for the camera, then rubbed back and forth along its surface.
    for (auto* stain : root.GetComponentsInChildren<RemovableStain>()) {
        auto* collider = stain->Collider();
        if (stain->IsCompleted() || !stain->Enabled() || !collider) continue;
        const std::string name = PathBelow(root, stain->GetGameObject());
        int& tries = _boxTaps[name];
        if (tries >= MostBoxTaps) continue;
        ++tries;
        const auto centre = collider->Bounds().center;
        if (stain->CanBeClicked()) {
            Say("touching the stain " + name);
            TapWorld(*camera, centre);
        } else {
            Say("rubbing the stain " + name);
            const auto along = stain->GetTransform().Right() * 0.2f;
            std::vector<Platform::Vector3> stroke{centre};
            for (int i = 0; i < 60; ++i) stroke.push_back(centre + along * (i % 2 == 0 ? 1.0f : -1.0f));
            Rub(*camera, {stroke});
        }
        _levelRest = RestAfterCameraMove;
        return;
    }

    // A dirty window is tapped for the camera, then each tile still dirty is wiped in three strokes.
    for (auto* window : root.GetComponentsInChildren<DirtyWindow>()) {
        auto* collider = window->Collider();
        // A window whose touch is off (a tutorial holds it) waits; while it is cleaned its tiles take the touches.
        if (window->IsCompleted() || !window->Enabled() || !collider || (!window->IsCleaning() && !collider->Enabled())) continue;
        const std::string name = PathBelow(root, window->GetGameObject());
        int& tries = _boxTaps[name];
        if (tries >= MostBoxTaps) continue;
        ++tries;
        if (!window->IsCleaning()) {
            Say("touching the dirty window " + name);
            TapWorld(*camera, collider->Bounds().center);
            _levelRest = RestAfterCameraMove;
            return;
        }
        std::vector<std::vector<Platform::Vector3>> strokes;
        for (const auto& column : window->TilesColumns())
            for (auto* tile : column) {
                if (!tile || tile->IsCompleted()) continue;
                const auto& at = tile->GetTransform();
                for (const float y : {-0.3f, 0.0f, 0.3f}) {
                    std::vector<Platform::Vector3> stroke;
                    for (const float x : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) stroke.push_back(at.TransformPoint({x, y, 0.0f}));
                    strokes.push_back(std::move(stroke));
                }
            }
        Say("wiping the dirty window " + name + " (" + std::to_string(strokes.size() / 3) + " tiles left)");
        Rub(*camera, strokes);
        _levelRest = RestAfterCameraMove;
        return;
    }

    // Old furniture to recycle loses a part per tap.
    for (auto* piece : root.GetComponentsInChildren<RecycleFurniture>()) {
        if (piece->IsCompleted() || !piece->CanBeClicked()) continue;
        const auto step = static_cast<std::size_t>(piece->CurrentStep());
        auto* part = step < piece->Steps().size() ? piece->Steps()[step].Get() : nullptr;
        if (!part) continue;
        const std::string name = PathBelow(root, piece->GetGameObject());
        int& taps = _boxTaps[name];
        if (taps >= MostBoxTaps) continue;
        ++taps;
        Say("taking " + part->GetGameObject().Name() + " off " + name + " (part " + std::to_string(step + 1) + " of " +
            std::to_string(piece->RecycleStepsCount()) + ")");
        TapWorld(*camera, part->Bounds().center);
        _levelRest = RestAfterCameraMove;
        return;
    }

    // Old furniture is broken by a tap on the part of it still whole, one step at a time.
    for (auto* piece : root.GetComponentsInChildren<AnimatedRecycleFurniture>()) {
        if (piece->IsCompleted()) continue;
        const std::string name = PathBelow(root, piece->GetGameObject());
        int& taps = _boxTaps[name];
        if (taps >= MostBoxTaps) continue;
        const Platform::Collider* part = nullptr;
        for (auto* handler : piece->GetGameObject().GetComponentsInChildren<LateClickHandler>())
            if (auto* collider = handler->GetComponent<Platform::Collider>(); collider && collider->Enabled()) {
                part = collider;
                break;
            }
        if (!part) continue;
        ++taps;
        Say("breaking " + name + " at " + part->GetGameObject().Name() + " (step " +
            std::to_string(piece->CompletedStepsCount() + 1) + " of " + std::to_string(piece->StepsCount()) + ")");
        TapWorld(*camera, part->Bounds().center);
        _levelRest = RestAfterBoxTap;
        return;
    }

    // A packing box's items go into it; once it is full and taped, a tap sends it away.
    for (auto* box : root.GetComponentsInChildren<PackBox>()) {
        if (box->IsStartRemoving || box->IsPackedAndRemoved) continue;
        const auto bounds = box->ColliderBounds();
        for (auto* item : box->TargetStuff()) {
            if (box->IsPacked(*item) || item->IsDragged()) continue;
            int& tries = _itemTries[item->GetGameObject().Name()];
            if (tries >= MostItemTries) continue;
            ++tries;
            Say("putting " + item->GetGameObject().Name() + " into its box " + box->GetGameObject().Name());
            DragItem(*camera, *item, bounds.center + Platform::Vector3{0.0f, bounds.extents.y, 0.0f});
            _levelRest = RestAfterDrag;
            return;
        }
        if (!box->CanBeClicked()) continue;
        int& taps = _boxTaps[box->GetGameObject().Name()];
        if (taps >= MostBoxTaps) continue;
        ++taps;
        Say("tapping the taped box " + box->GetGameObject().Name());
        TapWorld(*camera, bounds.center);
        _levelRest = RestAfterBoxTap;
        return;
    }

    // An item out on an invalid place goes where the game's hint search points.
    for (auto* item : items) {
        if (item->PackBox || IsDecorationItem(*item)) continue;
        if (item->IsOnValidPlace() || InItsKeyHole(*item, root)) continue;
        int& tries = _itemTries[item->GetGameObject().Name()];
        if (tries >= MostItemTries) continue;
        std::optional<Platform::Vector3> target;
        if (const auto snap = item->TargetPlaces().FindValidSnap(*item, true, true); snap && snap->shelf)
            target = snap->positionForHint;
        else if (auto* place = item->TargetPlaces().GetRandomValidSuitableShelf(*item))
            target = place->GetTransform().Position();
        if (!target) continue;
        ++tries;
        DragItem(*camera, *item, *target);
        _droppedItem = item;
        _levelRest = RestAfterDrag;
        return;
    }

    // A box in place with no item waiting on it is tapped: for its next item, or, once empty, to
    // put it away (the level goes on only when every box is gone).
    for (auto* box : root.GetComponentsInChildren<Box>()) {
        if (!box->GetGameObject().ActiveInHierarchy() || !box->BoxIsInPlace || box->LastShownStuff()) continue;
        const std::string name = box->GetGameObject().Name();
        int& taps = _boxTaps[name];
        if (taps >= MostBoxTaps) continue;
        if (box->IsEmpty())
            Say("putting away the empty box " + name);
        else if (taps == 0)
            Say("opening box " + name);
        ++taps;
        TapWorld(*camera, box->Bounds().center);
        _levelRest = RestAfterBoxTap;
        return;
    }

    // Nothing left to touch while the level is not done (an item whose place the hint search no
    // longer finds): a player starts the level again from the pause screen, a few times at most.
    const double now = _clock;
    if (_levelStuckSince < 0) _levelStuckSince = now;
    if (now - _levelStuckSince < MostStuckLevelSeconds || _levelRestarts >= MostLevelRestarts || home || level->IsLiveOpsLevel()) return;
    ++_levelRestarts;
    Platform::Console::LogWarning("AutoPlayer: " + levelId + " offers nothing more to touch (left: " + LevelLeftovers(*level) +
                                  "): restarting it from the pause screen");
    if (TapSettingsButton("the level's pause button")) {
        _pausedLevel = level;
        _step = Step::Pause;
    }
}

std::string AutoPlayer::LevelLeftovers(Level& level) const {
    auto& root = level.GetGameObject();
    std::string left;
    const auto add = [&left](const std::string& what) { left += (left.empty() ? "" : ", ") + what; };
    for (auto* box : root.GetComponentsInChildren<Box>())
        if (!box->IsEmpty()) add("box " + box->GetGameObject().Name() + " not empty");
    for (auto* item : root.GetComponentsInChildren<Stuff>())
        if (!item->PackBox && !IsDecorationItem(*item) && !item->IsOnValidPlace() && !InItsKeyHole(*item, root))
            add(item->GetGameObject().Name() + " not on a valid place");
    for (auto* box : root.GetComponentsInChildren<PackBox>())
        if (!box->IsPackedAndRemoved) add("box " + box->GetGameObject().Name() + " not packed away");
    for (auto* piece : root.GetComponentsInChildren<AnimatedRecycleFurniture>())
        if (!piece->IsCompleted()) add(piece->GetGameObject().Name() + " not broken");
    for (auto* stage : root.GetComponentsInChildren<RenovationStage>())
        if (stage->IsActiveStage)
            for (auto* object : stage->AllObjects())
                if (object->AllowEdit() && !object->IsCompleted() && object->transform())
                    add(object->transform()->GetGameObject().Name() + " of " + stage->GetGameObject().Name() + " not done");
    if (auto* hud = level.Hud()) {
        if (PressableButton(hud->NextButton())) add("the Next button");
        if (PressableButton(hud->CompleteButton())) add("the Complete button");
    }
    return left.empty() ? "nothing a player could touch" : left;
}

void AutoPlayer::Rub(const Platform::Camera& camera, const std::vector<std::vector<Platform::Vector3>>& strokes) {
    const auto pixel = [&camera](Platform::Vector3 world) {
        const auto at = camera.WorldToScreenPoint(world);
        return Platform::Vector2{at.x, at.y};
    };
    StartTouches();
    for (const auto& stroke : strokes) {
        if (stroke.empty()) continue;
        _touches->Touch({{0, pixel(stroke.front()), Platform::TouchPhase::Began}}).Next();
        for (std::size_t i = 1; i < stroke.size(); ++i) _touches->Touch({{0, pixel(stroke[i]), Platform::TouchPhase::Moved}}).Next();
        _touches->Touch({{0, pixel(stroke.back()), Platform::TouchPhase::Ended}}).Next().Touch({}).Next();
    }
    _touches->Play();
}

void AutoPlayer::TapWorld(const Platform::Camera& camera, Platform::Vector3 world) {
    const auto at = camera.WorldToScreenPoint(world);
    TapAt({at.x, at.y});
}

void AutoPlayer::DragItem(const Platform::Camera& camera, const Stuff& item, Platform::Vector3 target) {
    const Platform::Vector3 fingerOffset{0.0f, GameSettings::FingerStuffOffset * Utils::ScreenToWorldScale(&camera), 0.0f};
    const auto screen = [&camera](Platform::Vector3 world) {
        const auto at = camera.WorldToScreenPoint(world);
        return Platform::Vector2{at.x, at.y};
    };
    // The finger goes down on the middle of what shows of the item (its pivot may lie on its bottom edge).
    const auto* collider = item.GetComponent<Platform::Collider>();
    const Platform::Vector3 from = collider && collider->Enabled() ? collider->Bounds().center : item.GetTransform().Position();
    const Platform::Vector3 to = target - fingerOffset;
    StartTouches();
    _touches->Touch({{0, screen(from), Platform::TouchPhase::Began}}).Next();
    constexpr int Moves = 10;
    for (int step = 1; step <= Moves; ++step)
        _touches->Touch({{0, screen(Platform::Vector3::Lerp(from, to, static_cast<float>(step) / Moves)), Platform::TouchPhase::Moved}}).Next();
    _touches->Touch({{0, screen(to), Platform::TouchPhase::Ended}}).Next().Touch({});
    _touches->Play();
}

void AutoPlayer::ForgetLevel() {
    _levelPlayed = false;
    _levelRestarts = 0;
    _levelRest = 0;
    _droppedItem = nullptr;
    _itemTries.clear();
    _doorTries.clear();
    _boxTaps.clear();
    _hintTries.clear();
    _houseGiveWay = HouseGiveWay::No;
}

void AutoPlayer::TimeIsUp() {
    if (_step == Step::Done) return;
    auto* level = Level::Current();
    Platform::Console::LogError("AutoPlayer: the run's hang guard fired with " + std::to_string(_completed) + " of " +
                                std::to_string(_levels) + " level(s) played; " + Doing() + "; left: " +
                                (level                ? LevelLeftovers(*level)
                                 : _saleHouse.empty() ? std::string("no level running")
                                                      : "the sale of " + _saleHouse));
    _failed = true;
    Finish("failed");
}

void AutoPlayer::Stuck(const std::string& why) {
    Platform::Console::LogError("AutoPlayer: " + why + "; " + Doing());
    _failed = true;
    Finish("stuck");
}

std::string AutoPlayer::Doing() const {
    const auto& screens = Wendax::UIScreenLayout::Screens();
    auto* game = GameManager::Instance();
    const auto* screen = screens.empty() ? nullptr : dynamic_cast<const Platform::Component*>(screens.back());
    std::string top = screen                           ? screen->GetGameObject().Name()
                      : Level::Current() && game       ? "the level " + game->CurrentLevel().Id()
                      : RenovationMapScreen::Current() ? std::string("the map")
                                                       : std::string("no screen");
    return "the screen on top: " + top +
           "; the player's last line: " + (_said.empty() ? std::string("none") : "\"" + _said + "\"");
}

void AutoPlayer::Say(const std::string& line) {
    Platform::Console::Log("AutoPlayer: " + line);
    _said = line;
}

Platform::InputScript& AutoPlayer::StartTouches() {
    _touches = std::make_unique<Platform::InputScript>();
    _idleSince = _levelStuckSince = -1;
    if (_said != _loopLine) {
        _loopLine = _said;
        _sameTouches = 0;
    }
    if (++_sameTouches == MostSameTouches)
        Stuck("the same touch " + std::to_string(MostSameTouches) + " times in a row, and the game did not go on");
    return *_touches;
}

void AutoPlayer::WaitFor(const std::string& what) {
    _waitingFor = what;
    _idleSince = -1;
}

bool AutoPlayer::IdleTooLong() {
    auto* game = GameManager::Instance();
    const auto* hud = GameHudManager::Instance();
    const double now = _clock;
    // Only a settled game counts: starts, loads and transitions are the game's, a touch being
    // made and a wait the player named are the player's.
    const bool settled = game && game->IsInited() && !game->IsLevelTransitionBusy() &&
                         !(hud && hud->TransitionSplashVisible()) && _waitingFor.empty() &&
                         !(_touches && !_touches->Finished());
    if (!settled || _idleSince < 0) {
        _idleSince = now;
        return false;
    }
    if (now - _idleSince <= MostIdleSeconds) return false;
    Stuck("nothing took a touch for " + std::to_string(static_cast<int>(MostIdleSeconds)) + " s of game time");
    return true;
}

void AutoPlayer::CountLevel(const std::string& what) {
    ++_completed;
    Say("level " + std::to_string(_completed) + " of " + std::to_string(_levels) + " played: " + what);
}

void AutoPlayer::LogProgress(const char* when) {
    const auto* save = GameSaveData::Instance();
    if (!save) return;
    std::string line = "progress at the " + std::string(when) +
                       ": levels=" + std::to_string(save->CompletedLevelsCount) +
                       " missions=" + std::to_string(save->MissionsData.CompletedMissionsCount);
    for (std::int32_t index = 0; index <= CurrencyInfo::MaxIndex; ++index)
        if (CurrencyInfo::IsDefined(index) && save->GetCurrency(index) != 0)
            line +=
                " " + CurrencyInfo::Name(static_cast<Currency>(index)) + "=" + std::to_string(save->GetCurrency(index));
    std::int32_t sold = 0;
    for (const auto& offer : save->HouseOffersData.HouseOffers)
        sold += offer.State == HouseOfferState::OfferAccepted ? 1 : 0;
    line += " houses_sold=" + std::to_string(sold) + " houses=";
    std::string houses;
    for (const auto& [id, building] : save->MapData.Buildings)
        houses +=
            (houses.empty() ? "" : ",") + id + ":" + std::to_string(static_cast<std::int32_t>(building.StateType));
    for (const auto& id : save->MapData.CompletedBuildings)
        houses += (houses.empty() ? "" : ",") + id + ":" +
                  std::to_string(static_cast<std::int32_t>(MapBuildingStateType::Completed));
    Say(line + houses);
}

void AutoPlayer::Finish(const char* why) {
    _step = Step::Done;
    LogProgress("end");
    Say(std::to_string(_completed) + " level(s) completed, " + why);
    if (_quitWhenDone) Platform::FrameLoop::Instance().RequestQuit();
}

}  // namespace Game
