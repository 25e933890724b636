/*
 * Runs the alerts service with real CommonAlert objects on the test clock, and checks the
 * shorthand functions separately against a recorder that shows nothing. An alert passes through a
 * fade-in, an optional timed wait, closing and a fade-out, after which its object is destroyed. It
 * leaves the active list and the back-button stack as soon as closing starts, while its object
 * lives on until the fade-out ends. Timings are checked just before and just after the expected
 * moment. The last tests cover the text source, the reading of the look from JSON and how the
 * controller is found or made.
 */
#include "ui/screens/CommonAlertsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensTestSupport.h"
#include "framework/Resources.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneErrors.h"
#include "platform/storage/Resources.h"
#include "platform/ui/EventSystem.h"
#include "services/localization/InMemoryLocalizationProvider.h"
#include "services/localization/LocalizationServiceConfig.h"
#include "support/TemporaryFolder.h"
#include "ui/screens/AlertsControllerTemplate.h"
#include "ui/screens/AlertsServiceExtensions.h"
#include "ui/screens/CommonAlert.h"

namespace {

using namespace Wendax;
using namespace Wendax::AlertsServiceExtensions;
using Platform::ObjectRef;
using ScreensTests::ScriptedHandler;

/// Keeps the options of every request; shows nothing.
class RecordingAlerts : public IAlertsService {
public:
    // Stores a copy of the options, so a request can still be read after the shorthand's own
    // options object is gone. The same dummy answers every request.
    IAlert& ShowAlert(const AlertOptions& options) override {
        requests.push_back(options);
        return dummy;
    }
    void CloseAlert(IAlert*) override {}
    void CloseAlert(const std::optional<std::string>&) override {}

    // A member rather than a local, so the reference ShowAlert returns stays valid as long as the
    // recorder does.
    struct Dummy : IAlert {
        const std::optional<std::string>& Tag() const override { return tag; }
        void Close() override {}
        std::optional<std::string> tag;
    } dummy;
    std::vector<AlertOptions> requests;
};

// Gives each test its own service, with helpers to show alerts and to tap the screen.
class AlertsTest : public ScreensTests::ScreensTest {
protected:
    // The cast to a reference throws std::bad_cast if the service returns another kind of alert,
    // so a test stops there instead of going on with a wrong object.
    CommonAlert& Show(AlertOptions options) { return dynamic_cast<CommonAlert&>(_alerts->ShowAlert(options)); }
    // The duration of 0 means no timed close, so alerts made this way stay until a test closes
    // them. A plain AlertOptions would carry a duration of 1.
    static AlertOptions Tagged(std::optional<std::string> tag, float duration = 0) {
        AlertOptions options;
        options.Message = "message";
        options.Tag = std::move(tag);
        options.Duration = duration;
        return options;
    }
    bool Active(const IAlert& alert) const {
        const auto& list = _alerts->ActiveAlerts();
        return std::find(list.begin(), list.end(), &alert) != list.end();
    }
    // A tap needs two frames, one that sees the finger go down and one that sees it lift. The
    // touches are cleared afterwards so that later frames do not see the Ended touch again.
    void Tap() {
        Platform::Input::SetTouches({{0, {540, 960}, Platform::TouchPhase::Began}});
        RunFrames(1);
        Platform::Input::SetTouches({{0, {540, 960}, Platform::TouchPhase::Ended}});
        RunFrames(1);
        Platform::Input::SetTouches({});
    }

    std::shared_ptr<CommonAlertsService> _alerts = std::make_shared<CommonAlertsService>();
};

TEST_F(AlertsTest, CloseByTagClosesTheFirstActiveAlertWithThatTagInShowingOrder) {
    auto& first = Show(Tagged("save"));
    auto& second = Show(Tagged("save"));
    auto& untagged = Show(Tagged(std::nullopt));
    auto& untaggedToo = Show(Tagged(std::nullopt));
    // Holds an empty string, which must stay distinct from the missing tag of the two alerts
    // before it.
    auto& empty = Show(Tagged(""));
    EXPECT_EQ(5u, _alerts->ActiveAlerts().size());
    EXPECT_EQ(first.GetGameObject().Parent(), &_alerts->GetAlertsController().GetGameObject());
    EXPECT_GT(second.GetGameObject().GetSiblingIndex(), first.GetGameObject().GetSiblingIndex())
        << "newer ones draw above";

    // Five alerts are open in the order save, save, none, none, empty. The three closings by tag
    // take the first, nothing and the third, which leaves the second, fourth and fifth in the
    // list.
    _alerts->CloseAlert(std::optional<std::string>("save"));
    EXPECT_TRUE(first.IsClosed());
    EXPECT_FALSE(second.IsClosed());
    _alerts->CloseAlert(std::optional<std::string>("Save"));
    EXPECT_FALSE(second.IsClosed()) << "tags compare exactly";
    _alerts->CloseAlert(std::nullopt);
    EXPECT_TRUE(untagged.IsClosed()) << "no tag closes the oldest without one";
    EXPECT_FALSE(untaggedToo.IsClosed());
    EXPECT_FALSE(empty.IsClosed()) << "an empty tag is a tag";
    EXPECT_EQ((std::vector<IAlert*>{&second, &untaggedToo, &empty}), _alerts->ActiveAlerts());

    _alerts->CloseAlert(&first);  // closing: not active any more, nothing happens
    // The cast names the pointer overload outright. A null alert is a different request from the
    // std::nullopt above, which closes an untagged alert.
    _alerts->CloseAlert(static_cast<IAlert*>(nullptr));
    _alerts->CloseAlert(&second);
    EXPECT_TRUE(second.IsClosed());
}

TEST_F(AlertsTest, TheShorthandsFillTheOptionsOfTheirKind) {
    RecordingAlerts recording;
    // Pairs one shorthand call with the options it must produce; the name goes into the trace when
    // a row fails.
    struct Case {
        const char* name;
        // The lambdas in the table take auto&, and storing them here instantiates them for
        // IAlertsService, so one signature holds calls to all the overloads.
        std::function<void(IAlertsService&)> show;
        AlertOptions expected;
    };
    // Sets each of the seven fields compared below, so no expectation leans on a default of
    // AlertOptions.
    auto options = [](std::string message, std::string key, std::optional<std::string> tag, float duration, bool shade,
                      bool indicator, bool byClick) {
        AlertOptions o;
        o.Message = std::move(message);
        o.LocalizationKey = std::move(key);
        o.Tag = std::move(tag);
        o.Duration = duration;
        o.ShowShade = shade;
        o.ShowLoadingIndicator = indicator;
        o.AllowCloseByClick = byClick;
        return o;
    };
    // Messages have a shade and close by click; indicators have a shade and the loading sign, a
    // duration of -1 and no closing by click; hints close by click but have no shade. Note the
    // meaning of the second string: ShowLoadingIndicator(s, "m", "k") takes it as a key,
    // ShowLoadingIndicatorWithTag(s, "m", "t") as a tag. With a single string the WithTag form
    // takes it as the tag and leaves the message empty.
    const Case cases[] = {
        {"message, all", [](auto& s) { ShowMessage(s, "m", "k", std::string("t"), 2.0f); },
         options("m", "k", "t", 2, true, false, true)},
        {"message", [](auto& s) { ShowMessage(s, "m", 2.0f); }, options("m", "", std::nullopt, 2, true, false, true)},
        {"message with key", [](auto& s) { ShowMessage(s, "m", "k", 2.0f); },
         options("m", "k", std::nullopt, 2, true, false, true)},
        {"message with tag", [](auto& s) { ShowMessageWithTag(s, "m", "t", 2.0f); },
         options("m", "", "t", 2, true, false, true)},
        {"message with key and tag", [](auto& s) { ShowMessageWithTag(s, "m", "k", "t", 2.0f); },
         options("m", "k", "t", 2, true, false, true)},
        {"indicator, all", [](auto& s) { ShowLoadingIndicator(s, "m", "k", std::string("t")); },
         options("m", "k", "t", -1, true, true, false)},
        {"indicator with key", [](auto& s) { ShowLoadingIndicator(s, "m", "k"); },
         options("m", "k", std::nullopt, -1, true, true, false)},
        {"indicator with message", [](auto& s) { ShowLoadingIndicator(s, "m"); },
         options("m", "", std::nullopt, -1, true, true, false)},
        {"bare indicator", [](auto& s) { ShowLoadingIndicator(s); },
         options("", "", std::nullopt, -1, true, true, false)},
        {"indicator with tag, all", [](auto& s) { ShowLoadingIndicatorWithTag(s, "m", "k", "t"); },
         options("m", "k", "t", -1, true, true, false)},
        {"indicator with tag", [](auto& s) { ShowLoadingIndicatorWithTag(s, "m", "t"); },
         options("m", "", "t", -1, true, true, false)},
        {"indicator with tag only", [](auto& s) { ShowLoadingIndicatorWithTag(s, "t"); },
         options("", "", "t", -1, true, true, false)},
        {"hint, all", [](auto& s) { ShowHint(s, "m", "k", std::string("t"), 1.0f); },
         options("m", "k", "t", 1, false, false, true)},
        {"hint with key", [](auto& s) { ShowHint(s, "m", "k", 1.0f); },
         options("m", "k", std::nullopt, 1, false, false, true)},
        {"hint", [](auto& s) { ShowHint(s, "m", 1.0f); }, options("m", "", std::nullopt, 1, false, false, true)},
        {"hint with key and tag", [](auto& s) { ShowHintWithTag(s, "m", "k", "t", 1.0f); },
         options("m", "k", "t", 1, false, false, true)},
        {"hint with tag", [](auto& s) { ShowHintWithTag(s, "m", "t", 1.0f); },
         options("m", "", "t", 1, false, false, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied per row, so a size of 1 below proves that the shorthand made exactly one
        // request, even where one overload calls another.
        recording.requests.clear();
        c.show(recording);
        ASSERT_EQ(1u, recording.requests.size());
        const auto& got = recording.requests.front();
        EXPECT_EQ(c.expected.Message, got.Message);
        EXPECT_EQ(c.expected.LocalizationKey, got.LocalizationKey);
        EXPECT_EQ(c.expected.Tag, got.Tag);
        EXPECT_EQ(c.expected.Duration, got.Duration);
        EXPECT_EQ(c.expected.ShowShade, got.ShowShade);
        EXPECT_EQ(c.expected.ShowLoadingIndicator, got.ShowLoadingIndicator);
        EXPECT_EQ(c.expected.AllowCloseByClick, got.AllowCloseByClick);
    }
    // Untouched options carry a duration of 1, so a caller who wants an alert to stay has to set
    // another value.
    EXPECT_EQ(1.0f, AlertOptions{}.Duration);
}

TEST_F(AlertsTest, AOneSecondHintIsFullyVisibleForASecondThenClosesAndGoes) {
    auto& hint = ShowHint(*_alerts, "Not yet", 1.0f);
    auto& alert = dynamic_cast<CommonAlert&>(hint);
    // Kept because the plain reference dangles once the alert is destroyed; the handle can still
    // be asked whether the object lives.
    ObjectRef<Platform::GameObject> object(&alert.GetGameObject());
    // Showing the alert also put it on the back-button stack; the count falls to 0 when it closes,
    // well before the object goes.
    EXPECT_EQ(1u, BackButton().Count());
    EXPECT_EQ(Platform::Color(0, 0, 0, 0), alert.Shade()->GetColor()) << "a hint has no shade";
    Advance(300);
    EXPECT_EQ(1.0f, alert.ContentCanvasGroup()->Alpha());
    EXPECT_EQ(Platform::Vector3(0, 0, 0), alert.Content()->GetTransform().LocalPosition()) << "risen into place";
    // Time since showing is now 1290 ms, just short of the 300 ms fade-in plus the 1000 ms
    // duration. The next step reaches 1310 ms, and the alert has closed.
    Advance(990);
    EXPECT_FALSE(alert.IsClosed());
    Advance(20);
    EXPECT_TRUE(alert.IsClosed()) << "1 s after its 0.3 s fade-in";
    EXPECT_EQ(0u, BackButton().Count());
    EXPECT_TRUE(_alerts->ActiveAlerts().empty());
    // The fade-out takes 350 ms, so after 340 the object must still exist and after 360 it must be
    // finished.
    Advance(340);
    EXPECT_TRUE(object.IsAlive());
    Advance(20);
    // One more frame lets the destruction take effect before the handle is asked.
    RunFrames(1);
    EXPECT_FALSE(object.Get()) << "destroyed once its 0.35 s fade-out ended";
}

TEST_F(AlertsTest, AMessageFadesItsShadeInAndTheClosingPathRunsOnce) {
    auto& message = ShowMessage(*_alerts, "Saved", 0.0f);
    auto& alert = dynamic_cast<CommonAlert&>(message);
    ObjectRef<Platform::GameObject> object(&alert.GetGameObject());
    // The shade begins fully transparent and takes 200 ms to reach its own alpha of 0.6.
    EXPECT_EQ(0.0f, alert.Shade()->GetColor().a);
    Advance(200);
    EXPECT_FLOAT_EQ(0.6f, alert.Shade()->GetColor().a) << "to the authored colour";
    Advance(5000);
    EXPECT_FALSE(alert.IsClosed()) << "no duration: it stays";

    alert.Close();
    // The second and third close come 200 ms into the fade-out. At 370 ms the object must be gone;
    // a fade started afresh at 200 would run until 550 and leave it alive.
    Advance(200);
    alert.Close();
    _alerts->CloseAlert(&message);
    Advance(170);
    RunFrames(1);
    EXPECT_FALSE(object.Get()) << "gone 0.35 s after the first close: the second started nothing";
}

TEST_F(AlertsTest, TapsAndTheBackButtonCloseOnlyAlertsThatAllowIt) {
    // Taps reach the alerts through the event system, so one has to be in the scene.
    Platform::GameObject::Create("EventSystem").AddComponent<Platform::EventSystem>();
    // Registered before the alerts and so beneath them. An entry in the journal means that a press
    // got past every alert above.
    ScriptedHandler below("below", journal, BackButtonPressedEventResult::Suppress);
    BackButton().Add(below);

    auto& indicator = dynamic_cast<CommonAlert&>(ShowLoadingIndicator(*_alerts));
    Tap();
    BackButton().PropagateBackButtonPressed();
    EXPECT_FALSE(indicator.IsClosed());
    EXPECT_TRUE(journal.empty()) << "the back button is swallowed while it is the newest handler";

    // Shown over the indicator that is still open, so the checks also tell which of the two takes
    // the tap or the press.
    auto& message = dynamic_cast<CommonAlert&>(ShowMessage(*_alerts, "Hello", 0.0f));
    Tap();
    EXPECT_TRUE(message.IsClosed()) << "the newest alert takes the tap";
    auto& another = dynamic_cast<CommonAlert&>(ShowMessage(*_alerts, "Again", 0.0f));
    BackButton().PropagateBackButtonPressed();
    EXPECT_TRUE(another.IsClosed());
    EXPECT_TRUE(journal.empty()) << "and the press goes no further";
    EXPECT_FALSE(indicator.IsClosed());
    // Closing the indicator from code works although clicks may not close it. Its handler leaves
    // the stack with it, so the next press reaches the one below.
    _alerts->CloseAlert(&indicator);
    BackButton().PropagateBackButtonPressed();
    EXPECT_EQ(std::vector<std::string>{"below"}, journal);
    // The handler is a local of this test, so it is taken off the stack before it goes out of
    // scope.
    BackButton().Remove(below);
}

TEST_F(AlertsTest, AnAlertDestroyedWithoutClosingLeavesTheListsAndItsTimedCloseNeverRuns) {
    auto& alert = dynamic_cast<CommonAlert&>(ShowHint(*_alerts, "Bye", 1.0f));
    Advance(500);
    // Destroys the object halfway through its visible second without calling Close, so the alert's
    // own teardown has to leave the active list and the back-button stack.
    Platform::Object::Destroy(&alert.GetGameObject());
    RunFrames(1);
    EXPECT_TRUE(_alerts->ActiveAlerts().empty());
    EXPECT_EQ(0u, BackButton().Count());
    Advance(2000);  // past the time-out: nothing runs on the freed alert
    EXPECT_TRUE(_alerts->ActiveAlerts().empty());
}

TEST_F(AlertsTest, TheTextIsTheKeysLocalizedTextOrTheMessageAndAnEmptyOneHidesTheTextObject) {
    // Given both a key and a message. With localization not yet running the key cannot be
    // resolved, and the message serves as the fallback.
    auto& disabled = dynamic_cast<CommonAlert&>(ShowMessage(*_alerts, "Offline text", "greeting", 0.0f));
    EXPECT_EQ("Offline text", disabled.TextView()->GetText()) << "the message while localization is disabled";
    auto& bare = dynamic_cast<CommonAlert&>(ShowLoadingIndicator(*_alerts));
    EXPECT_FALSE(bare.TextView()->GetGameObject().ActiveSelf()) << "no text: a bare indicator";
    EXPECT_TRUE(bare.LoadingIndicator()->ActiveSelf());
    EXPECT_FALSE(disabled.LoadingIndicator()->ActiveSelf());

    auto provider = std::make_shared<Localization::InMemoryLocalizationProvider>();
    provider->SetLocalizedStrings("en-US", {{"greeting", "Welcome back"}});
    provider->SetDefaultCulture(Platform::CultureCatalog::GetCulture("en-US"));
    auto config = std::make_shared<Localization::LocalizationServiceConfig>();
    config->SetLocalizationProvider(provider);
    config->SetCurrentCultureName("en-US");
    // Localization starts only here, so the alerts above were built without it and those below
    // with it. The same call with the key "greeting" now gives the provider's text, while an alert
    // without a key keeps its message.
    Localization::LocalizationService::Instance().Run(nullptr, config);
    auto& localized = dynamic_cast<CommonAlert&>(ShowMessage(*_alerts, "Offline text", "greeting", 0.0f));
    EXPECT_EQ("Welcome back", localized.TextView()->GetText());
    auto& plain = dynamic_cast<CommonAlert&>(ShowMessage(*_alerts, "As written", 0.0f));
    EXPECT_EQ("As written", plain.TextView()->GetText());
    EXPECT_TRUE(plain.TextView()->GetGameObject().ActiveSelf());
}

// The look is read member by member: a number no member can hold or a member of another kind is
// logged with its path and keeps its default; the rest of the look is read.
TEST_F(AlertsTest, LookMembersOutOfRangeOrOfAnotherKindAreLoggedWithTheirPathAndKeepTheirDefaults) {
    // Bad values at two depths. "ShadeColor" is a string where a colour belongs and falls back as
    // a whole, while in "PanelSize" and "TextColor" one part is bad and its good neighbour is
    // still read: y becomes 200 and g 0.5.
    Platform::Resources::RegisterText("BadAlerts", R"({"FontSize": 44444444444444444444, "SortingOrder": 1e10,
        "PanelSize": {"x": 1e300, "y": 200}, "ShadeColor": "red", "TextColor": {"r": "bright", "g": 0.5},
        "IndicatorSprite": 3, "PanelPosition": {"x": 12}})");
    Platform::ConsoleCapture log;
    const auto asset = AlertsControllerTemplate::Load("BadAlerts");
    ASSERT_TRUE(asset);
    // A default look serves as the yardstick, so the test need not repeat the default numbers.
    const AlertsControllerTemplate::Look defaults;
    const auto& look = asset->GetLook();
    EXPECT_EQ(look.FontSize, defaults.FontSize);
    EXPECT_EQ(look.SortingOrder, defaults.SortingOrder);
    EXPECT_EQ(look.PanelSize, Platform::Vector2(defaults.PanelSize.x, 200.0f));
    EXPECT_EQ(look.ShadeColor, defaults.ShadeColor);
    EXPECT_EQ(look.TextColor.g, 0.5f);
    EXPECT_EQ(look.IndicatorSprite, defaults.IndicatorSprite);
    EXPECT_EQ(look.PanelPosition.x, 12.0f);
    // A bad part is reported by its dotted path, "PanelSize.x" and not "PanelSize", and once per
    // path.
    for (const char* path : {"FontSize", "SortingOrder", "PanelSize.x", "ShadeColor", "TextColor.r", "IndicatorSprite"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(log.Count(std::string("BadAlerts: Cannot read member '") + path + "'"), 1u);
    }
}

TEST_F(AlertsTest, TheControllerIsFoundMadeFromTheResourceAgainOrMissing) {
    auto& first = _alerts->GetAlertsController();
    // The ending "(Clone)" shows that the controller was instantiated from the resource rather
    // than built from nothing.
    EXPECT_EQ("DefaultAlertsController(Clone)", first.Name());
    EXPECT_TRUE(first.GetCanvas()->Enabled()) << "the controller enables its canvas";
    EXPECT_EQ(&first, &_alerts->GetAlertsController());
    Platform::Object::Destroy(&first.GetGameObject());
    RunFrames(1);
    auto& second = _alerts->GetAlertsController();
    // Counts controllers in the scene, so a leftover of the destroyed one or a double creation
    // would show up.
    EXPECT_EQ(1u, Platform::SceneManager::FindObjectsByType<AlertsController>().size()) << "made again once gone";
    // The second controller goes too; otherwise the new service below could find it in the scene
    // and would not need the resource.
    Platform::Object::Destroy(&second.GetGameObject());
    RunFrames(1);

    TestSupport::TemporaryFolder empty("no-content-");
    Platform::Application::SetContentPath(empty.Path().string());
    // Pointing the content path at an empty folder is not enough, since resources loaded earlier
    // may still be held; unloading makes the next request go to the folder.
    Tovik::Resources::UnloadAll();
    auto fresh = std::make_shared<CommonAlertsService>();
    try {
        fresh->ShowAlert({});
        // Reached only if nothing was thrown. It records a failure without leaving the test, so
        // the content path is still set back below.
        ADD_FAILURE() << "no error";
    } catch (const Platform::MissingReferenceException& error) {
        EXPECT_STREQ("Failed to get or create alerts controller.", error.what());
    }
    Platform::Application::SetContentPath("");
}

}  // namespace
