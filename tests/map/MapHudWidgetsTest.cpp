// The map's HUD widgets and buttons: the active house's percent, the house progress bar's
// segments, the play button's energy drop label, the store opened above the button's canvas and
// the availability lock of the map buttons.
#include "map/ui/MapHudWidgets.h"

#include <gtest/gtest.h>

#include "economy/EnergyController.h"
#include "game/GameHudManager.h"
#include "game/ILevelScene.h"
#include "map/MapTestSupport.h"
#include "map/ui/MapButtons.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/screens/ScreenDocument.h"

namespace {

// Gives each test a root object in a scene of its own. The widgets are added to it by code, so the
// tests fill in the references that the widgets work with. The map, its save and the flow links
// come from the base fixture.
class MapHudWidgetsTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        _root = &Platform::GameObject::Create("Root", Platform::SceneManager::CreateScene("Hud"));
    }
    Platform::GameObject* _root = nullptr;
};

// 12.5 lies exactly between two whole numbers and goes to the even one, 12, while 13.5 goes to 14.
// The fill takes the fraction unrounded.
TEST_F(MapHudWidgetsTest, TheActiveHouseShowsItsProgressAsAnEvenRoundedPercent) {
    auto& control = _root->AddComponent<Game::ActiveHouseControl>();
    auto& text = _root->CreateChild("Value").AddComponent<Platform::Text>();
    auto& fill = _root->CreateChild("Fill").AddComponent<Platform::Image>();
    control._progressValue = &text;
    control._progressFill = &fill;
    for (const auto& [progress, shown] : {std::pair{0.135f, "14%"}, std::pair{0.125f, "12%"}, std::pair{0.5f, "50%"}}) {
        control.SetProgress(progress);
        EXPECT_EQ(text.GetText(), shown) << progress;
        EXPECT_FLOAT_EQ(fill.FillAmount(), progress);
    }
    // The marker text would be overwritten if the same progress were written again, so its
    // survival shows that the second call was skipped.
    text.SetText("untouched");
    control.SetProgress(0.5f);
    EXPECT_EQ(text.GetText(), "untouched") << "the value shown already changes nothing";
}

TEST_F(MapHudWidgetsTest, TheHouseBarFillsItsLastSegmentFirstAndTheFinishOnlyAtTheEnd) {
    // Builds one segment with its lock, complete mark and two fill images. The same layout serves
    // the template and the finish item.
    auto segment = [this](const char* name) -> Game::HouseProgressItem& {
        auto& object = _root->CreateChild(name);
        auto& item = object.AddComponent<Game::HouseProgressItem>();
        item._lockImage = &object.CreateChild("Lock");
        item._completeImage = &object.CreateChild("Complete");
        item._barFillImage = &object.CreateChild("Bar").AddComponent<Platform::Image>();
        item._rhombFillImage = &object.CreateChild("Rhomb").AddComponent<Platform::Image>();
        return item;
    };
    auto& first = segment("Segment");
    auto& finish = segment("Finish");
    auto& bar = _root->AddComponent<Game::HouseProgress>();
    bar._template = &first;
    bar._finishItem = &finish;
    // 0.375 of 4 segments is 1.5 segments. Filling runs from the last index down, so index 3 is
    // full, index 2 is half full and the first two are empty.
    bar.SetProgressImmediate(0.375f, 4);
    ASSERT_EQ(bar.Segments().size(), 4u);
    // Each segment's fill as its bar (first half) and rhomb (second half) show it.
    const float fills[] = {0, 0, 0.5f, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& item = *bar.Segments()[i].Get();
        SCOPED_TRACE(i);
        // The bar covers the first half of a segment and the rhomb the second. A fill of 0.5 gives
        // a full bar and an empty rhomb; a fill of 1 fills both.
        EXPECT_FLOAT_EQ(item._barFillImage->FillAmount(), std::min(1.0f, 2 * fills[i]));
        EXPECT_FLOAT_EQ(item._rhombFillImage->FillAmount(), std::max(0.0f, 2 * fills[i] - 1));
        // Lock and complete mark are opposites, and any fill above 0 is enough to swap them, so
        // the half-full segment already counts as complete here.
        EXPECT_EQ(item._lockImage->ActiveSelf(), fills[i] == 0);
        EXPECT_EQ(item._completeImage->ActiveSelf(), fills[i] > 0);
    }
    EXPECT_TRUE(finish._lockImage->ActiveSelf()) << "the finish stays empty below 1";
    // The different count of 7 is deliberate: the segments made by the first call are kept, and
    // only the progress is applied.
    bar.SetProgressImmediate(1.0f, 7);
    EXPECT_EQ(bar.Segments().size(), 4u) << "the segments are made once";
    EXPECT_FALSE(finish._lockImage->ActiveSelf());
    EXPECT_FLOAT_EQ(finish._rhombFillImage->FillAmount(), 1.0f);
}

TEST_F(MapHudWidgetsTest, ThePlayButtonLabelsADropOfEnergyButNeverARise) {
    Game::EnergySaveData data;
    data.EnergyCount = 20;
    Game::EnergySettings settings;
    settings._isEnergyEnabled = true;
    settings._energyMaxCount = 100;
    settings._levelEnergyCost = 5;
    settings._ftueFreeEnergyLevels = 0;
    settings._energyOffersScreensAvailableAfterLevel = -1;
    Game::EnergyController energy(data, settings);
    // Brings the count to exactly 20, whatever the controller made of the save data and settings
    // when it was built.
    energy.ChangeEnergy(20 - energy.EnergyCount());
    _flow.energy = &energy;
    auto& counter = _root->AddComponent<Game::PlayButtonEnergyCounter>();
    auto& label = _root->CreateChild("Decrease");
    counter._decreaseGroupRect = &Wendax::ScreenDocument::Rect(label);
    auto& text = label.AddComponent<Platform::Text>();
    counter._decreaseCounter = &text;
    // The counter compares with the count it showed last. This first call has nothing to compare
    // with, so it only records 20.
    counter.Refresh();
    EXPECT_EQ(text.GetText(), "") << "the first count shown is no drop";
    energy.ChangeEnergy(-5);
    // From 20 to 15 is a drop of 5, which gives the label, and 15 becomes the count to compare
    // with next.
    counter.Refresh();
    EXPECT_EQ(text.GetText(), "-x5");
    EXPECT_EQ(counter.ShownEnergy(), 15);
    // Emptied by hand, so that any label written for the rise from 15 to 18 would be noticed.
    text.SetText("");
    energy.ChangeEnergy(3);
    counter.Refresh();
    EXPECT_EQ(text.GetText(), "") << "a rise plays nothing";
    // The controller is a local of this test while the links belong to the fixture, so the pointer
    // is cleared before the controller goes away.
    _flow.energy = nullptr;
}

/// Records the store's openings.
class Store final : public Game::IStoreScreenFlow {
public:
    bool IsOpen() const override { return false; }
    void TryOpenScreen(Game::StoreScreenInput input) override { inputs.push_back(std::move(input)); }
    std::vector<Game::StoreScreenInput> inputs;
};

TEST_F(MapHudWidgetsTest, TheStoreOpensAboveAnOverridingCanvasElseWithItsOwnDefaults) {
    auto store = std::make_shared<Store>();
    Game::GameFlowLinks::Install({.Missions = _missions, .Store = store});
    // Both passes give the canvas the same order and distance, so the override flag alone decides
    // the result.
    for (const bool overriding : {true, false}) {
        auto& canvasObject = _root->CreateChild("Canvas");
        auto& canvas = canvasObject.AddComponent<Platform::Canvas>();
        canvas.SetOverrideSorting(overriding);
        canvas.SetSortingOrder(5);
        canvas.SetPlaneDistance(100);
        auto& buttonObject = canvasObject.CreateChild("Store");
        auto& button = buttonObject.AddComponent<Game::RenovationMapStoreButton>();
        button.InvokeAction();
    }
    ASSERT_EQ(store->inputs.size(), 2u);
    EXPECT_EQ(store->inputs[0].actionSource, "store_button");
    EXPECT_EQ(store->inputs[0].actionInitiator, Game::ActionInitiator::User);
    // The store goes one step above the canvas, 5 + 1 = 6, and 10 units nearer, 100 - 10 = 90.
    EXPECT_EQ(store->inputs[0].SortingOrder, 6);
    EXPECT_EQ(store->inputs[0].PlaneDistance, 90.0f);
    // Without the override both values stay unset, rather than 0, which leaves the choice to the
    // store screen.
    EXPECT_FALSE(store->inputs[1].SortingOrder);
    EXPECT_FALSE(store->inputs[1].PlaneDistance);
}

// Availability drives two things together, the lock image and whether the button can be pressed.
// Switching it back on checks that both are undone.
TEST_F(MapHudWidgetsTest, AnUnavailableMapButtonShowsItsLockAndIgnoresTaps) {
    auto& object = _root->CreateChild("Catalog");
    auto& button = object.AddComponent<Platform::Button>();
    auto& mapButton = object.AddComponent<Game::RenovationMapCatalogButton>();
    mapButton._button = &button;
    mapButton._lock = &object.CreateChild("Lock");
    mapButton.SetAvailable(false);
    EXPECT_TRUE(mapButton._lock->ActiveSelf());
    EXPECT_FALSE(mapButton.Interactable());
    mapButton.SetAvailable(true);
    EXPECT_FALSE(mapButton._lock->ActiveSelf());
    EXPECT_TRUE(mapButton.Interactable());
}

// A started renovation is not enough for a house that is also a map object with a price: its plot
// has to be bought first. The test follows the same house through both states.
TEST_F(MapHudWidgetsTest, AHouseOfTheMapIsBeingRenovatedOnlyOnceItsPlotIsBoughtAndItsPurchaseShowsTheControl) {
    _map = MapBlock(R"({"_mapScene": "RenovationMap", "_unlockedObjects": ["h"], "_objects": ["h"], "_houses": [{"id": "h", "houseScene": "h_scene"}]})");
    _products = ProductsBlock(R"({"_priceDescriptors": [{"id": "h", "price": [{"currency": 3, "value": 300}]}]})");
    auto& map = Build();
    // The map shows the house's building from the start, which counts it as being renovated.
    map.StartBuildingRenovating("h");
    ASSERT_EQ(map.GetObjectState("h"), Game::MapObjectStateType::Unlocked);
    EXPECT_FALSE(Game::ActiveHousesController::FirstRenovatedHouse()) << "a plot still to buy";
    auto& controller = Game::ActiveHouseTemplate::Build(*_root);
    RunFrames(1);
    auto& control = *controller._activeHouseControl.Get();
    EXPECT_FALSE(control.GetGameObject().ActiveSelf());
    // Accepts a HUD manager that does not exist as well as one that has no button area to offer.
    EXPECT_EQ(Game::GameHudManager::Instance() ? Game::GameHudManager::Instance()->ActiveHouseButtonRect() : nullptr, nullptr)
        << "no unfinished house to hold a purchase back";

    // No frame runs between the purchase and the checks below, so the controller has to react
    // within this call and not at its next update.
    ASSERT_TRUE(map.TryReconstructObject("h", true, false));
    EXPECT_EQ(Game::ActiveHousesController::FirstRenovatedHouse(), "h");
    EXPECT_EQ(controller.ActiveHouse(), "h") << "the purchase shows the house at once";
    EXPECT_TRUE(control.GetGameObject().ActiveSelf());
}

// The office is listed among the houses but is the default building, and "simple" is not listed at
// all, so neither counts although both were started earlier. "h" is then found behind them.
TEST_F(MapHudWidgetsTest, TheActiveHouseIsTheFirstRealHouseBeingRenovatedNeverASimpleHouseOrTheOffice) {
    _map = MapBlock(R"({"_mapScene": "RenovationMap", "_defaultBuilding": "office", "_houses": [
        {"id": "office", "houseScene": "office_scene"}, {"id": "h", "houseScene": "h_scene"}]})");
    auto& map = Build();
    map.StartBuildingRenovating("office");
    map.StartBuildingRenovating("simple");
    EXPECT_FALSE(Game::ActiveHousesController::FirstRenovatedHouse()) << "a simple house being renovated is no house";
    map.StartBuildingRenovating("h");
    EXPECT_EQ(Game::ActiveHousesController::FirstRenovatedHouse(), "h");

    // Progress is saved under the house's scene name, "h_scene", and not under its map id "h". It
    // is written before the controller is built, so the control shows it from the start.
    Save().GetHouseDataOrEmptyData("h_scene").HouseLevelData.PlayData.LevelProgress = 0.135f;
    auto& controller = Game::ActiveHouseTemplate::Build(*_root);
    RunFrames(1);
    EXPECT_EQ(controller.ActiveHouse(), "h");
    auto& control = *controller._activeHouseControl.Get();
    EXPECT_EQ(control.LevelHouseId(), "h_scene");
    EXPECT_TRUE(control.GetGameObject().ActiveSelf());
    EXPECT_EQ(control._progressValue->GetText(), "14%");
}

/// A level that is only there.
class RunningLevel final : public Game::ILevelScene {
public:
    void OnExitLevelFromSettingScreen(bool) override {}
};

TEST_F(MapHudWidgetsTest, TheActiveHouseShowsItsPictureAndFilledBarOnTheMapAndStandsAsideInsideALevel) {
    _map = MapBlock(R"({"_mapScene": "RenovationMap", "_houses": [{"id": "h", "houseScene": "h_scene"}]})");
    auto& map = Build();
    map.StartBuildingRenovating("h");
    Save().GetHouseDataOrEmptyData("h_scene").HouseLevelData.PlayData.LevelProgress = 0.25f;
    auto& controller = Game::ActiveHouseTemplate::Build(*_root);
    RunFrames(1);
    auto& control = *controller._activeHouseControl.Get();
    ASSERT_TRUE(control.GetGameObject().ActiveSelf());
    const auto* picture = control.GetGameObject().GetComponent<Platform::Image>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetSprite(), nullptr) << "a picture, not a white square";
    EXPECT_EQ(picture->GetSprite()->Name(), "home_button");
    ASSERT_NE(control._progressFill.Get(), nullptr);
    // The fill amount only shows on an image of the filled type, so the type is checked along with
    // the amount.
    EXPECT_EQ(control._progressFill->GetImageType(), Platform::ImageType::Filled) << "the bar shows the progress, not a full bar";
    EXPECT_FLOAT_EQ(control._progressFill->FillAmount(), 0.25f);

    RunningLevel level;
    Game::ILevelScene::SetCurrent(&level);
    // The level is registered without any call to the controller, so a frame is run before the
    // check, and again after the level is cleared.
    RunFrames(1);
    EXPECT_FALSE(control.GetGameObject().ActiveSelf()) << "the house's own buttons take its place inside a level";
    // The level is a local object and must not stay registered after the test returns.
    Game::ILevelScene::ClearCurrent(&level);
    RunFrames(1);
    EXPECT_TRUE(control.GetGameObject().ActiveSelf()) << "back on the map";
}

}  // namespace

namespace {

class CountingHudButton final : public Game::HudButton {
public:
    int clicks = 0;

protected:
    void OnButtonClicked() override { ++clicks; }
    // Copies the whole button, so a clone starts with the click count of its source.
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<CountingHudButton>(*this); }
};

class HudButtonTest : public MapHudWidgetsTest {
protected:
    // The object stays inactive until the button has its references, so that it is activated fully
    // wired. The timer object is switched off separately and stays off when its parent is
    // activated, which the countdown test relies on.
    CountingHudButton& MakeButton() {
        auto& object = _root->CreateChild("Side");
        object.SetActive(false);
        _layout = &object.AddComponent<Platform::LayoutElement>();
        _content = &Wendax::ScreenDocument::Rect(object.CreateChild("Content"));
        auto& button = object.AddComponent<CountingHudButton>();
        button._button = &object.AddComponent<Platform::Button>();
        button._layoutElement = _layout;
        button._content = _content;
        button._height = 120;
        auto& timer = object.CreateChild("Timer");
        timer.SetActive(false);
        _timerText = &timer.AddComponent<Platform::Text>();
        auto& view = timer.AddComponent<Wendax::UI::TextTimerView>();
        view._timerText = _timerText;
        button._timerView = &view;
        object.SetActive(true);
        return button;
    }
    float Scale() const { return _content->GetTransform().LocalScale().x; }
    // Splits the time into steps of at most 50 ms, the last one taking the rest: 120 ms runs as
    // 50, 50 and 20. Animations that follow one another are thus advanced gradually and not in one
    // jump.
    void Wait(int ms) {
        for (int passed = 0; passed < ms; passed += 50) Advance(std::min(50, ms - passed));
    }
    Platform::LayoutElement* _layout = nullptr;
    Platform::RectTransform* _content = nullptr;
    Platform::Text* _timerText = nullptr;
};

// The two directions are timed differently. On show the content waits for the height: after 150 ms
// the height is part way and the scale still 0, and both are done 300 ms later. On hide they
// shrink together and the callback comes only at the end, between 100 and 250 ms.
TEST_F(HudButtonTest, ItGrowsInThenScalesItsContentAndShrinksBothAtOnceOnHide) {
    auto& button = MakeButton();
    button.HideImmediate();
    EXPECT_FLOAT_EQ(_layout->PreferredHeight, 0);
    EXPECT_FLOAT_EQ(Scale(), 0);
    button.Show();
    RunFrames(1);
    Wait(150);
    EXPECT_GT(_layout->PreferredHeight, 0);
    EXPECT_LT(_layout->PreferredHeight, 120);
    EXPECT_FLOAT_EQ(Scale(), 0) << "the height first, then the content";
    Wait(300);
    RunFrames(1);
    EXPECT_NEAR(_layout->PreferredHeight, 120, 0.5f);
    EXPECT_NEAR(Scale(), 1, 0.001f);

    bool hidden = false;
    button.Hide([&] { hidden = true; });
    RunFrames(1);
    Wait(100);
    EXPECT_LT(_layout->PreferredHeight, 120);
    EXPECT_FALSE(hidden);
    Wait(150);
    RunFrames(1);
    EXPECT_TRUE(hidden);
    EXPECT_NEAR(_layout->PreferredHeight, 0, 0.5f);
    EXPECT_NEAR(Scale(), 0, 0.001f);

    // The click is raised after the hide, which shows that the button's event reaches
    // OnButtonClicked whatever the animation state.
    button._button->OnClick().Raise();
    EXPECT_EQ(button.clicks, 1);
}

TEST_F(HudButtonTest, ABounceRunsBesideAShowAndTheNextHideStopsBoth) {
    auto& button = MakeButton();
    button.HideImmediate();
    button.Show();
    button.Bounce();
    RunFrames(1);
    // A show alone still has scale 0 after 150 ms, as the test above checks, so a scale above 0 at
    // 100 ms can only come from the bounce.
    Wait(100);
    EXPECT_GT(Scale(), 0) << "the bounce scales the content while the height grows";
    EXPECT_GT(_layout->PreferredHeight, 0);
    button.HideImmediate();
    // 500 ms is longer than the whole show takes, so an animation that was still running would
    // have changed the height or the scale by now.
    Wait(500);
    RunFrames(1);
    EXPECT_FLOAT_EQ(_layout->PreferredHeight, 0);
    EXPECT_FLOAT_EQ(Scale(), 0) << "neither goes on after the hide";
}

TEST_F(HudButtonTest, TheTimerCountsDownToTheEventsEndWhenTheEventsKnowIt) {
    auto& button = MakeButton();
    // This check has to come before the lookup is installed, because the lookup is set on the
    // class and not on this one button.
    button.ShowTimer("spring");
    EXPECT_FALSE(_timerText->GetGameObject().ActiveSelf()) << "no end time: no countdown";
    Game::HudButton::SetEventEndTimes([](const std::string& id) -> std::optional<Platform::DateTime> {
        if (id != "spring") return std::nullopt;
        return Platform::DateTime::UtcNow().AddHours(2);
    });
    button.ShowTimer("spring");
    RunFrames(1);
    EXPECT_TRUE(_timerText->GetGameObject().ActiveSelf());
    auto* timer = button._timerView->Attached();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->IsActive());
    // The end is worked out from the current time when the lookup is called, so a little less than
    // 2 hours may remain. The tolerance of 0.01 hours allows 36 seconds.
    EXPECT_NEAR(timer->TimeSpan().TotalHours(), 2, 0.01);
}

}  // namespace
