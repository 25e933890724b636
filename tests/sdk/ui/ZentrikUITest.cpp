/*
 * Takes the SDK screen through its two uses, the consent popup and the debug menu. Both requests
 * wait: the popup for the remote messages and the menu for a version count above zero, and frames
 * must run before either appears. The fixture builds the screen through `UIManager::Init` after a
 * scene is active. In the menu test the links are replaced by counters, so the screen's own steps
 * are seen without the real menu.
 */
#include "sdk/ui/ZentrikUI.h"

#include <gtest/gtest.h>

#include "SdkUiTest.h"
#include "platform/core/Console.h"
#include "platform/device/UrlLauncher.h"
#include "platform/scene/SceneManager.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ui/UIManager.h"

using namespace ZentrikSdk;

namespace {

class ZentrikUITest : public SdkTests::SdkUiTest {
protected:
    void SetUp() override {
        SdkUiTest::SetUp();
        UIManager::InstallInZTManager();
        Platform::SceneManager::SetActiveScene(Platform::SceneManager::CreateScene("Main"));
        UIManager::Init();
        ui = ZentrikUI::getInstance();
        ASSERT_NE(ui, nullptr);
    }
    // Delivers the popup's texts and the privacy address as one configuration, keyed by the codes
    // the screen looks up. Until it arrives the popup has nothing to show.
    static void ArriveRemoteMessages() {
        RemoteConfigManager::Instance().ConfigInitialized(
            R"({"game_messages":[{"code":"gdpr_popup_title","text_en":"Your privacy"},)"
            R"({"code":"gdpr_popup_text_top","text_en":"We care."},{"code":"gdpr_popup_text_bottom","text_en":"Read the terms"},)"
            R"({"code":"gdpr_popup_button_accept","text_en":"I agree"},{"code":"gdpr_popup_button_ok","text_en":"OK"},)"
            R"({"code":"gdpr_privacy_url","text_en":"https://publisher.invalid/privacy"}],"game_settings":{}})");
    }
    ZentrikUI* ui = nullptr;
};

// Dormant in the game: the popup waits for the remote messages, then asks for the player's
// agreement before OK can be pressed.
TEST_F(ZentrikUITest, TheConsentPopupNeedsTheAgreementBeforeOk) {
    ZentrikUI::CallShowPopup();
    RunFrames(3);
    EXPECT_FALSE(ui->IsPopupShowed) << "no remote messages yet";
    ArriveRemoteMessages();
    // The popup was asked for earlier and is not asked for again: the waiting request picks up the
    // messages in this frame.
    RunFrames(1);
    ASSERT_TRUE(ui->IsPopupShowed);
    EXPECT_TRUE(ui->gdprPanel->ActiveInHierarchy());
    EXPECT_EQ(ui->textTitle->GetText(), "Your privacy");
    EXPECT_EQ(ui->textTop->GetText(), "We care.");
    EXPECT_EQ(ui->textBottom->GetText(), "Read the terms");
    EXPECT_EQ(ui->labelAccept->GetText(), "I agree");
    EXPECT_EQ(ui->labelOk->GetText(), "OK");
    // OK starts locked, and the unchecked mark and label colour say why. The accept button changes
    // all of these together.
    EXPECT_FALSE(ui->buttonOk->Interactable());
    EXPECT_TRUE(ui->checkedOff->ActiveSelf());
    EXPECT_EQ(ui->labelAccept->GetColor(), ZentrikUI::colorNotAccepted);

    ui->buttonAccept->OnClick().Raise();
    EXPECT_TRUE(ui->buttonOk->Interactable());
    EXPECT_TRUE(ui->checkedOn->ActiveSelf());
    EXPECT_FALSE(ui->checkedOff->ActiveSelf());
    EXPECT_EQ(ui->labelAccept->GetColor(), ZentrikUI::colorAccepted);

    // The bottom text is a button itself and opens the address that came under `gdpr_privacy_url`.
    ui->textBottom->GetComponent<Platform::Button>()->OnClick().Raise();
    EXPECT_EQ(Platform::UrlLauncher::OpenedUrls(), std::vector<std::string>{"https://publisher.invalid/privacy"});

    Platform::ConsoleCapture console;
    ui->buttonOk->OnClick().Raise();
    EXPECT_FALSE(ui->IsPopupShowed);
    EXPECT_FALSE(ui->GetGameObject().ActiveSelf());
    EXPECT_EQ(console.Count("ZentrikBridgeEditor [GrantGdprConsent]"), 1u);
    // The privacy click's event is recorded through the running loop, so it is read after the
    // queue has settled.
    Settle();
    EXPECT_EQ(Events("gdpr_privacy_click").size(), 1u);
}

TEST_F(ZentrikUITest, TheDebugMenuOpensOnceItsVersionListHasAnEntry) {
    std::size_t versions = 0;
    int downloads = 0, shown = 0, hidden = 0;
    auto& links = ZentrikUI::DebugMenuLinks();
    links.StartVersionsDownload = [&] { ++downloads; };
    // Reads the local variable at every call, so raising `versions` later is all it takes to end
    // the wait.
    links.VersionCount = [&] { return versions; };
    links.ShowDebugMenuPopup = [&] { ++shown; };
    links.HideDebugMenuPopup = [&] { ++hidden; };
    // Hidden first, so that the active screen checked below is the work of `ShowDebugMenu`.
    ui->HideZentrikUI();
    ui->ShowDebugMenu();
    // The repeated request joins the one that waits: one download, one popup and, at the end, one
    // event.
    ui->ShowDebugMenu();
    EXPECT_EQ(downloads, 1);
    EXPECT_TRUE(ui->GetGameObject().ActiveSelf());
    RunFrames(3);
    EXPECT_EQ(shown, 0);
    versions = 1;
    // Two frames run, yet the popup is shown once: the wait ends with the first positive count.
    RunFrames(2);
    EXPECT_EQ(shown, 1);
    ui->HideDebugMenu();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(ui->IsDebugMenuShown());
    EXPECT_FALSE(ui->GetGameObject().ActiveSelf());
    Settle();
    EXPECT_EQ(Events("show_debug_menu").size(), 1u);
}

}  // namespace
