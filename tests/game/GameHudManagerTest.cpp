/*
 * Exercises the HUD on a small object tree built in code: counter visibility and counting, the
 * settings button, splash timing, forwarding to neighbours, and copying. MakeHud assembles the
 * tree and hands the pieces over as Parts; tests then change the save or call the HUD and read the
 * counters back. Following the save starts with Init and ends with Deinit, so tests that skip Init
 * see only what the HUD does when called directly. Time passes only as the tests advance it.
 */
#include "game/GameHudManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "game/GameHudTemplate.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/kit/UITextValue.h"

namespace {

using Game::Currency;
using Game::GameHudManager;
using Game::SettingsScreenMode;

/// A recycling button and a shaded hint that record what the HUD asks of them.
class RecordingNeighbour final : public Platform::Component, public Game::IUIRecyclingController, public Game::IShadedHint {
public:
    // Gives entries such as "recycling on" or "recycling off animated".
    void SetRecyclingButtonVisible(bool visible, bool animated) override {
        calls.push_back(std::string("recycling ") + (visible ? "on" : "off") + (animated ? " animated" : ""));
    }
    // Notes whether a callback came but never calls it, and ignores the target. A tracked hint
    // with a callback reads "hint tap here tracked callback".
    void Show(Platform::RectTransform&, bool trackTarget, const std::string& text, std::function<void()> callback) override {
        calls.push_back("hint " + text + (trackTarget ? " tracked" : "") + (callback ? " callback" : ""));
    }
    std::vector<std::string> calls;

protected:
    // The clone starts with an empty call list, so a copied HUD's neighbour doesn't inherit what
    // the template's one recorded.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RecordingNeighbour>(); }
};

class GameHudManagerTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Empty tickets stay visible unless a test loads other settings, so a ticket counter at 0
        // is shown by default.
        UseSettings(R"({"_iapSettings": {"_hideEmptyTicketCounter": false}})");
    }

    static Platform::GameObject& Child(Platform::GameObject& parent, const char* name) {
        return Game::GameHudTemplate::Child(parent, name);
    }
    static Wendax::CurrencyControl& Counter(Platform::GameObject& parent, const char* name) {
        return Game::GameHudTemplate::Counter(parent, name);
    }

    /// A HUD with the four counters, the settings button with its icons, the splash, the
    /// developer controls and the recording neighbour.
    GameHudManager& MakeHud(bool ticketsAllowed = true) {
        auto& root = Platform::GameObject::Create("GameHud");
        // Kept inactive until SetParts has run, so the HUD becomes active with its parts already
        // in place.
        root.SetActive(false);
        auto& resources = Child(root, "Resources");
        // Wood gets no counter here; tests use it as the currency the HUD knows nothing of.
        for (auto [currency, name] : {std::pair{Currency::Gems, "Gems"}, std::pair{Currency::Keys, "Keys"},
                                      std::pair{Currency::Tickets, "Tickets"}, std::pair{Currency::Bucks, "Bucks"}})
            counters[currency] = &Counter(resources, name);
        auto& buttonObject = Child(root, "Settings");
        auto& button = buttonObject.AddComponent<Wendax::UI::WenButton>();
        auto& pauseIcon = Child(buttonObject, "Pause").AddComponent<Platform::Image>();
        auto& settingsIcon = Child(buttonObject, "Gear").AddComponent<Platform::Image>();
        neighbour = &Child(root, "Neighbour").AddComponent<RecordingNeighbour>();
        debugControls = &Child(root, "Debug").AddComponent<Platform::CanvasGroup>();
        GameHudManager::Parts parts;
        parts.SettingsButton = &button;
        parts.PauseIcon = &pauseIcon;
        parts.SettingsIcon = &settingsIcon;
        parts.ResourcesContainer = resources.GetComponent<Platform::RectTransform>();
        parts.LoadingSplash = &Game::SplashTransition::Build(Child(root, "Splash"));
        // One object plays both neighbours, so recycling calls and hints land in a single list in
        // the order they were made.
        parts.RecyclingControl = neighbour;
        parts.ShadedHint = neighbour;
        parts.DebugControls = debugControls;
        parts.IsTicketsCounterVisible = ticketsAllowed;
        for (const auto& [currency, control] : counters) parts.CurrencyDescriptors.push_back({currency, control});
        auto& hud = root.AddComponent<GameHudManager>();
        hud.SetParts(parts);
        root.SetActive(true);
        _flow.hud = &hud;
        return hud;
    }

    // Reads the counter's own active flag, not its parents'. at() throws for a currency without a
    // counter, where [] would insert a null pointer.
    bool Shown(Currency currency) const { return counters.at(currency)->GetGameObject().ActiveSelf(); }
    int Shows(Currency currency) const { return counters.at(currency)->Value(); }
    void Wait(double seconds) {
        // The margin absorbs rounding in the running sum: Wait(0.55) is eleven steps of 50 ms, not
        // twelve.
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.05) Advance(50);
    }

    std::map<Currency, Wendax::CurrencyControl*> counters;
    RecordingNeighbour* neighbour = nullptr;
    Platform::CanvasGroup* debugControls = nullptr;
};

TEST_F(GameHudManagerTest, TheHudIsFoundWithItsLevelCanvasTemplateAndHidesTheDeveloperControls) {
    auto& hud = MakeHud();
    EXPECT_EQ(&hud, GameHudManager::Instance());
    ASSERT_NE(nullptr, hud.LevelCanvasResourceObject());
    EXPECT_EQ("LevelCanvas", hud.LevelCanvasResourceObject()->Name());
    // Hidden without a call to Init; becoming active with its parts is enough.
    EXPECT_FALSE(debugControls->GetGameObject().ActiveSelf());
    hud.ToggleDebugControls();
    EXPECT_TRUE(debugControls->GetGameObject().ActiveSelf());
    hud.ToggleDebugControls();
    EXPECT_FALSE(debugControls->GetGameObject().ActiveSelf());
    EXPECT_EQ(4u, hud.CurrencyDescriptorsByType().size());
    EXPECT_EQ(counters[Currency::Keys], hud.GetCurrencyControl(Currency::Keys));
    // A currency without a counter gives null rather than an error.
    EXPECT_EQ(nullptr, hud.GetCurrencyControl(Currency::Wood));
}

TEST_F(GameHudManagerTest, KeysAndTicketsCountToTheirTotalWhileGemsAndBucksOnlyReapplyTheRules) {
    // The save is filled before Init, so the first pass of the rules already sees two keys and no
    // gems.
    auto& save = Save();
    save.SetKes(2, "test");
    save.SetGems(0, "test");
    auto& hud = MakeHud();
    hud.Init();
    EXPECT_FALSE(Shown(Currency::Gems)) << "no gems";
    EXPECT_TRUE(Shown(Currency::Keys));

    struct Case {
        Currency currency;
        bool counts;
    };
    for (const Case c : {Case{Currency::Keys, true}, Case{Currency::Tickets, true}, Case{Currency::Gems, false},
                         Case{Currency::Bucks, false}}) {
        SCOPED_TRACE(Game::CurrencyInfo::Name(c.currency));
        // Puts the counter at 10 directly, so that whatever it shows later can be traced to the
        // change in the save.
        hud.SetCurrency(c.currency, 10, 0);
        save.SetCurrency(c.currency, 40, "test");
        // A third of the 1.5 s count: the value must lie strictly between 10 and 40. The further
        // 1.1 s make 1.6 s, just past the end.
        Wait(0.5);
        if (c.counts) {
            EXPECT_GT(Shows(c.currency), 10);
            EXPECT_LT(Shows(c.currency), 40) << "still counting: 1.5 s";
            Wait(1.1);
            EXPECT_EQ(40, Shows(c.currency));
        } else {
            EXPECT_EQ(10, Shows(c.currency)) << "set by whoever changes it";
        }
    }
    // Gems went from 0 to 40 in the save. The number on the counter stayed at 10, but the
    // visibility rule was applied again.
    EXPECT_TRUE(Shown(Currency::Gems)) << "the first gems show the counter after a change";
    hud.Deinit();
    // With no keys the rule would hide this counter, so its staying visible shows that Deinit
    // ended the link to the save.
    save.SetKes(0, "test");
    EXPECT_TRUE(Shown(Currency::Keys)) << "no longer following the save";
}

TEST_F(GameHudManagerTest, CountersShowByTheirRules) {
    struct Case {
        const char* name;
        bool hideEmptyTickets;
        int gems, keys, tickets;
        bool ticketsAllowed;
        bool gemsShown, keysShown, ticketsShown;
    };
    // The first two rows differ only in the setting, so it alone decides about empty tickets. In
    // the last row two tickets and the setting both speak for showing, which leaves the HUD's own
    // permission as the reason for hiding.
    const Case cases[] = {
        {"all empty, empty tickets shown", false, 0, 0, 0, true, false, false, true},
        {"all empty, empty tickets hidden", true, 0, 0, 0, true, false, false, false},
        {"some of each", true, 3, 1, 2, true, true, true, true},
        {"tickets not allowed", false, 3, 1, 2, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A hub of the case's own: the held one is forgotten first.
        Wendax::WenGameSettings<>::ResetForTests();
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        UseSettings(std::string(R"({"_iapSettings": {"_hideEmptyTicketCounter": )") + (c.hideEmptyTickets ? "true" : "false") + "}}");
        auto& save = Save();
        save.SetGems(c.gems, "test");
        save.SetKes(c.keys, "test");
        save.SetTickets(c.tickets, "test");
        auto& hud = MakeHud(c.ticketsAllowed);
        hud.Init();
        EXPECT_EQ(c.gemsShown, Shown(Currency::Gems));
        EXPECT_EQ(c.keysShown, Shown(Currency::Keys));
        EXPECT_EQ(c.ticketsShown, Shown(Currency::Tickets));
        // Ends the link to the save before the object goes; the frame afterwards lets the
        // destruction take effect before the next case builds its HUD.
        hud.Deinit();
        Platform::Object::Destroy(&hud.GetGameObject());
        RunFrames(1);
    }
}

TEST_F(GameHudManagerTest, VisibilitySwitchesCombineWithTheRulesAndBucksFollowTheSwitchAlone) {
    auto& save = Save();
    save.SetGems(5, "test");
    save.SetBucks(0, "test");
    auto& hud = MakeHud();
    hud.Init();
    // Five gems satisfy the rule, so the switch is what hides the counter here.
    hud.SetCurrencyVisibility(Currency::Gems, false);
    EXPECT_FALSE(Shown(Currency::Gems));
    hud.SetCurrencyVisibility(Currency::Gems, true);
    EXPECT_TRUE(Shown(Currency::Gems));
    hud.SetAllCurrencyVisibility(false);
    for (Currency c : {Currency::Gems, Currency::Keys, Currency::Tickets, Currency::Bucks}) EXPECT_FALSE(Shown(c));
    // Clears the switch for bucks alone after it was turned off for the four counters. The balance
    // is 0, which would hide gems or keys.
    hud.SetCurrencyVisibility(Currency::Bucks, true);
    EXPECT_TRUE(Shown(Currency::Bucks)) << "bucks show at 0";
    hud.SetCurrencyVisibility(Currency::Wood, true);  // no counter, no rule: nothing

    hud.SetCurrencyOnTop(Currency::Gems, true);
    EXPECT_TRUE(hud.IsCurrencyControlOnTop(Currency::Gems));
    EXPECT_FALSE(hud.IsCurrencyControlOnTop(Currency::Keys)) << "never set";
    hud.SetCurrencyOnTop(Currency::Gems, false);
    EXPECT_FALSE(hud.IsCurrencyControlOnTop(Currency::Gems));
}

TEST_F(GameHudManagerTest, AddBucksChangesTheSaveAndTheCounterAtOnce) {
    auto& save = Save();
    save.SetBucks(100, "test");
    auto& hud = MakeHud();
    // Init was not called, so the HUD isn't following the save: the counter's 150 comes from
    // AddBucks itself, and with no wait in between.
    hud.AddBucks(50, "level_reward");
    EXPECT_EQ(150, save.GetBucks());
    EXPECT_EQ(150, Shows(Currency::Bucks));
}

TEST_F(GameHudManagerTest, TheSettingsButtonOpensTheSettingsScreenInTheModeOfTheRoad) {
    std::vector<SettingsScreenMode> opened;
    GameHudManager::SetHandlers({.OpenSettingsScreen = [&](SettingsScreenMode mode) { opened.push_back(mode); }});
    auto& hud = MakeHud();
    auto* button = hud.GetGameObject().Find("Settings")->GetComponent<Wendax::UI::WenButton>();
    auto* pause = hud.GetGameObject().Find("Settings/Pause");
    auto* gear = hud.GetGameObject().Find("Settings/Gear");
    hud.SetIsPauseButton(true, true);
    EXPECT_TRUE(pause->ActiveSelf());
    EXPECT_FALSE(gear->ActiveSelf());
    // Raises the click event directly, so the mode comes from the last SetIsPauseButton call.
    button->OnClick().Raise();
    hud.SetIsPauseButton(false, false);
    EXPECT_FALSE(pause->ActiveSelf());
    EXPECT_TRUE(gear->ActiveSelf());
    button->OnClick().Raise();
    // Asks for the pause mode even though the button was just switched to settings, hence the
    // third entry.
    hud.OnPauseButtonClicked();
    EXPECT_EQ((std::vector<SettingsScreenMode>{SettingsScreenMode::Pause, SettingsScreenMode::Settings,
                                               SettingsScreenMode::Pause}),
              opened);
}

TEST_F(GameHudManagerTest, TheSplashShorthandsUseTheHudsDelays) {
    auto& hud = MakeHud();
    int shown = 0, hidden = 0;
    hud.ShowTransitShadow([&] { ++shown; }, 0);
    EXPECT_TRUE(hud.TransitionSplashVisible());
    // The callback falls due between 0.55 s and 0.75 s, as it waits for the fade-in and then the
    // HUD's delay.
    Wait(0.55);
    EXPECT_EQ(0, shown) << "0.2 s after the fade-in";
    Wait(0.2);
    EXPECT_EQ(1, shown);
    // Called through the base class to show that code knowing only the framework's type reaches
    // the same splash.
    Wendax::HudManager& framework = hud;
    framework.HideTransitShadow([&] { ++hidden; }, 0);
    EXPECT_FALSE(hud.TransitionSplashVisible()) << "the framework's shadow is the game's splash";
    Wait(0.55);
    EXPECT_EQ(1, hidden) << "nothing after the fade-out";

    auto task = hud.ShowTransitionSplashAsync(Game::SplashTransition::ViewStyle::SpecialEvent, 0.1f);
    // The extra 0.1 s moves completion beyond 0.75 s, by which time the plain call above had
    // finished; at 0.85 s it is done.
    Wait(0.75);
    EXPECT_FALSE(task.IsCompleted());
    Wait(0.1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(GameHudManagerTest, GroupsAndHintsAreForwardedToTheirNeighbours) {
    auto& hud = MakeHud();
    hud.SetRecyclingControlVisible(true, false);
    // With the later arguments left out the hint neither tracks its target nor carries a callback,
    // so the entry has no suffix.
    hud.ShowShadedHint(*hud.GetGameObject().Find("Settings")->GetComponent<Platform::RectTransform>(), "tap here");
    EXPECT_EQ((std::vector<std::string>{"recycling on", "hint tap here"}), neighbour->calls);
    int freed = 0;
    GameHudManager::SetHandlers({.FreeAllEmojies = [&] { ++freed; }});
    hud.HideAllUI();
    EXPECT_EQ(1, freed);
    hud.SetVisible(false);
    EXPECT_FALSE(hud.GetGameObject().ActiveSelf());
}

TEST_F(GameHudManagerTest, ACopyOfTheTemplatePointsIntoItsOwnTree) {
    auto& hud = MakeHud();
    // Switched off before copying, so the copy can be activated as a finished tree, just as
    // MakeHud does with the first one.
    hud.GetGameObject().SetActive(false);
    auto& copy = Platform::Object::Instantiate(hud);
    copy.GetGameObject().SetActive(true);
    auto& tree = copy.GetGameObject();
    for (Currency c : {Currency::Gems, Currency::Keys, Currency::Tickets, Currency::Bucks}) {
        ASSERT_NE(nullptr, copy.GetCurrencyControl(c));
        // A pointer copied as it stands would still lead into the template's tree and fail here;
        // the copy's references have to be moved to its own children.
        EXPECT_TRUE(copy.GetCurrencyControl(c)->GetGameObject().IsChildOf(tree)) << Game::CurrencyInfo::Name(c);
    }
    ASSERT_NE(nullptr, copy.LoadingSplash());
    EXPECT_TRUE(copy.LoadingSplash()->GetGameObject().IsChildOf(tree));
    EXPECT_TRUE(copy.UIRecyclingController() != hud.UIRecyclingController());
    copy.ToggleDebugControls();
    // `debugControls` is the template's panel, so a toggle on the copy that reached it would turn
    // it on.
    EXPECT_FALSE(debugControls->GetGameObject().ActiveSelf()) << "the template's panel is untouched";
}

TEST_F(GameHudManagerTest, ACurrencyListedTwiceIsADuplicateKey) {
    auto& hud = MakeHud();
    GameHudManager::Parts parts;
    // The two entries name different controls, so it is the repeated currency that counts as the
    // duplicate.
    parts.CurrencyDescriptors = {{Currency::Gems, counters[Currency::Gems]}, {Currency::Gems, counters[Currency::Keys]}};
    hud.SetParts(parts);
    // SetParts takes the list without complaint; the error comes when the lookup by currency is
    // asked for.
    EXPECT_THROW(hud.CurrencyDescriptorsByType(), Platform::DuplicateKeyException);
}

TEST_F(GameHudManagerTest, FlyingCurrencyCountsTheCounterAtTheFirstHitAndBouncesItAtEachLanding) {
    auto& hud = MakeHud();
    auto& save = Save();
    save.SetGems(0, "test");
    hud.SetCurrency(Currency::Gems, 0, 0);
    std::vector<bool> onTop;
    // The save still holds 0 at this call and becomes 20 only afterwards. Reading the getter at
    // the start would leave the counter at 0; reading it at the first hit gives 20.
    hud.SetCurrencyWithFx(
        Currency::Gems, 20, [&] { return save.GetGems(); }, {0, 0, 5}, [&](bool top) { onTop.push_back(top); }, false, 0);
    save.SetGems(20, "test");
    Wait(3);
    EXPECT_EQ(20, Shows(Currency::Gems)) << "what the getter gave at the first hit";
    // Stops the test here if the callback never ran, since front() and back() need a non-empty
    // vector.
    ASSERT_FALSE(onTop.empty());
    EXPECT_TRUE(onTop.front()) << "raised while the icons fly";
    EXPECT_FALSE(onTop.back()) << "and put back after";
    EXPECT_EQ(Platform::Vector3(1, 1, 1), counters[Currency::Gems]->GetTransform().LocalScale()) << "back from the bounce";
}

}  // namespace
