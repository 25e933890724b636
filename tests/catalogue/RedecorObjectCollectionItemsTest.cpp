// The catalogue cells over templates copied as a collection would: the classic, new-layout,
// random and store cells' resting and selection flags, the purchase with its reveal (timings on
// the manual clock, clicks meanwhile, a release mid-reveal), the guards, and the prices.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogueSceneTypes.h"
#include "catalogue/RedecorObjectCollectionItemRevealStates.h"
#include "catalogue/RedecorObjectCollectionItemStates.h"
#include "catalogue/RedecorObjectCollectionItems.h"
#include "decor/DecorTestSupport.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Console.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Errors.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/storage/Resources.h"
#include "platform/ui/UiSceneTypes.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/localization/UIText.h"
#include "state/Currency.h"
#include "ui/kit/KitSceneTypes.h"
#include "ui/kit/Vfx.h"

namespace {

using namespace Game;
using DecorTests::Child;
using DecorTests::FurnitureObject;
using Platform::GameObject;
using S = RedecorCollectionItemStateType;
using P = RedecorObjectPriceType;

// Plain ints keep the expected sums in the tables readable and print as numbers when a check
// fails.
int Flags(S s) { return static_cast<int>(s); }

/// The collection's chosen object, as the cells ask for it.
class FixedCollection final : public IObjectsCollection {
public:
    // Empty unless a test sets `chosen`. The purchase test sets it to "chair", which makes the
    // bought sofa replace the chair.
    std::optional<std::string> SelectedObject() const override { return chosen; }
    std::optional<std::string> chosen;
};

/// The pieces of a cell template a test reads back.
struct CellParts {
    // Pointers into a cell's hierarchy, none of them owned. A part that a cell kind lacks stays
    // null, so tests may only use those that belong to the kind they built.
    GameObject* root = nullptr;
    RedecorObjectCollectionItemDefaultState* defaultState = nullptr;
    RedecorObjectCollectionItemDefaultNewState* defaultNew = nullptr;
    RedecorObjectCollectionItemPurchaseVFXState* reveal = nullptr;
    RedecorObjectCollectionItemRandomPurchaseState* randomPurchase = nullptr;
    RedecorUIObjectSimpleButton* purchaseButton = nullptr;
    Wendax::UI::WenButton* selectButton = nullptr;
    RedecorObjectCollectionItemBackground* plates = nullptr;
};

/// A state object under the cell, listed among its states.
template <class T>
T& AddState(ObjectCollectionItemBase& cell, const std::string& name) {
    // States join the cell's list in the order of the calls. A state that is created but not
    // listed would be missed by Copy, which searches this list and not the children.
    auto& state = Child<T>(cell.GetGameObject(), name);
    cell._states.emplace_back(&state);
    return state;
}

/// The states every cell kind shares: select highlight, ready-to-select, select, selected,
/// locked, new, free, default stack and preview.
void AddCommonStates(ObjectCollectionItemBase& cell, CellParts& parts) {
    // Of the parts, only the select button and the plates are filled here. They point into the
    // cell passed in; for a copied cell, Copy finds the counterparts again.
    auto& select = AddState<RedecorObjectCollectionItemCommonSelectState>(cell, "CommonSelect");
    select._background = &Child<Platform::Image>(select.GetGameObject(), "Highlight");
    auto& ready = AddState<RedecorObjectCollectionItemReadyToSelectState>(cell, "ReadyToSelect");
    parts.selectButton = &Child<Wendax::UI::WenButton>(ready.GetGameObject(), "Use");
    ready._selectButton = parts.selectButton;
    ready._buttonCanvasGroup = &parts.selectButton->GetGameObject().AddComponent<Platform::CanvasGroup>();
    auto& use = AddState<RedecorObjectCollectionItemSelectState>(cell, "Select");
    use._selectButtonText = &Child<Platform::Text>(use.GetGameObject(), "Label");
    auto& selected = AddState<RedecorObjectCollectionItemSelectedState>(cell, "Selected");
    selected._selected = &Child<Platform::RectTransform>(selected.GetGameObject(), "Mark");
    auto& locked = AddState<RedecorObjectCollectionItemLockedState>(cell, "Locked");
    locked._lockIcon = &Child<Platform::Image>(locked.GetGameObject(), "Lock");
    locked._noImageIcon = &Child<Platform::Image>(locked.GetGameObject(), "NoImage");
    locked._selectedBackground = &Child<Platform::Image>(locked.GetGameObject(), "SelectedBackground");
    auto& mark = AddState<RedecorObjectCollectionItemNewState>(cell, "New");
    mark._newMark = &Child<Platform::CanvasGroup>(mark.GetGameObject(), "Mark");
    AddState<RedecorObjectCollectionItemFreeState>(cell, "Free");
    auto& stack = AddState<RedecorObjectCollectionItemDefaultStackState>(cell, "DefaultStack");
    stack._root = &Child<Platform::RectTransform>(stack.GetGameObject(), "Picture");
    auto& platesObject = stack.GetGameObject().CreateChild("Plates");
    platesObject.AddComponent<Platform::RectTransform>();
    // The background's root is the rect of its own object, and the plate is a child of it, the
    // same arrangement the plates tests use.
    parts.plates = &platesObject.AddComponent<RedecorObjectCollectionItemBackground>();
    parts.plates->_root = platesObject.GetComponent<Platform::RectTransform>();
    parts.plates->_background = &Child<Platform::Image>(platesObject, "Plate");
    stack._background = parts.plates;
    stack._offset = 12.0f;
    AddState<RedecorObjectCollectionItemPreviewState>(cell, "Preview");
}

/// The classic reveal with a counter and no stacked plates of its own.
RedecorObjectCollectionItemPurchaseVFXState& AddReveal(ObjectCollectionItemBase& cell) {
    auto& reveal = AddState<RedecorObjectCollectionItemPurchaseVFXState>(cell, "PurchaseVFX");
    reveal._objectRoot = &Child<Platform::RectTransform>(reveal.GetGameObject(), "Object");
    reveal._root = &Child<Platform::RectTransform>(reveal._objectRoot->GetGameObject(), "Flying");
    // GetComponent returns a pointer and [0] dereferences it, so the plate object must carry a
    // RectTransform. The field receives the rect, not the image.
    reveal._background = &Child<Platform::Image>(reveal.GetGameObject(), "Plate").GetComponent<Platform::RectTransform>()[0];
    reveal._content = &Child<Platform::RectTransform>(reveal.GetGameObject(), "Content");
    auto& counter = Child<Wendax::Localization::UIText>(reveal.GetGameObject(), "Counter");
    // The counter's text is set through this module's formatter, which the reveal tests read back
    // to see the count shown.
    reveal._localizedText = &counter.GetGameObject().AddComponent<Wendax::Localization::LocalizedTextModule>();
    return reveal;
}

/// A classic (or new-layout) cell template, inactive as a pooled template is.
template <class TCell>
CellParts MakeCellTemplate() {
    // Builds a whole cell for the given type. Only root, select button and plates are set in the
    // result, so tests work on a Copy, whose parts are looked up in full.
    CellParts parts;
    GameObject& root = GameObject::Create(std::string("Template ") + std::string(Platform::Type::Of<TCell>().Name()));
    // Switched off before the components are added, so the template does not run as a live cell;
    // Copy switches its own instance on.
    root.SetActive(false);
    root.AddComponent<Platform::RectTransform>();
    auto& cell = root.AddComponent<TCell>();
    cell._button = &root.AddComponent<Wendax::UI::WenButton>();
    parts.root = &root;
    // The new layout has its own default and reveal states. Other types, the random cell included,
    // take the classic pair with the counter.
    if constexpr (std::is_same_v<TCell, RedecorObjectCollectionItemNew>) {
        auto& state = AddState<RedecorObjectCollectionItemDefaultNewState>(cell, "Default");
        state._canvasGroup = &Child<Platform::CanvasGroup>(state.GetGameObject(), "CountGroup");
        state._count = &Child<Platform::Text>(state._canvasGroup->GetGameObject(), "Count");
        AddState<RedecorObjectCollectionItemPurchaseVFXNewState>(cell, "PurchaseVFX");
    } else {
        auto& state = AddState<RedecorObjectCollectionItemDefaultState>(cell, "Default");
        state._canvasGroup = &Child<Platform::CanvasGroup>(state.GetGameObject(), "CountGroup");
        state._count = &Child<Platform::Text>(state._canvasGroup->GetGameObject(), "Count");
        AddReveal(cell);
    }
    if constexpr (std::is_same_v<TCell, RedecorObjectCollectionRandomItem>) {
        // The random cell needs its gift state in place of the buy button, and its Initialize
        // throws without it. The other types get a purchase state with a button that can be
        // clicked.
        auto& purchase = AddState<RedecorObjectCollectionItemRandomPurchaseState>(cell, "Purchase");
        purchase._preview = &Child<Platform::RectTransform>(purchase.GetGameObject(), "Preview");
        purchase._giftIcon = &Child<Platform::RectTransform>(purchase.GetGameObject(), "Gift");
        purchase._itemLabel = &Child<Platform::RectTransform>(purchase.GetGameObject(), "Label");
    } else {
        auto& purchase = AddState<RedecorObjectCatalogItemPurchaseState>(cell, "Purchase");
        RedecorUIObjectSimpleButton& button = Child<RedecorUIObjectSimpleButton>(purchase.GetGameObject(), "Buy");
        GameObject& buttonObject = button.GetGameObject();
        button._button = &buttonObject.AddComponent<Wendax::UI::WenButton>();
        purchase._purchaseButton = &button;
    }
    AddCommonStates(cell, parts);
    return parts;
}

/// A copy of the template, found again by its parts' names.
template <class TCell>
CellParts Copy(const CellParts& original) {
    CellParts parts;
    // The whole hierarchy is cloned, and the clone's state list has to point at the clone's own
    // children. Otherwise the parts found below would be those of the template.
    auto& copy = Platform::Object::Instantiate(*original.root);
    copy.SetActive(true);
    parts.root = &copy;
    auto* cell = copy.GetComponent<TCell>();
    // The casts are separate ifs and not a chain, so a state that matches more than one type fills
    // each matching part, and a later match overwrites an earlier one.
    for (const auto& state : cell->_states) {
        auto* s = state.Get();
        if (auto* d = dynamic_cast<RedecorObjectCollectionItemDefaultState*>(s)) parts.defaultState = d;
        if (auto* d = dynamic_cast<RedecorObjectCollectionItemDefaultNewState*>(s)) parts.defaultNew = d;
        if (auto* r = dynamic_cast<RedecorObjectCollectionItemPurchaseVFXState*>(s)) parts.reveal = r;
        if (auto* r = dynamic_cast<RedecorObjectCollectionItemRandomPurchaseState*>(s)) parts.randomPurchase = r;
        if (auto* p = dynamic_cast<RedecorObjectCatalogItemPurchaseState*>(s))
            parts.purchaseButton = dynamic_cast<RedecorUIObjectSimpleButton*>(p->_purchaseButton.Get());
        if (auto* r = dynamic_cast<RedecorObjectCollectionItemReadyToSelectState*>(s)) parts.selectButton = r->SelectButton();
        if (auto* st = dynamic_cast<RedecorObjectCollectionItemDefaultStackState*>(s)) parts.plates = st->_background.Get();
    }
    return parts;
}

// Cells over a real library, controller and save. The sofa costs 300, the tagged chair 200, and a
// parquet tile 5 in a category of its own; the money and price checks below build on these prices.
class CatalogueCellsTest : public DecorTests::DecorTest {
protected:
    void SetUp() override {
        DecorTest::SetUp();
        UseSettings(R"({"_redecorSettings": {}})");
        DecorTests::UseFurniture(R"({"_categories": [{"_name": "Sofa", "_caterogyType": 19, "_objects": [)" + FurnitureObject("sofa", 19, 1, 300) +
                                 "," + FurnitureObject("chair", 19, 1, 200, R"("_tags": ["wood", "red"])") + "," +
                                 FurnitureObject("video", 19, 1, 50, R"("_allUsesForAd": true)") + R"(]},
            {"_name": "Floor", "_caterogyType": 100, "_objects": [)" + FurnitureObject("parquet", 100, 1, 5) + "]}]}");
        controller.Initialize(Settings().RedecorSettings(), Save().RedecorSaveData);
        // Money enough for all purchases in these tests, so that a refused purchase must have
        // another cause than the balance.
        Save().SetCurrency(static_cast<std::int32_t>(Currency::Bucks), 10000, "test");
    }
    void TearDown() override {
        controller.Deinit();
        DecorTest::TearDown();
    }
    std::shared_ptr<RedecorLibraryObject> Object(const std::string& guid) {
        // shared_from_this gives shared ownership of the library's own object, so the config
        // refers to the same instance. The guid must exist in the library, since the lookup is
        // used without a check.
        return RedecorLibrary::Instance()->GetObject(guid, false)->shared_from_this();
    }
    /// A player who owns, unlocked and bought nothing yet.
    void ResetSave() {
        // The controller is restarted after the data is emptied, so that it starts from the empty
        // save. Without this, unlocks and uses of one case would change the flags expected in the
        // next.
        Save().RedecorSaveData = {};
        controller.Deinit();
        controller.Initialize(Settings().RedecorSettings(), Save().RedecorSaveData);
    }
    // By default the object is not marked new. A mark would add 256 to the flags of a classic cell
    // and upset the expected sums.
    void Unlock(const std::string& guid, bool markNew = false) { controller.UnlockObject(Object(guid).get(), markNew, "test"); }
    // The config points at the fixture's controller and collection, so a cell must not be used
    // after the fixture is gone. The Ingame source is what allows a purchase; with None it is
    // refused.
    RedecorObjectCollectionItemConfig Config(const std::string& guid, RedecorObjectCollectionItemType type = RedecorObjectCollectionItemType::Ingame) {
        RedecorObjectCollectionItemConfig config;
        config.id = guid;
        config.itemType = type;
        config.libraryObject = Object(guid);
        config.redecorController = &controller;
        config.source = RedecorObjectsCatalogSource::Ingame;
        config.objectsCollection = &collection;
        return config;
    }
    template <class TCell>
    TCell& Cell(CellParts& parts) {
        // The type must be the one the copy was made with, or there is no component to
        // dereference.
        return *parts.root->GetComponent<TCell>();
    }
    /// Frames of 10 ms for `seconds`.
    void Play(double seconds) {
        // The small slack stops rounding in the sum from adding an extra frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Advance(10);
    }

    RedecorController controller;
    FixedCollection collection;
};

// ---- classic cell

struct FlagCase {
    // `rest` and `select` are state flags added together as ints. Owned, for instance, rests at
    // 2065 = 2048 + 16 + 1.
    const char* name;
    bool chosen, inLevel, unlocked, free, owned, ownedNotFree;
    int rest, select;
};

TEST_F(CatalogueCellsTest, TheClassicCellRestsAndSelectsByChoiceLevelLockFreedomAndOwnership) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionItem>();
    // The select values all contain 8, and the four unchosen rows gain 4096 as well: owned goes
    // from 2065 to 2065 + 4096 + 8 = 6169. Free also loses 32, so 48 becomes 16 + 4096 + 8 = 4120.
    // For a chosen object, being bought in the level swaps 16 for 4: 2128 becomes 2116, and 2129
    // becomes 2117.
    const FlagCase cases[] = {
        {"chosen, bought in the level, free", true, true, true, true, true, false, 2116, 2124},
        {"chosen, bought in the level, owned", true, true, true, false, true, true, 2117, 2125},
        {"chosen, free", true, false, true, true, true, false, 2128, 2136},
        {"chosen, owned", true, false, true, false, true, true, 2129, 2137},
        {"locked", false, false, false, false, false, false, 128, 4232},
        {"free", false, false, true, true, false, false, 48, 4120},
        {"owned", false, false, true, false, true, true, 2065, 6169},
        {"for sale", false, false, true, false, false, false, 4, 4108},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSave();
        if (c.unlocked) Unlock("sofa");
        // Lock, stash and level purchase are set before the cell is made, so that its first
        // Initialize already sees the state of the case.
        if (c.owned) controller.PurchaseObject("sofa", 2);
        if (c.inLevel) controller.ReplaceLevelPurchasedObject("", "sofa");
        auto parts = Copy<RedecorObjectCollectionItem>(original);
        auto& cell = Cell<RedecorObjectCollectionItem>(parts);
        auto config = Config("sofa");
        config.isFreeUnlockedObject = c.free;
        cell.Initialize(config);
        // The choice is set after Initialize, and ResetState then brings the cell to rest under
        // it.
        cell.SetIsSelectedObject(c.chosen, false);
        cell.ResetState();
        // For a chosen object only the computed default is compared with `rest`, not the flags in
        // force.
        if (!c.chosen) EXPECT_EQ(Flags(cell.ActiveStates()), c.rest);
        EXPECT_EQ(Flags(cell.GetDefaultState()), c.rest);
        cell.SelectImmediate();
        EXPECT_EQ(Flags(cell.ActiveStates()), c.select);
        Platform::Object::Destroy(parts.root);
    }
}

TEST_F(CatalogueCellsTest, ANewLockedObjectRestsNewAndSelectingClearsTheMarkFirst) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionItem>();
    controller.MarkObjectAsNew("sofa");
    auto parts = Copy<RedecorObjectCollectionItem>(original);
    auto& cell = Cell<RedecorObjectCollectionItem>(parts);
    cell.Initialize(Config("sofa"));
    // Locked and new together: 128 + 256. After the selection 256 is gone and 4096 + 8 are added,
    // which gives 4232.
    EXPECT_EQ(Flags(cell.ActiveStates()), 384);
    cell.Select();
    // Checked before a single frame is played, so the mark must be cleared by the call itself and
    // not at the end of the animation.
    EXPECT_FALSE(controller.IsObjectNew("sofa"));
    Play(1.0);
    EXPECT_EQ(Flags(cell.ActiveStates()), 4232);
}

TEST_F(CatalogueCellsTest, StoredFlagsComeBackInsteadOfTheDefaultsAndAReleaseLeavesStatesOnWithNoFlags) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionItem>();
    Unlock("sofa");
    auto parts = Copy<RedecorObjectCollectionItem>(original);
    auto& cell = Cell<RedecorObjectCollectionItem>(parts);
    auto config = Config("sofa");
    // An unlocked sofa not yet bought would rest at 4. The stored set differs from that, so the
    // check below can tell a restored cell from one that computed its default.
    config.state = S::Free | S::DefaultNotPurchased | S::New;
    cell.Initialize(config);
    EXPECT_EQ(cell.ActiveStates(), config.state);
    cell.Release();
    EXPECT_EQ(cell.ActiveStates(), S::None);
    // Release clears the flags but leaves the state objects switched on. A pooled cell therefore
    // cannot be read from its objects; the next Initialize has to put them in order.
    for (const auto& state : cell._states) EXPECT_TRUE(state->GetGameObject().ActiveSelf()) << state->GetGameObject().Name();
}

TEST_F(CatalogueCellsTest, TheCellButtonRaisesInteractedThenSelectedUnlessCellsAreDragged) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionItem>();
    Unlock("sofa");
    for (bool draggable : {false, true}) {
        SCOPED_TRACE(draggable ? "dragged" : "clicked");
        auto parts = Copy<RedecorObjectCollectionItem>(original);
        auto& cell = Cell<RedecorObjectCollectionItem>(parts);
        auto config = Config("sofa");
        config.isDraggable = draggable;
        std::vector<std::string> events;
        auto a = cell.Interacted().Subscribe([&](ObjectCollectionItemBase&) { events.push_back("interacted"); });
        auto b = cell.Selected().Subscribe([&](ObjectCollectionItemBase&) { events.push_back("selected"); });
        cell.Initialize(config);
        // The content lock is lifted by hand, which leaves isDraggable as the one difference
        // between the two runs.
        cell.LockInteractionByContent(false);
        cell.Button()->Press();
        // The order counts: a listener of Selected may rely on Interacted having been raised
        // before. A draggable cell must raise neither of them.
        EXPECT_EQ(events, (draggable ? std::vector<std::string>{} : std::vector<std::string>{"interacted", "selected"}));
    }
}

TEST_F(CatalogueCellsTest, APurchaseThroughTheButtonPaysReplacesTheChosenObjectAndRevealsTheCopies) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionItem>();
    Unlock("sofa");
    Unlock("chair");
    // The chair is bought in this level and is the collection's chosen object, the two conditions
    // under which the sofa takes its place.
    ASSERT_TRUE(controller.TryPurchaseRedecorObject("chair", {P::Money, 200, 1}, "test", "", false));
    collection.chosen = "chair";
    auto parts = Copy<RedecorObjectCollectionItem>(original);
    auto& cell = Cell<RedecorObjectCollectionItem>(parts);
    std::vector<std::string> events;
    auto bought = cell.ObjectPurchased().Subscribe([&](ObjectCollectionItemBase&, bool paid) { events.push_back(paid ? "paid" : "free"); });
    cell.Initialize(Config("sofa"));
    ASSERT_EQ(Flags(cell.ActiveStates()), 4);
    ASSERT_NE(parts.purchaseButton, nullptr);
    // Read after the chair was bought, so the sum below covers the sofa alone: 300 out and 200
    // back, a net cost of 100.
    const int before = Save().GetBucks();
    parts.purchaseButton->OnButtonClick();
    // The event, the money and the start of the reveal are all checked before any frame runs, so
    // the purchase must be complete when the click returns.
    EXPECT_EQ(events, std::vector<std::string>{"paid"});
    EXPECT_EQ(Save().GetBucks(), before - 300 + 200) << "the chair bought in this level is credited";
    EXPECT_TRUE(controller.IsObjectPurchasedInLevel("sofa"));
    EXPECT_FALSE(controller.IsObjectPurchasedInLevel("chair"));
    EXPECT_TRUE(Has(cell.ActiveStates(), S::PurchaseVFX));
    // One second outlasts a reveal of one copy, which takes 0.55 s.
    Play(1.0);
    EXPECT_EQ(Flags(cell.ActiveStates()), 2065) << "owned, at rest";
}

TEST_F(CatalogueCellsTest, ASourceWithoutPlacementBuysNothing) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionItem>();
    Unlock("sofa");
    auto parts = Copy<RedecorObjectCollectionItem>(original);
    auto& cell = Cell<RedecorObjectCollectionItem>(parts);
    auto config = Config("sofa");
    // None has no purchase placement. The object is unlocked and there is money, so the source is
    // the only thing that can stop this purchase.
    config.source = RedecorObjectsCatalogSource::None;
    cell.Initialize(config);
    std::vector<std::string> errors;
    // Only errors are collected, so other log output cannot change the count of one.
    auto logged = Platform::Console::AddListener([&](const Platform::ConsoleEntry& e) {
        if (e.Type == Platform::LogType::Error) errors.push_back(e.Message);
    });
    int interacted = 0;
    auto counted = cell.Interacted().Subscribe([&](ObjectCollectionItemBase&) { ++interacted; });
    // The click still counts as an interaction, and then the purchase is refused: no use gained,
    // flags still 4 and one error logged.
    cell.TryPurchase();
    EXPECT_EQ(interacted, 1);
    EXPECT_EQ(controller.ObjectsCountInStash("sofa"), 0);
    EXPECT_EQ(Flags(cell.ActiveStates()), 4);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no purchase placement"), std::string::npos);
}

/// Times, from the reveal's start, at which the counter first showed each count, and its end.
struct RevealTimes {
    // Seconds from the first frame in which the reveal's object was active. `end` is -1 until
    // Watch has finished.
    std::vector<double> landings;
    double end = -1;
};

class CatalogueRevealTest : public CatalogueCellsTest {
protected:
    // Runs the counter's formatter with the bare pattern "{0}", so the result is a number that
    // stoi can read. Returns -1 when no formatter has been set, so the first count shown is always
    // seen as a change.
    static int CounterShows(RedecorObjectCollectionItemPurchaseVFXState& reveal) {
        const auto& formatter = reveal._localizedText->GetFormatter();
        if (!formatter) return -1;
        return std::stoi(formatter(Platform::CultureCatalog::CurrentCulture(), "{0}"));
    }
    /// Steps 10 ms frames until the reveal's flag goes, noting when each new count appeared.
    RevealTimes Watch(ObjectCollectionItemBase& cell, RedecorObjectCollectionItemPurchaseVFXState& reveal) {
        RevealTimes times;
        double t = 0;
        double start = -1;
        int shown = CounterShows(reveal);
        // The limit of 500 frames is 5 s, so a reveal that never ends fails on its times instead
        // of hanging the test.
        for (int frame = 0; frame < 500 && Has(cell.ActiveStates(), S::PurchaseVFX); ++frame) {
            Advance(10);
            t += 0.01;
            // The clock starts once the reveal's object is active and not at the purchase, because
            // frames may pass before the reveal begins.
            if (start < 0 && reveal.GetGameObject().ActiveSelf()) start = t;
            const int now = CounterShows(reveal);
            // The reveal's first step may set the count before the copies fly; landings come later.
            if (start >= 0 && now != shown && t - start > 0.05) times.landings.push_back(t - start);
            // Updated even when a change was too early to count, so that the first setting of the
            // counter is not taken for a landing later.
            shown = now;
        }
        // Frames last 10 ms, so times are only that exact; callers allow 0.025 s.
        times.end = t - start;
        return times;
    }
};

TEST_F(CatalogueRevealTest, AFirstLimitedStashOfThreeLandsEvery120MsAndCountsUp) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionItem>();
    Unlock("sofa");
    auto parts = Copy<RedecorObjectCollectionItem>(original);
    auto& cell = Cell<RedecorObjectCollectionItem>(parts);
    // Each landing plays a sparkle under the effects root.
    auto& effects = Child<Platform::RectTransform>(GameObject::Create("Effects"), "Root");
    auto& templates = GameObject::Create("Effect templates");
    templates.SetActive(false);
    auto& sparkle = templates.CreateChild("Sparkle");
    auto& particles = sparkle.AddComponent<Platform::ParticleSystem>();
    // A sparkle lasts about 0.05 + 0.05 = 0.1 s, short enough to be gone after the half second
    // played at the end, yet long enough for the last one to outlive the reveal.
    particles.Loop = false;
    particles.Duration = 0.05f;
    particles.StartLifetime = 0.05f;
    parts.reveal->_vfxTemplate = &sparkle.AddComponent<Wendax::UI::Vfx>();
    auto config = Config("sofa");
    config.vfxRoot = &effects;
    cell.Initialize(config);
    // Bought after Initialize, so that the growth is 0 to 5. The limited stash shows at most 3,
    // hence three landings and a final counter of 3.
    controller.PurchaseObject("sofa", 5);
    // Starts the reveal without the buy button, since the uses are already in the stash.
    cell.ChooseAvailableObject();
    const auto times = Watch(cell, *parts.reveal);
    ASSERT_EQ(times.landings.size(), 3u);
    // The first copy lands at 0.45 s and the others follow 0.12 s apart. The reveal ends 0.1 s
    // after the last: 0.45 + 2 * 0.12 + 0.1 = 0.79.
    const double expected[] = {0.45, 0.57, 0.69};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(times.landings[i], expected[i], 0.025) << "landing " << i;
    EXPECT_NEAR(times.end, 0.79, 0.025);
    EXPECT_EQ(CounterShows(*parts.reveal), 3) << "the limited stash";
    EXPECT_EQ(parts.reveal->AnimatedItemsCount(), 0u);
    EXPECT_EQ(parts.reveal->_objectRoot->AnchoredPosition().y, 0.0f) << "no stacked plates: the picture settles at 0";
    EXPECT_GE(effects.GetGameObject().ChildCount(), 1u) << "the last landing's sparkle still plays";
    Play(0.5);
    EXPECT_EQ(effects.GetGameObject().ChildCount(), 0u) << "each sparkle goes once played";
}

TEST_F(CatalogueRevealTest, TheRevealLastsByTheGrowthOfTheStash) {
    struct Case {
        const char* name;
        bool limited, stash;
        int before, added;
        std::size_t copies;
        double length;
    } cases[] = {
        {"unlimited, 2 to 7", false, true, 2, 5, 5, 1.03},
        {"no growth", true, true, 3, 0, 0, 0.1},
        {"no stash: one copy whatever the counts", true, false, 1, 2, 1, 0.55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto original = MakeCellTemplate<RedecorObjectCollectionItem>();
        Unlock("sofa");
        // The stash carries over between cases, so the difference can be negative: after 7 uses
        // the second case asks for 3 and passes -4.
        controller.PurchaseObject("sofa", c.before - controller.ObjectsCountInStash("sofa"));
        auto parts = Copy<RedecorObjectCollectionItem>(original);
        // Both switches are set on the copy before Initialize; the shared way of building
        // templates leaves them at their defaults.
        parts.reveal->_isObjectStashLimited = c.limited;
        parts.reveal->_isObjectStashAvailable = c.stash;
        auto& cell = Cell<RedecorObjectCollectionItem>(parts);
        cell.Initialize(Config("sofa"));
        controller.PurchaseObject("sofa", c.added);
        cell.ChooseAvailableObject();
        const auto times = Watch(cell, *parts.reveal);
        EXPECT_EQ(times.landings.size(), c.copies);
        EXPECT_NEAR(times.end, c.length, 0.025);
    }
}

TEST_F(CatalogueRevealTest, AClickDuringTheRevealOnlyInteracts) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionItem>();
    Unlock("sofa");
    auto parts = Copy<RedecorObjectCollectionItem>(original);
    auto& cell = Cell<RedecorObjectCollectionItem>(parts);
    cell.Initialize(Config("sofa"));
    int interacted = 0, purchases = 0;
    auto a = cell.Interacted().Subscribe([&](ObjectCollectionItemBase&) { ++interacted; });
    auto b = cell.ObjectPurchased().Subscribe([&](ObjectCollectionItemBase&, bool) { ++purchases; });
    cell.TryPurchase();
    ASSERT_EQ(purchases, 1);
    // At 0.2 s the single copy is still on its way, since it lands at 0.45 s, so the second
    // attempt falls inside the reveal.
    Play(0.2);
    ASSERT_TRUE(Has(cell.ActiveStates(), S::PurchaseVFX));
    EXPECT_TRUE(cell.IsInteractionLocked()) << "the reveal locks the buttons";
    const int bucks = Save().GetBucks();
    // The method is called directly, past the locked button. It must itself notice the running
    // reveal: the interaction is raised again, but nothing is bought or paid.
    cell.TryPurchase();
    EXPECT_EQ(interacted, 2);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Save().GetBucks(), bucks);
    Play(1.0);
    EXPECT_FALSE(Has(cell.ActiveStates(), S::PurchaseVFX));
}

TEST_F(CatalogueRevealTest, ACellReleasedMidRevealStillReportsTheAutoSelectedObjectOnce) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionItem>();
    Unlock("sofa");
    auto parts = Copy<RedecorObjectCollectionItem>(original);
    auto& cell = Cell<RedecorObjectCollectionItem>(parts);
    auto config = Config("sofa");
    // With this set, the object is reported as selected once the reveal is over, which is the
    // report a release could lose.
    config.isAutoSelectedAfterPurchase = true;
    cell.Initialize(config);
    int selected = 0;
    auto counted = cell.ObjectSelected().Subscribe([&](ObjectCollectionItemBase&) { ++selected; });
    cell.TryPurchase();
    // The copy is still flying at 0.3 s, so Release has to finish both the animation and the
    // report that was due later.
    Play(0.3);
    ASSERT_TRUE(Has(cell.ActiveStates(), S::PurchaseVFX));
    cell.Release();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(cell.ActiveStates(), S::None);
    // Plays well past the reveal's natural end. A tween left alive would report a second time
    // here, and copies left alive would still be counted.
    Play(1.5);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(parts.reveal->AnimatedItemsCount(), 0u);
}

// ---- new-layout cell

TEST_F(CatalogueCellsTest, TheNewLayoutCellRestsAndSelectsByLockAndChoice) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionItemNew>();
    struct Case {
        const char* name;
        bool unlocked, chosen;
        // Selecting just adds 8, without the 4096 of the classic cell. An unlocked object rests at
        // 1 whether or not it is bought, where the classic cell shows 4 for one on sale.
        int rest, select;
    } cases[] = {{"unlocked", true, false, 1, 9}, {"chosen", true, true, 65, 73}, {"locked", false, false, 128, 136}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSave();
        if (c.unlocked) Unlock("sofa");
        auto parts = Copy<RedecorObjectCollectionItemNew>(original);
        auto& cell = Cell<RedecorObjectCollectionItemNew>(parts);
        cell.Initialize(Config("sofa", RedecorObjectCollectionItemType::IngameNew));
        cell.SetIsSelectedObject(c.chosen, false);
        cell.ResetState();
        EXPECT_EQ(Flags(cell.GetDefaultState()), c.rest);
        cell.SelectImmediate();
        EXPECT_EQ(Flags(cell.ActiveStates()), c.select);
        Platform::Object::Destroy(parts.root);
    }
}

TEST_F(CatalogueCellsTest, TheNewLayoutCountLeavesOutTheUseBeingBoughtUntilItsRevealEnds) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionItemNew>();
    Unlock("sofa");
    struct Case {
        const char* name;
        int stash;
        const char* during;  // "" for hidden
        const char* after;
    } cases[] = {{"stash 3", 3, "X2", "X3"}, {"stash 1", 1, "", "X1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the stash to one use less than the case needs. The second case has to go from 3 to
        // 0, so it passes -3; the last use is bought after Initialize.
        controller.PurchaseObject("sofa", c.stash - 1 - controller.ObjectsCountInStash("sofa"));
        auto parts = Copy<RedecorObjectCollectionItemNew>(original);
        auto& cell = Cell<RedecorObjectCollectionItemNew>(parts);
        cell.Initialize(Config("sofa", RedecorObjectCollectionItemType::IngameNew));
        controller.PurchaseObject("sofa", 1);
        cell.ChooseAvailableObject();
        // While this mark is set the count leaves one use out: 3 - 1 shows X2, and 1 - 1 leaves
        // nothing to show, so the whole group is hidden.
        ASSERT_TRUE(parts.defaultNew->IsObjectPurchaseInProgress());
        auto& group = parts.defaultNew->_canvasGroup->GetGameObject();
        if (c.during[0]) {
            EXPECT_TRUE(group.ActiveSelf());
            EXPECT_EQ(parts.defaultNew->_count->GetText(), c.during);
        } else {
            EXPECT_FALSE(group.ActiveSelf());
        }
        // Half a second must be enough for this reveal to end, clear the mark and bring the full
        // count back.
        Play(0.5);
        EXPECT_FALSE(Has(cell.ActiveStates(), S::PurchaseVFX));
        EXPECT_FALSE(parts.defaultNew->IsObjectPurchaseInProgress());
        EXPECT_TRUE(group.ActiveSelf());
        EXPECT_EQ(parts.defaultNew->_count->GetText(), c.after);
        Platform::Object::Destroy(parts.root);
    }
}

TEST_F(CatalogueCellsTest, APooledNewLayoutCellStartsWithoutAPurchaseInProgress) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionItemNew>();
    Unlock("sofa");
    controller.PurchaseObject("sofa", 2);
    auto parts = Copy<RedecorObjectCollectionItemNew>(original);
    auto& cell = Cell<RedecorObjectCollectionItemNew>(parts);
    cell.Initialize(Config("sofa", RedecorObjectCollectionItemType::IngameNew));
    cell.ChooseAvailableObject();
    ASSERT_TRUE(parts.defaultNew->IsObjectPurchaseInProgress());
    cell.Release();
    EXPECT_FALSE(parts.defaultNew->IsObjectPurchaseInProgress()) << "a release ends the reveal";
    // A mark left over from elsewhere does not survive the next use either.
    parts.defaultNew->SetObjectPurchaseInProgress();
    cell.Initialize(Config("sofa", RedecorObjectCollectionItemType::IngameNew));
    EXPECT_FALSE(parts.defaultNew->IsObjectPurchaseInProgress());
    EXPECT_EQ(parts.defaultNew->_count->GetText(), "X2");
}

// ---- random cell

TEST_F(CatalogueCellsTest, TheRandomCellRestsByChoiceFreedomAndPurchase) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionRandomItem>();
    struct Case {
        const char* name;
        bool chosen, free, owned;
        int rest, target;
    } cases[] = {
        {"for sale", false, false, false, 4, 44},
        {"free", false, true, false, 48, 56},
        {"owned", false, false, true, 2097, 2105},
        {"chosen", true, true, true, 2128, 2136},
        {"chosen and bought, not free", true, false, true, 2129, 2137},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSave();
        // Bought without an Unlock, and the other cases do not unlock either, so IsObjectUnlocked
        // below must hold without one.
        if (c.owned) controller.PurchaseObject("sofa", 1);
        auto parts = Copy<RedecorObjectCollectionRandomItem>(original);
        auto& cell = Cell<RedecorObjectCollectionRandomItem>(parts);
        auto config = Config("sofa", RedecorObjectCollectionItemType::RandomIngame);
        config.isFreeUnlockedObject = c.free;
        cell.Initialize(config);
        cell.SetIsSelectedObject(c.chosen, false);
        // Both values are only computed and the cell is not selected, so one copy can serve for
        // the two checks.
        EXPECT_EQ(Flags(cell.GetDefaultState()), c.rest);
        EXPECT_EQ(Flags(cell.GetSelectionTarget()), c.target);
        EXPECT_TRUE(cell.IsObjectUnlocked()) << "a drawn object is always shown";
        Platform::Object::Destroy(parts.root);
    }
}

TEST_F(CatalogueCellsTest, SelectingTheRandomCellSwitchesAtOnceThenAnimatesOnToItsTarget) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionRandomItem>();
    controller.MarkObjectAsNew("sofa");
    auto parts = Copy<RedecorObjectCollectionRandomItem>(original);
    auto& cell = Cell<RedecorObjectCollectionRandomItem>(parts);
    cell.Initialize(Config("sofa", RedecorObjectCollectionItemType::RandomIngame));
    ASSERT_EQ(Flags(cell.ActiveStates()), 4 + 256);
    std::vector<int> seen;
    // Subscribed after Initialize, so the first resting state is not in the list.
    auto changed = cell.StateChanged().Subscribe([&](S s) { seen.push_back(Flags(s)); });
    cell.Select();
    EXPECT_FALSE(controller.IsObjectNew("sofa"));
    // From 260 the cell goes to 292 and 300, and then to the target 44, which lacks 256 because
    // the mark was cleared. All three changes are reported before a frame runs.
    EXPECT_EQ(seen, (std::vector<int>{4 + 256 + 32, 4 + 256 + 32 + 8, 44})) << "the last step drops the cleared mark";
    Play(1.0);
    EXPECT_EQ(Flags(cell.ActiveStates()), 44);
}

TEST_F(CatalogueCellsTest, SelectingTheRandomCellFromSaleGoesTo36Then44) {
    const auto original = MakeCellTemplate<RedecorObjectCollectionRandomItem>();
    auto parts = Copy<RedecorObjectCollectionRandomItem>(original);
    auto& cell = Cell<RedecorObjectCollectionRandomItem>(parts);
    cell.Initialize(Config("sofa", RedecorObjectCollectionItemType::RandomIngame));
    std::vector<int> seen;
    auto changed = cell.StateChanged().Subscribe([&](S s) { seen.push_back(Flags(s)); });
    cell.Select();
    // Without a new mark the steps are 4, 36 and 44. The second step already equals the target, so
    // no third change may be raised; listeners would see the same state twice.
    EXPECT_EQ(seen, (std::vector<int>{36, 44})) << "the target equals the second step";
    Play(1.0);
    EXPECT_EQ(Flags(cell.ActiveStates()), 44);
}

TEST_F(CatalogueCellsTest, ARandomTemplateWithoutItsRandomPurchaseStateCannotBeInitialized) {
    auto original = MakeCellTemplate<RedecorObjectCollectionItem>();
    auto& root = GameObject::Create("Random without gift");
    auto& cell = root.AddComponent<RedecorObjectCollectionRandomItem>();
    // A plain purchase state stands where the gift state belongs. The cell must throw in
    // Initialize and not fail later, when it is selected.
    auto& purchase = AddState<RedecorObjectCollectionItemPurchaseState>(cell, "Purchase");
    (void)purchase;
    EXPECT_THROW(cell.Initialize(Config("sofa", RedecorObjectCollectionItemType::RandomIngame)), Platform::InvalidOperationException);
    Platform::Object::Destroy(original.root);
}

// ---- store cell

TEST_F(CatalogueCellsTest, TheStoreCellRestsByLockAndNewAndShowsTheTagsOnlyWithDebugInfo) {
    auto& root = GameObject::Create("Store cell");
    auto& cell = root.AddComponent<RedecorObjectCollectionStoreItem>();
    auto& debug = Child<Platform::Text>(root, "Tags");
    debug.SetText("template");
    cell._debugTagsText = &debug;
    // The parts are not needed here, so they go to a temporary that lives until the call returns.
    AddCommonStates(cell, *std::make_unique<CellParts>());
    controller.MarkObjectAsNew("chair");
    cell.Initialize(Config("chair", RedecorObjectCollectionItemType::Store));
    // Locked and new, 128 + 256. The object itself is withheld while locked, and the tag text must
    // keep the template's words, not merely be hidden.
    EXPECT_EQ(Flags(cell.ActiveStates()), 384);
    EXPECT_EQ(cell.UnlockedLibraryObject(), nullptr) << "a locked object is not shown";
    EXPECT_FALSE(debug.GetGameObject().ActiveSelf());
    EXPECT_EQ(debug.GetText(), "template");

    controller.IsObjectDebugInfoEnabled = true;
    Unlock("chair");
    // The cell is released and initialized again, so that it sees both the unlock and the debug
    // switch.
    cell.Release();
    cell.Initialize(Config("chair", RedecorObjectCollectionItemType::Store));
    EXPECT_EQ(Flags(cell.ActiveStates()), 1);
    EXPECT_TRUE(debug.GetGameObject().ActiveSelf());
    // The tags appear in the library's order, joined with a comma and a space.
    EXPECT_EQ(debug.GetText(), "wood, red");
}

// ---- a template from a content document

TEST_F(CatalogueCellsTest, ACellFromADocumentFindsItsStatesAndItsTemplateButton) {
    // The document names its components by type, so the types are registered before it is
    // instantiated.
    Platform::UiSceneTypes::Register();
    Wendax::UI::KitSceneTypes::Register();
    CatalogueSceneTypes::Register();
    // References are paths from the root object's name, such as "Cell/Purchase/Buy". The cell
    // lists its states but names no purchase button, and the flag of the new mark is given as a
    // number, 256.
    Platform::Resources::RegisterText("Catalogue/CellTest", R"({
      "Name": "Cell",
      "Components": [
        {"Type": "RectTransform"},
        {"Type": "WenButton"},
        {"Type": "RedecorObjectCollectionItem", "_root": "Cell", "_button": "Cell",
         "_states": ["Cell/Default", "Cell/Purchase", "Cell/Locked", "Cell/New"]}
      ],
      "Children": [
        {"Name": "Default", "Components": [{"Type": "RectTransform"},
          {"Type": "RedecorObjectCollectionItemDefaultState", "_canvasGroup": "Cell/Default/Count", "_count": "Cell/Default/Count"}],
         "Children": [{"Name": "Count", "Components": [{"Type": "RectTransform"}, {"Type": "CanvasGroup"}, {"Type": "Text"}]}]},
        {"Name": "Purchase", "Components": [{"Type": "RectTransform"},
          {"Type": "RedecorObjectCatalogItemPurchaseState", "_purchaseButton": "Cell/Purchase/Buy"}],
         "Children": [{"Name": "Buy", "Components": [{"Type": "RectTransform"}, {"Type": "WenButton"},
           {"Type": "RedecorUIObjectSimpleButton", "_button": "Cell/Purchase/Buy", "PriceType": 0}]}]},
        {"Name": "Locked", "Components": [{"Type": "RectTransform"}, {"Type": "RedecorObjectCollectionItemLockedState",
          "_lockIcon": "Cell/Locked/Lock"}],
         "Children": [{"Name": "Lock", "Components": [{"Type": "RectTransform"}, {"Type": "Image"}]}]},
        {"Name": "New", "Components": [{"Type": "RectTransform"}, {"Type": "RedecorObjectCollectionItemNewState",
          "_stateType": 256, "_newMark": "Cell/New/Mark"}],
         "Children": [{"Name": "Mark", "Components": [{"Type": "RectTransform"}, {"Type": "CanvasGroup"}]}]}
      ]
    })");
    auto& object = Platform::Assets::SceneObjectResources::Instantiate("Catalogue/CellTest");
    auto* cell = object.GetComponent<RedecorObjectCollectionItem>();
    ASSERT_NE(cell, nullptr);
    // All four paths must resolve; the flags checked below depend on the states found here.
    ASSERT_EQ(cell->_states.size(), 4u);
    controller.MarkObjectAsNew("sofa");
    cell->Initialize(Config("sofa"));
    EXPECT_EQ(Flags(cell->ActiveStates()), 384);
    // Children keep the order of the document: 0 Default, 1 Purchase, 2 Locked, 3 New.
    EXPECT_TRUE(object.GetChild(3).ActiveSelf()) << "the new mark";
    EXPECT_FALSE(object.GetChild(1).ActiveSelf()) << "not for sale";
    ASSERT_NE(cell->PurchaseButtonOfCell(), nullptr) << "found through its state";
    Unlock("sofa");
    // The cell is told to work out its rest again after the unlock. 128 gives way to 4, while 256
    // stays because nothing has selected the cell yet.
    cell->ResetState();
    EXPECT_EQ(Flags(cell->ActiveStates()), 4 + 256);
    int purchases = 0;
    auto bought = cell->ObjectPurchased().Subscribe([&](ObjectCollectionItemBase&, bool) { ++purchases; });
    cell->LockInteractionByContent(false);
    // Pressed through the real button, which shows that the click reaches the cell. Press must
    // return true, so the content lock is lifted first.
    ASSERT_TRUE(dynamic_cast<RedecorUIObjectSimpleButton*>(cell->PurchaseButtonOfCell())->_button->Press());
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(controller.ObjectsCountInStash("sofa"), 1);
}

// ---- prices

TEST_F(CatalogueCellsTest, AFloorPricedByTheBoxCostsTheBoxCapacity) {
    struct Case {
        const char* name;
        const char* guid;
        bool pack;
        int amount;
    } cases[] = {
        {"a floor by the box of 14", "parquet", true, 70},
        {"a floor by the tile", "parquet", false, 5},
        {"furniture is never packed", "sofa", true, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto price = RedecorObjectCollectionItemBase::GetObjectPrice(*Object(c.guid), c.pack, false, controller);
        EXPECT_EQ(price, RedecorObjectPrice(P::Money, c.amount, 1));
    }
    // Paying by ad replaces the money price altogether: amount 0 for one use, although the sofa
    // costs 300.
    EXPECT_EQ(RedecorObjectCollectionItemBase::GetObjectPrice(*Object("sofa"), false, true, controller), RedecorObjectPrice(P::AD, 0, 1));
}

}  // namespace
