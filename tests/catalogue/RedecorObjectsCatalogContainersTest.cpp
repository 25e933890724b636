// The catalogue page containers: category buttons only for the categories the catalogue shows, in
// library order, with badges counting new objects; the staggered scale-in; the show and hide
// sequences; the item containers' release and selection of their cells.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogueLinks.h"
#include "catalogue/RedecorObjectsCatalogContainers.h"
#include "decor/DecorTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/localization/UIText.h"

namespace {

using namespace Game;
using Platform::GameObject;

// These numbers must match the category numbers given to FurnitureObject in UseLibrary. They don't
// rise in library order (19, 3, 5, 7), so a container that sorted by number would fail the order
// test.
constexpr auto Sofa = static_cast<RedecorCategoryType>(19);
constexpr auto Table = static_cast<RedecorCategoryType>(3);
constexpr auto Lamp = static_cast<RedecorCategoryType>(5);
constexpr auto Bed = static_cast<RedecorCategoryType>(7);

class CatalogContainersTest : public DecorTests::DecorTest {
protected:
    void SetUp() override {
        DecorTest::SetUp();
        UseSettings(R"({"_redecorSettings": {}})");
    }
    // The scene objects go first and get a frame to be destroyed, because the categories container
    // points at `controller`. The links are installed globally, so they are emptied here to keep
    // one test's settings out of the next.
    void TearDown() override {
        // Released cells may be gone already, in which case Get() gives null and there is nothing
        // to destroy.
        for (auto& object : owned)
            if (auto* held = object.Get()) Platform::Object::Destroy(held);
        RunFrames(1);
        CatalogueLinks::Install({});
        controller.Deinit();
        DecorTest::TearDown();
    }

    /// Sofa (s0..s3), Table (t0), Lamp (l0), Bed (b0..b2), in that order.
    void UseLibrary() {
        using DecorTests::FurnitureCategory;
        using DecorTests::FurnitureObject;
        auto& library = DecorTests::UseFurniture(
            R"({"_categories": [)" +
            FurnitureCategory("Sofa", Sofa, {FurnitureObject("s0", 19), FurnitureObject("s1", 19), FurnitureObject("s2", 19), FurnitureObject("s3", 19)}) + "," +
            FurnitureCategory("Table", Table, {FurnitureObject("t0", 3)}) + "," +
            FurnitureCategory("Lamp", Lamp, {FurnitureObject("l0", 5)}) + "," +
            FurnitureCategory("Bed", Bed, {FurnitureObject("b0", 7), FurnitureObject("b1", 7), FurnitureObject("b2", 7)}) + "]}");
        // Set by hand after the library is parsed, so that a button's name can be checked against
        // a known key.
        library.Categories().at(0)._titleKey = "sofa_category_key";
        controller.Initialize(Settings().RedecorSettings(), Save().RedecorSaveData);
    }
    /// Settings for the listed categories only; `shown` says which the catalogue shows.
    static void UseCategorySettings(std::map<RedecorCategoryType, bool> shown) {
        CatalogueLinks links;
        // The map is captured by value because the link is called long after this function
        // returns. A category gets one of three answers: shown, listed but not shown, or no
        // settings at all when it isn't in the map.
        links.FurnitureCategory = [shown](RedecorCategoryType type) -> std::optional<FurnitureCategoryCatalogSettings> {
            auto found = shown.find(type);
            if (found == shown.end()) return std::nullopt;
            // The icon name carries the category number, so Sofa gives "icon_19" and a button
            // showing another category's icon is noticed.
            return FurnitureCategoryCatalogSettings{found->second, "icon_" + std::to_string(static_cast<int>(type))};
        };
        CatalogueLinks::Install(std::move(links));
    }
    // Makes a root object that TearDown will destroy if the test hasn't. Hold such an object
    // weakly where it may be released during the test.
    GameObject& Owned(const std::string& name) {
        auto& object = GameObject::Create(name);
        owned.emplace_back(&object);
        object.AddComponent<Platform::RectTransform>();
        return object;
    }
    /// A categories container over a button template with icon, name and badge.
    RedecorObjectsCatalogCategoriesContainer& Categories() {
        // The buttons are made from an inactive template outside the container, and they land
        // under the container's "Root" child. They must therefore be activated by the container,
        // which the first test checks.
        auto& root = Owned("Categories");
        auto& container = root.AddComponent<RedecorObjectsCatalogCategoriesContainer>();
        container._root = &root.CreateChild("Root").AddComponent<Platform::RectTransform>();
        // A plain pointer to the fixture's controller. UseLibrary initializes that controller, so
        // tests call it before the container's Initialize.
        container._redecorController = &controller;
        auto& templateObject = Owned("Category");
        templateObject.SetActive(false);
        auto& button = templateObject.AddComponent<RedecorObjectCategory>();
        button._button = &templateObject.AddComponent<Wendax::UI::WenButton>();
        auto& icon = templateObject.CreateChild("Icon");
        icon.AddComponent<Platform::RectTransform>();
        button._icon = &icon.AddComponent<Platform::Image>();
        auto& name = templateObject.CreateChild("Name");
        name.AddComponent<Wendax::Localization::UIText>();
        button._name = &name.AddComponent<Wendax::Localization::LocalizedTextModule>();
        auto& badge = templateObject.CreateChild("Badge");
        button._notificationIcon = &badge.AddComponent<Platform::RectTransform>();
        // The count is a child of the badge, so switching the badge off hides its number as well.
        button._notificationText = &badge.CreateChild("Count").AddComponent<Platform::Text>();
        container._objectCategoryTemplate = &button;
        return container;
    }
    /// A cell container with no factory: releasing destroys it.
    RedecorObjectCollectionItemContainer& Cell(const std::string& name) {
        return Owned(name).AddComponent<RedecorObjectCollectionItemContainer>();
    }
    // Lists the categories in the order in which the container holds its buttons, so a comparison
    // checks both the choice and the order.
    static std::vector<RedecorCategoryType> Types(const RedecorObjectsCatalogCategoriesContainer& container) {
        std::vector<RedecorCategoryType> types;
        for (const auto& button : container.Categories()) types.push_back(button->LibraryCategory().CaterogyType());
        return types;
    }
    // Reads x alone, which is enough here because the tests look at buttons and cells that scale
    // evenly.
    static float Scale(const Platform::Component& component) { return component.GetTransform().LocalScale().x; }

    RedecorController controller;
    /// Released cells destroy themselves, so these are held weakly.
    std::vector<Platform::ObjectRef<GameObject>> owned;
};

TEST_F(CatalogContainersTest, HiddenOrUnsetCategoriesGetNoButtonAndTheOthersKeepTheLibraryOrder) {
    UseLibrary();
    UseCategorySettings({{Bed, true}, {Table, false}, {Sofa, true}});  // Lamp has no settings
    auto& container = Categories();
    container.Initialize();
    // The map orders its keys by number, Bed (7) before Sofa (19), yet the buttons come as Sofa,
    // Bed. The order is therefore the library's and not that of the settings.
    EXPECT_EQ(Types(container), (std::vector<RedecorCategoryType>{Sofa, Bed}));
    auto& sofa = *container.Categories().at(0);
    EXPECT_EQ(sofa.GetTransform().Parent(), &container.Root()->GetTransform());
    EXPECT_TRUE(sofa.GetGameObject().ActiveSelf());
    EXPECT_EQ(sofa._icon->SpriteName(), "icon_19");
    EXPECT_EQ(sofa._name->Key(), "sofa_category_key");

    std::vector<RedecorCategoryType> chosen;
    auto subscription = container.CategorySelected().Subscribe(
        [&](const RedecorLibraryCategory& category) { chosen.push_back(category.CaterogyType()); });
    // Two ways to choose are tried, a click on the second button and a direct call on the first.
    // Both must reach CategorySelected, which gives Bed and then Sofa.
    container.Categories().at(1)->_button->OnClick().Raise();
    container.Categories().at(0)->SelectCategory();
    EXPECT_EQ(chosen, (std::vector<RedecorCategoryType>{Bed, Sofa}));
}

TEST_F(CatalogContainersTest, TheBadgeCountsTheCategorysNewObjectsAndFollowsPrepareBeforeShow) {
    UseLibrary();
    UseCategorySettings({{Sofa, true}, {Bed, true}});
    // The second argument says whether the object counts as new. Three of the four sofas are
    // unlocked as new, so the badge shows 3, while b0 below is unlocked without being new and
    // raises no badge.
    for (const char* guid : {"s0", "s2", "s3"}) controller.UnlockObjectIfNeeded(guid, true, "test");
    controller.UnlockObjectIfNeeded("b0", false, "test");
    auto& container = Categories();
    container.Initialize();
    auto& sofa = *container.Categories().at(0);
    auto& bed = *container.Categories().at(1);
    EXPECT_TRUE(sofa._notificationIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(sofa._notificationText->GetText(), "3");
    EXPECT_FALSE(bed._notificationIcon->GetGameObject().ActiveSelf()) << "unlocked but not new";

    // The save data is changed behind the container's back. The buttons are the same objects as
    // before, and PrepareBeforeShow is what makes their badges count again: 3 less s0 gives 2.
    Save().RedecorSaveData.UnmarkObjectAsNew("s0");
    Save().RedecorSaveData.MarkObjectAsNew("b1");
    container.PrepareBeforeShow();
    EXPECT_EQ(sofa._notificationText->GetText(), "2");
    EXPECT_TRUE(bed._notificationIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(bed._notificationText->GetText(), "1");
    Save().RedecorSaveData.UnmarkObjectAsNew("b1");
    container.PrepareBeforeShow();
    EXPECT_FALSE(bed._notificationIcon->GetGameObject().ActiveSelf());
}

TEST_F(CatalogContainersTest, ShowCategoriesStaggersEachButtonByFiftyMillisecondsOnUnscaledTime) {
    UseLibrary();
    UseCategorySettings({{Sofa, true}, {Table, true}, {Lamp, true}});
    auto& container = Categories();
    container.Initialize();
    ASSERT_EQ(container.Categories().size(), 3u);
    container.AnimateInPreparation();
    for (const auto& button : container.Categories()) EXPECT_FLOAT_EQ(Scale(*button), 0.0f);
    // Scales are put back to 1 so that the zeros expected after ShowCategories must come from that
    // call and not from AnimateInPreparation.
    for (const auto& button : container.Categories()) button->GetTransform().SetLocalScale({1, 1, 1});

    // With the time scale at 0 a tween on scaled time would never move, so the progress below
    // proves that unscaled time is used.
    Loop().SetTimeScale(0.0f);
    container.ShowCategories(0.3f, 0.1f, "page");
    auto& third = *container.Categories().at(2);
    for (const auto& button : container.Categories()) EXPECT_FLOAT_EQ(Scale(*button), 0.0f) << "set to 0 at once";
    // Button i starts at 0.1 + 0.05 * i seconds, so the three start at 0.1, 0.15 and 0.2. At 0.19
    // s the first has been growing for 0.09 s and the third is still waiting.
    Advance(190);
    EXPECT_FLOAT_EQ(Scale(third), 0.0f) << "the third waits 0.1 + 0.1 s";
    EXPECT_GT(Scale(*container.Categories().at(0)), 0.0f) << "the first started at 0.1 s, time scale 0 or not";
    Advance(60);
    EXPECT_GT(Scale(third), 0.0f);
    // At 0.4 s the third button is 0.2 s into its 0.3 s tween. Out-back gives about 1.09 at two
    // thirds of the way, hence a scale above 1 before it settles.
    Advance(150);
    EXPECT_GT(Scale(third), 1.0f) << "out-back overshoots";
    // The third tween ends at 0.5 s and the clock now stands at 0.52 s, so all three have reached
    // their final scale.
    Advance(120);
    EXPECT_FLOAT_EQ(Scale(third), 1.0f);
    EXPECT_FLOAT_EQ(Scale(*container.Categories().at(0)), 1.0f);

    container.ShowCategories(0.3f, 0.0f, "page");
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening("page"));
    // Kill returns how many tweens carried the id. Three means one per button, all tagged with the
    // page's id, so a page can stop its own animation.
    EXPECT_EQ(Platform::Tweening::Tweens::Kill("page"), 3);
}

TEST_F(CatalogContainersTest, ShowAndHideAreSequencesWhoseOnlyStepSwitchesTheContainer) {
    auto& object = Owned("Items");
    auto& container = object.AddComponent<RedecorObjectsCatalogItemsContainer>();
    // Hide returns a sequence and changes nothing itself; the switch happens when the sequence is
    // run by the next frame.
    auto hide = container.Hide(5.0f);
    EXPECT_TRUE(object.ActiveSelf()) << "nothing before the sequence runs";
    bool hidden = false;
    // The flag records the object's state at the moment of completion, which proves that the
    // switch comes before the complete callback.
    hide.OnComplete([&] { hidden = !object.ActiveSelf(); });
    Loop().SetTimeScale(0.0f);
    RunFrames(1);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_TRUE(hidden) << "done in its first run: the duration is not used";
    // The container is inactive at this point, so the sequence that wakes it must not depend on
    // the container's own updates.
    auto show = container.Show(5.0f);
    RunFrames(1);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(show.IsActive());
}

TEST_F(CatalogContainersTest, ClearObjectsReleasesEveryCellAndSoDoesDestruction) {
    auto& items = Owned("Items").AddComponent<RedecorObjectsCatalogItemsContainer>();
    std::vector<Platform::ObjectRef<RedecorObjectCollectionItemContainer>> cells;
    for (const char* name : {"a", "b", "c"}) {
        cells.emplace_back(&Cell(name));
        items.AddObject(*cells.back());
    }
    items.ClearObjects();
    EXPECT_TRUE(items.Objects().empty());
    // Release ends in a destruction that waits for the end of the frame, so the weak references
    // turn false only after this step.
    RunFrames(1);
    for (const auto& cell : cells) EXPECT_FALSE(cell) << "released: without a factory the cell is destroyed";

    auto& newObject = Owned("New");
    auto& newItems = newObject.AddComponent<RedecorObjectsCatalogNewItemsContainer>();
    Platform::ObjectRef<RedecorObjectCollectionItemContainer> cell(&Cell("n"));
    newItems.AddObject(*cell);
    // The new items container listens once to each of the cell's two events. These counts are the
    // starting point for the unsubscribe test that follows.
    EXPECT_EQ(cell->Selected().ListenerCount(), 1u);
    EXPECT_EQ(cell->Chose().ListenerCount(), 1u);
    Platform::Object::Destroy(&newObject);
    RunFrames(1);
    EXPECT_FALSE(cell) << "released when the container is destroyed";
}

TEST_F(CatalogContainersTest, TheNewItemsContainerUnsubscribesBeforeReleasing) {
    auto& newItems = Owned("New").AddComponent<RedecorObjectsCatalogNewItemsContainer>();
    auto& cell = Cell("n");
    newItems.AddObject(cell);
    // The probe brings the listeners to three, two on Selected and one on Chose. After
    // ClearObjects just one may remain, and reading a live count of 1 also shows that the events
    // themselves were not simply wiped.
    auto probe = cell.Selected().Subscribe([](RedecorObjectCollectionItemContainer&) {});
    newItems.ClearObjects();
    // The cell is destroyed at the end of the frame; until then its events show who still listens.
    EXPECT_EQ(cell.Selected().ListenerCount() + cell.Chose().ListenerCount(), 1u) << "only the probe is left";
    EXPECT_TRUE(newItems.Objects().empty());
}

TEST_F(CatalogContainersTest, SelectObjectUnselectsThePreviousCellInTheSameMode) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "immediate" : "animated");
        auto& items = Owned("Items").AddComponent<RedecorObjectsCatalogItemsContainer>();
        auto& a = Cell("a");
        auto& b = Cell("b");
        items.AddObject(a);
        items.AddObject(b);
        // No frame runs between the calls and the checks. The selected flag must therefore change
        // at once in the animated mode too, with only the look left to follow.
        items.SelectObject(&a, immediate);
        EXPECT_TRUE(a.IsSelected());
        items.SelectObject(&b, immediate);
        EXPECT_FALSE(a.IsSelected());
        EXPECT_TRUE(b.IsSelected());
        EXPECT_EQ(items.SelectedObject(), &b);
        // This also marks b as chosen, so ResetObjectStates has two flags to clear and not just
        // the selection.
        b.SetIsSelectedObject(true, false);
        items.ResetObjectStates();
        EXPECT_FALSE(b.IsSelected());
        EXPECT_FALSE(b.IsChose());
    }
}

TEST_F(CatalogContainersTest, ANewItemsCellReportingSelectedOrChoseBecomesTheSelectedOne) {
    auto& newItems = Owned("New").AddComponent<RedecorObjectsCatalogNewItemsContainer>();
    auto& a = Cell("a");
    auto& b = Cell("b");
    newItems.AddObject(a);
    newItems.AddObject(b);
    a.Selected().Raise(a);
    EXPECT_EQ(newItems.SelectedObject(), &a);
    EXPECT_TRUE(a.IsSelected());
    // The cell is unselected without telling the container, which still has it as its selected
    // object. Raising Selected again must then change nothing, whereas the same trick with Chose
    // on b selects the cell anew.
    a.UnselectImmediate();
    a.Selected().Raise(a);
    EXPECT_FALSE(a.IsSelected()) << "already the selected one: left as it is";
    b.Chose().Raise(b);
    EXPECT_EQ(newItems.SelectedObject(), &b);
    EXPECT_TRUE(b.IsSelected());
    b.UnselectImmediate();
    b.Chose().Raise(b);
    EXPECT_TRUE(b.IsSelected()) << "Chose selects again even when already selected";

    newItems.ShowItems(0.2f, 0.0f, "new");
    EXPECT_FLOAT_EQ(Scale(a), 0.0f);
    // The second cell starts after 0.05 s and grows for 0.2 s, so it is done at exactly 0.25 s.
    Advance(250);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f) << "the second after 0.05 s and 0.2 s";
}

}  // namespace
