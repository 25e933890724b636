// The HUD's energy counter and experience bar: the spent-energy label, the full and unlimited
// states with their countdowns, the counter's tap, the circular bar's fill and level pop, the
// group's reveal and visibility.
#include <gtest/gtest.h>

#include <cmath>

#include "economy/EconomyTestSupport.h"
#include "economy/EnergyController.h"
#include "economy/ProgressController.h"
#include "economy/UIEnergyViews.h"
#include "economy/UIProgressViews.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace {

using Platform::GameObject;

// Builds small HUD hierarchies by hand, wires their component fields, then drives them through the
// energy and progress controllers or by direct calls and checks texts, visibility, fills and
// scales. The fixtures put controllers into the shared flow object, where the view components find
// them, and the neighbours object records outgoing calls and raises mission events. Animations
// move only when a test advances frames, so the checks are spread over Advance and RunFrames
// calls. This helper creates a named child that has a RectTransform first and then the requested
// component.
template <class T>
T& Part(GameObject& parent, const std::string& name) {
    auto& child = parent.CreateChild(name);
    child.AddComponent<Platform::RectTransform>();
    // The RectTransform was added just above, so asking for that type returns the existing one and
    // adds no second.
    if constexpr (std::is_same_v<T, Platform::RectTransform>) return *child.GetComponent<Platform::RectTransform>();
    else return child.AddComponent<T>();
}

class EnergyHudTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Wendax::DeferredBehaviour::InvokeDeferredEvents();  // the game layer is up
        // The enabled flag is set here and again in the struct given to the controller, while the
        // tap action appears in this JSON alone.
        UseSettings(R"({"_energySettings": {"_isEnergyEnabled": true, "_onEnergyCounterClickAction": 1}})");
        _settings._isEnergyEnabled = true;
        _settings._energyMaxCount = 5;
        // A cost of 2 from a stock of 5 makes the counter read 3/5 after one spend, and the
        // 600-second interval reads 10:00.
        _settings._levelEnergyCost = 2;
        _settings._restoreEnergyCount = 1;
        _settings._restoreIntervalSeconds = 600;
        _settings._energyOffersScreensAvailableAfterLevel = -1;
        _energy = std::make_unique<Game::EnergyController>(_data, _settings);
        // The flow gets a plain pointer; the fixture's unique_ptr keeps ownership. It is set
        // before the counter is built, so the counter finds a controller when it wakes.
        _flow.energy = _energy.get();
        RunFrames(2);

        // Scene references are in place before the counter wakes, as in a loaded scene.
        auto& root = GameObject::Create("energy counter");
        root.SetActive(false);
        auto& control = root.AddComponent<Game::UIEnergyControl>();
        control._content = &root.CreateChild("content");
        control._nubmerCounter = &Part<Platform::Text>(root, "number");
        control._maxCounter = &root.CreateChild("full");
        control._unlimitedCounter = &root.CreateChild("unlimited");
        control._button = &Part<Wendax::UI::WenButton>(root, "button");
        control._timerRestoreView = &Part<Wendax::UI::TextTimerView>(root, "restore timer");
        control._timerRestoreView->_timerText = &control._timerRestoreView->GetGameObject().AddComponent<Platform::Text>();
        control._timerUnlimitedView = &Part<Wendax::UI::TextTimerView>(root, "unlimited timer");
        control._timerUnlimitedView->_timerText = &control._timerUnlimitedView->GetGameObject().AddComponent<Platform::Text>();
        // The long format shows hours too, as in 01:30:00. The restore countdown keeps its default
        // format and shows 10:00.
        control._timerUnlimitedView->SetFormat(Wendax::UI::TimerFormat::Long);
        auto& group = Part<Platform::RectTransform>(root, "decrease");
        // A starting x other than zero lets the test see that the float raises y and leaves x at
        // 10.
        group.SetAnchoredPosition({10.0f, 0.0f});
        group.GetGameObject().SetActive(false);
        control._decreaseGroupRect = &group;
        control._decreaseCounter = &Part<Platform::Text>(group.GetGameObject(), "label");
        control._decreaseGroupAnimationOffset = 40.0f;
        _control = &control;
        root.AddComponent<Game::UIEnergyController>()._energyControl = &control;
        root.SetActive(true);
        RunFrames(1);
    }
    bool Shown(const Platform::ObjectRef<GameObject>& object) const { return object->ActiveSelf(); }

    Game::EnergySaveData _data;
    Game::EnergySettings _settings;
    // Declared after the data and settings it is built from, so it is destroyed before them.
    std::unique_ptr<Game::EnergyController> _energy;
    Game::UIEnergyControl* _control = nullptr;
};

TEST_F(EnergyHudTest, SpendingFloatsTheSpentAmountThenShowsCountAndMaximum) {
    EXPECT_TRUE(Shown(_control->_maxCounter));
    EXPECT_FALSE(_control->_nubmerCounter->GetGameObject().ActiveSelf());
    EXPECT_EQ(_control->_timerRestoreView->Attached(), nullptr) << "a full stock has no restore countdown";

    // The label, the count and the attached countdown are all checked before another frame runs,
    // so the view must react to the change at once.
    ASSERT_TRUE(_energy->TryUseEnergy());
    auto& group = *_control->_decreaseGroupRect;
    EXPECT_EQ(_control->_decreaseCounter->GetText(), "-x2");
    EXPECT_TRUE(group.GetGameObject().ActiveSelf());
    EXPECT_EQ(_control->_nubmerCounter->GetText(), "3/5");
    EXPECT_TRUE(_control->_nubmerCounter->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(_control->_maxCounter));
    // Compares addresses: the view has to show the controller's own timer object.
    EXPECT_EQ(_control->_timerRestoreView->Attached(), _energy->TimerRestoreController());
    EXPECT_EQ(_control->_timerRestoreView->_timerText->GetText(), "10:00");
    // Thirty steps of 20 ms give 600 ms, enough for the label to finish its 40-unit rise and hide
    // itself.
    for (int i = 0; i < 30; ++i) Advance(20);
    EXPECT_FLOAT_EQ(group.AnchoredPosition().y, 40.0f);
    EXPECT_FLOAT_EQ(group.AnchoredPosition().x, 10.0f);
    EXPECT_FALSE(group.GetGameObject().ActiveSelf());

    // A gain shows no label.
    _energy->ChangeEnergy(1);
    EXPECT_FALSE(group.GetGameObject().ActiveSelf());
    EXPECT_EQ(_control->_nubmerCounter->GetText(), "4/5");
}

TEST_F(EnergyHudTest, UnlimitedShowsOnlyItsObjectAndCountdown) {
    // Spending first brings up the number 3/5, so the number found hidden below was hidden by the
    // unlimited state.
    ASSERT_TRUE(_energy->TryUseEnergy());
    // The argument counts minutes: 90 becomes 01:30:00.
    _energy->SetEnergyUnlimited(90);
    EXPECT_TRUE(Shown(_control->_unlimitedCounter));
    EXPECT_FALSE(Shown(_control->_maxCounter));
    EXPECT_FALSE(_control->_nubmerCounter->GetGameObject().ActiveSelf());
    EXPECT_EQ(_control->_timerUnlimitedView->Attached(), _energy->TimerUnlimitedController());
    EXPECT_EQ(_control->_timerUnlimitedView->_timerText->GetText(), "01:30:00");
}

TEST_F(EnergyHudTest, TheCounterTapOpensWhatTheSettingsChoose) {
    // Drops the calls recorded during setup, so the comparison below demands exactly one call from
    // the tap.
    _neighbours->calls.clear();
    _control->_button->Press();
    EXPECT_EQ(_neighbours->calls, std::vector<std::string>{"energy store hud_counter"});
}

class ProgressBarTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
    }
    // Without a level the _level field stays unset, which the bar has to tolerate.
    Game::UIProgressControl& MakeBar(bool withLevel) {
        auto& root = GameObject::Create("bar");
        auto& bar = root.AddComponent<Game::UIProgressControl>();
        if (withLevel) bar._level = &Part<Platform::Text>(root, "level");
        bar._progressFill = &Part<Platform::Image>(root, "fill");
        bar._progressFillSides = &root.CreateChild("sides");
        bar._progressFillEndSide = &bar._progressFillSides->CreateChild("end");
        return bar;
    }
};

TEST_F(ProgressBarTest, TheFillTurnsTheEndCapAndHidesTheEndsAtZero) {
    auto& bar = MakeBar(true);
    bar.SetProgressAmount(0.0f);
    EXPECT_FALSE(bar._progressFillSides->ActiveSelf());
    bar.SetProgressAmount(0.25f);
    EXPECT_TRUE(bar._progressFillSides->ActiveSelf());
    EXPECT_FLOAT_EQ(bar._progressFill->FillAmount(), 0.25f);
    const float z = bar._progressFillEndSide->GetTransform().LocalEulerAngles().z;
    // A quarter fill turns the cap 90 degrees clockwise. The angle may be reported as -90 or 270,
    // and the fmod maps both to 270.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 270.0f, 1e-3f);

    // Unlike SetProgressAmount, this animates from the current 0.25: still between the two values
    // after 100 ms, at the target after 250 ms.
    bar.SetProgress(0.75f);
    Advance(100);
    EXPECT_GT(bar.ProgressAmount(), 0.25f);
    EXPECT_LT(bar.ProgressAmount(), 0.75f);
    Advance(150);
    EXPECT_FLOAT_EQ(bar.ProgressAmount(), 0.75f);
}

TEST_F(ProgressBarTest, TheLevelPopsAndABarWithoutALevelTextStillFills) {
    auto& bar = MakeBar(true);
    bar.SetLevel(7);
    RunFrames(1);
    EXPECT_EQ(bar._level->GetText(), "7");
    // The pop is near its peak of 1.3 after one frame and has settled back to 1 after a further
    // 250 ms.
    EXPECT_NEAR(bar._level->GetTransform().LocalScale().x, 1.3f, 0.01f);
    Advance(250);
    EXPECT_FLOAT_EQ(bar._level->GetTransform().LocalScale().x, 1.0f);

    auto& plain = MakeBar(false);
    plain.SetLevel(3);
    plain.SetLevelImmediate(3);
    plain.SetProgressImmediate(0.5f);
    EXPECT_FLOAT_EQ(plain._progressFill->FillAmount(), 0.5f);
}

TEST_F(ProgressBarTest, TheGroupRevealCallsBackAfterItsSteps) {
    struct Case {
        const char* name;
        bool energyActive;
        double expected;
    };
    // An active energy group makes the reveal 0.3 s longer.
    for (const Case& c : {Case{"bar only", false, 0.8}, Case{"with the energy group", true, 1.1}}) {
        SCOPED_TRACE(c.name);
        auto& root = GameObject::Create("group");
        auto& container = root.AddComponent<Game::UIProgressControlContainer>();
        container._root = &Part<Platform::RectTransform>(root, "bar");
        container._energyRoot = &Part<Platform::RectTransform>(root, "energy");
        container._energyRoot->SetSizeDelta({80.0f, 30.0f});
        container._energyRoot->GetGameObject().SetActive(c.energyActive);
        container.PrepareForTutorial();
        EXPECT_FLOAT_EQ(container._root->GetTransform().LocalScale().x, 0.0f);
        double calledAt = -1.0, elapsed = 0.0;
        // The -1 in calledAt means not called yet. The callback reads elapsed before the current
        // 10 ms is added, so the time can be one step early, which the 0.025 tolerance covers. The
        // 3-second limit ends the loop if no callback comes.
        container.Show([&] { calledAt = elapsed; });
        while (calledAt < 0.0 && elapsed < 3.0) {
            Advance(10);
            elapsed += 0.01;
        }
        EXPECT_NEAR(calledAt, c.expected, 0.025);
        EXPECT_FLOAT_EQ(container._root->GetTransform().LocalScale().x, 1.0f);
        if (c.energyActive) {
            // Half of the 80-unit width, to the left.
            EXPECT_FLOAT_EQ(container._energyRoot->AnchoredPosition().x, -40.0f);
        }
    }
}

TEST_F(ProgressBarTest, TheGroupShowsOnceAMissionIsCompleted) {
    auto& root = GameObject::Create("group");
    root.AddComponent<Game::UIProgressControlContainer>();
    // With no mission completed, the first frame hides the group.
    RunFrames(1);
    EXPECT_FALSE(root.ActiveSelf());
    // The count is set before the event is raised, so a handler that reads it finds one completed
    // mission.
    _neighbours->completedMissions = 1;
    _neighbours->missionCompleted.Raise();
    EXPECT_TRUE(root.ActiveSelf());
}

TEST_F(ProgressBarTest, BothBarsFollowTheHudCopyOfTheExperience) {
    Game::ProgressSettings settings;
    for (int i = 0; i < 3; ++i) {
        Game::LevelProgressSettings row;
        row._xp = 100;
        settings._predefinedLevels.push_back(row);
    }
    auto& data = Save().ProgressData;
    data.Xp = 40;
    Game::ProgressController progress(data, settings);
    _flow.progress = &progress;

    auto& bar = MakeBar(true);
    bar.GetGameObject().AddComponent<Game::UIProgressController>()._progressControl = &bar;
    auto& oldRoot = GameObject::Create("old bar");
    // No fill rectangle is assigned here, so the old bar is judged by its ProgressAmount and level
    // text.
    auto& oldBar = oldRoot.AddComponent<Game::UIProgressControlOld>();
    oldBar._level = &Part<Platform::Text>(oldRoot, "level");
    oldRoot.AddComponent<Game::UIProgressControllerOld>().progressControlOld = &oldBar;
    RunFrames(1);
    // Levels are stored from zero and shown from one.
    EXPECT_EQ(bar._level->GetText(), "1");
    EXPECT_FLOAT_EQ(bar.ProgressAmount(), 0.4f);
    EXPECT_FLOAT_EQ(oldBar.ProgressAmount(), 0.4f);

    // 40 + 80 makes 120 XP. The level-up takes 100 and leaves 20, while the HUD, still on the
    // first level, is handed the full 120 and fills to 1.
    progress.ChangeXp(80, false);
    progress.LevelUpIfNeeded();
    progress.SetUIXp(120);
    for (int i = 0; i < 30; ++i) Advance(10);
    EXPECT_FLOAT_EQ(bar.ProgressAmount(), 1.0f) << "the bar stops full while the HUD lags a level";
    // Moves the HUD to the second level, where 20 of 100 XP gives 0.2 with no frame in between.
    progress.UILevelUpIfNeeded();
    EXPECT_EQ(oldBar._level->GetText(), "2");
    EXPECT_FLOAT_EQ(bar.ProgressAmount(), 0.2f) << "a level-up jumps the fill to the new level's share";
    RunFrames(1);
    EXPECT_EQ(bar._level->GetText(), "2");
    EXPECT_GT(bar._level->GetTransform().LocalScale().x, 1.0f) << "the circular bar pops its number";
    EXPECT_FLOAT_EQ(oldBar._level->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(ProgressBarTest, TheOldBarIgnoresAnUnchangedAmount) {
    auto& root = GameObject::Create("old bar");
    auto& bar = root.AddComponent<Game::UIProgressControlOld>();
    bar._simpleProgressFill = &Part<Platform::RectTransform>(root, "fill");
    bar.SetProgressAmount(0.4f);
    EXPECT_FLOAT_EQ(bar._simpleProgressFill->AnchorMax().x, 0.4f);
    // Plants a value the bar did not set. If the repeated 0.4 were applied again, the anchor would
    // go back from 0.9 to 0.4.
    bar._simpleProgressFill->SetAnchorMax({0.9f, 1.0f});
    bar.SetProgressAmount(0.4f);
    EXPECT_FLOAT_EQ(bar._simpleProgressFill->AnchorMax().x, 0.9f);
}

}  // namespace
