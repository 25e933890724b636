// Language choice: the cultures offered, the carousel's steps and offsets, each step saving and
// switching the language, the saved language at the next start, the selector hidden when
// switching is off or no language has an icon, and the icons' library read entry by entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contests/LanguageSelectionController.h"
#include "contests/LocalizationServiceElementWrapper.h"
#include "contests/LocalizationServiceHandler.h"
#include "contests/LocalizationServiceResourcesLibrary.h"
#include "platform/core/Console.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/data/JsonText.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "platform/tween/Tweens.h"
#include "services/localization/InMemoryLocalizationProvider.h"
#include "services/localization/LocalizationService.h"
#include "services/localization/LocalizationServiceConfig.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::LocalizationServiceHandler;
using Platform::CultureCatalog;

/// A service of the given cultures that records each switch.
class RecordingService final : public Game::ILocalizationServiceWrapper {
public:
    // Looks the names up in the culture catalog and starts on the first of them. At least one name
    // is needed, since front() of an empty vector is undefined.
    explicit RecordingService(std::vector<std::string> names) {
        for (const auto& name : names) supported.push_back(&CultureCatalog::GetCulture(name));
        current = supported.front();
    }
    const Platform::CultureInfo* DefaultCulture() const override { return supported.front(); }
    const Platform::CultureInfo& CurrentCulture() const override { return *current; }
    // Takes the name without checking it against `supported`, so refusing an unsupported culture
    // is left to the handler under test. Reporting true lets the handler go on to its saving and
    // its event.
    bool SetCurrentCulture(std::string_view name) override {
        switches.emplace_back(name);
        current = &CultureCatalog::GetCulture(name);
        return true;
    }
    std::vector<const Platform::CultureInfo*> GetSupportedCultures() const override { return supported; }

    std::vector<const Platform::CultureInfo*> supported;
    const Platform::CultureInfo* current = nullptr;
    // The names in the order they were switched to. A test that expects no switch checks that this
    // is empty, which comparing `current` could not show when the same culture is set again.
    std::vector<std::string> switches;
};

// Turns cultures into plain names, so that a failed comparison prints readable text and the order
// is compared too.
std::vector<std::string> Names(const std::vector<const Platform::CultureInfo*>& cultures) {
    std::vector<std::string> names;
    for (const auto* culture : cultures) names.push_back(culture->Name());
    return names;
}

class LanguageSelectionTest : public TestSupport::FrameLoopTest {
protected:
    // Gives icons to en-US, de-DE and fr-FR. The tests use es-ES and it-IT as languages the
    // service supports but the carousel cannot show, so adding icons for those two would break
    // them.
    void SetUp() override {
        FrameLoopTest::SetUp();
        Platform::Resources::RegisterText(Game::LocalizationServiceResourcesLibrary::ResourceName, R"({"_resources": [
            {"cultureName": "en-US", "cultureIcon": "flag_en"}, {"cultureName": "de-DE", "cultureIcon": "flag_de"},
            {"cultureName": "fr-FR", "cultureIcon": "flag_fr"}]})");
        // On for the tests by default. Those that need switching off, or another list of offered
        // cultures, change the settings before they make their handler.
        settings._isCurrentCultureSwitchAvailable = true;
    }
    // Replaces `service` with a new recorder on each call, so after a second call the fixture's
    // `service` no longer shows the first handler's switches. `data` is shared by the handlers and
    // is where the tests read the saved language.
    std::shared_ptr<LocalizationServiceHandler> Handler(std::vector<std::string> names) {
        service = std::make_shared<RecordingService>(std::move(names));
        return std::make_shared<LocalizationServiceHandler>(service, settings, data);
    }
    /// The settings row with its wrapper and carousel: elements 100 wide, spacing 20, padding 10.
    Game::LocalizationServiceElementWrapper& Row() {
        // Builds a new row on each call and points `controller` and `control` at it. Checks made
        // after a second call therefore concern the newest row and not the earlier one.
        auto& row = Platform::GameObject::Create("Language");
        auto& wrapper = row.AddComponent<Game::LocalizationServiceElementWrapper>();
        // The row is its own selector, so hiding the selector deactivates the row's object. The
        // tests for hiding read exactly that through ActiveSelf.
        wrapper._selector = &row;
        controller = &Game::LanguageSelectionContent::Build(row);
        wrapper._element = controller;
        control = controller->_selectionControl.Get();
        return wrapper;
    }
    // The strip moves left to bring an element to the centre, so this is minus the centre of the
    // element shown. With the sizes above, element i is centred at 10 + 50 + 120 * i: 60, 180, 300
    // and, for the copy of the first, 420.
    float ParentX() const { return control->_elementsParent->AnchoredPosition().x; }
    /// The parent's offset at each frame of a step, until the step's event.
    std::vector<float> Step(void (Game::LanguageCultureSelectionControl::*press)(), std::vector<std::int32_t>& raised) {
        std::vector<float> offsets;
        // The subscription has to end with this call. If it outlived it, the following step's
        // event would be pushed twice and the expected lists of one index would fail.
        auto keep = control->SelectedCultureChanged().Subscribe([&](std::int32_t i) { raised.push_back(i); });
        (control->*press)();
        // Counted after the press, so the loop ends on an event raised while the frames run. The
        // limit of 1000 frames keeps a step that raises nothing from hanging the test.
        const auto before = raised.size();
        while (raised.size() == before && offsets.size() < 1000) {
            Advance(16);
            // Negated to give positive offsets. The frame that raises the event is recorded too,
            // so back() is where the strip stands when the step is reported, and front() is one
            // frame after the press.
            offsets.push_back(-ParentX());
        }
        return offsets;
    }

    Game::LocalizationServiceSettings settings;
    Game::LocalizationServiceData data;
    std::shared_ptr<RecordingService> service;
    Game::LanguageSelectionController* controller = nullptr;
    Game::LanguageCultureSelectionControl* control = nullptr;
};

TEST_F(LanguageSelectionTest, TheOfferFollowsTheSettingsOrderAndSkipsUnsupportedNames) {
    struct Case {
        std::vector<std::string> available;
        std::vector<std::string> offered;
    };
    // The first case keeps the order of the settings, not the service's. An empty list in the
    // settings means no restriction and offers the service's cultures in their own order. In the
    // last case "de" does not match "de-DE" and fr-FR is unsupported, so nothing is offered.
    for (const auto& c : std::vector<Case>{{{"de-DE", "xx-XX", "en-US"}, {"de-DE", "en-US"}},
                                           {{}, {"en-US", "de-DE"}},
                                           {{"de", "fr-FR"}, {}}}) {
        settings._availableCultures = c.available;
        auto handler = Handler({"en-US", "de-DE"});
        EXPECT_EQ(c.offered, Names(handler->SupportedCultures()));
    }
}

TEST_F(LanguageSelectionTest, SelectingNeedsASupportedCultureAndApplyingSavesAndSwitches) {
    auto handler = Handler({"en-US", "de-DE"});
    std::vector<std::string> selected, current;
    auto s = handler->SelectedCultureChanged().Subscribe(
        [&](LocalizationServiceHandler&, const Platform::CultureInfo& c) { selected.push_back(c.Name()); });
    auto t = handler->CurrentCultureChanged().Subscribe(
        [&](LocalizationServiceHandler&, const Platform::CultureInfo& c) { current.push_back(c.Name()); });
    // The refused culture must leave the selection as it was, here still null.
    EXPECT_THROW(handler->SelectCulture("fr-FR"), Platform::ArgumentException);
    EXPECT_EQ(nullptr, handler->SelectedCulture());
    handler->SelectCulture("de-DE");
    EXPECT_EQ(std::vector<std::string>{"de-DE"}, selected);
    // Selecting is a choice not yet applied: its event is raised, but the service is not touched
    // until SetCurrentCulture.
    EXPECT_TRUE(service->switches.empty());
    // Applying does three things, each checked below: it writes the name to the save, switches the
    // service once and raises the current culture's event once.
    handler->SetCurrentCulture(*handler->SelectedCulture());
    EXPECT_EQ(data.CurrentCultureName, "de-DE");
    EXPECT_EQ(std::vector<std::string>{"de-DE"}, service->switches);
    EXPECT_EQ(std::vector<std::string>{"de-DE"}, current);
}

TEST_F(LanguageSelectionTest, StepsWrapRoundTheThreeLanguagesAndEachSavesItsLanguage) {
    auto handler = Handler({"en-US", "de-DE", "fr-FR"});
    auto& row = Row();
    row.Initialize(handler);
    // ElementsCount counts languages, while Elements also holds the copy placed after the last
    // one. The copy lets a step past either end slide on to a neighbour instead of running back
    // across the strip.
    ASSERT_EQ(3, control->ElementsCount());
    // Three languages and the first's copy.
    ASSERT_EQ(4u, control->Elements().size());
    EXPECT_EQ(0, control->SelectedIndex());
    EXPECT_FLOAT_EQ(-60, ParentX());

    std::vector<std::int32_t> raised;
    // A step left from the first language wraps to the last. The strip first jumps from 60 to the
    // copy at 420, which looks the same, and then slides to fr-FR at 300. After one frame it is
    // still within 5 of 420, which shows the jump.
    auto left = Step(&Game::LanguageCultureSelectionControl::SelectPreviousElement, raised);
    ASSERT_FALSE(left.empty());
    EXPECT_NEAR(420, left.front(), 5);
    EXPECT_FLOAT_EQ(300, left.back());
    EXPECT_EQ(std::vector<std::int32_t>{2}, raised);
    EXPECT_EQ(2, control->SelectedIndex());
    // The step itself saves and switches, without a separate call to apply the selection.
    EXPECT_EQ(data.CurrentCultureName, "fr-FR");
    EXPECT_EQ("fr-FR", handler->CurrentCulture().Name());

    raised.clear();
    // From fr-FR at 300 the strip slides on to the copy at 420. The index reported is 0, the
    // language's own, and not the copy's position 3.
    auto right = Step(&Game::LanguageCultureSelectionControl::SelectNextElement, raised);
    ASSERT_FALSE(right.empty());
    EXPECT_NEAR(300, right.front(), 5);
    EXPECT_FLOAT_EQ(420, right.back());
    EXPECT_EQ(std::vector<std::int32_t>{0}, raised);
    EXPECT_EQ(0, control->SelectedIndex());
    // The strip rests at 420, yet the offset reported is 60, the place of the first language's own
    // element.
    EXPECT_FLOAT_EQ(60, control->ElementsOffset());
    EXPECT_EQ(data.CurrentCultureName, "en-US");
    EXPECT_EQ((std::vector<std::string>{"fr-FR", "en-US"}), service->switches);

    // Standing on the copy of the first icon: the copy and its neighbour show, the far one not.
    const auto& elements = control->Elements();
    EXPECT_TRUE(elements[3]->IsIconShown());
    EXPECT_TRUE(elements[2]->IsIconShown());
    EXPECT_FALSE(elements[0]->IsIconShown());

    // The next step right starts from the first language's own place.
    raised.clear();
    // The strip moves from 420 back to 60 before it slides to de-DE at 180. Without that move
    // there would be nothing to the right of the copy to slide to.
    auto next = Step(&Game::LanguageCultureSelectionControl::SelectNextElement, raised);
    EXPECT_NEAR(60, next.front(), 10);
    EXPECT_FLOAT_EQ(180, next.back());
    EXPECT_EQ(std::vector<std::int32_t>{1}, raised);
    EXPECT_EQ(data.CurrentCultureName, "de-DE");
}

TEST_F(LanguageSelectionTest, TheCarouselStartsOnTheSelectedThenTheCurrentLanguage) {
    auto handler = Handler({"en-US", "de-DE", "fr-FR"});
    // Changes the service's culture directly, leaving the handler without a selection, so the
    // carousel has to fall back on the current language: index 1, centred at 10 + 50 + 120 = 180.
    service->current = &CultureCatalog::GetCulture("de-DE");
    Row().Initialize(handler);
    EXPECT_EQ(1, control->SelectedIndex());
    EXPECT_FLOAT_EQ(-180, ParentX());
    // The service still stands on de-DE here, so index 2 shows that a selected language goes
    // before the current one.
    handler->SelectCulture("fr-FR");
    Row().Initialize(handler);
    EXPECT_EQ(2, control->SelectedIndex());
    // A current language without an icon: no icon centred until the player steps.
    auto other = Handler({"es-ES", "de-DE"});
    Row().Initialize(other);
    // The current culture is es-ES, the first name given to the service. It has no element to
    // stand on, so the index is -1 while de-DE remains the one element to step to.
    EXPECT_EQ(-1, control->SelectedIndex());
    EXPECT_EQ(1, control->ElementsCount()) << "es-ES has no icon";
}

TEST_F(LanguageSelectionTest, ApplyingWithoutASelectionChangesNothing) {
    auto handler = Handler({"en-US", "de-DE"});
    Row().Initialize(handler);
    // Building the carousel must not count as a selection. If it did, applying here would save the
    // language the player merely started on.
    controller->ApplySelectedCulture();
    EXPECT_TRUE(service->switches.empty());
    EXPECT_FALSE(data.CurrentCultureName.has_value());
}

TEST_F(LanguageSelectionTest, TheSelectorIsHiddenWhenSwitchingIsOffOrNoLanguageHasAnIcon) {
    // Saved beforehand to show that hiding the selector leaves the player's earlier choice in the
    // save.
    data.CurrentCultureName = "de-DE";
    settings._isCurrentCultureSwitchAvailable = false;
    auto handler = Handler({"en-US", "de-DE"});
    auto& off = Row();
    off.Initialize(handler);
    EXPECT_FALSE(off.GetGameObject().ActiveSelf());
    EXPECT_TRUE(control->Elements().empty());
    EXPECT_EQ(data.CurrentCultureName, "de-DE");

    auto& none = Row();
    // A missing handler is accepted and hides the row just as switching off does.
    none.Initialize(nullptr);
    EXPECT_FALSE(none.GetGameObject().ActiveSelf());

    settings._isCurrentCultureSwitchAvailable = true;
    auto& noIcons = Row();
    // Both languages are supported and switching is on, but neither has an icon, so there is
    // nothing to build and the row hides.
    noIcons.Initialize(Handler({"es-ES", "it-IT"}));
    EXPECT_FALSE(noIcons.GetGameObject().ActiveSelf());
    EXPECT_TRUE(control->Elements().empty());
}

TEST_F(LanguageSelectionTest, TheSavedLanguageIsTheServicesAtTheNextStartOnlyWhileSwitchingIsOn) {
    struct Case {
        bool switchOn;
        const char* saved;
        const char* started;
        const char* logged;
    };
    // With switching on, the saved de-DE replaces the default en-US. With it off, the saved name
    // is ignored but kept. A saved name the service lacks starts the default, is logged once and
    // is kept too.
    for (const auto& c : std::vector<Case>{{true, "de-DE", "de-DE", ""},
                                           {false, "de-DE", "en-US", ""},
                                           {true, "fr-FR", "en-US", "'fr-FR' is not one the localization service supports"}}) {
        SCOPED_TRACE(std::string(c.saved) + (c.switchOn ? " on" : " off"));
        // The shared instance outlives a loop turn, so without the reset the second case would
        // meet a service that is already running.
        Wendax::Localization::LocalizationService::ResetForTests();
        // A running service sets the process's culture; each start here begins from the system's.
        CultureCatalog::SetDefaultCulture(nullptr);
        settings._isCurrentCultureSwitchAvailable = c.switchOn;
        data.CurrentCultureName = c.saved;
        auto provider = std::make_shared<Wendax::Localization::InMemoryLocalizationProvider>();
        provider->AddCulture("en-US", true);
        provider->AddCulture("de-DE", false);
        auto config = std::make_shared<Wendax::Localization::LocalizationServiceConfig>();
        config->SetLocalizationProvider(provider);
        Platform::ConsoleCapture console;
        auto service = Wendax::Localization::LocalizationService::SharedInstance();
        LocalizationServiceHandler handler(std::make_shared<Game::LocalizationServiceWrapper>(service), settings, data);
        // Must come before Run, because the saved language reaches the service through the config
        // it is started with.
        handler.ModifyLocalizationServiceConfigIfNeeded(*config);
        service->Run(nullptr, config);
        EXPECT_EQ(c.started, service->CurrentCulture().Name());
        EXPECT_EQ(data.CurrentCultureName, c.saved);
        // An empty text means that the case makes no check of the log.
        if (*c.logged) {
            EXPECT_EQ(1u, console.Count(c.logged));
        }
    }
    // The service and the default culture belong to the process, so they are put back for the
    // tests that run after this one.
    Wendax::Localization::LocalizationService::ResetForTests();
    CultureCatalog::SetDefaultCulture(nullptr);
}

TEST_F(LanguageSelectionTest, AnIconEntryThatDoesNotFitIsLoggedAndLeftOut) {
    Platform::ConsoleCapture console;
    Game::LocalizationServiceResourcesLibrary library;
    library.ReadAsset(Platform::JsonText::Parse(R"({"_resources": [
        {"cultureName": "en-US", "cultureIcon": "flag_en"}, {"cultureName": 5, "cultureIcon": "x"},
        {"cultureName": "en-US", "cultureIcon": "again"}, {"cultureName": "de-DE", "cultureIcon": " "}]})"));
    // Of the four entries just the one whose cultureName is a number is dropped, and it is logged
    // by its index. The duplicate and the blank icon stay in the list.
    ASSERT_EQ(3u, library._resources.size());
    EXPECT_EQ(1u, console.Count("_resources[1]"));
    ASSERT_NE(nullptr, library.Find("en-US"));
    // With a duplicate name the first entry wins: "flag_en" is found, not "again".
    EXPECT_EQ("flag_en", library.Find("en-US")->Icon()->Name());
    EXPECT_EQ(1u, console.Count("'en-US' is listed twice"));
    // A blank icon name leaves the entry findable but without an icon, whereas a culture that is
    // not listed gives no entry at all.
    EXPECT_EQ(nullptr, library.Find("de-DE")->Icon());
    EXPECT_EQ(nullptr, library.Find("fr-FR"));
}

}  // namespace
