/*
 * Exercises the advertising-id alert icon, popup and button against a tracking status that the
 * tests inject through a static source. The fixture starts the SDK; the tests then build
 * components on inactive roots or fetch the popup through GetInstance, and read back visibility,
 * labels and "zt_adid" reports. Icon, button and popup all react to the same injected status, so
 * TearDown has to remove it again. The last test covers another choice, the screen template picked
 * from the display's width and height.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/ZTManager.h"
#include "sdk/ads/ZentrikAdIdButton.h"
#include "sdk/ads/ZentrikAdIdPopup.h"
#include "sdk/ads/ZentrikAlertIcon.h"
#include "sdk/ads/ZentrikAssets.h"

using namespace ZentrikSdk;

namespace {

/// The advertising-id screens with a tracking status the test chooses.
class AdIdPopupTest : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        StartSdk();
    }
    void TearDown() override {
        // The source is static and outlives the fixture, so without this a status chosen by one
        // test would still be in force in the next.
        ZentrikAlertIcon::SetATTStatusSource(nullptr);
        SdkTest::TearDown();
    }

    // The lambda keeps its own copy of the string, so the source stays valid after the caller's
    // argument is gone and gives the same answer until it is replaced.
    static void Status(std::string status) {
        ZentrikAlertIcon::SetATTStatusSource([status] { return status; });
    }
    // Overwrites whatever is stored under the key in the live configuration. Call it before
    // building or showing the component whose label is checked.
    static void Message(const std::string& key, std::string text) {
        RemoteConfigManager::Instance().Config.localizedMessages[key] = {{std::move(text)}, false};
    }
    /// A root built inactive with T on it and a child "Target", then activated.
    template <class T, class Bind>
    T& Build(Bind bind) {
        auto& root = Platform::GameObject::Create("Screen");
        // The fields are bound while the root is inactive, so whatever the component does on
        // activation already finds its icon or button set.
        root.SetActive(false);
        auto& component = root.AddComponent<T>();
        bind(component, root.CreateChild("Target"));
        root.SetActive(true);
        return component;
    }
    /// The extra1 of every "zt_adid" report, oldest first.
    std::vector<std::string> AdIdReports() {
        // Settling first lets reports that are still under way arrive before they are read.
        Settle();
        std::vector<std::string> reports;
        for (const auto& call : Events("zt_adid")) reports.push_back(call.Text(5));
        return reports;
    }
    // Skips the first mark reports: with mark 1 and the reports "show", "click" it returns only
    // "click". Clamping the mark to the size keeps the range valid if the list is shorter than
    // expected.
    std::vector<std::string> AdIdReportsSince(std::size_t mark) {
        auto reports = AdIdReports();
        return {reports.begin() + static_cast<std::ptrdiff_t>(std::min(mark, reports.size())), reports.end()};
    }
};

TEST(ZentrikAlertIcon, OnlyStatusesThePlayerCanStillChangeCallForAnAlert) {
    struct Case {
        const char* status;
        bool alert;
    };
    // Matching is exact and case-sensitive: "Denied" alerts while "denied" does not, and
    // "SystemDenied" must not pass for "Denied". An empty status gives no alert either.
    for (const Case& c : {Case{"Denied", true}, Case{"NotDetermined", true}, Case{"Restricted", true},
                          Case{"Authorized", false}, Case{"SystemDenied", false}, Case{"None", false},
                          Case{"denied", false}, Case{"", false}}) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(c.alert, ZentrikAlertIcon::CheckATTStatus(c.status));
    }
}

TEST_F(AdIdPopupTest, TheIconShowsExactlyWhenTheStatusCallsForAnAlert) {
    struct Case {
        const char* name;
        const char* status;  // null: the native answer
        bool shown;
    };
    for (const Case& c : {Case{"denied", "Denied", true}, Case{"authorized", "Authorized", false},
                          Case{"this platform", nullptr, false}}) {
        SCOPED_TRACE(c.name);
        // A null status must not reach Status, because building a std::string from a null pointer
        // is undefined behaviour. Clearing the source makes the icon use the native answer, which
        // leaves it hidden here.
        if (c.status)
            Status(c.status);
        else
            ZentrikAlertIcon::SetATTStatusSource(nullptr);
        // Target plays the icon, so the check reads the child's own active flag and not that of
        // the root, which Build has switched on.
        auto& icon = Build<ZentrikAlertIcon>([](auto& component, auto& target) { component.icon = &target; });
        EXPECT_EQ(c.shown, icon.icon.Get()->ActiveSelf());
    }
}

TEST_F(AdIdPopupTest, GetInstanceMakesOnePersistentSortedPopupFromTheTemplate) {
    // Set before the first GetInstance, because the popup made by that call is expected to carry
    // this order on its canvas.
    ZTManager::Instance().Config.canvasSortingOrder = 2000;
    auto* popup = ZentrikAdIdPopup::GetInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetGameObject().Name(), "[ZentrikAdIdPopup]");
    EXPECT_TRUE(popup->GetGameObject().GetScene().IsPersistent());
    EXPECT_EQ(popup->GetComponent<Platform::Canvas>()->SortingOrder(), 2000);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(ZentrikAdIdPopup::GetInstance(), popup);
    EXPECT_EQ(Platform::SceneManager::FindObjectsByType<ZentrikAdIdPopup>(true).size(), 1u);

    Platform::Object::Destroy(&popup->GetGameObject());
    // A frame runs so that the destruction is complete before the next lookup, which must then
    // make a new popup instead of returning the old pointer.
    RunFrames(1);
    auto* next = ZentrikAdIdPopup::GetInstance();
    ASSERT_NE(next, nullptr) << "a destroyed popup is made again";
    EXPECT_EQ(Platform::SceneManager::FindObjectsByType<ZentrikAdIdPopup>(true).size(), 1u);
}

TEST_F(AdIdPopupTest, GetInstanceAdoptsAPopupAlreadyOnASceneRoot) {
    // This popup exists under another name before the first lookup. GetInstance must return it and
    // rename it, not put a second one beside it.
    auto* authored = ZentrikAssets::Instantiate(&ZentrikAdIdPopup::BuildTemplate, "Authored");
    ASSERT_NE(authored, nullptr);
    auto* popup = ZentrikAdIdPopup::GetInstance();
    EXPECT_EQ(popup, authored->GetComponent<ZentrikAdIdPopup>());
    EXPECT_EQ(authored->Name(), "[ZentrikAdIdPopup]");
    EXPECT_EQ(Platform::SceneManager::FindObjectsByType<ZentrikAdIdPopup>(true).size(), 1u);
}

TEST_F(AdIdPopupTest, WithoutATemplateThereIsNoPopup) {
    // With the template slot cleared GetInstance answers null, so its callers have to be ready for
    // that.
    ZentrikAssets::Instance().adIdPopup = nullptr;
    EXPECT_EQ(ZentrikAdIdPopup::GetInstance(), nullptr);
}

TEST_F(AdIdPopupTest, ShowPopupLabelsItAndTheCloseButtonHidesIt) {
    Message(ZentrikAdIdPopup::HEADER_KEY, "Allow tracking?");
    Message(ZentrikAdIdPopup::SHARE_BUTTON_KEY, "Settings");
    Message(ZentrikAdIdPopup::CLOSE_BUTTON_KEY, "");
    auto& popup = *ZentrikAdIdPopup::GetInstance();
    // Gives the label a known text that the empty close message must leave alone.
    popup.closeLabel.Get()->SetText("Close");
    popup.ShowPopup();
    // Repeated on purpose: if each show added its own listener, one press would be handled twice.
    popup.ShowPopup();
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.headerText.Get()->GetText(), "Allow tracking?");
    EXPECT_EQ(popup.shareLabel.Get()->GetText(), "Settings");
    EXPECT_EQ(popup.closeLabel.Get()->GetText(), "Close") << "an empty message keeps the label";
    EXPECT_EQ(popup.closeButton.Get()->OnClick().ListenerCount(), 1u) << "showing twice wires once";

    EXPECT_TRUE(popup.closeButton.Get()->Press());
    EXPECT_FALSE(popup.IsShown());
}

TEST_F(AdIdPopupTest, BackFromAPauseThePopupFollowsTheStatus) {
    auto& popup = *ZentrikAdIdPopup::GetInstance();
    RunFrames(1);
    struct Case {
        const char* status;
        bool shown;
    };
    // Alternating, so every resume has something to change.
    for (const Case& c : {Case{"Denied", true}, Case{"Authorized", false}, Case{"Restricted", true}}) {
        SCOPED_TRACE(c.status);
        Status(c.status);
        Loop().SetApplicationPaused(true);
        // During the pause the popup still has the state of the round before: hidden before
        // "Denied", shown before "Authorized", hidden before "Restricted". That is the opposite of
        // c.shown each time, so testing for inequality is enough.
        EXPECT_NE(c.shown, popup.IsShown()) << "nothing changes on the way into the pause";
        Loop().SetApplicationPaused(false);
        EXPECT_EQ(c.shown, popup.IsShown());
    }
}

TEST_F(AdIdPopupTest, TheButtonShowsOnlyWhenTrackingCallsForIt) {
    Message(ZentrikAdIdButton::AD_ID_KEY, "Ad ID");
    struct Case {
        const char* status;
        bool shown;
        std::vector<std::string> reports;
    };
    for (const Case& c : {Case{"Authorized", false, {}}, Case{"NotDetermined", true, {"show"}}}) {
        SCOPED_TRACE(c.status);
        // Reports pile up over both rounds, so each round counts only those made after its own
        // mark.
        const auto mark = AdIdReports().size();
        Status(c.status);
        auto& button = Build<ZentrikAdIdButton>([](auto& component, auto& target) {
            // The template keyword is required because target has a deduced type inside the
            // generic lambda.
            component.button = &target.template AddComponent<Platform::Button>();
            component.buttonLabel = &target.CreateChild("Label").template AddComponent<Platform::Text>();
        });
        EXPECT_EQ(c.shown, button.button.Get()->GetGameObject().ActiveSelf());
        // The label is filled in even in the round where the button stays hidden.
        EXPECT_EQ(button.buttonLabel.Get()->GetText(), "Ad ID");
        EXPECT_EQ(AdIdReportsSince(mark), c.reports);
    }
}

TEST_F(AdIdPopupTest, ClickingTheButtonOpensThePopupAndReportsIt) {
    Status("Denied");
    // No label is bound here, so the button also has to work without one.
    auto& button = Build<ZentrikAdIdButton>([](auto& component, auto& target) {
        component.button = &target.template AddComponent<Platform::Button>();
    });
    // Building the button can already have reported its "show"; taking the mark afterwards leaves
    // only the click to compare.
    const auto mark = AdIdReports().size();
    ASSERT_TRUE(button.button.Get()->Press());
    auto* popup = ZentrikAdIdPopup::GetInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(AdIdReportsSince(mark), std::vector<std::string>{"click"});
}

TEST_F(AdIdPopupTest, TheScreenTemplateFollowsTheDisplayOrientation) {
    auto& assets = ZentrikAssets::Instance();
    std::string built;
    // Both templates are replaced by recorders that build nothing and only note which of them was
    // run.
    assets.zentrikUIPortrait = [&](Platform::GameObject&) { built = "portrait"; };
    assets.zentrikUILandscape = [&](Platform::GameObject&) { built = "landscape"; };
    struct Case {
        int width, height;
        const char* expected;
    };
    // Landscape needs a width greater than the height: 1920x1080 qualifies, while 1080x1920 and
    // the square 1000x1000 both give portrait.
    for (const Case& c : {Case{1080, 1920, "portrait"}, Case{1920, 1080, "landscape"}, Case{1000, 1000, "portrait"}}) {
        SCOPED_TRACE(c.expected);
        Platform::Screen::SetCurrentResolution({c.width, c.height, {60, 1}});
        // ZentrikUI is asked anew in each round, since its choice depends on the resolution set
        // just before.
        ZentrikAssets::Instantiate(assets.ZentrikUI(), "ZentrikUI");
        EXPECT_EQ(built, c.expected);
    }
}

}  // namespace
