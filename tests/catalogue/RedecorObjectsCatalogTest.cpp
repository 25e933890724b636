// The in-level catalogue panel over a strip: its states and slides with their callbacks, the
// close-by-tap rule, the sub-category tabs, the item events of both layouts, the select button
// and the catalogue UI controller's choice of layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/ObjectsCollectionTestSupport.h"
#include "catalogue/RedecorObjectsCatalog.h"
#include "catalogue/RedecorUIController.h"
#include "game/GameManager.h"
#include "platform/input/Input.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/kit/WenButton.h"

namespace {

using namespace Game;
using Platform::GameObject;
using St = ObjectsCatalogBase::State;

// Gets the object's RectTransform or adds one, so it can be called repeatedly on the same object
// without adding a second.
Platform::RectTransform& Rect(GameObject& object) {
    auto* rect = object.GetComponent<Platform::RectTransform>();
    return rect ? *rect : object.AddComponent<Platform::RectTransform>();
}

// Turns a state into a number for comparison and for readable failures. The tests below see 2 for
// active, 3 while sliding in, 4 for hidden and 5 while sliding out, so the low bit is set while a
// slide runs.
int Flags(St state) { return static_cast<int>(state); }

/// A panel 400 high whose visible area is 1000 x 300 about the origin, with tabs whose root lies
/// above it (y 400..500) and, in the new layout, a select button below it about (0, -250), 100 x 100.
class CatalogPanelTest : public CatalogueTests::ObjectsCollectionTest {
protected:
    // Builds either layout around the strip that BuildScene made, so BuildScene must run first for
    // `collection` to be set. The panel stays inactive until its references are wired.
    template <class TPanel>
    TPanel& MakePanel() {
        auto& object = GameObject::Create("Panel");
        object.SetActive(false);
        Rect(object).SetSizeDelta({1000, 400});
        // Remembers the latest panel only. A test that makes two must keep the first one's object
        // itself and destroy it.
        panelObject = &object;
        auto& panel = object.AddComponent<TPanel>();
        // The panel's own rect is what slides. It is 400 high, which is why the hidden position is
        // y = -400.
        panel._root = &Rect(object);
        auto& area = object.CreateChild("Area");
        // The visible area reaches from y = -150 to 150. The point (0, 200) used by the tap tests
        // is thus 50 above it and 200 below the tabs, outside both.
        Rect(area).SetSizeDelta({1000, 300});
        panel._panel = &Rect(area);
        panel._objectsPanel = &area.AddComponent<Platform::CanvasGroup>();
        panel._objectsCollection = collection;
        auto& tabsObject = object.CreateChild("Tabs");
        Rect(tabsObject);
        auto& tabs = tabsObject.AddComponent<RedecorSubCategoryTabsController>();
        auto& tabsRoot = tabsObject.CreateChild("Root");
        Rect(tabsRoot).SetSizeDelta({1000, 100});
        tabsRoot.GetTransform().SetLocalPosition({0, 450, 0});
        tabs._tabsRoot = &Rect(tabsRoot);
        auto& tab = tabsObject.CreateChild("Template");
        tab.SetActive(false);
        tabs._tabTemplate = &tab.AddComponent<RedecorSubCategoryTab>();
        panel._subcategoriesTabsController = &tabs;
        // Decided at compile time, so the classic panel type needs neither a select nor a close
        // button field.
        if constexpr (std::is_same_v<TPanel, RedecorObjectsCatalogNew>) {
            auto& select = object.CreateChild("Select");
            Rect(select).SetSizeDelta({100, 100});
            select.GetTransform().SetLocalPosition({0, -250, 0});
            panel._selectButton = &select.AddComponent<Wendax::UI::WenButton>();
            auto& close = object.CreateChild("Close");
            Rect(close);
            panel._closeButton = &close.AddComponent<Wendax::UI::WenButton>();
        }
        object.SetActive(true);
        return panel;
    }

    // The panel goes before the strip it refers to. Clearing the pointer lets tests call this in a
    // loop and again at teardown without destroying the same object twice.
    void DestroyScene() override {
        if (panelObject) Platform::Object::Destroy(panelObject);
        panelObject = nullptr;
        ObjectsCollectionTest::DestroyScene();
    }

    // The slot id is the same on each call, so initializing a panel twice with such configurations
    // means reopening it for the same slot. An empty tag means the panel shows no tabs.
    std::shared_ptr<RedecorObjectsCatalogConfig> PanelConfig(const std::string& tag = "") {
        RedecorObjectsCatalogShowOptions options;
        options.customizableObjectId = "slot";
        options.objectCategory = Category;
        options.objectCategoryTag = tag;
        options.showCallback = [this] { events.push_back("show"); };
        options.postShowCallback = [this] { events.push_back("post show"); };
        options.previewObjectCallback = [this](RedecorLibraryObject* object) { events.push_back("preview " + (object ? object->GuidString() : "none")); };
        // Records the previous object and then the new one, so "select none o1" says that o1 was
        // chosen with nothing chosen before it.
        options.selectObjectCallback = [this](RedecorLibraryObject* previous, RedecorLibraryObject* object) {
            events.push_back(std::string("select ") + (previous ? previous->GuidString() : "none") + " " + (object ? object->GuidString() : "none"));
        };
        auto config = std::make_shared<RedecorObjectsCatalogConfig>(options);
        config->controller = &controller;
        // The close callback is set on the configuration itself, after the options have been
        // turned into it. It records the request to close, which comes before the slide out and
        // not at its end.
        config->closeCallback = [this](ObjectsCatalogBase&) { events.push_back("close"); };
        return config;
    }

    /// Opens the panel and lets it slide in.
    template <class TPanel>
    TPanel& Open(const std::string& tag = "") {
        auto& panel = MakePanel<TPanel>();
        panel.Initialize(PanelConfig(tag));
        // The slide takes 0.2 s, so 0.25 s brings the panel to the active state with its "post
        // show" callback already run. Tests that count events clear them after this.
        Play(0.25);
        Settle();
        return panel;
    }

    /// A tap from `start` to `end`.
    static void Tap(ObjectsCatalogBase& panel, Platform::Vector2 start, Platform::Vector2 end) {
        // Calls the panel's handlers directly and without a frame between them, so the rules for
        // taps are tested apart from the game's input.
        panel.OnTapStarted(start);
        panel.OnTapEnded(end);
    }

    GameObject* panelObject = nullptr;
    std::vector<std::string> events;
};

TEST_F(CatalogPanelTest, InitializeHidesAtOnceThenSlidesInWithItsCallbacks) {
    UseObjects(3);
    BuildScene();
    auto& panel = MakePanel<RedecorObjectsCatalog>();
    EXPECT_EQ(Flags(panel.GetState()), 2) << "a new panel is active";
    panel.Initialize(PanelConfig());
    EXPECT_EQ(Flags(panel.GetState()), 3);
    // The panel was active at y = 0, so it has to be moved to -400 at once for the slide to have
    // somewhere to start.
    EXPECT_EQ(panel._root->AnchoredPosition().y, -400.0f) << "placed hidden first";
    EXPECT_FALSE(panel._objectsPanel->Interactable());
    EXPECT_EQ(events, std::vector<std::string>{"show"});
    // The strip is filled during Initialize, before the slide has moved, so the panel comes into
    // view with its objects.
    EXPECT_EQ(collection->Containers().size(), 3u);
    // The two steps stop on either side of the slide's 0.2 s end: at 0.19 s it is still running
    // and at 0.21 s it is done.
    Play(0.19);
    EXPECT_EQ(Flags(panel.GetState()), 3);
    Play(0.02);
    EXPECT_EQ(Flags(panel.GetState()), 2);
    EXPECT_EQ(panel._root->AnchoredPosition().y, 0.0f);
    EXPECT_TRUE(panel._objectsPanel->Interactable());
    EXPECT_EQ(events, (std::vector<std::string>{"show", "post show"}));

    events.clear();
    // Asking for the state the panel is already in does nothing, so neither the callback before
    // the change nor the one after it may run.
    panel.SetState(St::Active, [&] { events.push_back("pre"); }, [&] { events.push_back("post"); });
    EXPECT_TRUE(events.empty()) << "the current state runs no callback";
    // Hide goes straight to the hidden state, with no slide, no close callback and no frame
    // needed.
    panel.Hide();
    EXPECT_EQ(Flags(panel.GetState()), 4);
    EXPECT_FALSE(panelObject->ActiveSelf());
    EXPECT_TRUE(events.empty());
}

TEST_F(CatalogPanelTest, AConfigurationOfAnotherKindIsAnInvalidCast) {
    UseObjects(1);
    BuildScene();
    auto& panel = MakePanel<RedecorObjectsCatalog>();
    // The base configuration lacks what this panel needs. The state is still 2 afterwards, so the
    // cast must come before the first change to the panel.
    EXPECT_THROW(panel.Initialize(std::make_shared<ObjectsCatalogConfig>()), Platform::InvalidCastException);
    EXPECT_EQ(Flags(panel.GetState()), 2) << "nothing changed";
}

TEST_F(CatalogPanelTest, ATapEndingOutsideWithin10PixelsClosesTheActivePanel) {
    struct Case {
        const char* name;
        Platform::Vector2 start, end;
        bool locked;
        bool closes;
    };
    // The distance is measured between the tap's two ends, and the limit is inclusive: 10 still
    // closes, 10.5 counts as a drag. The last three cases stay within the distance, so the place
    // or the lock alone keeps the panel open.
    const Case cases[] = {
        {"10 px outside", {0, 200}, {10, 200}, false, true},
        {"10.5 px outside", {0, 200}, {10.5f, 200}, false, false},
        {"inside the panel", {0, 0}, {5, 0}, false, false},
        {"on the tabs", {0, 450}, {0, 450}, false, false},
        {"locked", {0, 200}, {0, 200}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene per case, because a case that closes the panel leaves it sliding out.
        UseObjects(2, 1);
        BuildScene();
        auto& panel = Open<RedecorObjectsCatalog>("red");
        // The tabs must be showing for the case on the tabs to mean anything, which is why the
        // panel is opened with the tag "red".
        ASSERT_TRUE(panel.ActiveTag().has_value());
        panel.SetIsLocked(c.locked);
        events.clear();
        Tap(panel, c.start, c.end);
        EXPECT_EQ(Flags(panel.GetState()), c.closes ? 5 : 2);
        EXPECT_EQ(events, c.closes ? std::vector<std::string>{"close"} : std::vector<std::string>{});
        DestroyScene();
    }
}

TEST_F(CatalogPanelTest, AfterHideOrWithTapClosingOffNoTapClosesThePanel) {
    UseObjects(2);
    BuildScene();
    auto& panel = Open<RedecorObjectsCatalog>();
    // The tap begins while the panel is active and ends after Hide. What counts is the state when
    // it ends, so a tap begun in time must not close a hidden panel.
    panel.OnTapStarted({0, 200});
    panel.Hide();
    events.clear();
    panel.OnTapEnded({0, 200});
    Tap(panel, {0, 200}, {0, 200});
    EXPECT_EQ(Flags(panel.GetState()), 4);
    EXPECT_TRUE(events.empty()) << "no close callback for a hidden panel";

    auto config = PanelConfig();
    // Another slot id makes this a new opening. The tap that follows would close the panel under
    // the default settings, so the switched-off flag is what keeps it active.
    config->customizableObjectID = "another";
    config->isTapClosingAvailable = false;
    panel.Initialize(config);
    Play(0.25);
    Tap(panel, {0, 200}, {0, 200});
    EXPECT_EQ(Flags(panel.GetState()), 2);
}

TEST_F(CatalogPanelTest, ATapOutsideRunsCloseTheSlideThenRelease) {
    UseObjects(2);
    BuildScene();
    auto& panel = Open<RedecorObjectsCatalog>();
    // Marks the first item as chosen, to give the release something visible to clear and so show
    // when it happens.
    At(0).SetIsSelectedObject(true, false);
    events.clear();
    Tap(panel, {0, 200}, {0, 200});
    EXPECT_EQ(events, std::vector<std::string>{"close"});
    // The slide out also takes 0.2 s. The items keep their look until it ends, so they don't
    // change while the panel is still in sight.
    Play(0.19);
    EXPECT_TRUE(At(0).IsChose()) << "released only when the slide ends";
    Play(0.02);
    EXPECT_EQ(Flags(panel.GetState()), 4);
    EXPECT_FALSE(panelObject->ActiveSelf());
    EXPECT_FALSE(At(0).IsChose()) << "Release rests the items";
    EXPECT_EQ(panel._root->AnchoredPosition().y, -400.0f);
}

TEST_F(CatalogPanelTest, ChoosingRunsSelectThenCloseThenTheSlideThenRelease) {
    UseObjects(3);
    BuildScene();
    auto& panel = Open<RedecorObjectsCatalog>();
    events.clear();
    auto* cell = At(1).Object();
    ASSERT_NE(cell, nullptr);
    // The cell reports the choice as it would for a player. Preview, select and close all run
    // inside this call, before the slide has moved, and the state is then 5.
    cell->ObjectSelected().Raise(*cell);
    EXPECT_EQ(events, (std::vector<std::string>{"preview o1", "select none o1", "close"}));
    EXPECT_TRUE(panel.IsAnyObjectSelected());
    EXPECT_EQ(Flags(panel.GetState()), 5);
    Play(0.21);
    EXPECT_EQ(Flags(panel.GetState()), 4);
    // The note that something was chosen lasts until the release at the end of the slide. The next
    // opening therefore starts with a clean slate, which the restore test depends on.
    EXPECT_FALSE(panel.IsAnyObjectSelected()) << "released";
    EXPECT_FALSE(At(1).IsChose());
}

TEST_F(CatalogPanelTest, TheRestoreStepReplaysTheChosenObjectOnlyWhenNothingWasChosen) {
    UseObjects(3);
    BuildScene();
    auto& panel = Open<RedecorObjectsCatalog>();
    auto* cell = At(2).Object();
    cell->ObjectSelected().Raise(*cell);
    // Lets the panel slide out completely, so the release has cleared the note that an object was
    // chosen while the strip still remembers o2.
    Play(0.25);
    // Reopened for the same slot: the strip is kept, its choice with it.
    auto config = PanelConfig();
    panel.Initialize(config);
    Play(0.25);
    events.clear();
    // Nothing was chosen in this second opening, so closing previews and selects the remembered o2
    // again before the close callback. Had something been chosen, the replay would undo or double
    // that choice.
    panel.PreCloseAction();
    EXPECT_EQ(events, (std::vector<std::string>{"preview o2", "select none o2", "close"}));
}

TEST_F(CatalogPanelTest, TabsShowForSeveralSubcategoriesNoneForOneAndFetchedOnesWhateverTheirCount) {
    struct Case {
        const char* name;
        std::string tag;
        std::optional<std::vector<LibrarySubcategory>> given;
        bool tabs;
        std::size_t count;
    };
    // The third case gives no list, and the panel then finds the library's two subcategories
    // itself. The fourth gives two but has no tag, which alone is enough to keep the tabs hidden.
    const Case cases[] = {
        {"two given", "red", std::vector<LibrarySubcategory>{{"red", ""}, {"blue", ""}}, true, 2},
        {"one given", "red", std::vector<LibrarySubcategory>{{"red", ""}}, false, 0},
        {"none given: fetched", "red", std::nullopt, true, 2},
        {"no tag", "", std::vector<LibrarySubcategory>{{"red", ""}, {"blue", ""}}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseObjects(1, 1);
        BuildScene();
        auto& panel = MakePanel<RedecorObjectsCatalog>();
        auto config = PanelConfig(c.tag);
        config->subcategories = c.given;
        panel.Initialize(config);
        auto* tabs = panel._subcategoriesTabsController.Get();
        // No time is played before the check, since the tabs are decided within Initialize and not
        // at the end of the slide.
        EXPECT_EQ(tabs->GetGameObject().ActiveSelf(), c.tabs);
        EXPECT_EQ(panel.ActiveTag().has_value(), c.tabs);
        if (c.tabs) EXPECT_EQ(tabs->Tabs().size(), c.count);
        DestroyScene();
    }
}

TEST_F(CatalogPanelTest, ATabChangeShowsTheNewTagsObjectsWithNoSelectButton) {
    // No untagged objects and five for each tag, so an id such as "red1" shows which tab the strip
    // was filled from.
    UseObjects(0, 5);
    BuildScene();
    auto& panel = Open<RedecorObjectsCatalogNew>("red");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"red0", "red1", "red2", "red3", "red4"}));
    EXPECT_FALSE(panel._selectButton->GetGameObject().ActiveSelf());
    auto* cell = At(1).Object();
    ASSERT_NE(cell, nullptr);
    cell->Selected().Raise(*cell);
    // Selecting a cell makes the button appear with a growing animation, and 0.35 s is enough for
    // it to reach full scale.
    Play(0.35);
    EXPECT_TRUE(panel._selectButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel._selectButton->GetTransform().LocalScale().x, 1.0f);

    // The second tab is "blue". The change first shrinks the old cells and only then swaps the
    // objects, so the checks wait 0.31 s.
    panel._subcategoriesTabsController->Tabs().at(1)->Select();
    Play(0.31);  // the cells shrink away
    EXPECT_EQ(Ids(), (std::vector<std::string>{"blue0", "blue1", "blue2", "blue3", "blue4"}));
    EXPECT_EQ(panel.ActiveTag(), std::optional<std::string>("blue"));
    // The selected object belonged to the old tag. Selection, select button and scroll offset must
    // all be reset, or the button would offer an object that is no longer in the strip.
    EXPECT_EQ(collection->SelectedItem(), nullptr);
    EXPECT_FALSE(panel._selectButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(collection->Offset().x, 0.0f);
    EXPECT_FALSE(scroll->Horizontal()) << "off while the new cells pulse";
    Play(0.21);
    EXPECT_TRUE(scroll->Horizontal()) << "the strip is wider than the viewport";
}

TEST_F(CatalogPanelTest, TheSelectButtonBuysTheSelectedObjectAndIsNotATapOutside) {
    UseObjects(3);
    BuildScene();
    auto& panel = Open<RedecorObjectsCatalogNew>();
    std::vector<std::string> bought;
    auto a = panel.ObjectPurchased().Subscribe([&](const std::string& id) { bought.push_back(id); });
    collection->SelectItem(At(2), true);
    // Scrolling this far takes the cell away from the third container, but the container and its
    // selection remain. Buying must read the object's id from there, not from the cell.
    ScrollTo(-2000);  // the selected container loses its cell
    ASSERT_EQ(At(2).Object(), nullptr);
    // Switched on by hand, so the press doesn't depend on the button's own appearance animation.
    panel._selectButton->GetGameObject().SetActive(true);
    panel._selectButton->Press();
    EXPECT_EQ(bought, std::vector<std::string>{"o2"});
    EXPECT_TRUE(controller.IsObjectPurchased("o2"));
    // The point lies at y = -250, below the visible area that ends at -150, and the tap has no
    // length. Without the exception for the select button it would close the panel.
    Tap(panel, {0, -250}, {0, -250});
    EXPECT_EQ(Flags(panel.GetState()), 2) << "a tap on the select button keeps the panel";
    events.clear();
    panel._closeButton->Press();
    EXPECT_EQ(events, std::vector<std::string>{"close"});
}

TEST_F(CatalogPanelTest, TheControllerPicksTheLayoutHidesAndLocksIt) {
    UseObjects(1);
    BuildScene();
    auto& classic = MakePanel<RedecorObjectsCatalog>();
    // The next MakePanel replaces `panelObject`, so the classic panel's object is kept here and
    // destroyed at the end of the test.
    auto* classicObject = panelObject;
    auto& fresh = MakePanel<RedecorObjectsCatalogNew>();
    auto& ui = root->CreateChild("UI").AddComponent<RedecorUIController>();
    ui._redecorObjectsCatalog = &classic;
    ui._redecorObjectsCatalogNew = &fresh;
    EXPECT_EQ(ui.GetRedecorObjectsCatalog(), &classic) << "without a game the classic layout";
    // The flag is the reverse of the lock: false, no hiding by touch, locks the panel in use, and
    // true unlocks it.
    ui.SetHideCatalogWithTouch(false);
    EXPECT_TRUE(classic.IsLocked());
    ui.SetHideCatalogWithTouch(true);
    EXPECT_FALSE(classic.IsLocked());
    ui.HideRedecorObjectsCatalog();
    EXPECT_EQ(Flags(classic.GetState()), 4);
    // Hiding reaches the layout currently in use, so the other panel stays active.
    EXPECT_EQ(Flags(fresh.GetState()), 2);
    std::vector<std::string> bought;
    // Raised before anyone listens, to check that a purchase without subscribers is harmless and
    // isn't delivered to a later one.
    ui.ObjectsCatalog_OnObjectPurchased("none heard");
    auto a = ui.ObjectPurchased().Subscribe([&](const std::string& id) { bought.push_back(id); });
    ui.ObjectsCatalog_OnObjectPurchased("o0");
    EXPECT_EQ(bought, std::vector<std::string>{"o0"});
    EXPECT_EQ(ui.Create(nullptr, *items), nullptr) << "no template: no preview";

    auto& previewTemplate = GameObject::Create("Preview");
    previewTemplate.SetActive(false);
    // The template's 50 by 50 size differs from what the copy should have, so the zero size delta
    // below must come from Create. With anchors at 0 and 1, a zero delta means the preview fills
    // its parent.
    Rect(previewTemplate).SetSizeDelta({50, 50});
    ui._redecorObjectContent = &previewTemplate.AddComponent<RedecorObjectContent>();
    templates.push_back(&previewTemplate);
    auto* preview = ui.Create(nullptr, *items, {0, 30, 0}, false, false, RedecorObjectContent::DefaultShadowColor);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetTransform().Parent(), &items->GetTransform());
    auto* rect = preview->GetGameObject().GetComponent<Platform::RectTransform>();
    EXPECT_EQ(rect->AnchorMin(), (Platform::Vector2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (Platform::Vector2{1, 1}));
    EXPECT_EQ(rect->SizeDelta(), (Platform::Vector2{0, 0})) << "fills its parent";
    Platform::Object::Destroy(classicObject);
}

// ---- end to end: the game's decoration controller, its tap input and the layout it asks for

class CatalogueInTheGameTest : public CatalogPanelTest {
protected:
    // The game manager exists and its controller is initialized before the UI object is activated,
    // and the UI controller then offers the game's controller as its own. The settings flag asks
    // for the new layout, but the choice is made on each request, so a test can still switch it.
    void SetUp() override {
        CatalogPanelTest::SetUp();
        Settings().EditRedecorSettings()._isNewIngameRedecorObjectsCatalog = true;
        UseObjects(10);
        game = &GameObject::Create("GameManager").AddComponent<GameManager>();
        game->DecorObjectsController().Initialize(Settings().RedecorSettings(), Save().RedecorSaveData);
        game->Input().Enable();
        BuildScene();
        auto& classic = MakePanel<RedecorObjectsCatalog>();
        classicObject = panelObject;
        auto& fresh = MakePanel<RedecorObjectsCatalogNew>();
        auto& uiObject = root->CreateChild("LevelUI");
        // Kept inactive until both panels are wired, so the UI controller finds them when it
        // wakes.
        uiObject.SetActive(false);
        ui = &uiObject.AddComponent<RedecorUIController>();
        ui->_redecorObjectsCatalog = &classic;
        ui->_redecorObjectsCatalogNew = &fresh;
        uiObject.SetActive(true);
    }
    void DestroyScene() override {
        // Two panels exist here. This removes the first, and the base removes the second through
        // `panelObject` along with the strip.
        if (classicObject) Platform::Object::Destroy(classicObject);
        classicObject = nullptr;
        CatalogPanelTest::DestroyScene();
    }
    void TearDown() override {
        // The panels use the game's controller, so they go before it is deinitialized and the game
        // is destroyed. The base teardown comes last because it owns the settings and save data
        // that the controller was given.
        DestroyScene();
        if (game) {
            game->DecorObjectsController().Deinit();
            Platform::Object::Destroy(&game->GetGameObject());
        }
        CatalogPanelTest::TearDown();
    }
    /// A finger tap through the game's input at the screen point.
    void TapAt(Platform::Vector2 point) {
        // Position, press and release each get a frame of their own, because input is sampled per
        // frame and a press and release in one frame might not be seen as a tap.
        Platform::Input::SetMousePosition(point);
        RunFrames(1);
        Platform::Input::PressMouseButton(0);
        RunFrames(1);
        Platform::Input::ReleaseMouseButton(0);
        RunFrames(1);
    }
    std::shared_ptr<RedecorObjectsCatalogConfig> GameConfig() {
        auto config = PanelConfig();
        // Uses the game's controller instead of the fixture's, so purchases made through the panel
        // show up in the game. The flag below makes a purchase choose the object at once, which in
        // turn closes the panel.
        config->controller = ui->Controller();
        config->isAutoSelectItemAfterPurchase = true;
        return config;
    }

    GameManager* game = nullptr;
    GameObject* classicObject = nullptr;
    RedecorUIController* ui = nullptr;
};

TEST_F(CatalogueInTheGameTest, ScrollingKeepsTheLookThenBuyingChoosesAndATapOutsideCloses) {
    ASSERT_EQ(ui->Controller(), &game->DecorObjectsController());
    auto* panel = dynamic_cast<RedecorObjectsCatalogNew*>(ui->GetRedecorObjectsCatalog());
    ASSERT_NE(panel, nullptr) << "the settings ask for the new layout";
    panel->Initialize(GameConfig());
    Play(0.25);
    Settle();
    ASSERT_EQ(collection->Containers().size(), 10u);
    EXPECT_EQ(At(0).Config().itemType, RedecorObjectCollectionItemType::IngameNew);

    // Looked at, then scrolled out and back: flags, selection and choice stay.
    game->DecorObjectsController().PurchaseObject("o0", 1);
    auto* first = At(0).Object();
    first->ObjectSelected().Raise(*first);
    Play(0.25);
    ASSERT_EQ(Flags(panel->GetState()), 4) << "choosing closed the panel";
    // Opens the panel again without a new configuration, so the strip and the choice of o0 carry
    // over.
    panel->SwitchObjectsCollectionState();
    Play(0.25);
    auto* second = At(1).Object();
    second->Selected().Raise(*second);
    Play(0.4);
    // The flags are read from the container and compared with those of the cell it gets after
    // scrolling back. Cells come and go with scrolling, so the look has to be kept by the
    // container and handed to the new cell.
    const auto look = At(1).ObjectState();
    ScrollTo(-1400);
    EXPECT_EQ(At(1).Object(), nullptr);
    ScrollTo(0);
    ASSERT_NE(At(1).Object(), nullptr);
    EXPECT_EQ(At(1).Object()->ActiveStates(), look);
    EXPECT_TRUE(At(1).IsSelected());
    EXPECT_EQ(collection->SelectedItem(), &At(1));

    // Bought with the select button and chosen at once.
    events.clear();
    std::vector<std::string> bought;
    auto heard = panel->ObjectPurchased().Subscribe([&](const std::string& id) { bought.push_back(id); });
    ASSERT_TRUE(panel->_selectButton->GetGameObject().ActiveSelf());
    // One press runs the whole chain within the call: the purchase is announced, the controller
    // records it, and o1 becomes the chosen object. Only the slide out needs time.
    panel->_selectButton->Press();
    EXPECT_EQ(bought, std::vector<std::string>{"o1"});
    EXPECT_TRUE(game->DecorObjectsController().IsObjectPurchased("o1"));
    EXPECT_EQ(collection->SelectedObject(), std::optional<std::string>("o1"));

    Play(0.25);
    EXPECT_EQ(Flags(panel->GetState()), 4) << "the choice closed the panel";

    // Opened again, a tap outside through the game's input closes it.
    panel->Initialize(GameConfig());
    Play(0.25);
    events.clear();
    // This tap comes through the game's input and not through the Tap helper, so it also proves
    // that the open panel is listening there.
    TapAt({0, 200});
    EXPECT_EQ(events, std::vector<std::string>{"close"});
    Play(0.25);
    EXPECT_EQ(Flags(panel->GetState()), 4);
    events.clear();
    // The same tap once the panel is hidden. A second "close" here would mean that it was still
    // listening.
    TapAt({0, 200});
    EXPECT_TRUE(events.empty()) << "a closed panel hears no tap";
}

TEST_F(CatalogueInTheGameTest, AnObjectMarkedNewComesBackWithoutItsMark) {
    // Changed after SetUp has built both panels, which works because the layout is looked up when
    // GetRedecorObjectsCatalog is called.
    Settings().EditRedecorSettings()._isNewIngameRedecorObjectsCatalog = false;
    game->DecorObjectsController().MarkObjectAsNew("o3");
    auto* panel = ui->GetRedecorObjectsCatalog();
    ASSERT_EQ(dynamic_cast<RedecorObjectsCatalogNew*>(panel), nullptr) << "the classic layout";
    panel->Initialize(GameConfig());
    Play(0.25);
    Settle();
    ASSERT_EQ(At(0).ObjectID(), "o3") << "new objects first";
    ASSERT_NE(At(0).Object(), nullptr);
    // 260 is 256 + 4. After the mark is cleared the same object shows 4, so the 256 part is what
    // being new adds to the flags.
    EXPECT_EQ(static_cast<int>(At(0).Object()->ActiveStates()), 260);
    // Scrolling out takes the cell from the container, and that release clears the mark in the
    // controller as well. The object therefore counts as seen once it has been shown and scrolled
    // away.
    ScrollTo(-1400);
    EXPECT_FALSE(game->DecorObjectsController().IsObjectNew("o3")) << "the released cell cleared the mark";
    ScrollTo(0);
    ASSERT_NE(At(0).Object(), nullptr);
    EXPECT_EQ(static_cast<int>(At(0).Object()->ActiveStates()), 4);
}

}  // namespace
