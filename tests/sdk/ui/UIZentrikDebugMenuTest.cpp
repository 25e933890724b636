/*
 * Works the debug menu as a tester would: opens it through the SDK screen, presses its buttons and
 * reads the labels, cards and windows. The menu draws on the `DebugService` singleton for flags,
 * config versions and shown ads, and on the remote configuration and native SDK for device facts.
 * `SetUp` has to build the screen and install the menu's links before `Opened` can show it. Cards
 * exist only while their window is open.
 */
#include "sdk/ui/UIZentrikDebugMenu.h"

#include <gtest/gtest.h>

#include "SdkUiTest.h"
#include "platform/core/Console.h"
#include "platform/device/Clipboard.h"
#include "platform/device/QuitRequest.h"
#include "platform/scene/SceneManager.h"
#include "sdk/DebugService.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ui/UIManager.h"
#include "sdk/ui/ZentrikToast.h"
#include "sdk/ui/ZentrikUI.h"

using namespace ZentrikSdk;

namespace {

class UIZentrikDebugMenuTest : public SdkTests::SdkUiTest {
protected:
    void SetUp() override {
        SdkUiTest::SetUp();
        UIManager::InstallInZTManager();
        Platform::SceneManager::SetActiveScene(Platform::SceneManager::CreateScene("Main"));
        UIManager::Init();
        UIZentrikDebugMenu::InstallLinks();
        ui = ZentrikUI::getInstance();
        ASSERT_NE(ui, nullptr);
        // The screen holds the menu back until the version list has an entry, so the list is
        // filled before a test opens the menu. The first entry is the version in use, the second
        // the one to switch to.
        DebugService::Instance().VersionList = {{"1.0.0 (1)", "shipped", 1, ""}, {"1.0.1-qa", "qa", 1, ""}};
    }
    /// The menu as the shake opens it.
    UIZentrikDebugMenu& Opened() {
        ui->ShowDebugMenu();
        // The menu does not open within the call: the screen looks at the version count while
        // frames run.
        RunFrames(2);
        auto* menu = UIZentrikDebugMenu::GetInstance();
        // These are EXPECT checks because the ASSERT macros return without a value and so do not
        // compile in a function that returns a reference.
        EXPECT_NE(menu, nullptr);
        EXPECT_TRUE(menu && menu->GetGameObject().ActiveInHierarchy());
        return *menu;
    }
    static std::string Label(const Platform::ObjectRef<Platform::Button>& button) {
        return button->GetGameObject().GetComponentInChildren<Platform::Text>(true)->GetText();
    }
    ZentrikUI* ui = nullptr;
};

TEST_F(UIZentrikDebugMenuTest, TheMenuShowsTheSdkAndDeviceFacts) {
    // The configuration arrives before the menu opens, so its country and frame rate limits are
    // there when the texts are filled.
    RemoteConfigManager::Instance().ConfigInitialized(
        R"({"runtime":{"country":"DE","fps_tag_min_rate":25,"fps_tag_min_spikes":3}})");
    auto& menu = Opened();
    EXPECT_EQ(menu.configText->GetText(), "Config version: 1.0.0 (1)");
    EXPECT_EQ(menu.zentrikVersionText->GetText(), "Zentrik version: 2025033100");
    EXPECT_EQ(menu.idfaText->GetText(), "IDFA: 00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(menu.ipCountryText->GetText(), "Country: DE");
    EXPECT_TRUE(menu.localTimeText->GetText().starts_with("Local time: ")) << menu.localTimeText->GetText();
    // Only the length of the pattern counts: 12 characters of prefix and 19 of date and time make
    // 31, whatever the clock says.
    EXPECT_EQ(menu.localTimeText->GetText().size(), std::string("Local time: dd/MM/yyyy HH:mm:ss").size());
    EXPECT_EQ(menu.thermalState->GetText(), "Thermal state: nominal");
    EXPECT_EQ(menu.rateApp->GetText(), "Rate app: False");
    EXPECT_EQ(menu.minFPSRateText->GetText(), "Min FPS rate: 25");
    EXPECT_EQ(menu.minFPSSpikesText->GetText(), "Min FPS spikes: 3");
    EXPECT_EQ(menu.fpsTagsText->GetText(), "Tags wasn't detected");
    // The switches store "disabled" flags, so a flag that is false reads "On". The reload switch
    // below stores "enabled", and there false reads "Off".
    EXPECT_EQ(Label(menu.rewardedOffBtn), "Rewarded On");
    EXPECT_EQ(Label(menu.reloadConfigBtn), "Reload config Off");
    EXPECT_FALSE(menu.goConfigsWindow->ActiveSelf());
    EXPECT_FALSE(menu.goAdsInfoWindow->ActiveSelf());
}

// The thermal line is read again once a second while the menu shows, not every frame.
TEST_F(UIZentrikDebugMenuTest, TheThermalLineIsRefreshedOnceASecond) {
    auto& menu = Opened();
    Platform::NativeSdk::NativeSdkSettings hot;
    hot.ThermalState = "serious";
    // Restarting the native side with other settings changes the state it reports while the menu
    // stays open.
    RestartNative(hot);
    Advance(500);
    EXPECT_EQ(menu.thermalState->GetText(), "Thermal state: nominal");
    // 500 ms and 600 ms make 1100 ms, just past the one-second refresh. The refreshed line begins
    // with "Thermal:" and not with "Thermal state:" as on opening, so code matching this text must
    // expect both.
    Advance(600);
    EXPECT_EQ(menu.thermalState->GetText(), "Thermal: serious");
}

TEST_F(UIZentrikDebugMenuTest, TheSwitchesFlipTheDebugServicesFlagsAndTheirLabels) {
    auto& menu = Opened();
    auto& service = DebugService::Instance();
    struct Case {
        const char* name;
        Platform::ObjectRef<Platform::Button> button;
        // A pointer to the service's own flag, so each check reads its current value and not a
        // copy taken when the table was built.
        bool* flag;
        const char* off;
        const char* on;
    };
    const Case cases[] = {
        {"rewarded", menu.rewardedOffBtn, &service.RewardedDisabled, "Rewarded Off", "Rewarded On"},
        {"interstitial", menu.interstitialOffBtn, &service.InterstitialDisabled, "Interstitial Off", "Interstitial On"},
        {"banner", menu.bannerOffBtn, &service.BannerDisabled, "Banner Off", "Banner On"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first click disables the ad kind and the second enables it again, so every case
        // leaves its flag as it found it.
        c.button->OnClick().Raise();
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(Label(c.button), c.off);
        c.button->OnClick().Raise();
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(Label(c.button), c.on);
    }
    menu.reloadConfigBtn->OnClick().Raise();
    EXPECT_TRUE(service.ReloadConfigEnabled);
    EXPECT_EQ(Label(menu.reloadConfigBtn), "Reload config On");
    menu.reloadConfigBtn->OnClick().Raise();
    EXPECT_FALSE(service.ReloadConfigEnabled);
    EXPECT_EQ(Label(menu.reloadConfigBtn), "Reload config Off");
    menu.medDebuggerBtn->OnClick().Raise();
    Settle();
    EXPECT_EQ(Native().Calls("showMediationDebugger").size(), 1u);
    // The restart is only requested here; the test sees the recorded quit request and goes on
    // running.
    menu.closeAndReloadButton->OnClick().Raise();
    EXPECT_TRUE(Platform::QuitRequest::IsQuitRequested());
}

// One card per version, the one in use marked; a card's button binds its version (which fails
// here: no debug server is configured) and the title tells how it went.
TEST_F(UIZentrikDebugMenuTest, TheConfigsWindowListsTheVersionsAndACardBindsItsVersion) {
    auto& menu = Opened();
    menu.openConfigsBtn->OnClick().Raise();
    EXPECT_TRUE(menu.goConfigsWindow->ActiveSelf());
    // A reference, not a copy: the list behind it is emptied when the window closes.
    const auto& cards = menu.VersionCards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1]->titleText->GetText(), "1.0.1-qa");
    EXPECT_EQ(cards[1]->descriptionText->GetText(), "qa");
    EXPECT_TRUE(cards[0]->IsSelected()) << "the build's version";
    EXPECT_FALSE(cards[1]->IsSelected());
    EXPECT_FALSE(menu.versionCardView->GetGameObject().ActiveSelf()) << "the template stays hidden";

    // Capturing starts just before the click, so the count covers this selection alone.
    Platform::ConsoleCapture console;
    cards[1]->selectButton->OnClick().Raise();
    EXPECT_TRUE(cards[1]->IsSelected());
    EXPECT_FALSE(cards[0]->IsSelected());
    EXPECT_EQ(console.Count("Version selected: 1.0.1-qa"), 1u);
    // The choice holds although the update fails: the service already names the new version while
    // the title reports the failure.
    EXPECT_EQ(DebugService::Instance().GetVersion(), "1.0.1-qa");
    EXPECT_EQ(menu.selectVersionTitleText->GetText(), "VERSION UPDATE IS FAILED!") << "no debug server: at once";

    // The reference is copied before the window closes, because the list loses its entries. It
    // then tells whether the card object itself is gone, since `Get` gives null for a destroyed
    // one.
    auto first = cards[0];
    menu.closeConfigBtn->OnClick().Raise();
    // The objects are checked a frame later, so their destruction may wait until the frame has
    // run.
    RunFrames(1);
    EXPECT_FALSE(first.Get()) << "closing destroys the cards";
    EXPECT_TRUE(menu.VersionCards().empty());
    EXPECT_FALSE(menu.goConfigsWindow->ActiveSelf());
}

TEST_F(UIZentrikDebugMenuTest, TheAdsWindowListsTheShownAdsAndACardCopiesItsTexts) {
    // The ads are recorded before the window opens, since the cards are built from the service's
    // list on opening.
    DebugService::Instance().AddAdInfo("10:01", "rewarded", "net", "c1");
    DebugService::Instance().AddAdInfo("10:02", "interstitial", "unknown", "c2");
    auto& menu = Opened();
    menu.openAdsInfoBtn->OnClick().Raise();
    const auto& cards = menu.AdInfoCards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->adTime->GetText(), "AdTime: 10:01") << "oldest first";
    EXPECT_EQ(cards[1]->adType->GetText(), "AdType: interstitial");
    cards[0]->copyButton->OnClick().Raise();
    // The copied text joins the card's four lines, with their captions, by a comma and a space.
    EXPECT_EQ(Platform::Clipboard::GetText(), "AdTime: 10:01, AdType: rewarded, Ad Network: net, Creative Id: c1");
    ASSERT_NE(ZentrikToast::View(), nullptr);
    EXPECT_EQ(ZentrikToast::View()->uiText->GetText(), "Copied");
    menu.closeAdsInfoBtn->OnClick().Raise();
    // No frame has run since the click, so the list is emptied within the click itself.
    EXPECT_TRUE(menu.AdInfoCards().empty());
}

TEST_F(UIZentrikDebugMenuTest, CloseHidesTheMenuAndTheSdkScreen) {
    auto& menu = Opened();
    menu.closeButton->OnClick().Raise();
    EXPECT_FALSE(menu.GetGameObject().ActiveSelf());
    // The menu's own button must also reset the screen's state; otherwise the screen would still
    // count the menu as shown.
    EXPECT_FALSE(ui->IsDebugMenuShown());
    EXPECT_FALSE(ui->GetGameObject().ActiveSelf());
}

}  // namespace
