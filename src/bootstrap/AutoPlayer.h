#pragma once
// A scripted player for headless runs: once the map is shown it plays the next mission's level by
// touches as a player would (it taps the boxes open, drags each item out onto the place the game's
// hint search finds, opens the doors, puts a key into its key hole, presses Next and Complete),
// goes through the result screen's stages by touching their buttons and returns to the map, a
// given number of times. It reads the scene only to choose where to touch and calls no feature. A game that opens straight into the level in progress has
// that level played first. On the first free map it opens the settings screen through the HUD's
// button and closes it (then the profile, and the items catalogue once its button shows new items
// or every level is played, opened and closed the same way); in the first free level it pauses through the same button and restarts
// the level from the pause screen. A save selection screen is answered with the cloud save.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class Button;
class Camera;
class GameObject;
class InputScript;
class RectTransform;
}  // namespace Platform

namespace Vornis::DevConsole {
class ConsoleView;
}

namespace Game {

class Door;
class GameManager;
class HomeLevel;
class HomeRenovationStage;
class HomeRoom;
class Level;
class RenovationMapScreen;
class SettingsScreen;
class Stuff;
class TutorialController;

/// Main thread; one step per frame, so each screen is seen as the player would see it.
class AutoPlayer final : public Platform::Component {
public:
    /// `levels` to play; `quitWhenDone` asks the frame loop to quit once they are played (or
    /// when no mission is left to play). The play fails, its line naming what it was doing, when
    /// it makes the same touch on the same thing MostSameTouches times in a row, or when nothing
    /// takes a touch for MostIdleSeconds of game time while it waits for nothing it has named.
    AutoPlayer(std::int32_t levels, bool quitWhenDone);
    ~AutoPlayer() override;

    static constexpr int MostSameTouches = 20;
    static constexpr double MostIdleSeconds = 30.0;

    /// What a touch at the pixel would reach first, or null.
    static Platform::GameObject* TouchedAt(Platform::Vector2 at);
    /// Whether the object is `root` or lies under it.
    static bool IsWithin(const Platform::GameObject* object, const Platform::GameObject& root);

    std::int32_t Completed() const { return _completed; }
    bool Done() const { return _step == Step::Done; }
    /// The player got stuck, or the run ended before it was done.
    bool Failed() const { return _failed; }
    /// The run's hang guard fired: unless every level is played, what the player was doing and
    /// what was left is logged as an error and the play fails.
    void TimeIsUp();

protected:
    void Update() override;

private:
    enum class Step { Map, MapSettings, Level, Pause, Restarting, Result, Done };
    void Finish(const char* why);
    /// Logs "AutoPlayer: " and the line; the line last said names the touch that follows it.
    void Say(const std::string& line);
    /// A new touch script, counted: the same touch (the same line said before it) too many
    /// times in a row fails the play.
    Platform::InputScript& StartTouches();
    /// A level of the play is done: counted and logged ("level K of N played: ...").
    void CountLevel(const std::string& what);
    /// "AutoPlayer: progress at the <when>: levels=… missions=… <currency>=… houses=<id>:<state>,…"
    void LogProgress(const char* when);
    /// This frame the player waits for something it has named (a buyer, the contest's results),
    /// which the idle watch does not count.
    void WaitFor(const std::string& what);
    /// Counts game time in which nothing took a touch while the game is settled; true (the play
    /// failed) past MostIdleSeconds.
    bool IdleTooLong();
    /// Logs the error, what the player was doing and on which screen, and fails the play.
    void Stuck(const std::string& why);
    /// What the player last said and the screen on top, for a failure's line.
    std::string Doing() const;
    std::string _said;
    std::string _loopLine;
    int _sameTouches = 0;
    double _idleSince = -1;
    /// The player's clock for idle and stuck times: each frame counts as the frame loop caps it,
    /// whatever the time scale, so a slow frame on a busy machine counts as far as the game moved.
    double _clock = 0;
    std::string _waitingFor;
    bool _progressLogged = false;
    /// Touches the first live button of the result screen's stage once the stage is at rest (a
    /// stage may take more than one touch, such as a gift opened before going on).
    void PlayResultScreen();
    /// Takes the cloud save on the save selection screen and waits while it is applied; true
    /// while it does.
    bool PlaySaveSelection(GameManager& game);
    /// Plays the story's dialogs and waits for the map's queued actions; true while it does.
    /// A narrative dialog on the screen is tapped through; false when none shows.
    bool PlayDialog();
    bool WaitForStory();
    /// A tutorial's tapping hand over a screen of the map (the recycling yard's button, slots, load,
    /// skip and claim): the control it points at touched once it takes touches; true while one shows.
    bool PlayScreenTutorialHand();
    /// A story's action runs on the map (its dialogs, its tutorials): it is played before waiting on.
    bool StoryHoldsTheMap() const;
    std::map<std::string, int> _screenHandTaps;
    /// A finger down on the rectangle's centre, then up: a tap through the input and the event system.
    void Tap(const Platform::RectTransform& target);
    void TapAt(Platform::Vector2 pixel);
    /// Touches the HUD's settings (or pause) button when a player could; false when it cannot.
    bool TapSettingsButton(const char* what);
    /// The open settings screen once it takes touches, else null; counts the frames waited and
    /// gives up (null, `_gaveUp`) after a while.
    SettingsScreen* InteractableSettingsScreen();
    void PlaySettingsOnMap();
    /// Between levels, after the first: buys the first cell of the map whose pin shows its price, as a
    /// player would (the map dragged by touches until the pin is in view, the pin, the tools
    /// popup's purchase for each missing tool, renovate); true while it is at it.
    bool PlayCell();
    void PlayPause();
    /// An information popup over the map or a level (advertising, the energy tutorial): the
    /// button that takes the player on, once it takes touches; true while one is open.
    bool PlayInfoPopups();
    /// After a bundle offer's popup is closed, back on the free map: its button looked for on the
    /// HUD (on the screen and taking touches), said once found, an error when it has not come
    /// after MostClosedOfferSeconds; true while it is looked for.
    bool LookForClosedOfferButton();
    std::string _closedOffer;
    double _closedOfferSince = -1;
    static constexpr double MostClosedOfferSeconds = 5.0;
    /// The game events' screens: the start screen's start button (the event's house opens, where
    /// the pass screen's pointed reward is claimed through the preview, a room is played and the
    /// house's map button touched, so the road goes on from the map), the pass screen's close
    /// button, the preview's claim, the complete screen's button, the HUD's hint at an event's
    /// button; true while one is open or the event's house is being played or left.
    bool PlayEventScreens(GameManager& game);
    /// In the event's house: one room played as the house's rooms are (its result screen too)
    /// until one more room is finished; false once it is, or given up after MostEventRoomSeconds.
    bool PlayEventRoom(GameManager& game, HomeLevel& house);
    static constexpr double MostEventRoomSeconds = 300.0;
    /// The player's clock at the last touch of an event's screen, and since when the pass screen
    /// has been still; the pauses after a touch and before the pass screen is closed.
    double _eventPressedAt = -1e9;
    double _passStillSince = -1;
    static constexpr double EventPressRestSeconds = 0.5;
    static constexpr double PassLookSeconds = 1.5;
    /// Back on the map from the event's house (AutoPlayerMapShop.cpp): the inbox by its map
    /// button and the event's message in it, then the store by its map button, its free products
    /// above the keys and keys for gems (their free take and rewarded price first while the gems
    /// pay for no keys price), its back button; true while it is at it.
    bool PlayInboxAndStore(RenovationMapScreen& map);
    enum class ShopStep { NotTried, Inbox, Message, Store, Free, Keys, Leaving, Done };
    ShopStep _shopStep = ShopStep::NotTried;
    int _shopFrames = 0;
    int _shopRest = 0;
    int _freeTakes = 0;
    int _keysTaps = 0;
    int _keysDrags = 0;
    /// The HUD's hint at an event's button, on the map or in the event's house ("map", "house"):
    /// the button touched once there; true while it is at it.
    bool PlayEventButtonHint(const char* where);
    int _eventRoomsDone = -1;
    double _eventRoomSince = -1;
    bool _eventRoomPlayed = false;
    /// A drag of the map that moves the screen point `at` towards the middle, when it lies near an
    /// edge; whether it dragged.
    bool DragMapToward(Platform::Vector2 at, const std::string& what);
    /// One touch of the level a player would make next: the HUD's Complete or Next button, a
    /// closed door (or its key into its key hole), an item out on an invalid place dragged to
    /// the place its hint search finds, a box tapped for its next item.
    void PlayLevel(GameManager& game);
    // --- walls, floors and furniture slots (AutoPlayerSlots.cpp) ---
    /// One touch of a room's customisation a player would make next: the hold on an old piece
    /// until it sells, a choice in the open variant panel (a cell, then the select button; back
    /// when it offers nothing), the pin of a wall, floor or slot still to do. Whether it touched
    /// (or holds).
    bool PlayRenovationPins(Level& level, const Platform::Camera& camera);
    Platform::ObjectRef<Platform::Component> _sellTarget;
    Platform::Vector2 _sellHoldAt;
    double _sellHoldStarted = -1;
    // --- end of the customisation block ---

    /// Forgets the level just played: its touches, tries and timing.
    void ForgetLevel();
    /// Since when (game time) the level has offered nothing to touch, -1 while it does; its
    /// restarts for that.
    double _levelStuckSince = -1;
    int _levelRestarts = 0;
    static constexpr double MostStuckLevelSeconds = 15.0;
    /// Level time before the pause screen is tried: a tutorial's first hint is up by then.
    static constexpr float FirstPauseWait = 3.0f;
    static constexpr int MostLevelRestarts = 2;
    /// A result screen over a level still running was said.
    bool _resultOverLevelSaid = false;
    /// The level was seen running since its start was touched, and its id.
    bool _levelPlayed = false;
    std::string _levelName;
    /// What is left of the level, for the log of a level not finished.
    std::string LevelLeftovers(Level& level) const;
    /// The finger takes the item and lets it go over the target, which it aims below by the
    /// distance the item floats above the finger.
    void DragItem(const Platform::Camera& camera, const Stuff& item, Platform::Vector3 target);
    void TapWorld(const Platform::Camera& camera, Platform::Vector3 world);
    /// One finger down at each stroke's first point, through its points, and up: the strokes one
    /// after the other.
    void Rub(const Platform::Camera& camera, const std::vector<std::vector<Platform::Vector3>>& strokes);

    // --- houses (AutoPlayerHouse.cpp) ---
    /// On a free map: the pin of a house being renovated is touched (the map dragged until it is
    /// in view); true while it is at it.
    bool PlayHousePin();
    /// On a free map: a bought house plot still being rebuilt is skipped by its timer pin's gem
    /// button once the player holds its price (once per plot); the house's pin then follows.
    bool PlayHousePlotSkip(RenovationMapScreen& screen);
    std::set<std::string> _skippedPlots;
    /// One touch of a house level outside its rooms (a floor button, a room's pin, the
    /// finish-renovation button, the first outfit, the complete button), or in the room open its
    /// finish or decoration button or the decoration item its box shows; false when the room open
    /// is played as a level.
    bool PlayHouse(HomeLevel& level);
    /// The notice a house shows on a wall's first edit, closed by its button once it takes
    /// touches; true while it is up.
    bool PlayHouseNotice();
    /// The item a decoration box of the room shows, dragged onto a place of the room its rules
    /// take, else onto any spot of the room that holds it; whether it dragged.
    bool PlayHouseDecoration(Platform::GameObject& root, const Platform::Camera& camera);
    /// An item of a decoration box: it is done once it is put down anywhere in its room.
    static bool IsDecorationItem(const Stuff& item);
    /// A house sale's screen over the map, answered as a player would: the renovation reward
    /// claimed, an offer accepted, the put-up confirmed, the wait for a buyer closed; true while
    /// one is open (or, without one, while PlayHouseOffer is at it).
    bool PlayHouseSale();
    /// A house on sale, followed on a free map until it is sold: once a buyer's offer is on the
    /// table the house's pin is touched (the map dragged until it is in view); while the first
    /// buyer is awaited, time passes on the map when nothing else is left to play. True while it
    /// is at it.
    bool PlayHouseOffer();
    /// The house scene whose sale is followed; the sale screen touched last and its touches; the
    /// wait for the first buyer was logged.
    std::string _saleHouse;
    Platform::ObjectRef<Platform::Component> _saleScreen;
    int _saleTaps = 0;
    bool _saleWaitLogged = false;
    /// The sale's wait gave way to another popup over the map this frame: the play does not end
    /// under it.
    bool _saleGivesWay = false;
    /// When a touch at `at` would reach something above the map pin's button, the map is dragged a
    /// stroke toward the middle; whether it dragged.
    bool DragMapFromCover(const Platform::Button& button, Platform::Vector2 at, const std::string& what);
    /// Back on the map from the house: a house the map shows renovated counts as a level played;
    /// a touch of its pin that did not open it is tried again, a few times.
    void LeaveHouse();
    int _housePinMisses = 0;
    /// The map id of the house whose pin was touched.
    std::string _houseId;
    // --- end of the house block ---

    // --- walls (AutoPlayerWalls.cpp) ---
    /// One touch of a wall still to paint: its pin, a variant and the select button of the panel,
    /// its box once landed, then its unfinished tiles; false when no wall needs one.
    bool PlayWalls(Level& level, const Platform::Camera& camera);

    // --- floors (AutoPlayerFloor.cpp) ---
    /// One touch of a floor of tiles still to lay: its pin, its box once landed, then a sweep over
    /// its bare counted tiles; false when no floor needs one (or the variant panel is open).
    bool PlayFloors(Level& level, const Platform::Camera& camera);

    std::int32_t _levels;
    bool _quitWhenDone;
    bool _failed = false;
    /// The level being played: the frames to rest before the next touch, the item dropped last
    /// and the touches spent on each item and door.
    int _levelRest = 0;
    /// The open variant panel's screenshot moment: taken once its previews show (or after a wait
    /// of frames), once per opening.
    bool _variantPanelShot = false;
    int _variantPanelWait = 0;
    Platform::ObjectRef<Platform::Component> _droppedItem;
    std::map<std::string, int> _itemTries;
    std::map<std::string, int> _doorTries;
    std::map<std::string, int> _boxTaps;
    std::int32_t _completed = 0;
    Step _step = Step::Map;
    std::unique_ptr<Platform::InputScript> _touches;
    bool _settingsTried = false;
    bool _pauseTried = false;
    /// The settings screen was seen open since its button was touched.
    bool _settingsSeen = false;
    bool _gaveUp = false;
    bool _saveSelectionSeen = false;
    /// The save selection's view touched last and its touches.
    Platform::ObjectRef<Platform::Component> _saveSelectionView;
    int _saveSelectionTaps = 0;
    static constexpr int MostSaveSelectionTaps = 3;
    /// The player's clock when the save selection was first seen under a splash; a splash that
    /// stays longer than MostSplashWaitSeconds over it is touched through.
    double _saveSelectionSplashSince = -1;
    static constexpr double MostSplashWaitSeconds = 10.0;
    bool _saveSelectionSplashWarned = false;
    /// The player's clock when the shown view of the save selection was ready to read; its cards
    /// are read for SaveSelectionReadSeconds before one is touched: longer than a screenshot waits
    /// for rest, so the cards are photographed whole even over a dialogue still moving under them.
    double _saveSelectionReadySince = -1;
    static constexpr double SaveSelectionReadSeconds = 4.5;
    static constexpr std::int32_t SettledFramesAfterSelection = 30;
    std::int32_t _settledFrames = 0;
    /// The cell purchase: not tried, under way, done (or given up).
    enum class CellStep { NotTried, Pin, Panel, Tools, Renovated, Done };
    CellStep _cellStep = CellStep::NotTried;
    std::string _cell;
    int _cellFrames = 0;
    int _settleFrames = 0;
    std::int32_t _framesWaited = 0;
    /// The house pin: frames spent looking for it, and whether it was touched this visit of the map.
    int _houseFrames = 0;
    bool _housePinTouched = false;
    /// The event's house the start screen opens: waiting for it to open, in it, its map button
    /// touched; and the frames waited for it to open.
    enum class EventHouseTrip { None, Opening, Inside, Leaving } _eventHouseTrip = EventHouseTrip::None;
    int _eventHouseFrames = 0;
    /// The events whose HUD button was touched for its hint, each with where ("map", "house").
    std::set<std::string> _eventButtonsTouched;
    std::map<std::string, int> _houseTaps;
    /// The level scene paused for its restart; gone once the restart unloaded it.
    Platform::ObjectRef<Platform::Component> _pausedLevel;

    // --- the in-level tutorials (AutoPlayerTutorial.cpp) ---
    /// One touch where a tutorial's hand points: the sliding hand's item dragged along its hint,
    /// a tap where the tapping hand shows (the HUD element it stands beside), the sorting tutorial
    /// screen tapped once it invites the tap. A new level with tutorial steps is watched until its
    /// first step could start. Whether it touched (or waits); each hint is followed a few times at
    /// most, then left to the ordinary play.
    bool PlayTutorialHint(Level& level, const Platform::Camera* camera);
    /// The sorting tutorial screen, while one is shown: tapped once it invites the tap. Whether
    /// one is shown.
    bool PlaySortingTutorialScreen();
    /// Whether the door is left shut because a tutorial step will point at it.
    bool TutorialHoldsDoor(const Door& door) const;
    std::map<std::string, int> _hintTries;
    /// The zoom hint: two fingers pinch the room; whether it pinched (or waits).
    bool PlayZoomHint(Level& level, TutorialController& overlay);
    /// Since when (the player's clock) a tutorial's hint has shown, -1 while none does: a hint is
    /// looked at for HintLookSeconds before it is followed.
    double _hintSeenSince = -1;
    static constexpr double HintLookSeconds = 0.5;
    /// The house purchase popup over the map: its purchase button touched once it takes touches
    /// (a few times at most each time it opens); true while it is open.
    bool PlayPurchasePopup();
    int _purchaseTaps = 0;
    // --- end of the tutorials block ---

    // --- the contests (AutoPlayerContests.cpp) ---
    /// Plays the voting popup while it is open (its tutorial away, a vote for a server's design of
    /// each page, else the first, the cycle's reward, wait in a cooldown); true while it is open.
    bool PlayVotePopup();
    /// Plays the design contests of the map's strip as they come: a panel whose results are ready
    /// (the leaderboard's continue and claim); voting through the map's vote button whenever the
    /// voting's cooldown allows; while a level is left to play, a contest to enter (the contest
    /// tutorial's at once, later ones between other levels): the panel, the start popup, its
    /// room played as a level and its design submitted on the result screen. With every level
    /// played, the contest tutorial holding the map ends the play, and a design submitted in
    /// this run is waited for until its results come. True while it is at it.
    bool PlayContests(GameManager& game);
    /// The pack-opening screen over any level; in the contest room, when its panel offers only
    /// packs, one is opened, and when it offers nothing at all, the panel is closed and the room
    /// left through the pause screen's home button. Whether it touched (or waits).
    bool PlayContestRoom(Level& level);
    /// The pack-opening screen while it is open: its open button, then once the items are
    /// revealed its continue; true while it is open.
    bool PlayPackOpening();
    /// A house room's decoration catalogue and its box popup while open: cells until the box is
    /// full (a held pack opened when none is left, else one bought in the packs store its add
    /// button opens, once per catalogue), then confirm; true while the catalogue is open.
    bool PlayDecorationCatalogue();
    bool PlayDecorationPacksStore();
    Platform::ObjectRef<Platform::Component> _decorationStoreTriedFor;
    bool _decorationPackBought = false;
    bool LeaveContestRoom();
    bool _leavingContestRoom = false;
    /// When the contest room was first played (real time), -1 outside it.
    double _contestRoomSince = -1;
    /// Since when the room has offered nothing to touch (real time), -1 while it offers something.
    double _contestRoomIdleSince = -1;
    /// The contest room ended without its result screen (left by the player, or the game sent the
    /// player back to the map): it counts as played, and the play goes on on the map, voting
    /// without a design of its own. Whether it did.
    bool ContestRoomLeft();
    /// The touch on the contest screen on top of the others (tutorial, start popup, leaderboard,
    /// reward); false when the top screen is none of them.
    bool PlayContestScreens();
    /// The contests: nothing under way, the vote popup opening, a room being entered, played, its
    /// design just submitted, its results open, claimed, given up for the run.
    enum class ContestStep { None, VoteOpening, Entering, Level, Voting, Results, Claimed, Done };
    ContestStep _contestStep = ContestStep::None;
    int _contestFrames = 0;
    /// A design of this run awaits its results (since then, game time); the level count when the
    /// last contest was entered.
    bool _awaitingResults = false;
    double _resultsAwaitedSince = 0;
    std::int32_t _contestEnteredAtLevel = 0;
    /// The submitted design's picture was over the map (it flies into its panel).
    bool _contestPictureShown = false;
    /// Game time from which the map's vote button is touched again.
    double _voteAgainAt = 0;
    /// The start popup touched last and its touches; a start that did not take this run.
    Platform::ObjectRef<Platform::Component> _startPopup;
    int _startPopupTaps = 0;
    bool _enteringRefused = false;
    bool _votePopupSeen = false;
    /// Frames the popup's pictures have been waited for.
    int _voteFrames = 0;
    // --- end of the contests block ---

    // --- the profile (AutoPlayerProfile.cpp) ---
    /// Opens the profile from the map once and closes it; true while it is under way.
    bool PlayProfile(RenovationMapScreen& map);
    enum class ProfileStep { NotTried, Opening, Closing, Done };
    ProfileStep _profileStep = ProfileStep::NotTried;
    int _profileFrames = 0;
    // --- end of the profile block ---

    // --- the items catalogue (AutoPlayerCatalogue.cpp) ---
    /// Opens the map's items catalogue once its button takes touches and shows new items (or
    /// `evenWithoutNews`), reads it once the icons in view show and closes it, once a run; true
    /// while it is under way.
    bool PlayItemsCatalogue(RenovationMapScreen& map, bool evenWithoutNews);
    enum class CatalogueStep { NotTried, Opening, Looking, Closing, Done };
    CatalogueStep _catalogueStep = CatalogueStep::NotTried;
    int _catalogueFrames = 0;
    /// The player's clock since the map has been watched before the catalogue is opened, and at
    /// the last look.
    double _catalogueWatchSince = -1;
    double _catalogueLastWatch = -1;
    static constexpr double CatalogueWatchSeconds = 3.0;
    // --- end of the items catalogue block ---

    // --- the office (AutoPlayerOffice.cpp) ---
    /// On a free map once a level is played, the office open to the player: its pin touched (the
    /// map dragged until it is in view), once a run; true while it is at it.
    bool PlayOfficePin();
    /// In the office: its tutorial's hand followed where it points at a button or a room's pin
    /// (the tutorial room's trash and old furniture are the ordinary play's: false then), then a
    /// character watched until it walks, then the office's map button touched.
    bool PlayOffice(HomeLevel& level);
    /// The tutorial's tapping hand beside a control of the level canvas: the control touched.
    bool PlayOfficeHand();
    /// Back on the map from the office, or from a touch of its pin that did not open it; false
    /// when the office was not what the player went to.
    bool LeaveOffice();
    enum class OfficeStep { NotTried, Opening, Inside, Leaving, Done };
    OfficeStep _officeStep = OfficeStep::NotTried;
    int _officeFrames = 0;
    int _officePinMisses = 0;
    int _officeLeaveTaps = 0;
    /// The character seen walking and where it stood then; since when (the player's clock) a
    /// walk is awaited; whether one was seen.
    Platform::ObjectRef<Platform::Component> _walker;
    Platform::Vector3 _walkerFrom;
    double _walkAwaitedSince = -1;
    bool _walkSeen = false;
    // --- end of the office block ---

    // --- the house's home and map buttons (AutoPlayerHouse.cpp) ---
    /// Once a run, in the first house room opened after another room of the house is finished:
    /// its home button back to the house, then the house's map button; the map's pin of the house
    /// then shows its progress. Whether it touched.
    bool PlayHouseHomeTrip(HomeRenovationStage& house, HomeRoom* room);
    enum class HomeTrip { NotTried, Home, Map, Done };
    HomeTrip _homeTrip = HomeTrip::NotTried;
    /// A room whose decoration box the catalogue can neither fill nor pay a pack for: the house
    /// gives way, left by its home button (from the room) and its map button, and its pin is not
    /// touched again this run; true while it is at it.
    bool PlayHouseGiveWay(HomeRoom* room);
    enum class HouseGiveWay { No, Due, Leaving };
    HouseGiveWay _houseGiveWay = HouseGiveWay::No;
    int _giveWayFrames = 0;
    std::set<std::string> _housesGivenWay;
    // --- end of the home trip block ---

    // --- the developer console (AutoPlayerConsole.cpp) ---
    /// With every level played, on the free map, when the build has the developer console: its
    /// overlay button touched (it opens on "General", the game stopped), the dashboard swiped page
    /// by page to its last page, back to the log page (its errors toggle reads "0") and to
    /// "General", the page dragged until "Add" beside Gems shows and that touched (Gems rise by
    /// 100), the back key (it closes, the time scale is back), then Ctrl+D twice (it opens and
    /// closes). Each page is said with its windows and photographed once at rest. True while it
    /// is at it; false at once without a console.
    bool PlayConsole();
    /// The console's view in the scene, or null (a release build).
    Vornis::DevConsole::ConsoleView* ConsoleOnScreen() const;
    /// When a touch at `at` would reach the console's overlay button or frame-rate meter, a drag
    /// of that widget to a free place of the screen is written into the touches first; whether
    /// it was.
    bool AppendOverlayDragAside(Platform::Vector2 at);
    /// One finger down at `from`, moved to `to`, held a moment and lifted, written into the touches.
    void AppendDrag(Platform::Vector2 from, Platform::Vector2 to);
    void DragFinger(Platform::Vector2 from, Platform::Vector2 to);
    /// The keys pressed one after the other, then released the other way round.
    void PressKeys(const std::vector<Platform::KeyCode>& keys);
    enum class ConsoleStep { NotTried, Opening, ToLast, ToLog, ToGeneral, Scrolling, Adding, Closing, HotKeyOpening, HotKeyClosing, Done };
    ConsoleStep _consoleStep = ConsoleStep::NotTried;
    int _consoleFrames = 0;
    /// The frame the road last ran in: a gap means it gave way to the game.
    std::int64_t _consoleFrame = -2;
    /// Frames the dashboard is still before its page is read.
    int _consoleRest = 0;
    int _consoleSwipes = 0;
    int _consoleDrags = 0;
    int _consoleBackPresses = 0;
    /// The player's clock when the road first found the map free; it starts ConsoleMapSettleSeconds later.
    double _consoleMapSince = -1;
    static constexpr double ConsoleMapSettleSeconds = 2.0;
    static constexpr int MostConsoleBackPresses = 2;
    std::set<int> _consolePagesSeen;
    float _consoleTimeScale = 1;
    std::int32_t _gemsBefore = 0;
    static constexpr int ConsoleRestFrames = 20;
    static constexpr int MostConsoleFrames = 1800;
    static constexpr int ConsoleOpenFrames = 120;
    static constexpr int MostConsoleSwipes = 12;
    static constexpr int MostConsoleDrags = 12;
    // --- end of the developer console block ---
};

}  // namespace Game
