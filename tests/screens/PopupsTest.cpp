// The small popups and screens: the version screens, the ads information popup, the energy popups
// and the in-scene windows, each from its content document.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "economy/EconomyLinks.h"
#include "framework/records/BuildInfo.h"
#include "platform/core/Clock.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/data/RecordSerializer.h"
#include "platform/nativesdk/NativeSdk.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "screens/AdsInformationPopup.h"
#include "screens/EnergyPopups.h"
#include "screens/NoticePopups.h"
#include "screens/PopupWindows.h"
#include "screens/PopupsContent.h"
#include "screens/ShortagePopups.h"
#include "screens/ResultScreen.h"
#include "screens/ResultScreenCurrencyReward.h"
#include "screens/ResultScreenTestSupport.h"
#include "screens/VersionScreens.h"
#include "services/ads/AdsImpressionResult.h"
#include "services/ads/AdsServiceStub.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/TutorialsData.h"
#include "ui/screens/UIScreenLayout.h"
#include "ui/screens/UserInputServiceExtensions.h"

namespace {

using Game::GameSaveData;

/// Entries (level, play, explore): (3, 1, 3), (3, 0, 0), (5, 3, 7).
constexpr const char* PopupSettings = R"({
    "_dailyBonusReward": 1000, "_moneyBonusIntervalHours": 4,
    "_adsInformationPopupSettings": {"_isPopupEnabled": true, "_adsInformationPopupData": [
        {"_showAtLevel": 3, "_playButtonAction": 1, "_exploreButtonAction": 3},
        {"_showAtLevel": 3, "_playButtonAction": 0, "_exploreButtonAction": 0},
        {"_showAtLevel": 5, "_playButtonAction": 3, "_exploreButtonAction": 7}]}})";

// Shared ground for the popup tests. A popup is opened through its static Open or Show, frames are
// stepped until its object is found and its in-animation is over, and then its own buttons or the
// back button are pressed. Results are read from callbacks, the console, the recorded native calls
// and the save.
class PopupsTest : public ResultScreenTests::ResultScreenTest {
protected:
    // The native SDK is a process-wide instance, so its recorded calls are cleared or Events would
    // count those of earlier tests. The economy links are copied, given the recording neighbour as
    // store and installed again, which keeps the other links.
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::PopupsContent::Register();
        Platform::NativeSdk::NativeSdk::Instance().Reset();
        auto links = Game::EconomyLinks::Current();
        links.Store = _neighbours;
        Game::EconomyLinks::Install(links);
    }
    // The derived fixtures change _settings before PopupsTest::SetUp runs, in a constructor or at
    // the top of their own SetUp.
    std::string SettingsText() const override { return _settings; }

    // Opening a popup does not create its object at once, so this steps frames until a T is found.
    // The result is null if the wait ends without one, which is why callers assert on it before
    // use.
    template <class T>
    T* Loaded() {
        T* found = nullptr;
        StepUntil([&] { return (found = Platform::SceneManager::FindFirstObjectByType<T>()) != nullptr; });
        return found;
    }
    // True as soon as no T is found, so it cannot tell a closed screen from one that was not there
    // yet. Tests first make sure that the screen had loaded or had called back.
    template <class T>
    bool Gone() {
        return StepUntil([] { return Platform::SceneManager::FindFirstObjectByType<T>() == nullptr; });
    }
    // Waits twice: for the object, then for the end of its in-animation, before which a press
    // could be ignored. A null result means that no T was loaded.
    template <class T>
    T* Interactable() {
        T* found = Loaded<T>();
        if (found) StepUntil([&] { return found->Interactable(); });
        return found;
    }
    // Picks the trackEvent calls whose first argument is the event name and returns each call as
    // text, so a test can count them and search them for parameters.
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& call : Platform::NativeSdk::NativeSdk::Instance().Calls("trackEvent"))
            if (call.Text(0) == name) found.push_back(call.ToString());
        return found;
    }

    /// The result screen's settings with the popups' blocks.
    std::string _settings = std::string(ResultScreenTests::Settings).substr(0, std::string(ResultScreenTests::Settings).rfind('}')) + "," +
                            std::string(PopupSettings).substr(1);
};

// --- the version screens

TEST_F(PopupsTest, TheLockScreenCoversEverythingIgnoresBackAndLeavesOnlyByForce) {
    // Back is pressed on three successive frames while the screen may still be coming in, and once
    // more a second into the test, so both phases are covered.
    auto hook = std::make_shared<Game::GameVersionLockScreenHook>();
    hook->Show("1.5.0");
    auto* screen = Loaded<Game::GameVersionLockScreen>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(Game::GameVersionLockScreen::SortingOrder, screen->GetCanvas()->SortingOrder());
    // The formatter is run on a pattern made up here, so the check covers the version passed in
    // and not the wording of the localized text.
    EXPECT_EQ("needs 1.5.0", screen->_message->GetFormatter()(Platform::CultureCatalog::CurrentCulture(), "needs {0}"));
    for (int press = 0; press < 3; ++press) {
        PressBack();
        Step();
    }
    // StepUntil with a number takes a point on the test's clock, not a duration; where a duration
    // is needed, Elapsed() is added.
    StepUntil(1.0);
    PressBack();
    StepUntil(2.0);
    ASSERT_NE(nullptr, Platform::SceneManager::FindFirstObjectByType<Game::GameVersionLockScreen>()) << "back does nothing";
    hook->Hide();
    EXPECT_TRUE(Gone<Game::GameVersionLockScreen>());
    Step();
    // The extra frame comes before the count. An entry left behind would swallow the next back
    // press meant for another screen.
    EXPECT_EQ(0u, _backButton->Count()) << "no back-button entry left";
}

TEST_F(PopupsTest, ALockScreenHiddenBeforeItLoadedClosesAsSoonAsItDoes) {
    Game::GameVersionLockScreenHook hook;
    hook.Show("2.0.0");
    // Hide comes before any frame has run, so there is no screen to close yet and the request has
    // to be remembered. The screen is still expected to appear, as Loaded checks, and then to go
    // by itself.
    hook.Hide();
    ASSERT_NE(nullptr, Loaded<Game::GameVersionLockScreen>());
    EXPECT_TRUE(Gone<Game::GameVersionLockScreen>());
    Step();
    EXPECT_EQ(0u, _backButton->Count());
}

TEST_F(PopupsTest, TheCloudSaveAlertNamesBothVersionsAndClosesOnBackOnceIn) {
    Game::CloudSaveAlertScreen::Show(Game::CloudSaveAlertScreen::Input{"1.4.0"});
    auto* alert = Loaded<Game::CloudSaveAlertScreen>();
    ASSERT_NE(nullptr, alert);
    const auto format = alert->_message->GetFormatter();
    const auto text = format(Platform::CultureCatalog::CurrentCulture(), "{0} > {1}");
    // The first character of the build version is replaced by 'v' in the expected text, and the
    // next line checks that the version itself starts with that letter, so the two must agree.
    EXPECT_EQ("1.4.0 > v" + std::string(Wendax::BuildInfo::FormatedVersion()).substr(1), text);
    EXPECT_EQ('v', Wendax::BuildInfo::FormatedVersion().front());
    // This press falls into the in-animation and must have no effect. The same press after
    // Interactable turns true closes the alert.
    PressBack();
    Step();
    EXPECT_NE(nullptr, Platform::SceneManager::FindFirstObjectByType<Game::CloudSaveAlertScreen>()) << "in-animation";
    StepUntil([&] { return alert->Interactable(); });
    PressBack();
    EXPECT_TRUE(Gone<Game::CloudSaveAlertScreen>());
}

TEST_F(PopupsTest, AScreenWithoutAnElementClosesAtOnceAndCallsItsOpenerBack) {
    // Registered after SetUp, so it stands in for the popup's regular content document. It has a
    // 'Shade' but no 'Window', the element that the error names.
    Platform::Resources::RegisterText("assets/Local/EnergyTutorialPopup.json",
                                      R"({"Roots": [{"Name": "EnergyTutorialPopup", "Children": [{"Name": "Shade"}]}]})");
    bool closed = false;
    Game::EnergyTutorialPopup::Open(30, [&] { closed = true; });
    // The opener must be called back even though the popup could not be built, or whoever waits
    // for the close would wait for good.
    EXPECT_TRUE(StepUntil([&] { return closed; }));
    EXPECT_EQ(1u, _console.Count("EnergyTutorialPopup: the scene has no element 'Window'"));
    EXPECT_TRUE(Gone<Game::EnergyTutorialPopup>());
}

// --- the ads information popup

TEST_F(PopupsTest, TheAdsInformationPopupShowsOnceALevelAndRunsTheFirstEntrysAction) {
    auto ads = std::make_shared<Wendax::AdsServiceStub>();
    // Built once and asked again after the popup has closed, so the answer has to follow the save
    // and not a state taken at construction.
    const Game::ResultScreenFlow flow;
    // Levels 3 and 5 have entries in PopupSettings and level 4 has none.
    EXPECT_TRUE(flow.IsAdsInformationPopupDue(3));
    EXPECT_TRUE(flow.IsAdsInformationPopupDue(5));
    EXPECT_FALSE(flow.IsAdsInformationPopupDue(4));

    bool closed = false;
    Game::AdsInformationPopup::Open(3, [&] { closed = true; });
    auto* popup = Interactable<Game::AdsInformationPopup>();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(1u, Events("ads_information_show").size());
    // Level 3 has two entries, with play actions 1 and 0. The interstitial logged below belongs to
    // action 1, so the first entry is the one used.
    popup->_playButton->Press();
    ASSERT_TRUE(StepUntil([&] { return closed; }));
    const auto choices = Events("ads_information_choice");
    ASSERT_EQ(1u, choices.size());
    EXPECT_NE(std::string::npos, choices[0].find("\"level\": 3"));
    EXPECT_NE(std::string::npos, choices[0].find("\"button\": \"ads\""));
    EXPECT_EQ(1u, _console.Count("AdsInformationPopup: interstitial ad_interstitial_ads_information_popup")) << "the interstitial asked for";
    EXPECT_FALSE(flow.IsAdsInformationPopupDue(3)) << "recorded";

    // Not after a restart: the record keeps the level.
    const auto json = Platform::RecordSerializer::ToJson(*GameSaveData::Instance());
    const auto reloaded = Platform::RecordSerializer::FromJson<GameSaveData>(json);
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(reloaded->AdsInformationPopupSaveData.AdsInformationPopupWasShown(3));

    closed = false;
    Game::AdsInformationPopup::Open(5, [&] { closed = true; });
    popup = Interactable<Game::AdsInformationPopup>();
    ASSERT_NE(nullptr, popup);
    // The explore action of level 5 is 7. The console was not cleared since level 3, so a count
    // that stays at 1 means that this press asked for no further interstitial.
    popup->_exploreButton->Press();
    ASSERT_TRUE(StepUntil([&] { return closed; }));
    EXPECT_TRUE(GameSaveData::Instance()->AdsInformationPopupSaveData.AdsInformationPopupWasShown(5));
    EXPECT_EQ(1u, _console.Count("AdsInformationPopup: interstitial ad_interstitial_ads_information_popup")) << "an unknown action only closes";
}

// The entry for level 3 is there but the popup is switched off, so the flag alone decides.
class DisabledAdsInformationTest : public PopupsTest {
protected:
    // Done in the constructor because googletest calls SetUp after it. The settings are cut at
    // their last brace, and the raw string adds the new block together with the closing brace.
    DisabledAdsInformationTest() {
        _settings = std::string(ResultScreenTests::Settings).substr(0, std::string(ResultScreenTests::Settings).rfind('}')) +
                    R"(, "_adsInformationPopupSettings": {"_isPopupEnabled": false,
                        "_adsInformationPopupData": [{"_showAtLevel": 3, "_playButtonAction": 1}]}})";
    }
};

TEST_F(DisabledAdsInformationTest, ADisabledPopupIsNeverDueAndRecordsNothing) {
    EXPECT_FALSE(Game::ResultScreenFlow().IsAdsInformationPopupDue(3));
    // Asking whether the popup is due must not mark a level as shown.
    EXPECT_TRUE(GameSaveData::Instance()->AdsInformationPopupSaveData._adsInformationPopupLevels.empty());
}

// --- the energy popups

TEST_F(PopupsTest, ABackPressDuringAnyEnergyPopupsInAnimationIsSwallowed) {
    // One popup per pass: not enough energy, energy loss, then the tutorial. Each pass ends with
    // its popup closed, so the lookups below find the current kind and not one left from before.
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        bool closed = false;
        const auto onClosed = [&] { closed = true; };
        if (kind == 0) Game::NotEnoughEnergyPopup::Open({}, onClosed);
        if (kind == 1) Game::EnergyLossPopup::Open(onClosed);
        if (kind == 2) Game::EnergyTutorialPopup::Open(90, onClosed);
        // Waits only until the screen is listed, not until it is interactable, because the back
        // press has to land inside the in-animation.
        ASSERT_TRUE(StepUntil([] { return !Wendax::UIScreenLayout::Screens().empty(); }));
        Step();
        PressBack();
        // Gives a wrongly accepted press a tenth of a second to take effect before the checks.
        StepUntil(0.1 + Elapsed());
        EXPECT_FALSE(closed);
        EXPECT_EQ(1u, Wendax::UIScreenLayout::Screens().size());
        // Close through its own button once it is in.
        if (auto* popup = Platform::SceneManager::FindFirstObjectByType<Game::NotEnoughEnergyPopup>()) {
            StepUntil([&] { return popup->Interactable(); });
            popup->_closeButton->Press();
        } else if (auto* loss = Platform::SceneManager::FindFirstObjectByType<Game::EnergyLossPopup>()) {
            StepUntil([&] { return loss->Interactable(); });
            loss->_stayButton->Press();
        } else if (auto* tutorial = Platform::SceneManager::FindFirstObjectByType<Game::EnergyTutorialPopup>()) {
            StepUntil([&] { return tutorial->Interactable(); });
            tutorial->_getButton->Press();
        }
        // Reached through the popup's own button, which shows that the swallowed back press did
        // not leave it stuck.
        ASSERT_TRUE(StepUntil([&] { return closed; }));
    }
}

TEST_F(PopupsTest, TheEnergyStoreClosedWithoutAPurchaseBringsThePopupBackAfterABundleClosesIt) {
    bool closed = false;
    Game::NotEnoughEnergyPopup::Open({}, [&] { closed = true; });
    auto* popup = Interactable<Game::NotEnoughEnergyPopup>();
    ASSERT_NE(nullptr, popup);
    // The order matters: without a purchase the popup returns and its store button can be pressed
    // again, while the purchase in the second pass closes it for good.
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought);
        popup->_openStoreButton->Press();
        EXPECT_FALSE(popup->Interactable());
        // The neighbour store keeps the callback it was opened with. It turns up some frames after
        // the press, once the popup has animated out.
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(_neighbours->energyStoreClosed); })) << "after the out-animation";
        StepUntil(Elapsed() + 1.0);
        // The exchange empties the slot before the callback runs. Otherwise the second pass would
        // find the old callback there and go on before the store had been opened again.
        std::exchange(_neighbours->energyStoreClosed, {})(bought);
        if (!bought) {
            EXPECT_TRUE(StepUntil([&] { return popup->Interactable(); })) << "in again";
            EXPECT_FALSE(closed);
        }
    }
    EXPECT_TRUE(StepUntil([&] { return closed; }));
    // Two openings, one for each pass, both under the placement of this popup.
    EXPECT_EQ(2, std::count(_neighbours->calls.begin(), _neighbours->calls.end(), "energy store not_enough_energy_popup"));
}

TEST_F(PopupsTest, PressingExitTwiceLeavesTheLevelOnce) {
    bool closed = false;
    Game::EnergyLossPopup::Open([&] { closed = true; });
    auto* popup = Interactable<Game::EnergyLossPopup>();
    ASSERT_NE(nullptr, popup);
    popup->_exitButton->Press();
    // No frame runs between the two presses, so the popup has to ignore the second one from its
    // own state; it is still loaded and its button can still be pressed.
    popup->_exitButton->Press();
    EXPECT_TRUE(StepUntil([&] { return closed; }));
    EXPECT_EQ(1u, _console.Count("EnergyLossPopup: leaving the level for the map")) << "left once";
}

// --- the in-scene windows


// --- the notices

TEST_F(PopupsTest, TheInvalidPackPopupAnswersOnlyByItsButtonsAndTellsWhichOneWasPressed) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        // An optional keeps "not answered yet" apart from the answer false, which a plain bool
        // could not do.
        std::optional<bool> answer;
        Game::InvalidBoosterPopup::Open(Game::InventoryPackType::None, [&](bool openPack) { answer = openPack; });
        auto* popup = Interactable<Game::InvalidBoosterPopup>();
        ASSERT_NE(nullptr, popup);
        PressBack();
        StepUntil(Elapsed() + 0.5);
        // Half a second later the question is still open, so back neither closes the popup nor
        // counts as a no.
        EXPECT_FALSE(answer.has_value()) << "back does not answer it";
        (yes ? popup->_yesButton : popup->_noButton)->Press();
        ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(yes, *answer);
        EXPECT_TRUE(Gone<Game::InvalidBoosterPopup>());
    }
}

TEST_F(PopupsTest, TheBonusInfoFromTheCurrencyStageAndThePaintingHintCloseByTheirBlockerOrBack) {
    // The currency stage's info control opens the bonus popup; its touch blocker closes it.
    auto& stageObject = Platform::GameObject::Create("CurrencyRewards");
    // The component sits on a bare object without the rest of the result screen, so ShowInfoPopup
    // has to work without the currency stage having run.
    stageObject.AddComponent<Game::ResultScreenCurrencyReward>().ShowInfoPopup();
    auto* bonus = Interactable<Game::ResultBonusInfoPopup>();
    ASSERT_NE(nullptr, bonus);
    bonus->_touchBlocker->Press();
    EXPECT_TRUE(Gone<Game::ResultBonusInfoPopup>());

    // The painting hint is shown once: closing it by back clears the pending hint.
    auto* save = GameSaveData::Instance();
    ASSERT_NE(nullptr, save);
    // A precondition: the hint must be pending at the start, or the check after closing would
    // prove nothing.
    ASSERT_TRUE(save->Tutorials().PaintPopup);
    bool closed = false;
    Game::WallPaintingInfoPopup::Open([&] { closed = true; });
    ASSERT_NE(nullptr, Interactable<Game::WallPaintingInfoPopup>());
    PressBack();
    ASSERT_TRUE(StepUntil([&] { return closed; }));
    EXPECT_FALSE(save->Tutorials().PaintPopup);
    // The test created this object itself, outside any popup, so the test removes it.
    Platform::GameObject::DestroyImmediate(&stageObject);
}

// These windows live inside a scene and are not opened by a static call, so the tests build the
// objects by hand and wire up the fields that the window uses.
class PopupWindowsTest : public PopupsTest {
protected:
    /// A daily bonus window with three elements and an apply button, inactive.
    Game::DailyBonusWindow& Window() {
        auto& root = Platform::GameObject::Create("DailyBonusWindow");
        // Inactive while it is put together, so the window does not wake before its fields are
        // set. TryShow is called on it in this state.
        root.SetActive(false);
        auto& group = root.AddComponent<Platform::CanvasGroup>();
        // The children have to exist before the Find calls below look them up by name.
        for (const char* name : {"Icon", "Description", "Currency", "Apply"}) root.CreateChild(name);
        auto& apply = root.Find("Apply")->AddComponent<Wendax::UI::WenButton>();
        auto& window = root.AddComponent<Game::DailyBonusWindow>();
        window._root = &group;
        window._applyButton = &apply;
        window._icon = root.Find("Icon");
        window._description = root.Find("Description");
        window._currencyContainer = root.Find("Currency");
        return window;
    }
};

TEST_F(PopupWindowsTest, ElementsEnterOneByOneAndTheWindowTurnsInteractableWithTheApplyButton) {
    auto& window = Window();
    bool hidden = false;
    window.TryShow([&] { hidden = true; });
    const double start = Elapsed();
    // Holds the time at which each element's scale first rose above zero, which marks the start of
    // its entrance. An element that never enters reads as 0 below and misses its expected time.
    std::map<std::string, double> entered;
    double interactable = -1;
    // Runs the full second even when everything is in, so a window that hid itself afterwards
    // would be noticed through the callback.
    while (Elapsed() - start < 1.0) {
        Step();
        for (const char* name : {"Icon", "Description", "Currency", "Apply"})
            if (!entered.contains(name) && window.GetGameObject().Find(name)->GetTransform().LocalScale().x > 0)
                entered[name] = Elapsed() - start;
        // Notes the first frame on which the group accepts input. The initial -1 stays if that
        // never happens and fails the check.
        if (interactable < 0 && window._root->Interactable()) interactable = Elapsed() - start;
    }
    // Icon, description and currency start 0.075 seconds apart. The apply button starts together
    // with the currency, and input opens at 0.6, which is 0.3 after that.
    for (const auto& [name, at] : std::vector<std::pair<std::string, double>>{
             {"Icon", 0.15}, {"Description", 0.225}, {"Currency", 0.3}, {"Apply", 0.3}})
        EXPECT_NEAR(at, entered[name], 0.021) << name;
    EXPECT_NEAR(0.6, interactable, 0.021);
    EXPECT_FALSE(hidden);
}

TEST_F(PopupWindowsTest, TheDailyBonusIsStampedFourHoursOfLocalTimeAheadAndPaysDoubleOnRequest) {
    // 2024-01-01 00:00 local time.
    Platform::Clock::SetLocalUtcOffset(Platform::TimeSpan::FromHours(2));
    // The device clock is set in UTC, so the two hours of offset are taken off to make local time
    // midnight.
    Platform::Clock::SetDeviceUtcTicks(638396640000000000 - Platform::TimeSpan::FromHours(2).Ticks());
    auto* save = GameSaveData::Instance();
    EXPECT_TRUE(Game::DailyBonusWindow::IsDailyBonusAvailable()) << "never taken";
    const auto bucks = save->GetBucks();
    auto& window = Window();
    Game::DailyBonusWindow::GetDailyReward(window, 1);
    // The stamp is in local ticks: the difference from midnight is 144000000000 ticks of 100
    // nanoseconds, or 14400 seconds, the four hours of _moneyBonusIntervalHours.
    EXPECT_EQ(638396784000000000, save->NextMoneyBonusTimestamp);
    EXPECT_EQ(bucks + 1000, save->GetBucks());
    Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(1));
    EXPECT_EQ(std::make_tuple(3, 59, 59), Game::DailyBonusWindow::GetTimeToNextBonus());
    EXPECT_FALSE(Game::DailyBonusWindow::IsDailyBonusAvailable());
    // One second has already passed, so 14399 more reach the stamp exactly. The bonus counts as
    // available at that very moment, with nothing left to wait.
    Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(4 * 3600 - 1));
    EXPECT_TRUE(Game::DailyBonusWindow::IsDailyBonusAvailable()) << "at 04:00";
    EXPECT_EQ(std::make_tuple(0, 0, 0), Game::DailyBonusWindow::GetTimeToNextBonus());
    Game::DailyBonusWindow::GetDailyReward(window, 2);
    // 1000 from the first reward and 2 * 1000 from this one, counted from the balance at the
    // start.
    EXPECT_EQ(bucks + 3000, save->GetBucks()) << "doubled: 2000";
    // Whole days drop out of the hours.
    save->NextMoneyBonusTimestamp += Platform::TimeSpan::FromHours(26).Ticks();
    EXPECT_EQ(std::make_tuple(6, 0, 0), Game::DailyBonusWindow::GetTimeToNextBonus());
}

TEST_F(PopupWindowsTest, AWindowThatIsNotAvailableCallsBackAtOnce) {
    // The claimed flag is what makes this window unavailable.
    GameSaveData::Instance()->IsFreeGemsClaimed = true;
    auto& root = Platform::GameObject::Create("Gems");
    root.SetActive(false);
    auto& window = root.AddComponent<Game::StartFreeGemsWindow>();
    bool hidden = false;
    window.TryShow([&] { hidden = true; });
    // No frame is stepped after TryShow, so the callback has to run inside the call. The window's
    // object stays inactive.
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(root.ActiveSelf());
}

// --- the shortage popups

/// A store section that keeps what it was given; the test completes its purchases.
class RecordingProductsContainer final : public Game::StoreProductsContainerBase {
public:
    // Keeps copies of the configuration and of the delay as it stood on entry, and creates no
    // products. The delay is passed by reference but left unchanged.
    void InitializeProducts(const Config& config, float& flareDelay) override {
        configs.push_back(config);
        flareDelays.push_back(flareDelay);
    }
    void AnimateIn(float, float&) override {}
    // Raises the event that reports a finished purchase, so the popup reacts as it would to a real
    // one, without any store behind it.
    void Complete(const Game::IAPStoreProductSettings& product) { _productPurchaseCompleted.Raise(product); }

    std::vector<Config> configs;
    std::vector<float> flareDelays;
};

/// The store's bucks list holds GetParam() products ("bucks_0", ...), the second labelled;
/// a rewarded video when bucks run short gives 400.
class ShortagePopupsTest : public PopupsTest, public ::testing::WithParamInterface<int> {
protected:
    // The product list and the offer are spliced into _settings before PopupsTest::SetUp, which
    // comes before any popup reads them. With a parameter of 2 the list is bucks_0 and bucks_1,
    // joined by a comma placed before each product except the first.
    void SetUp() override {
        std::string products;
        for (int k = 0; k < GetParam(); ++k)
            products += std::string(k ? "," : "") + R"({"_productId": "bucks_)" + std::to_string(k) +
                        R"(", "_reward": {"_rewardType": 1, "_id": "Bucks", "_value": 1000}})";
        _settings = _settings.substr(0, _settings.rfind('}')) +
                    R"(, "_iapSettings": {"_notEnoughCurrencyAmount": 400, "_iapStoreSettings": {"_bucks": [)" + products +
                    R"(], "_specialOffers": [{"productId": "bucks_1", "specialOfferType": 1}]}}})";
        PopupsTest::SetUp();
        // The maker is static. Once it is set, a popup that asks for a products container gets the
        // recording one, added to the holder object it passes in.
        Game::StoreProductsContainerBase::SetMaker(
            [](Platform::GameObject& holder) -> Game::StoreProductsContainerBase* { return &holder.AddComponent<RecordingProductsContainer>(); });
    }
    // The tracking record and the maker are static and would outlive the fixture, so both are
    // cleared before the base takes down the rest.
    void TearDown() override {
        Wendax::Analytics::AnalyticsHelper::ResetPurchaseTrackingData();
        Game::StoreProductsContainerBase::SetMaker({});
        PopupsTest::TearDown();
    }
    // A missing source is returned as "none", so the tests can compare plain strings both for a
    // record that is set and for one that was reset.
    static std::string TrackedSource() {
        return Wendax::Analytics::AnalyticsHelper::GetPurchaseTrackingData("").ActionSource.value_or("none");
    }
};

TEST_P(ShortagePopupsTest, TheCashPopupOffersTheFirstThreeBucksProductsAndClosesOnAPurchase) {
    bool closed = false;
    Game::NotEnoughCashInHousePopup::Open([&] { closed = true; });
    // The first popup is still open, so this request must be dropped. Its callback fails the test
    // if it is ever run.
    Game::NotEnoughCashInHousePopup::Open([&] { ADD_FAILURE() << "a second popup while one is open"; });
    auto* popup = Interactable<Game::NotEnoughCashInHousePopup>();
    ASSERT_NE(nullptr, popup);
    EXPECT_FLOAT_EQ(500.0f, popup->PlaneDistance());
    EXPECT_EQ("not_enough_cash_in_house", TrackedSource());
    // The popup holds its container as the base type. The cast succeeds only if the container came
    // from the maker set in SetUp.
    auto* container = dynamic_cast<RecordingProductsContainer*>(popup->_offersContainer.Get());
    ASSERT_NE(nullptr, container);
    ASSERT_EQ(1u, container->configs.size());
    const auto& config = container->configs[0];
    std::vector<std::string> shown;
    for (const auto& product : config.productsSettings) shown.push_back(product._productId);
    const std::vector<std::string> all = {"bucks_0", "bucks_1", "bucks_2", "bucks_3", "bucks_4"};
    // At most three products are offered: both of them when the store has two, and bucks_0 to
    // bucks_2 when it has five.
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + std::min(GetParam(), 3)), shown);
    EXPECT_EQ("NotEnoughCashInHouse", config.placement);
    EXPECT_EQ("ad_rewarded_house_get_bucks_popup", config.rewardedPlacement);
    EXPECT_EQ(1u, config.specialOffers.count("bucks_1"));
    EXPECT_FLOAT_EQ(0.0f, container->flareDelays[0]);

    container->Complete(config.productsSettings[0]);
    ASSERT_TRUE(StepUntil([&] { return closed; }));
    EXPECT_EQ("none", TrackedSource()) << "the popup set the record, so it resets it";
}

TEST_P(ShortagePopupsTest, TheCashPopupLeavesARecordItDidNotSetAndGoesToTheMapOrClosesByItsBlocker) {
    for (const bool toMap : {true, false}) {
        SCOPED_TRACE(toMap);
        // The record exists before the popup opens, as if the player had come from a store button.
        // The popup must then not claim it, so "store_button" is still there after it closes.
        Wendax::Analytics::AnalyticsHelper::SetPurchaseTrackingData("store_button", Wendax::Analytics::ActionInitiator::User);
        bool closed = false;
        Game::NotEnoughCashInHousePopup::Open([&] { closed = true; });
        auto* popup = Interactable<Game::NotEnoughCashInHousePopup>();
        ASSERT_NE(nullptr, popup);
        EXPECT_FALSE(popup->OwnsTrackingData());
        (toMap ? popup->_toMapButton : popup->_touchBlocker)->Press();
        ASSERT_TRUE(StepUntil([&] { return closed; }));
        EXPECT_EQ("store_button", TrackedSource());
        EXPECT_EQ(toMap ? 1u : 0u, _console.Count("NotEnoughCashInHousePopup: back to the map."));
        // Without this the message from the first pass would still be counted in the second, where
        // none is expected.
        _console.Clear();
    }
}

TEST_P(ShortagePopupsTest, AWatchedVideoOfTheCurrencyPopupPaysItsAmountOnceAndAPlainCloseHasNoResult) {
    auto* save = GameSaveData::Instance();
    // Collects every callback: an output for a paid video and an empty optional for a plain close.
    // The size of the list shows how many times the popup reported.
    std::vector<std::optional<Game::NotEnoughCurrencyPopup::Output>> results;
    Game::NotEnoughCurrencyPopup::Open([&](auto output) { results.push_back(output); });
    auto* popup = Interactable<Game::NotEnoughCurrencyPopup>();
    ASSERT_NE(nullptr, popup);
    // The amount is _notEnoughCurrencyAmount from the settings.
    EXPECT_EQ("400", popup->_currencyAmount->GetText());
    EXPECT_EQ("ad_rewarded_get_bucks", popup->_rewardedVideoButton->AdsPlacement());
    const auto bucks = save->GetBucks();
    // A result made from the Ok code alone does not count as a watched video: nothing is paid and
    // the popup stays open.
    popup->OnAdImpressionCompleted(Wendax::AdsImpressionResult(Wendax::AdsImpressionResultCode::Ok));
    Step();
    EXPECT_EQ(bucks, save->GetBucks()) << "not watched: nothing";
    EXPECT_TRUE(results.empty());
    const Wendax::AdsImpressionResult watched(true);
    popup->OnAdImpressionCompleted(watched);
    // Reported twice with no frame between, so the popup has to remember that it has paid. The
    // balance grows by 400 and not by 800.
    popup->OnAdImpressionCompleted(watched);
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    EXPECT_EQ(bucks + 400, save->GetBucks()) << "paid once";
    ASSERT_TRUE(results[0].has_value());
    EXPECT_TRUE(results[0]->IsCurrencyReceived);

    Game::NotEnoughCurrencyPopup::Open([&](auto output) { results.push_back(output); });
    // The first popup is gone, so the pointer has to be looked up again before its buttons are
    // used.
    popup = Interactable<Game::NotEnoughCurrencyPopup>();
    ASSERT_NE(nullptr, popup);
    popup->_closeButton->Press();
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }));
    EXPECT_FALSE(results[1].has_value());
}

TEST_P(ShortagePopupsTest, TheLikesPopupClosesOnAnyEndOfItsVideoButNotOnItsGemButton) {
    // The video ends in success in one pass and in failure in the other, and the popup closes
    // either way.
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success);
        bool closed = false;
        Game::NoLikesPopup::Open([&] { closed = true; });
        auto* popup = Interactable<Game::NoLikesPopup>();
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ(10, popup->Order());
        EXPECT_FLOAT_EQ(500.0f, popup->PlaneDistance());
        auto* video = popup->_rewardedButton->ActiveButton();
        ASSERT_NE(nullptr, video);
        EXPECT_EQ("ad_rewarded_add_likes", video->Config().adsPlacement);
        EXPECT_EQ("ad_rewarded_add_likes", video->Config().ticketsPlacement);
        popup->_gemButton->Press();
        StepUntil(Elapsed() + 0.5);
        EXPECT_FALSE(closed) << "the gem button does nothing";
        // Raises the completion event directly, so no ad has to be played for the popup to see the
        // end of its video.
        video->UseCompleted().Raise(*video, success);
        ASSERT_TRUE(StepUntil([&] { return closed; }));
    }
    bool closed = false;
    Game::NotEnoughGemsPopup::Open([&] { closed = true; });
    auto* gems = Interactable<Game::NotEnoughGemsPopup>();
    ASSERT_NE(nullptr, gems);
    gems->_touchBlocker->Press();
    EXPECT_TRUE(StepUntil([&] { return closed; }));
}

// Runs each ShortagePopupsTest test twice, with fewer products than the three that the cash popup
// offers and with more.
INSTANTIATE_TEST_SUITE_P(BucksProducts, ShortagePopupsTest, ::testing::Values(2, 5));

TEST_F(PopupsTest, ACurrencyItemIsSelectedByAClickOrByASuccessfulVideoOnly) {
    // Made inactive, as a scene's builder makes them, and woken together.
    auto& root = Platform::GameObject::Create("Items");
    root.SetActive(false);
    auto& cash = root.CreateChild("Cash");
    auto& item = cash.AddComponent<Game::NotEnoughCashItem>();
    item._button = &cash.AddComponent<Wendax::UI::WenButton>();
    auto& minis = root.CreateChild("Minis");
    auto& video = minis.CreateChild("Video");
    video.AddComponent<Wendax::UI::WenButton>();
    auto& ads = video.AddComponent<Wendax::UI::AdsButtonContainer>();
    // The container hands out the completion event used below; the video module is the button it
    // works with.
    ads.SetButton(&video.AddComponent<Wendax::UI::RewardedVideoButtonModule>());
    auto& minisItem = minis.AddComponent<Game::NotEnoughCurrencyMinisItem>();
    minisItem._button = &minis.AddComponent<Wendax::UI::ComplexButton>();
    root.SetActive(true);
    std::vector<std::string> selected;
    // The subscriptions are kept for the whole test, so that both items are still being listened
    // to when the later events are raised.
    std::vector<Platform::Subscription> listening;
    // The casts give both pointers one common type, which the braced list in the loop needs.
    for (Game::NotEnoughCurrencyItemBase* each : {static_cast<Game::NotEnoughCurrencyItemBase*>(&item),
                                                   static_cast<Game::NotEnoughCurrencyItemBase*>(&minisItem)})
        listening.push_back(each->ItemSelected().Subscribe([&](Game::NotEnoughCurrencyItemBase& chosen) { selected.push_back(chosen.Name()); }));
    item._button->Press();
    EXPECT_EQ(std::vector<std::string>{"Cash"}, selected);

    minisItem.Initialize();
    // A repeated Initialize must not add a second listener. With two, the successful video below
    // would put "Minis" in the list twice.
    minisItem.Initialize();
    EXPECT_EQ("ad_rewarded_sorting_level_popup", ads.Config().adsPlacement);
    EXPECT_EQ("ad_rewarded_sorting_level_popup", ads.Config().ticketsPlacement);
    // A failed use is raised first, so the list must still hold just "Cash" from the click.
    ads.UseCompleted().Raise(ads, false);
    EXPECT_EQ(1u, selected.size()) << "a failed use selects nothing";
    ads.UseCompleted().Raise(ads, true);
    EXPECT_EQ((std::vector<std::string>{"Cash", "Minis"}), selected) << "once, though initialised twice";
    // Destroys the items while the subscriptions and the list they write to still exist, since
    // locals are released after this line.
    Platform::GameObject::DestroyImmediate(&root);
}

}  // namespace
