// The scripted player on the design contests, by touches only. On the map it enters one contest a
// run through its strip panel and start popup (the contest tutorial's screen touched away first),
// plays the room as a level (a pack the panel offers opened on the pack-opening screen when the
// pin has nothing to place yet), submits the design on the result screen, votes through the map's vote
// button while the design is voted on (a vote for a server's design of each page, else the first,
// then the cycle's reward; a cooldown left by its wait button), touches the panel once its results
// are ready, and goes through the leaderboard's continue and claim back to the map.
#include <string>

#include "bootstrap/AutoPlayer.h"
#include "contests/liveops/LeaderboardScreen.h"
#include "contests/liveops/LiveOpsScreens.h"
#include "contests/liveops/LiveOpsScreenshotPreview.h"
#include "contests/liveops/LiveOpsStartPopup.h"
#include "contests/liveops/UILiveopsController.h"
#include "contests/vote/VotePopup.h"
#include "contests/vote/VoteVariant.h"
#include "decor/OpenInventoryPackPopup.h"
#include "decor/PackCells.h"
#include "decor/RedecorSelector.h"
#include "decor/RedecorVariant.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/ObjectWithPin.h"
#include "gameplay/renovation/hud/RoomEditControls.h"
#include "map/HouseRoomDecoration.h"
#include "map/InputsHelper.h"
#include "map/RenovationMapScreen.h"
#include "map/ui/MapButtons.h"
#include "narrative/actions/IngameActionsScheduler.h"
#include "platform/core/Console.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ResultScreen.h"
#include "screens/SettingsScreen.h"
#include "state/InventoryPackType.h"
#include "ui/kit/ButtonPieces.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

using Contests::State;

/// Whether a player could press the button now: shown, interactable, its canvas groups too, at
/// its full size and not moving.
bool Pressable(const Platform::Button* button) {
    if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->IsInteractable() ||
        !Platform::CanvasGroup::InteractableInHierarchy(button->GetGameObject()))
        return false;
    // Below its canvas (whose scale fits the screen) nothing is shrunk, as while a view moves in.
    for (const auto* at = &button->GetTransform(); at && !at->GetGameObject().GetComponent<Platform::Canvas>(); at = at->Parent())
        if (at->LocalScale().x < 0.99f) return false;
    return true;
}

/// The map tutorial of the contests holds the map's queue.
bool ContestTutorialHoldsTheMap() {
    auto* actions = dynamic_cast<IngameActionsScheduler*>(GameFlowLinks::Actions());
    auto* active = actions ? actions->ActiveAction() : nullptr;
    return active && active->Name() == "LiveOpsTutorialAction";
}

/// The strip's panel whose contest shows `state` and takes a touch now, or null.
UILiveopsPanel* PanelShowing(const UILiveopsController& strip, State state) {
    if (strip.SlotUpdateInProgress()) return nullptr;
    for (auto* panel : strip.Panels()) {
        auto* slot = panel->Slot();
        const auto& contest = slot ? slot->CurrentEvent() : nullptr;
        if (!contest || contest->PreviousUIState != state || contest->CurrentState() != state) continue;
        auto* button = panel->_panelButtonStart.Get();
        if (!Pressable(button) || Platform::Tweening::Tweens::IsTweening(panel)) continue;
        return panel;
    }
    return nullptr;
}

/// What the countdown shows.
std::string Text(const Platform::ObjectRef<Wendax::UI::TextTimerView>& timer) {
    const auto* text = timer ? timer->_timerText.Get() : nullptr;
    return text ? text->GetText() : std::string("?");
}

std::string RoomOf(const UILiveopsPanel& panel) {
    const auto* slot = panel.Slot();
    const auto& contest = slot ? slot->CurrentEvent() : nullptr;
    return contest ? contest->roomName : std::string("?");
}

/// The map's vote button a player could press, or null.
Platform::Button* VoteButton() {
    for (auto* vote : Platform::SceneManager::FindObjectsByType<RenovationMapVoteButton>())
        if (auto* button = vote->_button.Get(); Pressable(button)) return button;
    return nullptr;
}

/// The room's decoration row, or null.
DecorationControls* RoomDecorationControls(Level& level) {
    auto* hud = level.Hud();
    return hud ? dynamic_cast<DecorationControls*>(hud->DecorationControls()) : nullptr;
}

/// Every pin of the level filled and neither its Next, its Complete nor a decoration button shown.
bool NothingLeftToTouch(Level& level) {
    auto* hud = level.Hud();
    auto* controls = RoomDecorationControls(level);
    for (const auto* button : {hud ? hud->CompleteButton() : nullptr, hud ? hud->NextButton() : nullptr})
        if (button && button->GetGameObject().ActiveInHierarchy()) return false;
    for (const auto* button : {controls ? controls->decorationsButton.Get() : nullptr, controls ? controls->finishRoomButton.Get() : nullptr})
        if (button && button->GetGameObject().ActiveInHierarchy()) return false;
    for (auto* object : level.GetGameObject().GetComponentsInChildren<ObjectWithPin>(true))
        if (!object->IsCompleted()) return false;
    return true;
}

/// Whether a decoration box of the level still holds items.
bool DecorationBoxLeft(Level& level) {
    for (auto* decoration : level.GetGameObject().GetComponentsInChildren<HouseRoomDecoration>())
        if (decoration->GetUncompletedBox()) return true;
    return false;
}

/// Frames a contest step waits for the game before the player gives it up.
constexpr int MostContestFrames = 60 * 150;
/// Game seconds after which the map's vote button is touched again, after a cooldown the popup
/// showed (or a touch that opened nothing).
constexpr double VoteRecheckSeconds = 5 * 60.0;
/// Game seconds the end of a play waits for the results of the contest it submitted to.
constexpr double MostResultsWaitSeconds = 15 * 60.0;
/// Levels of other kinds played between two contests the player enters by itself.
constexpr int LevelsBetweenContests = 3;
/// Touches of one start popup's start button before the player leaves the contest.
constexpr int MostStartPopupTaps = 2;
/// Real seconds the contest room is played before the player leaves it.
constexpr double MostContestRoomSeconds = 120.0;
/// Real seconds the room may offer nothing to touch before the player leaves it.
constexpr double MostContestRoomIdleSeconds = 5.0;
/// Real seconds a decoration box may give no item to put down before the player leaves the room.
constexpr double MostDecorationBoxIdleSeconds = 20.0;

}  // namespace

bool AutoPlayer::PlayContests(GameManager& game) {
    if (_touches && !_touches->Finished()) return _contestStep != ContestStep::None && _contestStep != ContestStep::Done;
    // The screen on top takes the touch: a contest screen here, a result screen over the map (a
    // level-up's progress) by the result screen's routine.
    if (PlayContestScreens()) return true;
    if (ResultScreen::Current()) return false;
    // The contest's room is played as a level, and its result screen as any other.
    if (game.IsLevelRunning()) {
        if (_contestStep != ContestStep::Entering || !Level::Current() || game.IsLevelTransitionBusy()) return false;
        Say("level " + std::to_string(_completed + 1) + " of " + std::to_string(_levels) + ", the contest room " +
            game.CurrentLevel().Id());
        _contestStep = ContestStep::Level;
        _step = Step::Level;
        return true;
    }
    auto* map = RenovationMapScreen::Current();
    // A step under way holds the map's other play while the game moves on (the room loading).
    if (!map || Wendax::UIScreenLayout::FindScreen<VotePopup>() || game.IsLevelTransitionBusy())
        return _contestStep == ContestStep::Entering || _contestStep == ContestStep::Results;
    auto* strip = Platform::SceneManager::FindFirstObjectByType<UILiveopsController>();
    const double now = _clock;
    const auto giveUp = [this](const std::string& what) {
        if (++_contestFrames <= MostContestFrames) return false;
        Platform::Console::LogWarning("AutoPlayer: " + what + "; going on without the contest");
        _contestStep = ContestStep::Done;
        return true;
    };
    const bool held = ContestTutorialHoldsTheMap();
    auto* actions = dynamic_cast<IngameActionsScheduler*>(GameFlowLinks::Actions());
    const bool mapBusy = (actions && (actions->ActiveAction() || !actions->LocationActions().empty())) ||
                         !InputsHelper::IsInputEnabled(InputType::UI) || map->TutorialTapTarget();
    const bool stripLive =
        strip && strip->GetGameObject().ActiveInHierarchy() && InputsHelper::IsInputEnabled(InputType::UI);

    switch (_contestStep) {
        case ContestStep::Done:
            // Contests given up: with the levels played, the contest tutorial holding the map
            // (until a contest room is played) ends the play.
            if (_completed >= _levels && held) Finish("played");
            return held;
        case ContestStep::None: {
            // A contest whose results are ready, from this run or an earlier one, is taken first.
            if (auto* ready = stripLive && !held ? PanelShowing(*strip, State::EventsResultReady) : nullptr) {
                Say("the results of the contest " + RoomOf(*ready) + " are ready: touching its panel");
                Tap(*ready->_panelButtonStart->GetComponent<Platform::RectTransform>());
                _contestStep = ContestStep::Results;
                _contestFrames = 0;
                return true;
            }
            // Others' designs are voted on through the map's vote button, once the voting's
            // cooldown the popup last showed is over.
            if (!held && !mapBusy && now >= _voteAgainAt)
                if (auto* vote = VoteButton()) {
                    Say("touching the map's vote button");
                    Tap(*vote->GetComponent<Platform::RectTransform>());
                    // Should no popup open, the button is tried again a while later.
                    _voteAgainAt = now + VoteRecheckSeconds;
                    _votePopupSeen = false;
                    _contestStep = ContestStep::VoteOpening;
                    _contestFrames = 0;
                    return true;
                }
            // A contest room takes one of the levels to play: the tutorial's contest at once,
            // later ones as they come, between other levels.
            if (_completed >= _levels) {
                if (held) Finish("played");
                if (held || !_awaitingResults) return held;
                // A story that starts meanwhile is played first; the wait goes on after it.
                if (StoryHoldsTheMap()) return false;
                // The play ends with the results of the contest it submitted to.
                if (now - _resultsAwaitedSince > MostResultsWaitSeconds) {
                    Platform::Console::LogWarning("AutoPlayer: the contest's results did not come in " +
                                                  std::to_string(static_cast<int>(MostResultsWaitSeconds)) +
                                                  " s; going on without them");
                    _awaitingResults = false;
                    return false;
                }
                WaitFor("the results of the contest");
                return true;
            }
            auto* tutorials = GameFlowLinks::Tutorials();
            if (!stripLive || (held && !(tutorials && tutorials->SomeTutorialIsVisible()))) return held;
            if (!held && (mapBusy || _enteringRefused || _completed - _contestEnteredAtLevel < LevelsBetweenContests))
                return false;
            auto* panel = PanelShowing(*strip, State::WaitingUserToEnterEvent);
            if (!panel) panel = PanelShowing(*strip, State::EventIsInProgress);
            if (!panel) return held;
            Say("the contest strip shows the contest " + RoomOf(*panel) + ": touching its panel");
            Tap(*panel->_panelButtonStart->GetComponent<Platform::RectTransform>());
            _contestStep = ContestStep::Entering;
            _contestEnteredAtLevel = _completed;
            _contestFrames = 0;
            return true;
        }
        case ContestStep::VoteOpening:
            // The popup opens a moment after the touch and is played by its own routine until it
            // closes; a touch that opened nothing is let be.
            if (_votePopupSeen || ++_contestFrames > 120) _contestStep = ContestStep::None;
            return true;
        case ContestStep::Entering:
            // The start popup, then the level's start; a start refused leaves the map up.
            return !giveUp("the contest did not start");
        case ContestStep::Level:
            // Back on the map through the room's result screen: the design is submitted and voted on.
            _contestPictureShown = Wendax::UIScreenLayout::FindScreen<LiveOpsScreenshotPreviewPopup>() != nullptr;
            Say(std::string(
                    "back on the map from the contest room; the design is voted on until its results are ready") +
                (_contestPictureShown ? " (its picture is over the map)" : ""));
            _awaitingResults = true;
            _resultsAwaitedSince = now;
            _contestStep = ContestStep::Voting;
            _contestFrames = 0;
            return true;
        case ContestStep::Voting:
            // The submitted design's picture flies into its panel first.
            if (_contestPictureShown && Wendax::UIScreenLayout::FindScreen<LiveOpsScreenshotPreviewPopup>())
                return !giveUp("the design's picture stays over the map");
            if (_contestPictureShown) Say("the design's picture flew into its contest panel");
            _contestPictureShown = false;
            _contestStep = ContestStep::None;
            return true;
        case ContestStep::Results:
            // The leaderboard is played by the screens' routine; its claim ends the contest.
            return !giveUp("the leaderboard did not open");
        case ContestStep::Claimed:
            // The claim's reward screen touched away, the map is back.
            Say("back on the map after the contest's claim");
            _awaitingResults = false;
            _contestStep = ContestStep::None;
            return true;
    }
    return false;
}

bool AutoPlayer::PlayContestRoom(Level& level) {
    // The pack-opening screen may open over any level's panel.
    if (PlayPackOpening()) return true;
    if (!level.IsLiveOpsLevel()) return false;
    // A contest room the game opened by itself (a touch the strip took, a room in progress at
    // start) is played as the one entered.
    if (_contestStep != ContestStep::Level) _contestStep = ContestStep::Level;
    if (_leavingContestRoom) return LeaveContestRoom();
    auto* hud = level.Hud();
    auto* panel = hud ? dynamic_cast<RedecorSelector*>(hud->SelectorFrom3()) : nullptr;
    // A room the player cannot finish in its time is left, so the run goes on on the map.
    const double now = _clock;
    if (_contestRoomSince < 0) _contestRoomSince = now;
    if (now - _contestRoomSince > MostContestRoomSeconds) {
        Platform::Console::LogWarning("AutoPlayer: the contest room is not finished after " + std::to_string(static_cast<int>(MostContestRoomSeconds)) +
                                      " s: leaving it through the pause screen");
        _leavingContestRoom = true;
        if (panel && panel->GetGameObject().ActiveInHierarchy() && Pressable(panel->_backButton.Get()))
            Tap(*panel->_backButton->GetComponent<Platform::RectTransform>());
        _levelRest = 60;
        return true;
    }
    if (!panel || !panel->GetGameObject().ActiveInHierarchy()) {
        // The room ends with its decoration: a box filled from the catalogue, its items put down
        // in the room, then the finish button.
        if (auto* controls = RoomDecorationControls(level)) {
            for (auto* button : {controls->finishRoomButton.Get(), controls->decorationsButton.Get()}) {
                if (!button || !button->GetGameObject().ActiveInHierarchy()) continue;
                if (!Pressable(button)) return true;
                const bool finish = button == controls->finishRoomButton.Get();
                Say(std::string("touching the ") + (finish ? "finish" : "decoration") + " button of the contest room");
                Tap(*button->GetComponent<Platform::RectTransform>());
                _contestRoomIdleSince = -1;
                _levelRest = finish ? 240 : 60;
                return true;
            }
        }
        if (auto* camera = level.HudRoomCamera(); camera && PlayHouseDecoration(level.GetGameObject(), *camera)) {
            _contestRoomIdleSince = -1;
            return true;
        }
        // Every pin filled and no button of the room shown for a while: nothing is left to touch.
        if (!NothingLeftToTouch(level)) {
            _contestRoomIdleSince = -1;
            return false;
        }
        if (_contestRoomIdleSince < 0) _contestRoomIdleSince = now;
        // Meanwhile a box left in the room is opened and tapped for its items.
        if (now - _contestRoomIdleSince < (DecorationBoxLeft(level) ? MostDecorationBoxIdleSeconds : MostContestRoomIdleSeconds)) return false;
        Platform::Console::LogWarning("AutoPlayer: every pin of the contest room is filled and it shows neither Next nor Complete: leaving "
                                      "it through the pause screen");
        _leavingContestRoom = true;
        _levelRest = 60;
        return true;
    }
    // The room's panel offers only packs (no owned item of the pin's kind yet): one is opened.
    // A piece for a video or gems is none the player takes.
    for (const auto& cell : panel->Variants())
        if (cell && cell->GetGameObject().ActiveInHierarchy() && cell->NullableRedecorLibraryObject() &&
            !cell->IsAdVariant() && !cell->IsGemVariant())
            return false;
    RedecorPackVariant* pack = nullptr;
    for (const auto& cell : panel->Packs())
        if (cell && cell->GetGameObject().ActiveInHierarchy() && !cell->IncorrectRoomType()) {
            pack = cell.Get();
            break;
        }
    if (pack) {
        if (!Pressable(pack->Button())) return true;
        Say("the contest room's panel offers the pack " + InventoryPackTypeInfo::Name(pack->PackType()) +
            " and nothing to place: touching the pack");
        Tap(*pack->Button()->GetComponent<Platform::RectTransform>());
        _levelRest = 30;
        return true;
    }
    // Nothing to choose and no pack to open: the player can only leave the room.
    if (!Pressable(panel->_backButton.Get())) return true;
    Platform::Console::LogWarning("AutoPlayer: the contest room's panel offers nothing to choose: touching its back button to "
                                  "leave the room through the pause screen");
    Tap(*panel->_backButton->GetComponent<Platform::RectTransform>());
    _leavingContestRoom = true;
    _levelRest = 60;
    return true;
}

bool AutoPlayer::PlayPackOpening() {
    auto* screen = Wendax::UIScreenLayout::FindScreen<OpenInventoryPackPopup>();
    if (!screen) return false;
    if (!screen->Interactable() || screen->IsRevealing()) return true;
    // The reveal over: its continue; else the main open button (the fewest packs), or tap-to-open.
    for (const auto& button : screen->_tapToContinueButtons)
        if (Pressable(button.Get())) {
            // A decoration pack reveals its slots in the decoration cells, a furniture pack in the others.
            std::size_t shown = 0;
            for (const auto& cell : screen->FurnitureCells()) shown += cell && cell->GetGameObject().ActiveInHierarchy() ? 1 : 0;
            for (const auto& cell : screen->DecorCells()) shown += cell && cell->GetGameObject().ActiveInHierarchy() ? 1 : 0;
            Say("the pack-opening screen shows " + std::to_string(shown) + " received items: touching continue");
            Tap(*button->GetComponent<Platform::RectTransform>());
            return true;
        }
    const auto* selected = screen->SelectedPack();
    if (!selected) return true;
    Wendax::UI::WenButton* open = nullptr;
    if (auto* buttons = screen->_multipleOpenButtons.Get(); buttons && !buttons->Buttons().empty())
        if (auto* main = buttons->Buttons().front().Get(); main && Pressable(main->Button())) open = main->Button();
    for (const auto& button : screen->_tapToOpenButtons)
        if (!open && Pressable(button.Get())) open = button.Get();
    if (!open) return true;
    Say("the pack-opening screen holds " + std::to_string(selected->Count()) + " " +
        InventoryPackTypeInfo::Name(selected->PackType()) + " packs: touching open");
    Tap(*open->GetComponent<Platform::RectTransform>());
    return true;
}

bool AutoPlayer::LeaveContestRoom() {
    auto* screen = Wendax::UIScreenLayout::FindScreen<Game::SettingsScreen>();
    if (!screen) {
        if (!TapSettingsButton("the contest room's pause button")) _contestStep = ContestStep::Done;
        _levelRest = 30;
        return true;
    }
    if (!screen->Interactable() || !Pressable(screen->_homeButton.Get())) return true;
    Say("the pause screen is open in the contest room: touching its home button");
    Tap(*screen->_homeButton->GetComponent<Platform::RectTransform>());
    _levelRest = 60;
    return true;
}

bool AutoPlayer::ContestRoomLeft() {
    if (_contestStep != ContestStep::Level) return false;
    _contestRoomSince = _contestRoomIdleSince = -1;
    Platform::Console::LogWarning("AutoPlayer: the contest room was left before it was finished; back on the map without a design to "
                                  "submit");
    // The room took its level of the play.
    CountLevel("the contest room, left unfinished");
    _contestStep = ContestStep::Voting;
    _contestFrames = 0;
    _step = Step::Map;
    return true;
}

bool AutoPlayer::PlayContestScreens() {
    const auto touch = [this](Wendax::UI::WenButton* button, const std::string& what) {
        if (!Pressable(button)) return;
        Say(what);
        Tap(*button->GetComponent<Platform::RectTransform>());
    };
    const auto& screens = Wendax::UIScreenLayout::Screens();
    auto* top = screens.empty() ? nullptr : screens.back();
    if (auto* rules = dynamic_cast<LiveOpsTutorialScreen*>(top)) {
        if (rules->Interactable()) touch(rules->_closeButton.Get(), "the contest tutorial's screen is open: touching its close button");
        return true;
    }
    if (auto* start = dynamic_cast<LiveopsEventStartPopup*>(top)) {
        if (!start->Interactable()) return true;
        if (_startPopup.Get() != start) {
            _startPopup = start;
            _startPopupTaps = 0;
        }
        // A start that does not take (a price the player cannot pay, a store that cannot open)
        // leaves the contest: the popup closed, said once, no other contest entered this run.
        if (_startPopupTaps >= MostStartPopupTaps) {
            if (!Pressable(start->_closeButton.Get())) return true;
            if (_startPopupTaps++ == MostStartPopupTaps) {
                Platform::Console::LogWarning(
                    "AutoPlayer: the contest's start popup stays open after " + std::to_string(MostStartPopupTaps) +
                    " touches of its start button: closing it and going on without contests this run");
                _enteringRefused = true;
            }
            touch(start->_closeButton.Get(),
                  "the contest's start popup did not start the contest: touching its close button");
            _contestStep = ContestStep::None;
            return true;
        }
        auto* button = Pressable(start->_freeStartEventButton.Get()) ? start->_freeStartEventButton.Get() : start->_priceStartEventButton.Get();
        if (!Pressable(button)) return true;
        ++_startPopupTaps;
        touch(button, "the contest's start popup is open: touching its start button");
        _contestStep = ContestStep::Entering;
        _contestFrames = 0;
        return true;
    }
    if (auto* board = dynamic_cast<LeaderboardScreen*>(top)) {
        if (!board->Interactable()) return true;
        const auto* rewards = board->_rewardState.Get();
        if (rewards && rewards->GetGameObject().ActiveInHierarchy()) {
            if (Pressable(board->_claimButton.Get())) {
                touch(board->_claimButton.Get(), "the contest's leaderboard shows its rewards: touching claim");
                _contestStep = ContestStep::Claimed;
            }
        } else if (!board->RowsPicturesLoading() || _contestFrames > 600) {
            touch(board->_continueButton.Get(), "the contest's leaderboard is open: touching continue");
        }
        ++_contestFrames;
        return true;
    }
    if (auto* reward = dynamic_cast<LiveOpsRewardScreen*>(top)) {
        if (reward->Interactable()) touch(reward->_continueButton.Get(), "the contest's reward screen is open: touching continue");
        return true;
    }
    return false;
}

bool AutoPlayer::PlayVotePopup() {
    auto* popup = Wendax::UIScreenLayout::FindScreen<VotePopup>();
    if (!popup) {
        _voteFrames = 0;
        return false;
    }
    _votePopupSeen = true;
    if ((_touches && !_touches->Finished()) || !popup->IsActive() || !popup->Interactable()) return true;
    ++_voteFrames;
    const auto touch = [this](const Platform::ObjectRef<Wendax::UI::WenButton>& button, const std::string& what) {
        auto* pressed = button.Get();
        if (!pressed || !pressed->IsInteractable() || !pressed->GetGameObject().ActiveInHierarchy()) return false;
        const auto* rect = pressed->GetComponent<Platform::RectTransform>();
        if (!rect) return false;
        Say("the voting popup: " + what);
        Tap(*rect);
        return true;
    };
    if (auto* tutorial = popup->_tutorial.Get(); tutorial && tutorial->GetGameObject().ActiveInHierarchy()) {
        if (!tutorial->_continueButtons.empty()) touch(tutorial->_continueButtons.front(), "touching its tutorial away");
        return true;
    }
    switch (popup->Stage()) {
        case VoteVariantStage::Select: {
            // A design of the server's when the page has one (only those votes are sent), else the first.
            VoteVariant* card = nullptr;
            for (auto* each : popup->Cards())
                if (each && each->IsServerDesign()) card = each;
            if (!card && !popup->Cards().empty()) card = popup->Cards().front();
            bool loading = !card;
            for (auto* each : popup->Cards()) loading = loading || !each || each->IsLoading();
            if (!loading) {
                touch(card->_button, card->IsServerDesign() ? "voting for the server's design " + card->ServerDesignId()
                                                            : std::string("voting for the first design"));
                _voteFrames = 0;
            } else if (_voteFrames > 1200) {
                touch(popup->_backButton, "the pictures did not come: touching its back button");
            }
            return true;
        }
        case VoteVariantStage::Result: return true;
        case VoteVariantStage::Reward:
            // A cooldown follows the cycle: the player comes back once it is over.
            if (touch(popup->_continueButton, "touching continue for the cycle's reward"))
                _voteAgainAt = _clock + VoteRecheckSeconds;
            return true;
        case VoteVariantStage::CoolDown:
            // Nothing to vote on until the countdown ends: the popup is closed and the play goes
            // on, the button touched again a while later.
            if (touch(popup->_waitButton,
                      "in its cooldown (" + Text(popup->_timerView) + " left): touching wait; voting again later"))
                _voteAgainAt = _clock + VoteRecheckSeconds;
            return true;
    }
    return true;
}

}  // namespace Game
