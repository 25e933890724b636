// The cloud-save screens from their content documents: the choice between two saves, the
// sign-in button with its info bubble, and the sign-in screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/device/Network.h"
#include "platform/storage/Resources.h"
#include "platform/nativesdk/NativeSdk.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "screens/CloudSaveContent.h"
#include "screens/CloudSavesSocialButtonController.h"
#include "screens/ResultScreenTestSupport.h"
#include "screens/SaveSelectionScreen.h"
#include "screens/SocialLoginScreen.h"
#include "state/GameSaveData.h"

namespace {

using Game::SavePreview;
using Game::SaveSelectionScreen;

// Screens are opened through their static Show calls and found again by type in the scene. Clicks
// are raised on the buttons' own events, and the choice comes back through a callback into
// `result`.
class CloudSaveScreensTest : public ResultScreenTests::ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        // The content documents are registered before a screen is shown, since the screens are
        // built from them.
        Game::CloudSaveContent::Register();
    }
    // Looks the screen up again on each try, because it does not exist yet right after Show and
    // takes further frames to become interactable. Callers assert on null before they use the
    // result.
    template <class T>
    T* Interactable() {
        T* found = nullptr;
        StepUntil([&] { return (found = Platform::SceneManager::FindFirstObjectByType<T>()) && found->Interactable(); });
        return found;
    }
    // Searches by type and not through a kept pointer, so a screen that has already been destroyed
    // is never touched.
    template <class T>
    bool Gone() {
        return StepUntil([] { return Platform::SceneManager::FindFirstObjectByType<T>() == nullptr; });
    }
    /// Opens the selection with the two saves; the result lands in `result`.
    SaveSelectionScreen* OpenSelection(int localLevel, int cloudLevel) {
        // One clock reading serves both saves, which makes the cloud save exactly 600 s older than
        // the local one. A cloud save with the higher level therefore has to win on level against
        // the time.
        const auto now = Platform::DateTime::UtcNow();
        SaveSelectionScreen::Show(
            Game::SaveSelectionScreenInput{SavePreview::Data(localLevel, 4, 1500, 30, now, false),
                                           SavePreview::Data(cloudLevel, 6, 1234567, 12, now.AddSeconds(-600), true)},
            [this](const std::optional<bool>& chosen) { result = chosen; });
        return Interactable<SaveSelectionScreen>();
    }
    // Matches the event's name exactly in the call's first argument and returns the whole call as
    // text, so a test can count the events and search their parameters.
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& call : Platform::NativeSdk::NativeSdk::Instance().Calls("trackEvent"))
            if (call.Text(0) == name) found.push_back(call.ToString());
        return found;
    }
    // Raises the click event directly, without a touch position or a raycast.
    static void Click(Wendax::UI::WenButton* button) { button->OnClick().Raise(); }

    // The outer optional tells whether the callback has run, the inner one what it said: true for
    // the cloud save, false for the local one, and empty when the screen closed without a choice.
    std::optional<std::optional<bool>> result;
};

TEST_F(CloudSaveScreensTest, SavesAreOrderedByLevelThenTime) {
    const auto t = Platform::DateTime::ParseIso("2026-03-01T10:00:00Z");
    struct Case {
        const char* name;
        int localLevel, cloudLevel;
        double cloudSecondsLater;
        int expected;
    };
    // A negative result puts the local save ahead, a positive one the cloud save. In the second
    // case the cloud save is 60 s older and still wins with 12 against 9, so time matters only
    // between equal levels.
    const Case cases[] = {{"local level higher", 9, 4, 0, -1},
                          {"cloud level higher", 9, 12, -60, 1},
                          {"same level, local later", 5, 5, -60, -1},
                          {"same level, cloud later", 5, 5, 60, 1},
                          {"same level and time: the cloud", 5, 5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The other fields are 0 on both sides, so level and time alone can decide.
        EXPECT_EQ(c.expected, SaveSelectionScreen::CompareSaves(SavePreview::Data(c.localLevel, 0, 0, 0, t, false),
                                                                SavePreview::Data(c.cloudLevel, 0, 0, 0, t.AddSeconds(c.cloudSecondsLater), true)));
    }
}

TEST_F(CloudSaveScreensTest, TheMoreAdvancedCloudSaveIsOneTapAway) {
    auto* screen = OpenSelection(9, 12);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(SaveSelectionScreen::SortingOrder, screen->GetCanvas()->SortingOrder());
    // "Later" means further advanced and not more recent: the cloud save at level 12 stands here
    // although it was written 600 s earlier.
    EXPECT_EQ("12", screen->_laterSavePreview->_levelText->GetText());
    // The cloud save holds 1234567, which is cut to one decimal of a million.
    EXPECT_EQ("1.2M", screen->_laterSavePreview->_moneyText->GetText()) << "letter notation, one decimal";
    EXPECT_EQ("ui/save_cloud", screen->_laterSavePreview->_iconSaveType->GetSprite()->Name());
    EXPECT_EQ("9", screen->_earlierSavePreview->_levelText->GetText());
    EXPECT_EQ("ui/save_local", screen->_earlierSavePreview->_iconSaveType->GetSprite()->Name());
    EXPECT_FALSE(screen->_earlierSavePreview->_dateText->GetText().empty());
    const auto shown = Events("cloud_save_selection_shown");
    ASSERT_EQ(1u, shown.size());
    EXPECT_NE(std::string::npos, shown[0].find("\"user_id\": null")) << "no signed-in account: " << shown[0];

    Click(screen->_laterSaveSelectionButton.Get());
    EXPECT_TRUE(Gone<SaveSelectionScreen>());
    // The result is waited for separately from the screen's disappearance, so the test does not
    // depend on which of the two comes first. The assert also guards the dereference below.
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(std::optional<bool>(true), *result);
    const auto closed = Events("cloud_save_selection_closed");
    ASSERT_EQ(1u, closed.size());
    EXPECT_NE(std::string::npos, closed[0].find("\"selected\": \"cloud\""));
}

TEST_F(CloudSaveScreensTest, TheLessAdvancedSaveNeedsTheWarningAndBackNeverCloses) {
    auto* screen = OpenSelection(9, 12);
    ASSERT_NE(nullptr, screen);
    PressBack();
    // Frames run after the back press so that a delayed close or change of view would show up in
    // the checks.
    StepUntil(1.0);
    EXPECT_EQ(screen->_selectionView.Get(), screen->CurrentView()) << "back on the selection does nothing";
    EXPECT_FALSE(result);

    Click(screen->_earlierSaveSelectionButton.Get());
    // The current view changes with the click itself, while IsShown is read only after more frames
    // have given the switch between the views time to finish.
    EXPECT_EQ(screen->_warningView.Get(), screen->CurrentView());
    StepUntil(2.0);
    EXPECT_TRUE(screen->_warningView->IsShown());
    EXPECT_FALSE(screen->_selectionView->IsShown());
    PressBack();
    EXPECT_EQ(screen->_selectionView.Get(), screen->CurrentView()) << "back leaves the warning";
    StepUntil(3.0);
    EXPECT_FALSE(result);

    // Going back dropped the first attempt, so the less advanced save has to be picked again
    // before it can be accepted. No frame runs between the two clicks: accepting does not wait for
    // the warning to finish appearing.
    Click(screen->_earlierSaveSelectionButton.Get());
    Click(screen->_acceptButton.Get());
    EXPECT_TRUE(Gone<SaveSelectionScreen>());
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(std::optional<bool>(false), *result) << "the local save, confirmed";
}

TEST_F(CloudSaveScreensTest, AScreenDocumentThatDoesNotFitClosesWithoutAChoice) {
    // Replaces the screen's document with one whose root has only a "Shade" child. It must be
    // registered before Show, which leads to the document being read.
    Platform::Resources::RegisterText("assets/Local/SaveSelectionScreen.json",
                                      R"({"Roots": [{"Name": "SaveSelectionScreen", "Children": [{"Name": "Shade"}]}]})");
    const auto now = Platform::DateTime::UtcNow();
    SaveSelectionScreen::Show(Game::SaveSelectionScreenInput{SavePreview::Data(1, 0, 0, 0, now, false),
                                                             SavePreview::Data(2, 0, 0, 0, now, true)},
                              [this](const std::optional<bool>& chosen) { result = chosen; });
    // The callback still runs when the screen cannot be built, so whoever waits for the choice is
    // not left hanging; the inner optional is empty.
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(std::nullopt, *result);
    EXPECT_GT(_console.Count("SaveSelectionScreen: the scene has no element 'Selection'"), 0u);
}

// The story's dialogue can open at start-up while the choice is up: the choice stays on top until
// it is made.
TEST_F(CloudSaveScreensTest, AScreenThatOpensWhileTheChoiceIsUpIsDrawnUnderIt) {
    auto* selection = OpenSelection(1, 2);
    ASSERT_NE(nullptr, selection);
    Game::SocialLoginScreen::Show();
    auto* later = Interactable<Game::SocialLoginScreen>();
    ASSERT_NE(nullptr, later);
    // A frame passes with both screens open before their sorting orders are compared.
    Step();
    EXPECT_GT(selection->GetCanvas()->SortingOrder(), later->GetCanvas()->SortingOrder());

    Click(selection->_laterSaveSelectionButton.Get());
    EXPECT_TRUE(Gone<SaveSelectionScreen>());
    // Compares the pointer with the one found earlier: the same screen is still open, not a new
    // one of its type.
    EXPECT_EQ(later, Platform::SceneManager::FindFirstObjectByType<Game::SocialLoginScreen>()) << "the later screen stays open";
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(std::optional<bool>(true), *result);
}

// The same fixture with cloud saving switched on in the settings, for the tests of the sign-in
// button.
class SocialButtonTest : public CloudSaveScreensTest {
protected:
    std::string SettingsText() const override {
        const std::string base = ResultScreenTests::Settings;
        // Cuts the base settings at their last closing brace, then adds the new member and a brace
        // of its own: {"a": 1} becomes {"a": 1, "_cloudSaveSettings": ...}. The leading comma
        // requires the base object to have at least one member.
        return base.substr(0, base.rfind('}')) + R"(, "_cloudSaveSettings": {"_isEnabled": true}})";
    }
    Game::SocialLoginScreen* OpenLogin() {
        Game::SocialLoginScreen::Show();
        return Interactable<Game::SocialLoginScreen>();
    }
};

// Clicks at 0, 0.1 and 1.0 s: the first grows the bubble, the second is ignored while it grows,
// the third restarts the 3 s wait at full size, so it is gone at 4.2 s and not before.
TEST_F(SocialButtonTest, TheInfoBubbleRestartsItsWaitOnlyOnceGrown) {
    auto* screen = OpenLogin();
    ASSERT_NE(nullptr, screen);
    auto& button = *screen->_socialButton.Get();
    auto* bubble = button._loginInfoPopup.Get();
    EXPECT_FALSE(bubble->ActiveSelf());
    ASSERT_TRUE(button._loginInfoButton->GetGameObject().ActiveSelf()) << "signed out: the info button shows";
    const double start = Loop().Time();
    // Waits for a moment counted from `start`, not for a further duration, so the overshoot of one
    // wait does not add to the next. The 1e-6 keeps a rounding error from costing an extra frame.
    auto at = [&](double seconds) { StepUntil([&] { return Loop().Time() - start >= seconds - 1e-6; }); };
    button.OnLoginInfoButtonClick();
    at(0.1);
    button.OnLoginInfoButtonClick();
    at(1.0);
    button.OnLoginInfoButtonClick();
    // The wait restarted at 1.0 s ends at 4.0 s, so 4.1 s falls in the last 0.2 s before the
    // bubble goes. Without the restart it would have been gone well before.
    at(4.1);
    EXPECT_TRUE(bubble->ActiveSelf()) << "still shown at 4.1 s";
    at(4.25);
    EXPECT_FALSE(bubble->ActiveSelf()) << "gone at 4.2 s";
    EXPECT_FALSE(button.IsHintActive());
}

TEST_F(SocialButtonTest, AFailedSignInChangesNothingAndTheScreenClosesOnceTheOverlayHas) {
    auto* screen = OpenLogin();
    ASSERT_NE(nullptr, screen);
    auto& button = *screen->_socialButton.Get();
    auto* save = Game::GameSaveData::Instance();
    // The flag's starting value is kept, because the test asks that it stay unchanged and not that
    // it have a particular value.
    const bool firstSync = save->IsCloudSaveFirstSyncRequired;
    bool statusChanged = false;
    // The subscription is held in a variable so that it lasts until the end of the test.
    auto watch = button.CloudSavesStatusChanged().Subscribe([&](bool) { statusChanged = true; });
    // The network has to be down before the click, which is what makes the sign-in fail.
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Click(button._button.Get());
    EXPECT_TRUE(button._loadingOverlay->GetGameObject().ActiveSelf()) << "the overlay guards a second press";
    EXPECT_TRUE(Gone<Game::SocialLoginScreen>()) << "closed once the overlay has";
    // Reachability is set through a static call and belongs to no fixture object, so it is put
    // back here and does not carry over to later tests.
    Platform::Network::Reset();
    EXPECT_EQ(1u, _console.Count("CloudSavesSocialButtonController: the sign-in failed."));
    EXPECT_FALSE(statusChanged);
    EXPECT_FALSE(save->IsCloudSaveActivated);
    EXPECT_FALSE(save->IsCloudSaveChangedManually);
    EXPECT_EQ(firstSync, save->IsCloudSaveFirstSyncRequired);
}

TEST_F(SocialButtonTest, TheLookFollowsTheSavesFlagAtInit) {
    for (const bool activated : {false, true}) {
        SCOPED_TRACE(activated);
        // Set before the screen opens, because the button takes its look from the save when it is
        // initialised.
        Game::GameSaveData::Instance()->IsCloudSaveActivated = activated;
        auto* screen = OpenLogin();
        ASSERT_NE(nullptr, screen);
        auto& button = *screen->_socialButton.Get();
        EXPECT_EQ(activated, button.ShowsSignedIn());
        // The text names the action on offer, so a signed-in player sees the sign-out key.
        EXPECT_EQ(activated ? "play_services_out_key" : "play_services_in_key", button._socialButtonText->Key());
        EXPECT_EQ(!activated, button._loginInfoButton->GetGameObject().ActiveSelf()) << "the info button only while signed out";
        EXPECT_TRUE(button._playServicesIcon->GetGameObject().ActiveSelf());
        EXPECT_FALSE(button._gameCenterIcon->GetGameObject().ActiveSelf());
        screen->Close({});
        // The next pass finds its screen by type, so the old one must be gone first or it could be
        // found in place of the new one.
        ASSERT_TRUE(Gone<Game::SocialLoginScreen>());
    }
}

}  // namespace
