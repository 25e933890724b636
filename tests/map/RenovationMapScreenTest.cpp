// The map hub screen: loaded by the screen framework with the map model's world scene for each
// visit, reused while shown, closed behind the transit shadow.
#include "map/RenovationMapScreen.h"

#include <gtest/gtest.h>

#include "economy/EconomyLinks.h"
#include "economy/RewardsHelper.h"
#include "framework/host/UICamera.h"
#include "game/GameHudManager.h"
#include "game/RecordingTutorialsSupport.h"
#include "platform/core/Console.h"
#include "game/input/DragContracts.h"
#include "map/HouseOffersController.h"
#include "map/HouseSalePopups.h"
#include "map/MapSceneTestSupport.h"
#include "map/MapTestSupport.h"
#include "platform/core/Errors.h"
#include "platform/render/QualitySettings.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "state/HouseOffersSettings.h"
#include "support/FrameLoopFixture.h"
#include "ui/screens/BuiltInScreenManager.h"
#include "ui/screens/IUIScreen.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

// Drives the map hub through its static entry ShowCurrentMap and follows visits from the request
// to the teardown of the scene. Without a map model the request ends at once. With one, a visit
// passes through the counted download, the scene builder and the shown callback, and needs a few
// frames to get there. The later fixture puts recorders in place of the tutorials and the story,
// so that tests can read what the hub asked of them. Tests share the saved data, the missions and
// the static current screen, so a visit has to be closed and given frames before the next can
// count as fresh.
class RenovationMapScreenTest : public TestSupport::FrameLoopTest {};

TEST_F(RenovationMapScreenTest, WithoutAMapModelThereIsNoWorldToShowAndTheOpenerGoesOn) {
    Platform::ConsoleCapture console;
    int shown = 0, closed = 0;
    // Sets a cell size before the call, because the test expects the request itself to put the
    // default back even though no map opens.
    Game::GridCellSize::Set(0.5f);
    Game::RenovationMapScreen::ShowCurrentMap(Game::MapFocus{"house_7"}, [&] { ++closed; }, [&] { ++shown; });
    // The counts are read after two frames, so a late second call of either callback within them
    // would show too.
    RunFrames(2);
    EXPECT_EQ(Game::GridCellSize::Default, Game::GridCellSize::Current()) << "the shelves' default cell size is back";
    EXPECT_EQ(shown, 1) << "the opener is not left waiting";
    // The close callback belongs to a visit that opened; with nothing opened it must stay silent.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Game::RenovationMapScreen::Current(), nullptr);
    EXPECT_EQ(console.Count("Map: there is no map model, so no world scene to show."), 1u);
}

/// A world scene "TestWorld" with one house and the hub, loaded by the built-in screen manager;
/// each visit's download is counted and the first `failures` of them fail.
class RenovationMapScreenWorldTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        MapTests::RegisterHubDocumentKinds();
        // The scene name here has to match the builder registered below, and it is also the key
        // that the download receives.
        _map = MapBlock(R"({"_mapScene": "TestWorld", "_objects": ["h"], "_houses": [{"id": "h", "houseScene": "h"}]})");
        Build();
        auto& camera = Platform::GameObject::Create("UICamera");
        camera.AddComponent<Platform::Camera>();
        camera.AddComponent<Wendax::UICamera>();
        Wendax::UIScreenLayout::SetScreenManager(std::make_shared<Wendax::BuiltInScreenManager>());
        // The key is recorded before the failure check, so failed attempts count as well. With
        // failures at 1, the first call records "TestWorld", lowers the count to 0 and throws; the
        // second records it again and completes.
        Game::RenovationMapScreen::SetWorldDownload([this](const std::string& key) -> Platform::Task<void> {
            downloads.push_back(key);
            if (failures > 0) {
                --failures;
                throw Platform::InvalidOperationException("The download of '" + key + "' failed: no connection.");
            }
            co_return;
        });
        // Runs for each load of the scene, so builds tells a fresh world from a reused one. The
        // rig and the house are already under the root when the map component is added, and the
        // hub goes into the same scene, so unloading that scene takes the world and the hub away
        // together.
        Platform::SceneManager::RegisterSceneBuilder("TestWorld", [this](Platform::Scene& scene) {
            ++builds;
            auto& root = Platform::GameObject::Create("Map", scene);
            MapSceneTests::MakeRig(root);
            MapSceneTests::MakeHouse(root, "h", {});
            root.AddComponent<Game::RenovationMapInputController>();
            root.AddComponent<Game::RenovationMap>();
            Game::RenovationMapScreen::AddHub(scene);
        });
    }
    // Passes no focus and an empty close callback. The counter rises for a fresh opening and also
    // for a request that finds the map already shown.
    void Show() {
        Game::RenovationMapScreen::ShowCurrentMap(std::nullopt, [] {}, [this] { ++shown; });
    }

    int builds = 0;
    int shown = 0;
    int failures = 0;
    std::vector<std::string> downloads;
};

TEST_F(RenovationMapScreenWorldTest, EachVisitOpensAFreshWorldSceneAndLeavingTakesItAway) {
    // A value other than the map's 40, so that both the lowering during the visit and the return
    // to 90 afterwards can be seen.
    Platform::QualitySettings::SetShadowDistance(90);
    Show();
    EXPECT_EQ(Game::RenovationMapScreen::Current(), nullptr) << "not shown before its world is open";
    RunFrames(2);
    auto* screen = Game::RenovationMapScreen::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shown, 1);
    ASSERT_NE(screen->World(), nullptr);
    EXPECT_TRUE(screen->World()->IsOpened());
    EXPECT_EQ(screen->World()->Houses().size(), 1u);
    EXPECT_FLOAT_EQ(Platform::QualitySettings::ShadowDistance(), 40);
    // No frames run after this second request: the callback of a map already shown is called
    // within the call, taking shown from 1 to 2 while builds stays at 1.
    Show();
    EXPECT_EQ(builds, 1) << "the shown map goes on with its world";
    EXPECT_EQ(shown, 2);

    screen->Close();
    // The scene goes away over frames rather than inside Close, so the checks on the scene, the
    // map instance and the shadow distance come after them.
    RunFrames(3);
    EXPECT_EQ(Platform::SceneManager::GetSceneByName("TestWorld"), nullptr);
    EXPECT_EQ(Game::RenovationMap::Instance(), nullptr);
    EXPECT_FLOAT_EQ(Platform::QualitySettings::ShadowDistance(), 90);

    Show();
    RunFrames(2);
    ASSERT_NE(Game::RenovationMapScreen::Current(), nullptr);
    // The second visit went through the builder again, so nothing of the first world is carried
    // over into it.
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(Game::RenovationMapScreen::Current()->World()->IsOpened());
}

/// A popup of the layout: it only keeps the order it is given.
class PopupScreen final : public Wendax::IUIScreen {
public:
    int Order() const override { return order; }
    void SetOrder(int value) override { order = value; }
    float PlaneDistance() const override { return 0; }
    void SetPlaneDistance(float) override {}
    // Stays at -1 until SetOrder is called, which lets the test read the order that the layout
    // handed out.
    int order = -1;
};

TEST_F(RenovationMapScreenWorldTest, TheShownHubIsTheLayoutsScreenOnItsOwnCanvasUntilItGoes) {
    struct Case {
        const char* name;
        bool byClose;
    } cases[] = {{"closed by itself", true}, {"its scene unloaded by a level start", false}};
    // The second pass starts from what the first left behind. Since the screen list must equal
    // exactly one entry at its start, a screen left over from the first pass would fail it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show();
        RunFrames(2);
        auto* screen = Game::RenovationMapScreen::Current();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(Wendax::UIScreenLayout::Screens(), (std::vector<Wendax::IUIScreen*>{screen}));
        EXPECT_EQ(Wendax::UIScreenLayout::FindScreen<Game::RenovationMapScreen>(), screen);
        // Stays null when the screen's scene has no root named Hub or that root has no canvas; the
        // assertion after the loop stops the test before the pointer is used.
        Platform::Canvas* hubCanvas = nullptr;
        for (auto* root : screen->GetGameObject().GetScene().GetRootGameObjects())
            if (root->Name() == "Hub") hubCanvas = root->GetComponent<Platform::Canvas>();
        ASSERT_NE(hubCanvas, nullptr);
        EXPECT_EQ(hubCanvas->SortingOrder(), Wendax::UIScreenLayout::Order()) << "the hub keeps the layout's base order, the HUD's";
        PopupScreen popup;
        Wendax::UIScreenLayout::AddScreen(popup);
        EXPECT_EQ(popup.order, hubCanvas->SortingOrder() + 1) << "a popup draws over the hub";
        EXPECT_EQ(Wendax::UIScreenLayout::Screens().size(), 2u) << "the map's input counts the popup over the hub";
        // The layout holds a plain pointer to this local popup, so it has to be removed before the
        // pass ends. It would also keep the list from being empty at the end.
        Wendax::UIScreenLayout::RemoveScreen(popup);

        // The two ways out differ in who starts the cleanup. Close gives up the current screen at
        // once, before its scene is gone, while in the other case nobody calls Close and the
        // unloading of the scene alone must clear the layout and the current screen.
        if (c.byClose) {
            screen->Close();
            EXPECT_EQ(Game::RenovationMapScreen::Current(), nullptr) << "a closing map is no longer the shown one";
        } else {
            (void)Platform::SceneManager::UnloadSceneAsync(screen->GetGameObject().GetScene());
        }
        RunFrames(3);
        EXPECT_TRUE(Wendax::UIScreenLayout::Screens().empty());
        EXPECT_EQ(Game::RenovationMapScreen::Current(), nullptr);
    }
}

TEST_F(RenovationMapScreenWorldTest, AWorldLayoutThatCannotBeMadeLeavesTheHubUpWithoutIt) {
    Platform::ConsoleCapture console;
    // Registers a scene whose layout document does not exist, so the scene itself can load while
    // the making of the world inside it fails.
    Game::RenovationMapScreen::RegisterWorldScene("BrokenWorld", "map/no_such_layout.json");
    // The map block is changed after SetUp has built the model, and the next visit still picks up
    // the new scene name.
    _map._mapScene = "BrokenWorld";
    Show();
    RunFrames(3);
    auto* screen = Game::RenovationMapScreen::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shown, 1);
    // The screen can be current while its world is null, so code that reaches the world through
    // the screen must allow for that. The opener's callback has still run once.
    EXPECT_EQ(screen->World(), nullptr);
    EXPECT_EQ(&screen->GetGameObject().GetScene(), Platform::SceneManager::GetSceneByName("BrokenWorld")) << "the hub is in the world scene";
    EXPECT_EQ(console.Count("The map scene BrokenWorld could not be opened: There is no map layout document 'map/no_such_layout.json'"), 1u);
    ASSERT_NE(screen->_playButton.Get(), nullptr) << "the player can still play the next mission";
}

TEST_F(RenovationMapScreenWorldTest, ThePanelsShowWithTheCompletedMissions) {
    struct Case {
        std::int32_t completed;
        bool bottomAndRight, left;
    };
    // The three counts step over both thresholds: the bottom and right panels need one completed
    // mission, the left panel needs two.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const auto& c : cases) {
        // Has to be set before the visit is opened, because the panels are read as the opening
        // leaves them.
        _missions->completedMissions = c.completed;
        Show();
        RunFrames(2);
        auto* screen = Game::RenovationMapScreen::Current();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->_bottomPanel.Get(), nullptr) << "the hub's canvas comes from its document";
        EXPECT_EQ(screen->_bottomPanel->GetGameObject().ActiveSelf(), c.bottomAndRight) << c.completed;
        EXPECT_EQ(screen->_rightPanel->GetGameObject().ActiveSelf(), c.bottomAndRight) << c.completed;
        EXPECT_EQ(screen->_leftPanel->GetGameObject().ActiveSelf(), c.left) << c.completed;
        // Without the close and the frames, the next Show would go on with the map already shown
        // instead of opening a fresh one for the new count.
        screen->Close();
        RunFrames(3);
    }
}

TEST_F(RenovationMapScreenWorldTest, AHouseBeingRenovatedGetsItsHouseContainerInPlaceOfItsPlotsAndItPopsIn) {
    Show();
    RunFrames(2);
    auto* screen = Game::RenovationMapScreen::Current();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->PinContainers().size(), 1u);
    auto* container = screen->PinContainers().TryGetValue("h")->Get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->ContainerType(), Game::MapPinContainerType::House);
    // The pin index is compared with the number of the building state, so the pins of a house
    // container and the values of MapBuildingStateType must stay in the same order.
    EXPECT_EQ(container->ActivePin(), static_cast<std::int32_t>(Game::MapBuildingStateType::Renovating));
    EXPECT_NEAR(container->GetTransform().LocalScale().x, 0.0f, 0.01f) << "hidden until half a second later";
    // The first step uses up the half-second delay and the second the pop-in itself, so the scale
    // has reached 1 after 810 ms.
    Advance(500);
    Advance(310);
    RunFrames(1);
    EXPECT_NEAR(container->GetTransform().LocalScale().x, 1.0f, 0.001f);

    // No frame runs between the completion and the check, so the container has to be dropped while
    // the model reports the change, not in a later sync.
    _controller->CompleteBuilding("h", false);
    EXPECT_TRUE(screen->PinContainers().empty()) << "a completed house loses its container at once";
}

TEST_F(RenovationMapScreenWorldTest, ForceCloseRunsItsCallbackThenClosesTheShownMapOnceAndTheSyncDiesWithIt) {
    std::vector<std::string> journal;
    Game::RenovationMapScreen::ShowCurrentMap(std::nullopt, [&] { journal.push_back("first opener closed"); }, [] {});
    RunFrames(2);
    // A request on a shown map replaces the close callback of the earlier opener. That is why
    // "first opener closed" is missing from the journal checked at the end.
    Game::RenovationMapScreen::ShowCurrentMap(std::nullopt, [&] { journal.push_back("closed"); }, [] {});
    auto* screen = Game::RenovationMapScreen::Current();
    ASSERT_NE(screen, nullptr);
    // The delayed sync is a tween that has the screen as its target, which is how it can be found
    // here and how it can be killed when the screen closes.
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(screen)) << "the first sync waits half a second";
    // The callback runs inside ForceClose while the scene is still loaded, and the opener's close
    // callback follows it in the journal.
    screen->ForceClose([&] {
        journal.push_back(Platform::SceneManager::GetSceneByName("TestWorld") ? "callback, the scene still there" : "callback too late");
    });
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(screen)) << "the delayed sync is killed with the screen";
    EXPECT_EQ(Game::RenovationMapScreen::Current(), nullptr);
    Game::RenovationMapScreenFlow flow;
    // Two more closings after the first, one through the flow with no current screen and one
    // directly on the old pointer. They come before the frames that unload the scene, so the
    // screen object still exists, and neither may add a journal entry.
    flow.ForceClose();
    screen->Close();
    RunFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"callback, the scene still there", "closed"})) << "the latest opener hears it, once";
    EXPECT_EQ(Platform::SceneManager::GetSceneByName("TestWorld"), nullptr);
}

TEST_F(RenovationMapScreenWorldTest, AHouseTapOpensThePopupOfItsSaleStateAndASoldHouseNone) {
    auto& records = Save().HouseOffersData.HouseOffers;
    // One hour ahead for all four records, so no offer time passes while the test runs.
    const auto later = Platform::DateTime::UtcNow().AddHours(1);
    using Game::HouseOfferState;
    // The records are written before the controller is built over them. Each house is named after
    // its sale state, and the house "no record" used further down is left out on purpose.
    for (const auto& [id, state] : {std::pair{"ready", HouseOfferState::ReadyToPutOn}, {"waiting", HouseOfferState::WaitingOffer},
                                    {"offer", HouseOfferState::OfferIsReady}, {"sold", HouseOfferState::OfferAccepted}})
        records.push_back({.HouseId = id, .State = state, .OfferTime = later});
    Game::HouseOffersSettings settings;
    Game::HouseOffersController offers(Save().HouseOffersData, settings);
    Game::RenovationMapScreen::ShowCurrentMap(std::nullopt, [] {}, [] {});
    RunFrames(2);
    auto* screen = Game::RenovationMapScreen::Current();
    ASSERT_NE(screen, nullptr);
    // Lists the open popups in a fixed order, so a single comparison shows that the right one
    // opened and no other. The offer popup adds its source, which checks the parameter it was
    // opened with.
    auto opened = [] {
        std::vector<std::string> popups;
        if (Game::HouseOnSalePopup::Current()) popups.push_back("on sale");
        if (Game::HouseOnSaleWaitingOfferPopup::Current()) popups.push_back("waiting");
        if (auto* offer = Game::HouseOnSaleOfferPopup::Current()) popups.push_back("offer from " + offer->Parameters().Source);
        return popups;
    };
    struct Case {
        const char* house;
        std::vector<std::string> popups;
    };
    // A sold house and a house with no record give the same result, an empty list.
    const Case cases[] = {{"ready", {"on sale"}}, {"waiting", {"waiting"}}, {"offer", {"offer from map_object_pin"}}, {"sold", {}}, {"no record", {}}};
    for (const auto& c : cases) {
        screen->OnHouseSelected(c.house);
        EXPECT_EQ(opened(), c.popups) << c.house;
        // Whichever popup is open is closed and given two frames, since one left open would turn
        // up in the list of the next house.
        if (auto* popup = Game::HouseOnSalePopup::Current()) popup->Close();
        if (auto* popup = Game::HouseOnSaleWaitingOfferPopup::Current()) popup->Close();
        if (auto* popup = Game::HouseOnSaleOfferPopup::Current()) popup->Close();
        RunFrames(2);
    }
}

TEST_F(RenovationMapScreenWorldTest, AFailedDownloadShowsTheNoInternetNoticeAndTheSameVisitAgainWhenItCloses) {
    // Fails the first download only; the retry finds the count at 0 and succeeds.
    failures = 1;
    std::vector<std::function<void()>> notices;
    // Keeps the closed callback instead of showing a notice, so the test decides when the player
    // dismisses it.
    Game::RenovationMapScreen::SetNoInternetNoticeOpener([&](std::function<void()> closed) { notices.push_back(std::move(closed)); });
    Game::RenovationMapScreen::ShowCurrentMap(Game::MapFocus{"h"}, [] {}, [this] { ++shown; });
    RunFrames(2);
    ASSERT_EQ(notices.size(), 1u) << "the notice, not the map, is shown";
    EXPECT_EQ(shown, 0);
    // The download comes before the scene build, so a failed one leaves nothing to take down.
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(Game::RenovationMapScreen::Current(), nullptr);
    // Dismissing the notice is what starts the retry. It repeats the whole visit, download
    // included, with the focus and callbacks of the original request, hence two "TestWorld"
    // entries but a single shown callback.
    notices[0]();
    RunFrames(3);
    auto* screen = Game::RenovationMapScreen::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(downloads, (std::vector<std::string>{"TestWorld", "TestWorld"}));
    ASSERT_NE(screen->World(), nullptr);
    EXPECT_TRUE(screen->World()->IsOpened());
    ASSERT_TRUE(screen->Focus());
    EXPECT_EQ(screen->Focus()->HouseId, "h") << "the visit goes on with its arguments";
    EXPECT_EQ(notices.size(), 1u);
}

}  // namespace

namespace {

using GameTests::RecordingTutorials;

// Counts the requests to start due story actions and keeps the lock as last set. It runs no story
// of its own, so a test can read the hub's effect directly from the two fields.
class Narrative final : public Game::INarrativeFlow {
public:
    void AddNarrativeController() override {}
    void AddNarrativeActionsIfNeeded() override { ++starts; }
    bool IsNextActionLocked() const override { return locked; }
    void SetNextActionLocked(bool value) override { locked = value; }
    int starts = 0;
    bool locked = false;
};

class MapHubTutorialsTest : public RenovationMapScreenWorldTest {
protected:
    void SetUp() override {
        RenovationMapScreenWorldTest::SetUp();
        // Installed after the base SetUp has made the missions and the model, and before any
        // screen opens, so the hub of each test finds these recorders.
        Game::GameFlowLinks::Install({.Missions = _missions, .Tutorials = _tutorials, .Narrative = _narrative});
    }
    /// Frames of 50 ms (a frame's game time is capped).
    void Wait(int ms) {
        // The last step takes what is left: Wait(110) advances 50, 50 and 10 ms, and Wait(510)
        // makes ten steps of 50 and one of 10.
        for (int passed = 0; passed < ms; passed += 50) Advance(std::min(50, ms - passed));
    }
    // Returns with the opening sync still pending, as it waits half a second. A test that counts
    // syncs has to let that one run first.
    Game::RenovationMapScreen& Open() {
        Show();
        RunFrames(2);
        auto* screen = Game::RenovationMapScreen::Current();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    Platform::ConsoleCapture _console;
    std::shared_ptr<RecordingTutorials> _tutorials = std::make_shared<RecordingTutorials>();
    std::shared_ptr<Narrative> _narrative = std::make_shared<Narrative>();
};

TEST_F(MapHubTutorialsTest, EachTutorialWaitsForItsOwnTapAndRunsItsActionOnce) {
    using Screen = Game::RenovationMapScreen;
    struct Case {
        const char* name;
        std::function<void(Screen&, std::function<void()>)> show;
        /// A tap another tutorial waits for: it must not end this one.
        std::function<void(Screen&)> otherTap;
        std::function<void(Screen&)> tap;
    };
    Game::Mission mission;
    mission.MissionType = Game::MissionType::CompleteLevel;
    // Gives the house an active mission before the hub opens, so the pin and play taps below have
    // one to act on.
    _missions->active["h"] = mission;
    // Each row's other tap is one that a different tutorial waits for, so the rows check that the
    // taps are told apart. The mission pin row uses the same tap with another id, which shows that
    // the id counts too.
    const Case cases[] = {
        {"play button", [](Screen& s, auto done) { s.ShowPlayButtonTutorial(done); }, [](Screen& s) { s.OnRuinedObjectSelected("h"); },
         [](Screen& s) { s.Play(); }},
        {"ruin", [](Screen& s, auto done) { s.ShowRenovateMapObjectTutorial("h", done); }, [](Screen& s) { s.OnUnlockedObjectSelected("h"); },
         [](Screen& s) { s.OnRuinedObjectSelected("h"); }},
        {"map part", [](Screen& s, auto done) { s.ShowUnlockMapPartTutorial("h", done); }, [](Screen& s) { s.OnRuinedObjectSelected("h"); },
         [](Screen& s) { s.OnUnlockedObjectSelected("h"); }},
        {"house purchase", [](Screen& s, auto done) { s.ShowUnlockHouseTutorial("h", done); }, [](Screen& s) { s.Play(); },
         [](Screen& s) {
             // The purchase step goes on once the popup the tap opened has closed.
             s.OnUnlockedHouseSelected("h");
             // CloseNow ends the popup within the tap, so the purchase step can finish before the
             // done counter is read without running frames. The null check covers a tap that opens
             // no popup.
             if (auto* popup = Game::PurchaseHousePopup::Current()) popup->CloseNow();
         }},
        {"house level", [](Screen& s, auto done) { s.ShowRenovationHouseTutorial("h", done); }, [](Screen& s) { s.OnUnlockedHouseSelected("h"); },
         [](Screen& s) { s.OnHouseSelected("h"); }},
        {"mission pin", [](Screen& s, auto done) { s.ShowMapObjectPinClickTutorial("h", done); }, [](Screen& s) { s.OnMissionPinSelected("other"); },
         [](Screen& s) { s.OnMissionPinSelected("h"); }},
    };
    // One screen runs all six tutorials in turn, so each has to clear its tap target before the
    // next begins.
    auto& screen = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int done = 0;
        c.show(screen, [&] { ++done; });
        // Long enough for the slowest start: the map part tutorial moves the camera before it has
        // a control to highlight.
        Advance(600);
        RunFrames(1);
        EXPECT_NE(screen.TutorialTapTarget(), nullptr) << "the highlighted control waits for its tap";
        c.otherTap(screen);
        EXPECT_EQ(done, 0);
        c.tap(screen);
        EXPECT_EQ(done, 1);
        // The same tap after the tutorial has ended is an ordinary tap and must not reach the old
        // callback.
        c.tap(screen);
        EXPECT_EQ(done, 1) << "the action runs once";
        EXPECT_EQ(screen.TutorialTapTarget(), nullptr);
    }
    EXPECT_TRUE(_narrative->locked) << "the house tutorial holds the next story action while its level starts";
}

TEST_F(MapHubTutorialsTest, HintsShowOnTheirTargetsAfterTheirDelays) {
    auto& screen = Open();
    // Take empties the record as it returns it, so this drops whatever the opening wrote and the
    // next call sees only new entries.
    _tutorials->Take();
    // The done callback is empty here; the press on play must still end the tutorial and hide its
    // hints.
    screen.ShowPlayButtonTutorial({});
    EXPECT_EQ(_tutorials->Take(), (std::vector<std::string>{"shade PlayButton", "hand PlayButton -30 after 0"}));
    screen.Play();
    EXPECT_EQ(_tutorials->Take(), std::vector<std::string>{"hide all"});

    screen.ShowRenovateMapObjectTutorial("h", {});
    // The hand is requested at once with its own delay of 100 ms, while the shade is recorded only
    // when it really appears. That is why the two arrive in separate Take calls.
    EXPECT_EQ(_tutorials->Take(), std::vector<std::string>{"hand House(Clone) 0 after 100"}) << "the shade comes 0.1 s later";
    Wait(110);
    RunFrames(1);
    EXPECT_EQ(_tutorials->Take(), std::vector<std::string>{"shade House(Clone)"});

    // Starts over the ruin tutorial, which has not been tapped. The empty record that follows
    // shows that replacing it hides nothing and shows nothing yet.
    screen.ShowUnlockMapPartTutorial("h", {});
    EXPECT_TRUE(_tutorials->Take().empty()) << "the camera moves onto the object first";
    Wait(600);
    RunFrames(2);
    EXPECT_EQ(_tutorials->Take(), (std::vector<std::string>{"shade House(Clone) 300x190", "hand House(Clone) 0 after 0"}));
}

TEST_F(MapHubTutorialsTest, ABlockedPurchaseStillEndsTheWaitingPurchaseStep) {
    Game::HouseOffersSettings settings;
    // The test rests on the default settings blocking a new purchase, so a changed default stops
    // it here rather than in a confusing later check.
    ASSERT_TRUE(settings.IsPurchaseNewBlockedBeforeLastCompleted());
    Game::HouseOffersController offers(Save().HouseOffersData, settings);
    auto& hud = Platform::GameObject::Create("GameHud").AddComponent<Game::GameHudManager>();
    auto& active = Platform::GameObject::Create("ActiveHouse").AddComponent<Platform::RectTransform>();
    hud.SetActiveHouseButtonRect(&active);
    auto& screen = Open();
    int done = 0;
    screen.ShowUnlockHouseTutorial("h", [&] { ++done; });
    screen.OnUnlockedHouseSelected("h");
    // Read right after the tap, with no frames run: with no popup to wait for, the step has to end
    // inside the tap itself.
    EXPECT_EQ(done, 1) << "the purchase step does not wait forever";
    EXPECT_EQ(_console.Count("PurchaseHousePopup"), 0u) << "the blocked purchase opens no popup";
}

TEST_F(MapHubTutorialsTest, TheSimplePlayHintShowsForTwoSecondsAfterItsDelayOnce) {
    auto& screen = Open();
    _tutorials->Take();
    Game::RenovationMapScreen::TryShowSimplePlayButtonTutorial(1.5f);
    // Comes while the first request still waits out its 1.5 s. If it ran as well, a second hand
    // entry would be in the record below.
    screen.ShowSimplePlayButtonTutorial(0.1f);
    Wait(1500);
    RunFrames(1);
    EXPECT_EQ(_tutorials->Take(), std::vector<std::string>{"hand PlayButton -30 after 0"}) << "a second request while one runs is ignored";
    Wait(2000);
    RunFrames(1);
    EXPECT_EQ(_tutorials->Take(), std::vector<std::string>{"hide all"});
    // Pressing play during the hint hides it and stops the sequence.
    screen.ShowSimplePlayButtonTutorial(0.0f);
    RunFrames(2);
    // Drops the hand entry of the new hint, so that what remains afterwards comes from the press
    // alone.
    _tutorials->Take();
    screen.Play();
    // Longer than the two seconds a hint lasts, so a sequence that was still running would add a
    // second "hide all".
    Wait(2500);
    RunFrames(1);
    EXPECT_EQ(_tutorials->Take(), std::vector<std::string>{"hide all"}) << "once, by the press";
}

TEST_F(MapHubTutorialsTest, RewardsAndRecyclingStepsReachTheSyncAndTheStory) {
    auto& screen = Open();
    // Lets the opening sync run out, so that the tween found after the rewards can only be the one
    // they started.
    Wait(510);
    RunFrames(1);
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(&screen)) << "the opening sync ran";
    Game::RewardsHelper::RewardsWereGiven().Raise();
    // Taken after the event was raised, so the comparisons below count only syncs that come later.
    const auto afterRewards = _missions->syncs;
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(&screen));
    Wait(400);
    RunFrames(1);
    EXPECT_EQ(_missions->syncs, afterRewards) << "half a second after the rewards";
    // 400 and 110 ms make 510, just past the half second: the sync must be missing after the first
    // wait and there after the second.
    Wait(110);
    RunFrames(1);
    EXPECT_EQ(_missions->syncs, afterRewards + 1);

    auto* recycling = Game::EconomyLinks::Recycling();
    ASSERT_NE(recycling, nullptr);
    using State = Game::RecyclingObjectState;
    // Of the four states only Loading and ReadyToClaim add a start. The total of 2 is counted from
    // the beginning of the test, so the opening and the rewards must not have added any.
    for (const auto state : {State::Processing, State::Loading, State::Locked, State::ReadyToClaim})
        recycling->StateChanged().Raise("yard", state);
    EXPECT_EQ(_narrative->starts, 2) << "loading and ready to claim can make a story step due";
}

}  // namespace
