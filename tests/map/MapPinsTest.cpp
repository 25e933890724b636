// Map pins: the countdown and percent texts, the pins' animations, the container's choice of pin
// by its object's state, the reconstruction timer with its skip, the lock level and the taps.
#include "map/ui/MapPins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "economy/ProgressController.h"
#include "game/IGameFeature.h"
#include "gameplay/GameplaySceneTypes.h"
#include "map/HouseOffersController.h"
#include "map/MapHubContent.h"
#include "map/MapSceneTestSupport.h"
#include "map/MapTestSupport.h"
#include "map/RenovationMapScreen.h"
#include "map/scene/MapCameraController.h"
#include "map/scene/MapSceneContent.h"
#include "map/scene/MapSceneTypes.h"
#include "map/scene/RenovationMap.h"
#include "platform/device/Screen.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "state/GameSettings.h"
#include "state/HouseOffersSettings.h"
#include "support/TempDataFolder.h"
#include "ui/screens/ScreenDocument.h"

namespace {

using Game::MapObjectStateType;
using Game::MapObjectType;
using Platform::TimeSpan;

// The unit pairs switch on the length: 3600 s still reads in minutes as "60m 0s", while 3661 s
// reads in hours and drops its second. Hours don't roll over into days, so 90600 s gives "25h
// 10m". Zero and negative times share the one padded text, "00m 00s".
TEST(MapPinTextTest, TheReconstructionTimerUsesTotalHoursAndMinutesUnpadded) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {90, "1m 30s"},   {5400, "1h 30m"}, {25 * 3600 + 600, "25h 10m"}, {3600, "60m 0s"},
        {3661, "1h 1m"},  {59, "0m 59s"},   {0, "00m 00s"},              {-5, "00m 00s"},
    };
    for (const auto& c : cases) EXPECT_EQ(Game::ReconstructionTimerText(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

// 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 goes down to the even 12 and
// 37.5 up to the even 38. Plain half-up rounding would give 13 for the first. Progress beyond
// either end is clamped, so 1.2 reads "100%" and -0.1 reads "0%".
TEST(MapPinTextTest, PercentsRoundHalvesToEvenWithinZeroToHundred) {
    struct Case {
        float progress;
        const char* text;
    };
    const Case cases[] = {{0.125f, "12%"}, {0.135f, "14%"}, {0.375f, "38%"}, {0.5f, "50%"}, {1.2f, "100%"}, {-0.1f, "0%"}, {0, "0%"}};
    for (const auto& c : cases) EXPECT_EQ(Game::ProgressPercentText(c.progress), c.text) << c.progress;
}

/// Records the hub calls the pins make.
class Handlers final : public Game::IMapPinHandlers {
public:
    // The prefix tells the handlers apart, since several of them receive the same id. Tests
    // compare the whole list, so an additional or misrouted call fails them too.
    void OnRuinedObjectSelected(const std::string& id) override { calls.push_back("ruined " + id); }
    void OnUnlockedObjectSelected(const std::string& id) override { calls.push_back("cell " + id); }
    void OnUnlockedHouseSelected(const std::string& id) override { calls.push_back("plot " + id); }
    void OnHouseSelected(const std::string& id) override { calls.push_back("house " + id); }
    void OnMissionSelected(const Game::Mission&) override { calls.push_back("mission"); }
    void OnMissionPinSelected(const std::string& id) override { calls.push_back("mission pin " + id); }
    // std::to_string writes a float with six decimals, so a delay of 0.5 is recorded as "play hint
    // 0.500000".
    void ShowSimplePlayButtonTutorial(float delay) override { calls.push_back("play hint " + std::to_string(delay)); }
    std::vector<std::string> calls;
};

/// x and y reconstruct in 90 s and 5400 s; a skip costs a gem per started minute.
constexpr const char* Map = R"({
    "_mapScene": "RenovationMap", "_objects": ["x", "y", "c", "s", "p"],
    "_reconstructedObjects": [{"id": "x", "reconstructionTime": 90}, {"id": "y", "reconstructionTime": 5400}],
    "_skipObjectRenovatePrice": 60})";

// Sets up a scene with one root for the pins and their objects. The map block is only stored here;
// a test that needs the controller calls Build(), and may replace _map before that.
class MapPinsTest : public MapTests::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        _map = MapBlock(Map);
        _scene = &Platform::SceneManager::CreateScene("Pins");
        _root = &Platform::GameObject::Create("Root", *_scene);
    }

    /// A pin of the kind with its content (a button on it when asked).
    template <class TPin>
    TPin& MakePin(Platform::GameObject& parent, std::int32_t pinType) {
        // The name comes from the kind alone, so several pins of a kind under one parent share it.
        // Tests hold on to the returned reference and don't look pins up by name.
        auto& object = parent.CreateChild("Pin" + std::to_string(pinType));
        auto& pin = object.AddComponent<TPin>();
        pin._pinType = pinType;
        // The content is a child of the pin's object. Showing and hiding scale and switch this
        // child, which is why the tests look at _content and not at the pin's own object.
        pin._content = &Wendax::ScreenDocument::Rect(object.CreateChild("Content"));
        return pin;
    }
    Platform::Text& AddText(Game::MapPinBase& pin, const char* name) {
        // This only creates the text. The caller still has to assign it to the pin's field, and
        // does so before Initialize, which fills it.
        return pin._content->GetGameObject().CreateChild(name).AddComponent<Platform::Text>();
    }
    float ContentScale(const Game::MapPinBase& pin) const { return pin._content->GetTransform().LocalScale().x; }

    Platform::Scene* _scene = nullptr;
    Platform::GameObject* _root = nullptr;
    Handlers _handlers;
};

// Time advances in milliseconds. The scale is near its 1.3 peak 180 ms into the show and back at 1
// by 300 ms. The hide is still running at 150 ms and done by 310 ms, and its callback comes only
// at the end. Changing either duration means changing these steps as well.
TEST_F(MapPinsTest, APinPopsOutToOnePointThreeThenSettlesAndHidesInAThirdOfASecond) {
    auto& object = MapSceneTests::MakeMapObject(*_root, "c", MapObjectType::Cell, {});
    auto& pin = MakePin<Game::MapObjectRuinedPin>(*_root, 2);
    pin.Initialize(object, &_handlers);
    // Starts from a hidden pin, so that the Show below has a whole pop-in to play.
    pin.HideImmediate();
    EXPECT_FALSE(pin._content->GetGameObject().ActiveSelf());
    pin.Show();
    RunFrames(1);
    Advance(180);
    EXPECT_NEAR(ContentScale(pin), 1.3f, 0.02f);
    Advance(120);
    RunFrames(1);
    EXPECT_NEAR(ContentScale(pin), 1.0f, 0.001f);
    bool hidden = false;
    pin.Hide([&] { hidden = true; });
    RunFrames(1);
    Advance(150);
    EXPECT_FALSE(hidden);
    Advance(160);
    RunFrames(1);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(pin._content->GetGameObject().ActiveSelf());
}

// The texts are what prove the added second: without it they would read "1m 29s" and "1h 29m". The
// prices would not show it, because 89 / 60 and 90 / 60 both round up to 2, and 5399 / 60 and 5400
// / 60 both come to 90.
TEST_F(MapPinsTest, TheTimerShowsTheRemainingTimePlusASecondAndItsGemPrice) {
    auto& map = Build();
    // Both objects must be reconstructing before their pins are initialised, because the checks
    // read the texts straight after Initialize, with no frame run in between.
    for (const char* id : {"x", "y"}) ASSERT_TRUE(map.TryReconstructObject(id, true, false));
    Advance(1000);
    struct Case {
        const char* id;
        const char* text;
        std::int32_t price;
    };
    // 89 s left read as 90 s, 5399 s as 5400 s: 2 and 90 gems.
    const Case cases[] = {{"x", "1m 30s", 2}, {"y", "1h 30m", 90}};
    for (const auto& c : cases) {
        auto& object = MapSceneTests::MakeMapObject(*_root, c.id, MapObjectType::SimpleHouse, {});
        auto& pin = MakePin<Game::RenovatedMapObjectRenovatedPin>(*_root, 3);
        auto& timer = AddText(pin, "Timer");
        auto& amount = AddText(pin, "Amount");
        // The fields are connected before Initialize, since that call already writes the first
        // timer text and price.
        pin._timer = &timer;
        pin._skipAmount = &amount;
        pin.Initialize(object, &_handlers);
        EXPECT_EQ(timer.GetText(), c.text) << c.id;
        EXPECT_EQ(amount.GetText(), std::to_string(c.price)) << c.id;
        EXPECT_EQ(pin.SkipPrice(), c.price) << c.id;
    }
}

TEST_F(MapPinsTest, ASkipPaysAndCompletesOnlyWhileTheObjectIsReconstructing) {
    auto& map = Build();
    ASSERT_TRUE(map.TryReconstructObject("x", true, false));
    // ChangeCurrency takes a difference, not a balance. Subtracting the current amount from 10
    // brings the balance to 10 whatever the save started with.
    Save().ChangeCurrency(0, 10 - Save().GetCurrency(0), "test");
    auto& object = MapSceneTests::MakeMapObject(*_root, "x", MapObjectType::SimpleHouse, {});
    // No timer or amount text is connected to this pin, so pricing and skipping have to work
    // without them.
    auto& pin = MakePin<Game::RenovatedMapObjectRenovatedPin>(*_root, 3);
    pin.Initialize(object, &_handlers);
    ASSERT_EQ(pin.SkipPrice(), 2);
    // One tap does both things: it takes the 2 gems, leaving 10 - 2 = 8, and completes the object
    // at once, without the clock moving.
    pin.TrySkip();
    EXPECT_TRUE(map.IsObjectCompleted("x"));
    EXPECT_EQ(Save().GetCurrency(0), 8);
    // A completed object has no time left; tapping again must not pay a second time.
    pin.TrySkip();
    EXPECT_EQ(Save().GetCurrency(0), 8);
}

// The reward for "c" sits in the fifth entry, index 4, and 4 + 2 gives the "6" on the lock. No
// level rewards "s", so its label is switched off and its text stays empty.
TEST_F(MapPinsTest, TheLockPinNamesItsRewardLevelPlusTwoAndHidesWithoutOne) {
    auto settings = Platform::RecordSerializer::FromJson<Game::ProgressSettings>(R"({"_predefinedLevels": [
        {"_xp": 10}, {"_xp": 10}, {"_xp": 10}, {"_xp": 10}, {"_xp": 10, "_rewards": [{"_rewardType": 7, "_id": "c", "_value": 1}]}]})");
    ASSERT_TRUE(settings);
    Game::ProgressController progress(Save().ProgressData, *settings);
    // The lock pin finds its level through the flow's progress controller, so the local one has to
    // be in place before Initialize runs.
    _flow.progress = &progress;
    for (const auto& [id, shown, text] : {std::tuple{"c", true, "6"}, std::tuple{"s", false, ""}}) {
        auto& object = MapSceneTests::MakeMapObject(*_root, id, MapObjectType::Cell, {});
        auto& pin = MakePin<Game::MapObjectLockPin>(*_root, 1);
        auto& level = AddText(pin, "Level");
        pin._lockLevel = &level;
        pin.Initialize(object, &_handlers);
        EXPECT_EQ(level.GetGameObject().ActiveSelf(), shown) << id;
        EXPECT_EQ(level.GetText(), text) << id;
    }
    // The local controller is destroyed when this body ends, but _flow outlives it. Putting the
    // fixture's own controller back keeps the pointer from dangling.
    _flow.progress = _progress.get();
}

TEST_F(MapPinsTest, ARuinTapGoesToThePopupOfItsObjectsType) {
    struct Case {
        MapObjectType type;
        const char* call;
    };
    const Case cases[] = {{MapObjectType::Cell, "cell c"}, {MapObjectType::SimpleHouse, "ruined c"}, {MapObjectType::House, "plot c"}};
    for (const auto& c : cases) {
        // Clearing the list each round lets the comparison below prove that a tap makes exactly
        // one call.
        _handlers.calls.clear();
        // The id stays "c" in all three rounds, so only the object's type can decide which handler
        // is called.
        auto& object = MapSceneTests::MakeMapObject(*_root, "c", c.type, {});
        auto& pin = MakePin<Game::MapObjectRuinedPin>(*_root, 2);
        pin.Initialize(object, &_handlers);
        pin.Select();
        EXPECT_EQ(_handlers.calls, std::vector<std::string>{c.call});
    }
}

// Pin type 0 stands for no pin; the other values are matched with the _pinType of the pins in the
// container's list, here 1 for the lock and 2 for the ruin. The test goes from no pin, to a pin
// set at once, to an animated change.
TEST_F(MapPinsTest, TheContainerShowsThePinOfTheObjectsStateAndSwitchesWithAnimation) {
    Build();
    auto& object = MapSceneTests::MakeMapObject(*_root, "c", MapObjectType::Cell, {});
    // Without this flag a locked object gets type 0 and not the lock pin. It is cleared before the
    // container is initialised, because Initialize already makes the first choice.
    object._isLockedStateAvailable = false;
    object.InitWithState(MapObjectStateType::Locked);
    auto& holder = _root->CreateChild("Container");
    auto& lock = MakePin<Game::MapObjectLockPin>(holder, 1);
    auto& ruin = MakePin<Game::MapObjectRuinedPin>(holder, 2);
    auto& container = holder.AddComponent<Game::MapObjectPinContainer>();
    container._pins = {&lock, &ruin};
    container.Initialize(object, &_handlers);
    EXPECT_EQ(container.ActivePin(), 0) << "a locked object without its locked state shows no pin";
    EXPECT_EQ(lock.LinkedObject(), nullptr) << "no pin is initialised";
    EXPECT_FALSE(lock._content->GetGameObject().ActiveSelf());

    object.InitWithState(MapObjectStateType::Unlocked);
    // The container does not follow InitWithState by itself here: the test asks for the type that
    // fits the new state and sets it. Choosing a pin also initialises it, so the ruin is linked
    // from now on.
    container.SetActivePinImmediate(container.GetPinType());
    EXPECT_EQ(container.ActivePin(), 2);
    EXPECT_EQ(ruin.LinkedObject(), &object);
    EXPECT_TRUE(ruin._content->GetGameObject().ActiveSelf());
    // Asking for the type already shown has to return early, or the pin would hide and pop in
    // again on each refresh with an unchanged state.
    container.SetActivePin(2);
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(&ruin)) << "the same state changes nothing";

    // The object is still Unlocked, so the container follows the type it is given and doesn't
    // check the state again. The old pin hides first, and ActivePin keeps its type until that hide
    // ends, within the 310 ms advanced below.
    container.SetActivePin(1);
    EXPECT_EQ(container.ActivePin(), 2) << "the type changes once the old pin has hidden";
    RunFrames(1);
    Advance(310);
    RunFrames(1);
    EXPECT_EQ(container.ActivePin(), 1);
    EXPECT_FALSE(ruin._content->GetGameObject().ActiveSelf());
    EXPECT_TRUE(lock._content->GetGameObject().ActiveSelf());
}

// Here the container scales its own object, not a pin's content, so it needs no pins for this
// test. With a 0.5 s delay the scale is still 0 at 450 ms and has settled at 1 by 810 ms, which
// covers the delay and the pop-in.
TEST_F(MapPinsTest, ContainersPopInAfterTheirDelayUnlessTheirObjectIsInactive) {
    Build();
    auto& house = MapSceneTests::MakeHouse(*_root, "p", {});
    auto& holder = _root->CreateChild("Container");
    auto& container = holder.AddComponent<Game::HousePinContainer>();
    container.Initialize(house, &_handlers);
    container.HideImmediate();
    container.Show(0.5f);
    RunFrames(1);
    Advance(450);
    EXPECT_NEAR(holder.GetTransform().LocalScale().x, 0.0f, 0.01f) << "still waiting for its delay";
    Advance(360);
    RunFrames(1);
    EXPECT_NEAR(holder.GetTransform().LocalScale().x, 1.0f, 0.001f);

    container.HideImmediate();
    house.GetGameObject().SetActive(false);
    // The request is not dropped while the house is inactive. Activating the house below shows the
    // container without a second call to Show.
    container.Show(0);
    EXPECT_FALSE(holder.ActiveSelf()) << "an inactive object keeps its container hidden";
    house.GetGameObject().SetActive(true);
    EXPECT_TRUE(holder.ActiveSelf()) << "the container pops in once its object is active";
}

TEST_F(MapPinsTest, TheSalePinCountsDownToTheNextBuyerAndRefreshesSlowerFarFromIt) {
    // The house has two names: the map knows it as "p", while its sale offer is stored under the
    // scene "p_scene". The block is replaced before Build, which reads it.
    _map = MapBlock(R"({"_mapScene": "RenovationMap", "_houses": [{"id": "p", "houseScene": "p_scene"}]})");
    Build();
    // The waiting offer is in the save before the pin is initialised, which is why the countdown
    // is already running after Initialize.
    Save().HouseOffersData.HouseOffers.push_back(
        {.HouseId = "p_scene", .State = Game::HouseOfferState::WaitingOffer, .OfferTime = Platform::DateTime::UtcNow().AddSeconds(7529)});
    Game::HouseOffersSettings settings;
    Game::HouseOffersController offers(Save().HouseOffersData, settings);
    auto& house = MapSceneTests::MakeHouse(*_root, "p", {});
    auto& pin = MakePin<Game::HouseRenovatedPin>(*_root, 2);
    auto& value = AddText(pin, "Value");
    pin._value = &value;
    pin.Initialize(house, &_handlers);
    EXPECT_TRUE(pin.CountdownRunning());
    struct Case {
        double secondsLeft;
        const char* text;
        double refresh;
    };
    // A second is added before formatting, as 89 becoming "01m 30s" and 30 becoming "00m 31s"
    // show. 7529 + 1 is 2 h 5 min 30 s, shown as "2h 05m". Unlike the reconstruction timer, this
    // one pads its minutes and seconds.
    const Case cases[] = {{7529, "2h 05m", 60}, {89, "01m 30s", 1}, {30, "00m 31s", 0.1}};
    for (const auto& c : cases) {
        // Moves the due time in the stored offer itself. RefreshCountdown reads it again on each
        // call, writes the text and returns the seconds to wait until its next refresh.
        offers.GetHouseOfferData("p_scene")->OfferTime = Platform::DateTime::UtcNow().AddSeconds(c.secondsLeft);
        EXPECT_NEAR(pin.RefreshCountdown(), c.refresh, 1e-9) << c.secondsLeft;
        EXPECT_EQ(value.GetText(), c.text) << c.secondsLeft;
    }
    pin.Select();
    EXPECT_EQ(_handlers.calls, std::vector<std::string>{"house p_scene"}) << "a tap names the house by its scene";
    // Once an offer is accepted there is no buyer to wait for, so the countdown stops and its text
    // is switched off.
    pin.UpdateViewImmediate("p_scene", Game::HouseOfferState::OfferAccepted);
    EXPECT_FALSE(pin.CountdownRunning());
    EXPECT_FALSE(value.GetGameObject().ActiveSelf());
}

}  // namespace

namespace {

TEST_F(MapPinsTest, TheMissionPinShowsTheLevelMissionIconAndHandsItsTapToTheHub) {
    auto& house = MapSceneTests::MakeSimpleHouse(*_root, "s", {});
    auto& pin = MakePin<Game::MapMissionPin>(*_root, 1);
    auto& icon = pin._content->GetGameObject().CreateChild("Icon").AddComponent<Platform::Image>();
    // The icon is assigned before Initialize, as that call sets its sprite; no mission is handed
    // to the pin.
    pin._missionIcon = &icon;
    pin.Initialize(house, &_handlers);
    EXPECT_EQ(icon.SpriteName(), "Missions/Icons/renovation") << "the icon of the level mission kind";
    pin.Select();
    EXPECT_EQ(_handlers.calls, std::vector<std::string>{"mission pin s"});
}

// The shipped hub's pins: a timer, a skip price and a value each read on one line in their longest
// words, and each part lies below the pin's picture, clear of it and of the others.
TEST_F(MapPinsTest, TheShippedPinsKeepTheirTimersAndValuesOnOneLineClearOfThePinAndEachOther) {
    TestSupport::TempDataFolder::UseShippedContent();
    auto& hub = Game::MapHubContent::Build(*_scene, Game::RenovationMapScreen::LayoutDocument).GetGameObject();
    // A part with null texts, such as "Fill", is checked for its place only.
    struct Part {
        const char* path;
        const char* text;
        const char* longest;
    };
    struct Case {
        const char* pin;
        std::vector<Part> parts;
    };
    const Case cases[] = {
        {"Templates/MapObjectCell/Timer/Content", {{"Timer", "Timer/Text", "23h 59m"}, {"Skip", "Skip/Amount", "9999"}}},
        {"Templates/MapObjectHouse/Timer/Content", {{"Timer", "Timer/Text", "23h 59m"}, {"Skip", "Skip/Amount", "9999"}}},
        {"Templates/House/Renovated/Content", {{"Value", "Value/Text", "23h 59m"}}},
        {"Templates/House/Renovating/Content", {{"Value", "Value/Text", "100%"}, {"Fill", nullptr, nullptr}}},
    };
    // The boxes are taken in the root's space, so parts with different parents can be compared.
    const auto box = [](Platform::GameObject& object) { return object.GetComponent<Platform::RectTransform>()->RectInRoot(); };
    // Boxes overlap only if they share more than one unit on both axes. Ranges of 0 to 100 and 99
    // to 150 share exactly 1, which still counts as touching.
    const auto overlap = [](const Platform::Rect& a, const Platform::Rect& b) {
        return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > 1 &&
               std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > 1;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pin);
        auto* content = hub.Find(c.pin);
        ASSERT_NE(content, nullptr);
        // The list starts with the pin's own box and grows by each part once it has been checked,
        // so every pair within a pin is compared once.
        std::vector<std::pair<std::string, Platform::Rect>> placed{{"the picture", box(*content)}};
        for (const auto& part : c.parts) {
            SCOPED_TRACE(part.path);
            auto* object = content->Find(part.path);
            ASSERT_NE(object, nullptr);
            for (const auto& [name, other] : placed) EXPECT_FALSE(overlap(box(*object), other)) << "on " << name;
            placed.emplace_back(part.path, box(*object));
            if (!part.text) continue;
            auto* text = content->Find(part.text) ? content->Find(part.text)->GetComponent<Platform::Text>() : nullptr;
            ASSERT_NE(text, nullptr);
            text->SetText(part.longest);
            EXPECT_EQ(text->Layout().LineCount(), 1u);
            EXPECT_FALSE(text->Layout().Truncated());
            // Text can fit on one line by shrinking, so the size actually used is bounded as well.
            EXPECT_GE(text->Layout().FontSizeUsed(), 20) << "big enough to read";
        }
    }
}

}  // namespace

namespace {

/// The shipped city map scene over the shipped settings.
class ShippedMapPinsTest : public MapTests::MapTest {
protected:
    // The scene types are registered here, before the test builds the map from its layout
    // document.
    void SetUp() override {
        MapTest::SetUp();
        TestSupport::TempDataFolder::UseShippedContent();
        Game::GameplaySceneTypes::RegisterWithLowerLayers();
        Game::MapSceneTypes::Register();
    }
};

// Every map object's pin stands on its pivot, a picture of 100 x 100 on the hub's 1080 x 1920
// canvas; with the camera zoomed out as far as it goes, where the pins come closest, no two
// objects' pins lie on each other (a plot at its cell's centre would put its lock under the cell's).
TEST_F(ShippedMapPinsTest, NoTwoObjectsPinsLieOnEachOtherWithTheMapZoomedOut) {
    // At this resolution one screen pixel equals one canvas unit, so the 100-unit pin can be
    // compared directly with screen points.
    Platform::Screen::SetCurrentResolution({1080, 1920, {60, 1}});
    auto& hub = *Game::GameSettings::Instance();
    _controller = Game::MapObjectsController::Create(Game::GameFeatureContext{Save(), hub});
    ASSERT_NE(_controller, nullptr);
    auto& scene = Platform::SceneManager::CreateScene(_controller->GetActiveWorldSceneName());
    Game::MapSceneContent::Build(scene, Game::MapSceneContent::LayoutDocument);
    auto* map = Game::RenovationMap::Instance();
    ASSERT_NE(map, nullptr);
    map->OnLoaded(std::nullopt);
    auto* cameras = map->GetMapCameraController();
    ASSERT_TRUE(cameras && cameras->RealCamera());
    cameras->SetMaxOrthographicSize();
    constexpr float PinSize = 100;
    std::vector<std::pair<std::string, Platform::Vector3>> pins;
    for (const auto& [id, object] : map->Objects()) {
        // Objects that are inactive or lack a pivot have no place for a pin and are left out.
        if (!object || !object->Pivot() || !object->GetGameObject().ActiveInHierarchy()) continue;
        pins.emplace_back(id, cameras->RealCamera()->WorldToScreenPoint(object->Pivot()->GetTransform().Position()));
    }
    // With too few pins the pair check below would pass without testing anything.
    ASSERT_GE(pins.size(), 8u) << "the cells, plots and houses of the shipped map";
    for (std::size_t i = 0; i < pins.size(); ++i)
        for (std::size_t j = i + 1; j < pins.size(); ++j) {
            const auto& [a, at] = pins[i];
            const auto& [b, bt] = pins[j];
            // All pins have the same size, so the distance between centres is enough: they overlap
            // only when both axes differ by less than 100. Offsets of 90 and 200 are clear, while
            // 90 and 40 collide.
            EXPECT_FALSE(std::fabs(at.x - bt.x) < PinSize && std::fabs(at.y - bt.y) < PinSize)
                << a << "'s pin at (" << at.x << ", " << at.y << ") lies on " << b << "'s at (" << bt.x << ", " << bt.y << ")";
        }
}

}  // namespace
