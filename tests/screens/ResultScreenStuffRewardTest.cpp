// The result screen's stuff reward on the shipped layout: the container's set-up, opening the box,
// the next object for a video, all the remaining ones for gems (each granted once, paid once),
// the show of them and its skip, and the routine that picks the objects by the countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "decor/RedecorLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/ResultScreenStuffReward.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/GameSaveData.h"

namespace {

using Game::Currency;
using Game::ResultScreenInput;
using Game::ResultScreenStageType;
using State = Game::ResultScreenStuffRewardContainerStateType;

/// Objects at 50 each, unlock-all from 1 completed mission, rewards from 2 missions every 3rd screen.
constexpr const char* StuffBlocks = R"(
    "_levelRewardsSettings": {
        "_defaultCurrencyReward": {"reward": {"currency": 3, "value": 50}, "rewardMultiplier": 2.0},
        "_stuffRewardsLockCompletedMissionsCount": 2, "_levelsToNextStuff": 2, "_maxStuffRewardsCount": 3,
        "_nextStuffPrice": {"currency": 3, "value": 50}, "_allStuffUnlockAvailableAfterLevel": 1}})";

/// The catalogue's furniture: objects "a" to "e" of tiers 1, 2, 3, 1, 2.
class Catalogue final : public Game::IDecorationCatalogue {
public:
    // Builds the library from a JSON text through the library's own reader, so the tests use real
    // library objects. The tier written is i % 3, counted from zero: "a" gets 0, "b" 1, "c" 2, "d"
    // 0, "e" 1. The tier header counts from one, which is why "a" is expected under
    // stuff_tier_1_key.
    Catalogue() {
        std::string objects;
        const char* guids[] = {"a", "b", "c", "d", "e"};
        for (int i = 0; i < 5; ++i)
            objects += std::string(i ? ", " : "") + R"({"_guidString": ")" + guids[i] + R"(", "_bundleID": 1, "_categoryType": 19, "_tier": )" +
                       std::to_string(i % 3) + "}";
        const std::string json = R"({"_categories": [{"_name": "Sofa", "_caterogyType": 19, "_objects": [)" + objects + "]}]}";
        _library = std::make_shared<Game::RedecorLibrary>("RedecorLibrary", std::vector<std::uint8_t>(json.begin(), json.end()));
    }
    // Gives a shared pointer to the library's own object, or null for a guid the library does not
    // know. Asking twice for one guid gives the same object, so identity comparisons hold.
    Game::StuffRewardObject Object(const std::string& guid) const {
        auto* object = _library->GetObject(guid, false);
        return object ? object->shared_from_this() : nullptr;
    }
    // Keeps the order and the repeats of the guids: {"a", "b", "b", "a"} gives four entries for
    // two objects, which the repeated-object case of the unlock-all test needs. An unknown guid
    // leaves a null entry.
    std::vector<Game::StuffRewardObject> Objects(const std::vector<std::string>& guids) const {
        std::vector<Game::StuffRewardObject> found;
        for (const auto& guid : guids) found.push_back(Object(guid));
        return found;
    }

    // The shared pointer is a temporary that ends with the statement, so the raw pointer handed
    // out relies on the library member to keep the object alive.
    const Game::LibraryObject* GetFurnitureObject(const std::string& guid) const override { return Object(guid).get(); }
    std::optional<Game::ContentPack> GetRedecorPack(const std::string&) const override { return std::nullopt; }
    std::optional<Game::ContentPack> GetDecorationsPack(const std::string&) const override { return std::nullopt; }
    std::shared_ptr<const Game::DecorationSlot> GetDecorationSlot(std::int32_t) const override { return nullptr; }
    /// The first `count` guids in order that are not excepted.
    std::vector<std::string> GetRandomObjectsToUnlock(std::int32_t count, const std::vector<std::string>& except) const override {
        std::vector<std::string> guids;
        // A fixed walk instead of a random choice makes the picks predictable: three objects
        // without "b" give "a", "c", "d". When the guids run out the result is simply shorter than
        // asked.
        for (const char* guid : {"a", "b", "c", "d", "e"})
            if (static_cast<std::int32_t>(guids.size()) < count && std::find(except.begin(), except.end(), guid) == except.end())
                guids.emplace_back(guid);
        return guids;
    }
    std::int32_t GetObjectPriceAmount(const std::string&) const override { return 0; }

private:
    std::shared_ptr<Game::RedecorLibrary> _library;
};

// Drives the stuff stage by hand. Its links go to the test catalogue and to _neighbours, whose
// list of calls records grants and store openings in the order they happen, and most checks read
// that list through Grants().
class StuffRewardTest : public ResultScreenTests::ResultScreenTest {
protected:
    std::string SettingsText() const override {
        std::string text = ResultScreenTests::Settings;
        // Cuts the common settings at the rewards key and puts this test's block in its place. The
        // block also closes the outer object, so the key has to be the last one of the common
        // text: whatever follows it there is dropped.
        return text.substr(0, text.find(R"("_levelRewardsSettings")")) + StuffBlocks;
    }
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::EconomyLinks::Install({.Inventory = _neighbours, .Catalogue = _catalogue, .Missions = _neighbours, .Store = _neighbours});
        // Two completed missions just meet the lock count of 2 in StuffBlocks, so the objects are
        // available unless a test lowers the number.
        _neighbours->completedMissions = 2;
        Progress(0, 0);
    }

    /// The screen open with a stage that keeps it open, and its stuff stage shown with the objects.
    Game::ResultScreenStuffRewardContainer& ShowStuff(const std::vector<std::string>& guids) {
        // The screen does not run the stuff stage by itself, so it is opened with the progress
        // stage, which stays until it is dismissed. The stuff stage is then looked up among all
        // built stages, not among the available ones, given its objects and shown directly.
        ResultScreenInput input;
        input.AvailableStages = std::set<ResultScreenStageType>{ResultScreenStageType::Progress};
        auto& screen = Open(input);
        for (const auto& stage : screen._stages)
            if (auto* found = dynamic_cast<Game::ResultScreenStuffReward*>(stage.Get())) _stage = found;
        // An EXPECT, because the ASSERT macros work only in functions that return void and this
        // one returns a reference.
        EXPECT_NE(_stage, nullptr);
        _stage->_rewardObjects = _catalogue->Objects(guids);
        _stage->Show(0);
        // StepUntil takes a moment on the fixture's clock, not a duration, so a wait is written as
        // the elapsed time plus its length.
        StepUntil(Elapsed() + 1.0);
        return *_stage->_rewardContainer;
    }
    /// Opens the box and runs frames until the opened state has shown its buttons.
    void Open(Game::ResultScreenStuffRewardContainer& container) {
        container.OpenReward();
        StepUntil(Elapsed() + 3.0);
    }
    // Picks the furniture grants out of the mixed list of calls, in call order; rfind with
    // position 0 tests for a prefix. The list grows over several screens of one test unless the
    // test clears it.
    std::vector<std::string> Grants() const {
        std::vector<std::string> grants;
        for (const auto& call : _neighbours->calls)
            if (call.rfind("furniture ", 0) == 0) grants.push_back(call);
        return grants;
    }
    // The text a first grant of the object leaves in the list of calls. The guid has to be in the
    // catalogue, as the object is dereferenced without a check.
    std::string GrantOf(const std::string& guid) const { return "furniture " + std::to_string(_catalogue->Object(guid)->GuidHash()) + " new"; }
    std::int32_t Gems() const { return Game::GameSaveData::Instance()->GetCurrency(static_cast<std::int32_t>(Currency::Gems)); }
    // Reaches the amount by a change, so it works from whatever the last case left: going from 400
    // to 99 applies -301.
    void SetGems(std::int32_t amount) {
        auto* save = Game::GameSaveData::Instance();
        save->ChangeCurrency(static_cast<std::int32_t>(Currency::Gems), amount - Gems(), "test");
    }
    // Asks for nearly full scale as well as activity, so a button that is still growing in, or was
    // scaled away while active, does not count as shown. Null counts as not shown.
    static bool Shown(const Platform::Component* element) {
        return element && element->GetGameObject().ActiveInHierarchy() && element->GetTransform().LocalScale().x > 0.99f;
    }

    using ResultScreenTest::Open;
    std::shared_ptr<Catalogue> _catalogue = std::make_shared<Catalogue>();
    // Set by ShowStuff and not owned here: it belongs to the screen opened last, and the next
    // ShowStuff replaces it.
    Game::ResultScreenStuffReward* _stage = nullptr;
};

TEST_F(StuffRewardTest, TheLayoutHoldsTheStageSetUpButTheScreenNeverRunsIt) {
    ResultScreenInput input;
    // The stuff stage is asked for on purpose, to show that even then it stays out of the
    // available stages. The progress stage beside it keeps the screen open for the checks.
    input.AvailableStages = std::set<ResultScreenStageType>{ResultScreenStageType::StuffRewards, ResultScreenStageType::Progress};
    auto& screen = Open(input);
    Game::ResultScreenStuffReward* stage = nullptr;
    for (const auto& each : screen._stages)
        if (auto* found = dynamic_cast<Game::ResultScreenStuffReward*>(each.Get())) stage = found;
    ASSERT_NE(stage, nullptr) << "the shipped layout builds the stage";
    for (const auto& each : screen.AvailableStages()) EXPECT_NE(each->StageType(), ResultScreenStageType::StuffRewards);
    EXPECT_FALSE(stage->GetGameObject().ActiveSelf());
    auto& container = *stage->_rewardContainer;
    for (State type : {State::ReadyToOpen, State::OpeningInProgress, State::Opened}) {
        SCOPED_TRACE(static_cast<int>(type));
        ASSERT_NE(container.State(type), nullptr) << "every state is registered at creation";
        EXPECT_FALSE(container.State(type)->IsActive) << "and made inactive at once";
    }
    // This type is in the enumeration but has no state object, so a lookup gives null and callers
    // cannot dereference it blindly.
    EXPECT_EQ(container.State(State::SwitchingReward), nullptr);
}

TEST_F(StuffRewardTest, OpeningTheBoxGrantsTheObjectAndTheBoxsOpenedEventBringsTheNextButtons) {
    auto& container = ShowStuff({"a", "b", "c"});
    EXPECT_TRUE(container.State(State::ReadyToOpen)->IsActive);
    EXPECT_TRUE(Shown(container._openButton.Get()));
    EXPECT_EQ(container._tierHeader->_name->GetText(), "stuff_tier_1_key");
    EXPECT_TRUE(Grants().empty()) << "nothing is granted before the box opens";

    container.OpenReward();
    // No frame has run since the call, so the grant is made by OpenReward itself and does not wait
    // for the animation; leaving during the clip cannot lose the object.
    EXPECT_EQ(Grants(), std::vector<std::string>{GrantOf("a")});
    EXPECT_TRUE(container.State(State::OpeningInProgress)->IsActive);
    EXPECT_TRUE(container._rewardBoxAnimator->GetBool(Game::ResultScreenStuffRewardContainer::OpenAnimation));
    EXPECT_FALSE(Shown(container._nextButton.Get())) << "waits for the box's clip";
    StepUntil(Elapsed() + 3.0);
    EXPECT_FALSE(container.State(State::OpeningInProgress)->IsActive) << "the clip's event ended the opening";
    EXPECT_TRUE(container._rewardBoxAnimator->GetBool(Game::ResultScreenStuffRewardContainer::OpenedAnimation));
    EXPECT_TRUE(container.State(State::Opened)->IsActive);
    for (const Platform::Component* button : {static_cast<const Platform::Component*>(container._nextButton.Get()),
                                              static_cast<const Platform::Component*>(container._unlockNextItemButton.Get()),
                                              static_cast<const Platform::Component*>(container._unlockAllItemsButton.Get())})
        EXPECT_TRUE(Shown(button)) << button->GetGameObject().Name();
    // The opened state ignores the call. Without that guard a quick double press would grant the
    // same object again.
    container.OpenReward();
    EXPECT_EQ(Grants().size(), 1u) << "a second press of an opened box grants nothing";

    // The next button ends the stage.
    bool completed = false;
    auto subscription = _stage->Completed().Subscribe([&](Game::ResultScreenStageBase&) { completed = true; });
    container.NextButtonClicked().Raise();
    StepUntil(Elapsed() + 1.0);
    EXPECT_TRUE(completed);
}

TEST_F(StuffRewardTest, TheNextObjectForAVideoIsGrantedOnlyWhenOpenedAndLowersTheUnlockAllPrice) {
    auto& container = ShowStuff({"a", "b", "c"});
    Open(container);
    // The price counts the objects after the current one: at index 0 of three, two are left at 50
    // each, which makes 100. After the step to index 1 one is left, so 50.
    EXPECT_EQ(container.UnlockAllObjectsPriceAmount(), 100);
    EXPECT_EQ(container._unlockAllItemsTitle->GetText(), "2");
    EXPECT_EQ(container._unlockAllItemsPrice->GetText(), "100");
    EXPECT_EQ(container._unlockNextItemADsTitle->GetText(), "1");

    container.TryUnlockNextItem();
    StepUntil(Elapsed() + 1.0);
    EXPECT_EQ(container.ObjectIndex(), 1);
    EXPECT_EQ(container._tierHeader->_name->GetText(), "stuff_tier_2_key");
    EXPECT_TRUE(container.State(State::ReadyToOpen)->IsActive);
    EXPECT_EQ(container.UnlockAllObjectsPriceAmount(), 50);
    EXPECT_EQ(container._unlockAllItemsTitle->GetText(), "1");
    EXPECT_EQ(Grants(), std::vector<std::string>{GrantOf("a")}) << "b waits for its box";
    Open(container);
    EXPECT_EQ(Grants(), (std::vector<std::string>{GrantOf("a"), GrantOf("b")}));

    container.TryUnlockNextItem();
    StepUntil(Elapsed() + 1.0);
    Open(container);
    EXPECT_FALSE(container.HasNextObject());
    EXPECT_FALSE(Shown(container._unlockNextItemButton.Get())) << "no video offer after the last object";
    // With no next object the call changes nothing, and the index stays on the last object instead
    // of running past the end.
    container.TryUnlockNextItem();
    EXPECT_EQ(container.ObjectIndex(), 2);
}

// The price counts the entries left, while the grants count different objects. For {"a", "b", "b",
// "a"} with "a" opened, three entries cost 150, but only "b" is still to be granted. With 99 gems
// against a price of 100 nothing is paid or granted, and the store opens instead.
TEST_F(StuffRewardTest, UnlockAllPaysTheRemainingObjectsInGemsOnceAndGrantsEachRemainingObjectOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> objects;
        int videosBefore;  // objects opened through the video before unlock-all
        int presses;
        std::int32_t gems;
        std::int32_t paid;
        std::vector<std::string> granted;  // in order, the opened ones first
        bool storeOpened;
    };
    const std::vector<Case> cases = {
        {"after the first", {"a", "b", "c"}, 0, 1, 500, 100, {"a", "b", "c"}, false},
        {"after a video", {"a", "b", "c"}, 1, 1, 500, 50, {"a", "b", "c"}, false},
        {"pressed twice", {"a", "b", "c"}, 0, 2, 500, 100, {"a", "b", "c"}, false},
        {"a repeated object", {"a", "b", "b", "a"}, 0, 1, 500, 150, {"a", "b"}, false},
        {"short of gems", {"a", "b", "c"}, 0, 1, 99, 0, {"a"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the grants of the earlier case, so each expected list starts with the object
        // opened in this one.
        _neighbours->calls.clear();
        SetGems(c.gems);
        auto& container = ShowStuff(c.objects);
        Open(container);
        for (int i = 0; i < c.videosBefore; ++i) {
            container.TryUnlockNextItem();
            StepUntil(Elapsed() + 1.0);
            Open(container);
        }
        // The presses follow each other with no frame between, so the second of "pressed twice"
        // comes while the show of the first has only begun. It must neither pay nor grant again.
        // The checks below also run before any frame: payment and grants do not wait for the show.
        for (int i = 0; i < c.presses; ++i) container.TryUnlockAllItems();
        EXPECT_EQ(c.gems - Gems(), c.paid);
        std::vector<std::string> expected;
        for (const auto& guid : c.granted) expected.push_back(GrantOf(guid));
        EXPECT_EQ(Grants(), expected);
        const bool store = std::any_of(_neighbours->calls.begin(), _neighbours->calls.end(),
                                       [](const std::string& call) { return call.rfind("store ", 0) == 0; });
        EXPECT_EQ(store, c.storeOpened);
        // Lets the show finish before the screen closes under it. Where the gems were short no
        // show began, and the condition holds at once.
        ASSERT_TRUE(StepUntil([&] { return !container.AllObjectsShowRuns(); }));
        Screen()->Close({});
        ASSERT_TRUE(UntilClosed());
    }
}

TEST_F(StuffRewardTest, TheShowOfAllObjectsEndsOnTheLastOpenedAndItsSkipLaysEveryObjectOut) {
    SetGems(500);
    auto& container = ShowStuff({"a", "b", "c"});
    Open(container);
    container.TryUnlockAllItems();
    EXPECT_TRUE(container.AllObjectsShowRuns());
    ASSERT_TRUE(StepUntil([&] { return container._skipButton->GetGameObject().ActiveSelf(); })) << "the skip button comes with the show";
    ASSERT_TRUE(StepUntil([&] { return !container.AllObjectsShowRuns(); }));
    EXPECT_EQ(container.ObjectIndex(), 2);
    StepUntil(Elapsed() + 3.0);
    EXPECT_TRUE(container.State(State::Opened)->IsActive);
    EXPECT_FALSE(container._skipButton->GetGameObject().ActiveSelf()) << "hidden at the last object";
    EXPECT_EQ(container._tierHeader->_name->GetText(), "stuff_tier_3_key");
    EXPECT_TRUE(Shown(container._nextButton.Get()));
    EXPECT_FALSE(Shown(container._unlockAllItemsButton.Get())) << "nothing is left to buy";
    EXPECT_FALSE(Shown(container._unlockNextItemButton.Get()));

    // A second screen: the skip in the middle of the show.
    Screen()->Close({});
    ASSERT_TRUE(UntilClosed());
    // The first screen spent 100 of the 500; the four objects of this one need 3 x 50 = 150 after
    // the first is opened.
    SetGems(500);
    auto& skipped = ShowStuff({"a", "b", "c", "d"});
    Open(skipped);
    skipped.TryUnlockAllItems();
    ASSERT_TRUE(StepUntil([&] { return skipped._skipButton->GetGameObject().ActiveSelf(); }));
    skipped.SkipUnlockAllItems();
    EXPECT_FALSE(skipped.AllObjectsShowRuns());
    // Remembered rather than fixed, since the test only needs the index to stand still after the
    // skip, whichever object the show had reached.
    const auto index = skipped.ObjectIndex();
    StepUntil(Elapsed() + 2.0);
    EXPECT_EQ(skipped.ObjectIndex(), index) << "the show stopped";
    std::vector<std::string> names;
    for (auto* child : skipped._smallObjectsRoot->GetGameObject().Children())
        if (auto* text = child->GetComponentInChildren<Platform::Text>()) names.push_back(text->GetText());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(Shown(skipped._nextButton.Get()));
    EXPECT_FALSE(skipped._flare->GetGameObject().ActiveSelf()) << "the flare faded out";
    // The calls are not cleared between the two screens, so the grants add up to seven. The skip
    // cuts only the show: all four objects of the second screen are granted although it was not
    // played out.
    EXPECT_EQ(Grants().size(), 3u + 4u) << "the first screen's three and this one's four";
}

// Both conditions have to hold: enough completed missions, and a countdown at zero or below. One
// mission against the lock of 2 gives nothing even when the countdown is due, and a countdown of 1
// gives nothing when the missions are met. A due pick takes three objects.
TEST_F(StuffRewardTest, ObjectsArePickedOnTheScreensTheCountdownAllows) {
    struct Case {
        const char* name;
        std::int32_t missions;
        std::int32_t progression;
        std::vector<std::string> except;
        std::vector<std::string> picked;
    };
    for (const Case& c : {Case{"below the missions lock", 1, 0, {}, {}}, Case{"counting down", 2, 1, {}, {}},
                          Case{"due", 2, 0, {}, {"a", "b", "c"}}, Case{"due, overdue", 3, -1, {"b"}, {"a", "c", "d"}}}) {
        SCOPED_TRACE(c.name);
        _neighbours->completedMissions = c.missions;
        Game::GameSaveData::Instance()->StuffRewardProgression = c.progression;
        std::vector<std::string> picked;
        for (const auto& object : Game::ResultScreen::GetStuffRewardedObjects(c.except)) picked.push_back(object->GuidString());
        EXPECT_EQ(picked, c.picked);
    }

    // A fresh save with the missions met, 2 levels between rewards: screens 1, 4, 7.
    _neighbours->completedMissions = 2;
    Game::GameSaveData::Instance()->StuffRewardProgression = 0;
    std::vector<int> rewarded;
    for (int screen = 1; screen <= 7; ++screen) {
        // Asked before the screen runs, because its close moves the countdown. From 0 the first
        // close sets it to 2, the second lowers it to 1, the third to 0, so the fourth screen is
        // due again, and the seventh after it.
        if (!Game::ResultScreen::GetStuffRewardedObjects({}).empty()) rewarded.push_back(screen);
        ResultScreenInput input;
        // With an empty set the screen closes by itself, which leaves the countdown as the only
        // thing each round changes.
        input.AvailableStages = std::set<ResultScreenStageType>{};
        Request(input);
        ASSERT_TRUE(UntilClosed());
    }
    EXPECT_EQ(rewarded, (std::vector<int>{1, 4, 7}));
}

}  // namespace
