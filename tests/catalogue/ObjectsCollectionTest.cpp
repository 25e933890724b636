// The catalogue strip: its layout, cells that follow the viewport through the pools, reuse and
// rebuilding, selection and choice, the purchase of the selected object and the pulses.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/ObjectsCollection.h"
#include "catalogue/ObjectsCollectionTestSupport.h"
#include "catalogue/RedecorCollectionTab.h"
#include "platform/ui/Image.h"
#include "ui/kit/WenButton.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "state/Currency.h"

namespace {

using namespace Game;
using CatalogueTests::ObjectsCollectionTest;
using S = RedecorCollectionItemStateType;

// A strip of n cells is 220n wide: n cells of 200, n - 1 gaps of 20 and 10 of padding at both
// ends, so four cells take 800 + 60 + 20 = 880. A viewport of exactly 880 still scrolls; 881
// switches to the centred layout.
TEST_F(ObjectsCollectionTest, FourCellsTake880AndOnlyAWiderViewportCentresAndFixesTheStrip) {
    struct Case {
        const char* name;
        float viewport;
        float anchor;
        bool scrolling;
    };
    const Case cases[] = {{"as wide as the strip", 880.0f, 0.0f, true}, {"one wider", 881.0f, 0.5f, false}, {"narrower", 500.0f, 0.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseObjects(4);
        BuildScene(c.viewport);
        // The flag starts at the opposite of the expected value, so the check below passes only if
        // Initialize writes it.
        scroll->SetHorizontal(!c.scrolling);
        auto config = Config();
        collection->Initialize(config);
        ASSERT_EQ(collection->Containers().size(), 4u);
        EXPECT_EQ(items->AnchorMin().x, c.anchor);
        EXPECT_EQ(items->AnchorMax().x, c.anchor);
        EXPECT_EQ(items->Pivot().x, c.anchor);
        EXPECT_EQ(scroll->Horizontal(), c.scrolling);
        // Locking stops scrolling; unlocking brings back what the layout chose.
        collection->SetIsLocked(true);
        EXPECT_FALSE(scroll->Horizontal());
        collection->SetIsLocked(false);
        EXPECT_EQ(scroll->Horizontal(), c.scrolling);
        // BuildScene overwrites the fixture's pointers, so this scene has to go before the next
        // case builds its own.
        DestroyScene();
    }
}

// The predefined item is put in front of the library's list without being taken out of it, which
// is why o2 appears twice among the four containers.
TEST_F(ObjectsCollectionTest, ContainersFollowTheLibraryOrderAndCarryTheirConfiguration) {
    UseObjects(3);
    BuildScene();
    auto config = Config();
    config.predefinedFirstItem = RedecorLibrary::Instance()->GetObject("o2", false)->shared_from_this();
    config.objectsForAd = std::vector<std::string>{"o1"};
    config.isFreeUnlockedObjects = true;
    config.objectDeltaRotation = {0, 45, 0};
    collection->Initialize(config);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"o2", "o0", "o1", "o2"}));
    EXPECT_EQ(At(0).Config().itemType, RedecorObjectCollectionItemType::Placeholder);
    // Index 0 is the placeholder, so the in-game checks start at 1.
    for (std::size_t i = 1; i < 4; ++i) {
        const auto& item = At(i).Config();
        EXPECT_EQ(item.itemType, RedecorObjectCollectionItemType::Ingame);
        EXPECT_EQ(item.isForcedAllUsesForAd, item.id == "o1") << item.id;
        EXPECT_TRUE(item.isFreeUnlockedObject);
        EXPECT_TRUE(item.isShadowAvailable);
        EXPECT_EQ(item.rotation.y, 45.0f);
        EXPECT_EQ(item.objectsCollection, collection);
        EXPECT_EQ(item.redecorController, &controller);
    }
}

TEST_F(ObjectsCollectionTest, CellsExistOnlyInsideTheViewportAndComeBackPooledWithTheirLook) {
    UseObjects(10);
    BuildScene();
    collection->Initialize(Config());
    Settle();
    // Container i starts at 10 + 220i, so container 3 covers 670 to 870, while container 4,
    // starting at 890, is out of reach.
    EXPECT_EQ(WithCells(), (std::vector<bool>{true, true, true, true, false, false, false, false, false, false}));
    EXPECT_EQ(At(0).Object()->GetGameObject().Name(), "Object_0");

    // Chosen and selected through the cell's own events.
    auto& second = At(1);
    auto* cell = second.Object();
    cell->ObjectSelected().Raise(*cell);
    ASSERT_EQ(collection->SelectedObjectContainer(), &second);
    ASSERT_EQ(collection->SelectedItem(), &second);
    EXPECT_TRUE(second.IsChose());
    EXPECT_TRUE(second.IsSelected());
    const auto look = second.ObjectState();
    EXPECT_NE(look, S::None);

    // The strip's 1400 mark is now at the viewport's left edge. Container 5 ends at 1310 and is
    // out; container 6 covers 1330 to 1530 and is still partly inside.
    ScrollTo(-1400.0f);  // containers 6..9 show
    EXPECT_EQ(WithCells(), (std::vector<bool>{false, false, false, false, false, false, true, true, true, true}));
    EXPECT_EQ(factory->PooledObjects(RedecorObjectCollectionItemType::Ingame), 0u) << "the released cells went to the scrolled-in ones";
    // The container has no cell now, so its look has to be kept by the container itself.
    EXPECT_EQ(second.ObjectState(), look);

    ScrollTo(0.0f);
    ASSERT_NE(second.Object(), nullptr);
    EXPECT_EQ(second.Object()->ActiveStates(), look) << "the pooled cell looks as the released one did";
    EXPECT_TRUE(second.IsChose());
    EXPECT_TRUE(second.IsSelected());
    EXPECT_EQ(collection->SelectedObject(), std::optional<std::string>("o1"));
    // Three views of four containers were served by the four cells made for the first view.
    EXPECT_EQ(RedecorCollectionObjectsFactory::index, 4) << "the scrolled-in containers took the released cells";
}

// A reset keeps the container objects, so the pointer first stays valid across it. A rebuild gives
// no such promise, so the steps after one fetch their containers again through At.
TEST_F(ObjectsCollectionTest, ReopeningReusesResetsOrRebuildsByItsKey) {
    UseObjects(2, 2);
    BuildScene();
    collection->Initialize(Config("slot"));
    Settle();
    auto* first = &At(0);
    first->Object()->ObjectSelected().Raise(*first->Object());
    ASSERT_TRUE(first->IsChose());

    // The same room object, source and tag: untouched.
    collection->Initialize(Config("slot"));
    EXPECT_TRUE(first->IsChose());
    EXPECT_EQ(&At(0), first);

    // Another room object, as many objects: every container rests, the chosen one is kept.
    collection->Initialize(Config("other"));
    EXPECT_EQ(&At(0), first);
    EXPECT_FALSE(first->IsChose());
    EXPECT_FALSE(first->IsSelected());
    // The reset clears the container's own flags while the collection still points to it as the
    // chosen one, so the two can differ after reopening.
    EXPECT_EQ(collection->SelectedObjectContainer(), first);

    // Another tag with as many objects: its own objects, nothing selected or chosen.
    collection->Initialize(Config("other", "red"));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"red0", "red1"}));
    // Red and blue have two objects apiece, so the container count alone could not reveal that the
    // content has changed.
    collection->Initialize(Config("other", "blue"));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"blue0", "blue1"}));
    EXPECT_EQ(collection->SelectedItem(), nullptr);
    EXPECT_EQ(collection->SelectedObjectContainer(), nullptr);

    // A predefined first item of its own: rebuilt although the count may match.
    auto config = Config("third", "blue");
    config.predefinedFirstItem = RedecorLibrary::Instance()->GetObject("o0", false)->shared_from_this();
    collection->Initialize(config);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"o0", "blue0", "blue1"}));
    // This configuration also gives three containers, so a strip judged by its count would still
    // show o0 in front.
    config.customizableObjectID = "fourth";
    config.predefinedFirstItem = RedecorLibrary::Instance()->GetObject("o1", false)->shared_from_this();
    collection->Initialize(config);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"o1", "blue0", "blue1"}));

    // A random object is never built, so the count never matches: rebuilt every time.
    auto random = Config("fifth", "blue");
    random.randomObject = RedecorLibrary::Instance()->GetObject("o0", false)->shared_from_this();
    collection->Initialize(random);
    Settle();
    ASSERT_NE(At(0).Object(), nullptr);
    // Choosing a container first makes the last check telling: a reset would keep the chosen
    // container, as seen above, while a rebuild leaves none.
    At(0).Object()->ObjectSelected().Raise(*At(0).Object());
    random.customizableObjectID = "sixth";
    collection->Initialize(random);
    EXPECT_EQ(collection->SelectedObjectContainer(), nullptr) << "rebuilt";
}

// A preview is raised when the selection moves, so selecting o1 a second time adds nothing.
// Choosing an unselected object selects it first, hence preview o0 before selected o0.
TEST_F(ObjectsCollectionTest, SelectingMovesTheSelectionAndPreviewsChoosingRaisesSelected) {
    UseObjects(3);
    BuildScene();
    collection->Initialize(Config());
    Settle();
    std::vector<std::string> events;
    auto a = collection->ObjectPreviewed().Subscribe([&](const std::string& id) { events.push_back("preview " + id); });
    auto b = collection->ObjectSelected().Subscribe([&](const std::string& id) { events.push_back("selected " + id); });
    auto c = collection->ObjectInteracted().Subscribe([&](const std::string& id) { events.push_back("interacted " + id); });
    auto* cell0 = At(0).Object();
    auto* cell1 = At(1).Object();
    cell0->Selected().Raise(*cell0);
    cell1->Selected().Raise(*cell1);
    EXPECT_FALSE(At(0).IsSelected());
    EXPECT_TRUE(At(1).IsSelected());
    cell1->Selected().Raise(*cell1);
    cell1->Interacted().Raise(*cell1);
    cell0->ObjectSelected().Raise(*cell0);
    EXPECT_EQ(events, (std::vector<std::string>{"preview o0", "preview o1", "interacted o1", "preview o0", "selected o0"}));
    EXPECT_TRUE(At(0).IsChose());

    // Without the selected state nothing is tracked.
    auto off = Config("elsewhere");
    off.isSelectedStateAvailable = false;
    // The new room object ID matters: with the earlier key Initialize would leave the strip
    // untouched.
    collection->Initialize(off);
    events.clear();
    // The same three objects mean that the containers were reset and kept their cells, so Object()
    // can be used without another Settle.
    At(2).Object()->ObjectSelected().Raise(*At(2).Object());
    EXPECT_FALSE(At(2).IsChose());
    EXPECT_TRUE(events.empty());
}

// The events are those expected during the purchase, in order. For an object not owned beforehand,
// chosen also tells whether it is owned afterwards.
struct PurchaseCase {
    const char* name;
    int bucks;
    bool owned;
    bool autoSelect;
    std::vector<std::string> events;
    bool chosen;
};

// The first row shows that a purchase makes the container the chosen one even without
// auto-selection, which merely adds the selected event. An owned object raises no purchased event,
// and a balance of 0 is enough for it.
TEST_F(ObjectsCollectionTest, PurchasingTheSelectedObjectWithoutACellBuysOrChoosesAndAFailureDoesNeither) {
    const PurchaseCase cases[] = {
        {"affordable", 10000, false, false, {"purchased o7"}, true},
        {"affordable, chosen after purchase", 10000, false, true, {"purchased o7", "selected o7"}, true},
        {"owned", 0, true, true, {"selected o7"}, true},
        {"too dear", 50, false, true, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseObjects(10);
        BuildScene();
        // This comes before the balance is set: UseObjects has left 10000 bucks, and the case must
        // then start with exactly its own amount.
        if (c.owned) controller.PurchaseObject("o7", 1);
        Save().SetCurrency(static_cast<std::int32_t>(Currency::Bucks), c.bucks, "test");
        auto config = Config();
        config.isAutoSelectItemAfterPurchase = c.autoSelect;
        collection->Initialize(config);
        Settle();
        // Container 7 starts at 1550, outside the unscrolled viewport, so it has no cell and the
        // collection must handle the purchase without one.
        auto& target = At(7);
        ASSERT_EQ(target.Object(), nullptr);
        collection->SelectItem(target, true);
        std::vector<std::string> events;
        auto a = collection->ObjectPurchased().Subscribe([&](const std::string& id) { events.push_back("purchased " + id); });
        auto b = collection->ObjectSelected().Subscribe([&](const std::string& id) { events.push_back("selected " + id); });
        collection->PurchaseSelectedItem();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(collection->SelectedObjectContainer() == &target, c.chosen);
        EXPECT_EQ(controller.IsObjectPurchased("o7"), c.owned || c.chosen);
        DestroyScene();
        // UseObjects hands this save data to the controller, so ownership of o7 would otherwise
        // carry over into the next case. It is cleared after DestroyScene has deinitialized the
        // controller.
        Save().RedecorSaveData = {};
    }
}

TEST_F(ObjectsCollectionTest, PurchasingTheSelectedObjectWithACellGoesThroughTheCell) {
    UseObjects(3);
    BuildScene();
    // Owning o1 up front turns the later purchase request into an interaction, which still makes
    // its container the chosen one.
    controller.PurchaseObject("o1", 1);
    collection->Initialize(Config());
    Settle();
    std::vector<std::string> events;
    auto a = collection->ObjectPurchased().Subscribe([&](const std::string& id) { events.push_back("purchased " + id); });
    auto b = collection->ObjectInteracted().Subscribe([&](const std::string& id) { events.push_back("interacted " + id); });
    collection->PurchaseSelectedItem();
    EXPECT_TRUE(events.empty()) << "nothing selected";
    collection->SelectItem(At(1), true);
    collection->PurchaseSelectedItem();
    EXPECT_EQ(events, std::vector<std::string>{"interacted o1"}) << "an owned object is placed, not bought";
    EXPECT_EQ(collection->SelectedObjectContainer(), &At(1));
}

// The played times add up to 0.1, 0.19 and 0.21 seconds: halfway through the pulses, just before
// their end and just after it. Scrolling is off from the call until then, so the strip cannot move
// under the pulses.
TEST_F(ObjectsCollectionTest, OnlyTheFirstTwelvePulseAndTheLastGivesScrollingBackAt02Seconds) {
    UseObjects(20);
    BuildScene();
    collection->Initialize(Config());
    Settle();
    bool shown = false;
    collection->ShowItems([&] { shown = true; });
    EXPECT_FALSE(scroll->Horizontal());
    Play(0.1);
    for (std::size_t i = 0; i < 20; ++i) {
        const float scale = At(i).GetTransform().LocalScale().x;
        if (i < 12) EXPECT_GT(scale, 1.0f) << i;
        else EXPECT_EQ(scale, 1.0f) << i;
    }
    EXPECT_FALSE(shown);
    Play(0.09);
    EXPECT_FALSE(shown);
    Play(0.02);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(scroll->Horizontal());
}

// Two cells take 440, well under 881, so the strip is centred. The end of the pulses has to bring
// back the layout's choice instead of simply turning scrolling on.
TEST_F(ObjectsCollectionTest, ACentredStripStaysFixedAfterItsPulsesAndEmptyPulsesCallBackAtOnce) {
    UseObjects(2);
    BuildScene(881);
    collection->Initialize(Config());
    Settle();
    bool shown = false;
    collection->ShowItems([&] { shown = true; });
    Play(0.3);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(scroll->Horizontal());

    // The cells shrink away; only containers holding one pulse.
    bool hidden = false;
    // Hiding takes longer than showing: the callback is still due at 0.29 seconds and has come by
    // 0.31.
    collection->HideItems([&] { hidden = true; });
    Play(0.29);
    EXPECT_FALSE(hidden);
    Play(0.02);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(At(0).GetTransform().LocalScale().x, 0.0f);

    collection->Initialize(Config("empty", "none"));
    ASSERT_TRUE(collection->Containers().empty());
    shown = hidden = false;
    // No time is played after these calls, so both callbacks have to run inside them. With no
    // containers there is no last pulse to wait for.
    collection->ShowItems([&] { shown = true; });
    collection->HideItems([&] { hidden = true; });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hidden);
}

TEST_F(ObjectsCollectionTest, LockingAllObjectsSparesTheExcludedOnes) {
    UseObjects(3);
    BuildScene();
    collection->Initialize(Config());
    // This lock works through each container's canvas group, apart from the scroll lock of
    // SetIsLocked. The unlocking call below passes no exclusions.
    collection->SetIsLockedAllObjects(true, std::set<std::string>{"o1"});
    EXPECT_FALSE(At(0)._canvasGroup->Interactable());
    EXPECT_TRUE(At(1)._canvasGroup->Interactable());
    collection->SetIsLockedAllObjects(false);
    EXPECT_TRUE(At(0)._canvasGroup->Interactable());
}

TEST_F(ObjectsCollectionTest, TheFactoryRefusesATypeListedTwiceAndMakesNothingWithoutATemplate) {
    UseObjects(1);
    BuildScene();
    auto* parent = &factory->GetTransform();
    // BuildScene lists templates for Ingame, IngameNew and Placeholder but none for Store, and the
    // answer is null rather than an exception.
    EXPECT_EQ(factory->PullObject(RedecorObjectCollectionItemType::Store, parent), nullptr);
    // This factory hangs under root, so DestroyScene removes it too. Its list is filled after the
    // component is added, and the repeated type is reported by the pull.
    auto& other = root->CreateChild("Other").AddComponent<RedecorCollectionObjectsFactory>();
    other._objectsConfigs = {factory->_objectsConfigs[0], factory->_objectsConfigs[0]};
    EXPECT_THROW(other.PullObject(RedecorObjectCollectionItemType::Ingame, parent), Platform::DuplicateKeyException);
}

TEST_F(ObjectsCollectionTest, AContainerClicksOnlyAfterATriggerPassAndReleasesBackToItsPool) {
    UseObjects(1);
    BuildScene();
    // Outside the strip's layout root: no trigger reaches it.
    auto* container = factory->PullObjectContainer(nullptr);
    ASSERT_NE(container, nullptr);
    container->Initialize({}, factory);
    EXPECT_TRUE(container->IsSfxLocked());
    RunFrames(2);
    EXPECT_FALSE(container->IsSfxLocked());
    // Release deactivates the container and returns it to the pool. The next pull hands out the
    // same object, so a pointer kept after Release may soon refer to a container in use elsewhere.
    container->Release();
    EXPECT_EQ(factory->PooledContainers(), 1u);
    EXPECT_FALSE(container->GetGameObject().ActiveSelf());
    EXPECT_EQ(factory->PullObjectContainer(nullptr), container);
}

using RedecorCollectionTabTest = ObjectsCollectionTest;

// The suite name is an alias of the same fixture, so this test gets its set-up and Play although
// it builds no catalogue scene.
TEST_F(RedecorCollectionTabTest, InitializeFlattensItAtOnceAndSwitchingAnimatesTheBackgroundAndTheButton) {
    auto& object = Platform::GameObject::Create("Tab");
    // The object stays inactive until its button, background and icon are assigned, so activation
    // finds them set.
    object.SetActive(false);
    auto& tab = object.AddComponent<RedecorCollectionTab>();
    tab._tabButton = &object.AddComponent<Wendax::UI::WenButton>();
    auto& background = object.CreateChild("Background");
    background.AddComponent<Platform::RectTransform>();
    tab._background = &background.AddComponent<Platform::Image>();
    auto& icon = object.CreateChild("Icon");
    icon.AddComponent<Platform::RectTransform>();
    tab._icon = &icon.AddComponent<Platform::Image>();
    object.SetActive(true);
    int selected = 0;
    auto heard = tab.TabSelected().Subscribe([&](RedecorCollectionTab&) { ++selected; });

    EXPECT_TRUE(tab.IsActive());
    // The tab counts as active before this call. Initialize makes it inactive with no time played,
    // so the background's height scale is 0 at once.
    tab.Initialize(std::make_shared<Platform::Sprite>("icon", Platform::Rect{0, 0, 64, 48}));
    EXPECT_FALSE(tab.IsActive());
    EXPECT_EQ(background.GetTransform().LocalScale().y, 0.0f);
    EXPECT_TRUE(tab._tabButton->Interactable());
    EXPECT_EQ(icon.GetComponent<Platform::RectTransform>()->SizeDelta().x, 64.0f) << "native size";
    tab._tabButton->Press();
    EXPECT_EQ(selected, 1);

    // The second argument asks for animation. The button can still be pressed at 0.1 seconds and
    // is disabled by 0.21, when the background has reached full height.
    tab.SetActive(true, true);
    Play(0.1);
    EXPECT_TRUE(tab._tabButton->Interactable()) << "only when raised";
    Play(0.11);
    EXPECT_EQ(background.GetTransform().LocalScale().y, 1.0f);
    EXPECT_FALSE(tab._tabButton->Interactable());
    // Without animation the result is in place when the call returns, so nothing is played before
    // the checks.
    tab.SetActive(false, false);
    EXPECT_EQ(background.GetTransform().LocalScale().y, 0.0f);
    EXPECT_TRUE(tab._tabButton->Interactable());
    // The tab is neither under root nor among the templates, so DestroyScene would not remove it.
    Platform::Object::Destroy(&object);
}

}  // namespace
