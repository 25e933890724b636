// Decoration icons and cells: the icon pool's reuse by slot, parking and lazy eviction; the slot
// icon's load, its 5 s retry and the instantiation mark its items carry; the decoration cell's
// visibility loading, seen marks, click gating and content copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "CatalogueTestSupport.h"
#include "catalogue/DecorationIconsPool.h"
#include "catalogue/DecorationUIItem.h"
#include "decor/StuffLibrary.h"
#include "economy/Layers.h"
#include "framework/records/WenGameSaveData.h"
#include "platform/assets/AssetSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstantiationMark.h"
#include "platform/scene/Transform.h"
#include "platform/ui/ScrollRect.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "support/TempDataFolder.h"

namespace {

using Game::DecorationIconsPool;
using Game::DecorationSlotIcon;
using Game::DecorationUIItem;
using State = Game::DecorationSlotIcon::LoadingState;

/// A slot of one item: "cube" is in the bundle, "missing" in no library.
std::string SlotJson(const std::string& guid, const std::string& item, int category = 1) {
    // The icon placement is fixed: a turn of 30 degrees about y and a scale of 2, which the first
    // test finds again on the loaded item.
    return R"({"_slotGuid": ")" + guid + R"(", "Tier": 0, "CategoryType": )" + std::to_string(category) +
           R"(, "_stuffInfos": [{"_stuffGuid": ")" + item + R"(", "_iconPos": {"x": 0, "y": 0, "z": 0},
           "_iconRotation": {"x": 0, "y": 30, "z": 0}, "_iconScale": {"x": 2, "y": 2, "z": 2}}]})";
}

// Puts a decoration library and an icon pool on top of the catalogue's assets, for the icon tests
// and, by inheritance, the cell tests.
class DecorationIconsTest : public CatalogueTests::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        std::string slots;
        // 140 slots are more than the 129 icons the eviction tests load at once. They share the
        // one item "vase", so slots differ only by their guid.
        for (int i = 0; i < 140; ++i) slots += (i ? "," : "") + SlotJson("slot_" + std::to_string(i), "vase");
        // The slot "broken" names an item the library does not list, which is how a load is made
        // to fail.
        slots += "," + SlotJson("broken", "missing");
        // "vase" is drawn by the bundle's "cube" prefab, so a loaded icon has a body with a
        // collider that its preparation must remove.
        const std::string json =
            R"({"_categories": [{"_name": "Decor", "_objects": [{"_assetRef": "cube", "_guidString": "vase", "_bundleID": 1}]}],
            "_decorationCategories": [{"_categoryType": 1, "_categoryTitleKey": "table_decor_key", "_showInCatalog": true, "_slots": [)" +
            slots + "]}]}";
        items =
            std::make_shared<Game::StuffLibrary>("StuffLibrary", std::vector<std::uint8_t>(json.begin(), json.end()));
        Game::StuffLibrary::SetInstance(items);
        auto& root = Platform::GameObject::Create("Icons");
        icons = &root.AddComponent<DecorationIconsPool>();
    }
    void TearDown() override {
        // Clears the static instance while the base fixture's assets are still up.
        Game::StuffLibrary::SetInstance(nullptr);
        CatalogueTest::TearDown();
    }
    // Slots are looked up by the hash of their guid, the same key the save's inventory is given in
    // the cell tests.
    std::shared_ptr<Game::DecorationLibrarySlot> Slot(const std::string& guid) {
        return items->GetDecorationSlot(Game::HashedString::Compute(guid));
    }
    /// A loader of the slot, loaded through the pool and still held.
    std::shared_ptr<DecorationSlotIcon> LoadedIcon(const std::string& guid) {
        auto icon = icons->GetSlotIcon(Slot(guid));
        icons->LoadSlotIconIfNeeded(icon);
        // An error ends the wait as well as a load, so a test that needs a loaded icon checks the
        // state itself.
        RunUntil([&] { return icon->State() == State::Loaded || icon->State() == State::Error; });
        return icon;
    }

    // Constructed before SetUp, so the folder is there when the save's provider is made.
    TestSupport::TempDataFolder _data{TestSupport::TestContent::None};
    std::shared_ptr<Game::StuffLibrary> items;
    DecorationIconsPool* icons = nullptr;
};

// The icon object takes the slot's guid as its name and hangs under the pool itself while nobody
// shows it. Its single child is the slot's one item.
TEST_F(DecorationIconsTest, AnIconLoadsItsItemsAsPlacedUnderOneInactiveObjectParkedInThePool) {
    auto icon = LoadedIcon("slot_0");
    ASSERT_EQ(icon->State(), State::Loaded);
    auto* object = icon->IconSceneObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "slot_0");
    EXPECT_FALSE(object->ActiveSelf()) << "it stays inactive until a cell takes it";
    EXPECT_EQ(object->GetTransform().Parent(), &icons->GetTransform());
    ASSERT_EQ(object->ChildCount(), 1u);
    // The 2 comes from the slot's _iconScale; the cube prefab's root sets no scale of its own.
    EXPECT_FLOAT_EQ(object->Children().front()->GetTransform().LocalScale().x, 2.0f);
    EXPECT_EQ(icons->LoadedItemsCount(), 1);
}

// The icon object is made inactive and stays so until a cell takes it: its items are prepared
// all the same, down to what draws on the UI layer, before it counts as loaded.
TEST_F(DecorationIconsTest, ALoadedIconsItemsKeepOnlyWhatDrawsOnTheUiLayer) {
    auto icon = LoadedIcon("slot_0");
    ASSERT_EQ(icon->State(), State::Loaded);
    auto* object = icon->IconSceneObject();
    ASSERT_NE(object, nullptr);
    // Activating the object and running a frame lets whatever is left on the items wake up, so the
    // layer is checked after anything that could have changed it.
    object->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(object->GetComponentsInChildren<Platform::Collider>(true).empty()) << "the item's collider went";
    std::vector<Platform::GameObject*> objects{object};
    // Walks the whole tree by index, because the vector grows while it is being read and an
    // iterator would be invalidated by push_back.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]->Layer(), Game::Layers::UI()) << objects[i]->Name();
        for (auto* child : objects[i]->Children()) objects.push_back(child);
    }
    EXPECT_GE(objects.size(), 3u) << "the icon, the item and its body";
}

TEST_F(DecorationIconsTest, EveryItemMadeForAnIconAndOnlySuchAnItemCarriesTheIconMark) {
    // An icon's load and an item made for play at the same time: each keeps its own mark.
    auto icon = icons->GetSlotIcon(Slot("slot_1"));
    icons->LoadSlotIconIfNeeded(icon);
    // Started while the icon's load is still under way, so a mark that was global for the time of
    // the load would land on this object too.
    auto played = Platform::Assets::AssetSystem::InstantiateAsync("cube");
    RunUntil([&] { return icon->IsLoaded() && played.IsDone(); });
    ASSERT_TRUE(icon->IsLoaded());
    for (auto* item : icon->IconSceneObject()->Children())
        EXPECT_TRUE(Platform::InstantiationMark::Has(*item, DecorationSlotIcon::InstanceMark));
    ASSERT_NE(played.Result().Get(), nullptr);
    EXPECT_FALSE(Platform::InstantiationMark::Has(*played.Result().Get(), DecorationSlotIcon::InstanceMark));
    // The current mark is set only around an instantiation, so it must be empty again once both
    // have finished.
    EXPECT_TRUE(Platform::InstantiationMark::Current().empty()) << "no mark is left behind";
}

// The icon keeps only what its items draw, and says it loaded once the rest is gone: a cell that
// shows it at once wakes nothing of the items' own behaviours (which would undo its preparation,
// such as the drawing layer).
TEST_F(DecorationIconsTest, AnIconSaysItLoadedOnlyOnceAllButWhatItsItemsDrawIsGone) {
    auto icon = icons->GetSlotIcon(Slot("slot_5"));
    std::vector<std::string> left;
    int items = 0;
    // The components are gathered inside the loaded event, not after the wait, because a cell may
    // show the icon right in that event. A collider removed a frame later would still be caught
    // here.
    auto check = icon->OnIconLoaded().Subscribe([&](DecorationSlotIcon& loaded) {
        items = static_cast<int>(loaded.IconSceneObject()->ChildCount());
        for (auto* component : loaded.IconSceneObject()->GetComponentsInChildren<Platform::Component>(true))
            if (!dynamic_cast<Platform::Transform*>(component) && !dynamic_cast<Platform::Renderer*>(component) &&
                !dynamic_cast<Platform::MeshFilter*>(component))
                left.push_back(typeid(*component).name());
    });
    icons->LoadSlotIconIfNeeded(icon);
    RunUntil([&] { return icon->IsLoaded(); });
    EXPECT_EQ(items, 1);
    // Comparing the list itself, rather than its size, names the leftover component types when it
    // fails.
    EXPECT_EQ(left, std::vector<std::string>{}) << "the cube's collider went before the icon showed";
}

// Taking the first attempt as begun at 10 ms, the second request falls at 4900 ms, 4890 ms of
// waiting later, and is refused. The third falls at 5000 ms and runs in the next frame, 5 s after
// the first.
TEST_F(DecorationIconsTest, AFailedIconTriesAgainOnlyFiveSecondsAfterTheLastAttemptBegan) {
    auto icon = icons->GetSlotIcon(Slot("broken"));
    int errors = 0;
    auto counting = icon->OnIconLoadedError().Subscribe([&](DecorationSlotIcon&) { ++errors; });
    icons->LoadSlotIconIfNeeded(icon);
    RunUntil([&] { return errors == 1; });
    EXPECT_EQ(icon->State(), State::Error);
    // The attempt began at the frame that ended at 10 ms; requests run at the next frame.
    Advance(4890);
    // The refused request leaves no trace: it does not start the wait again, or the one 100 ms
    // later would be refused too.
    icons->LoadSlotIconIfNeeded(icon);
    Advance(10);
    EXPECT_EQ(errors, 1) << "4.9 s after: no attempt";
    Advance(90);
    icons->LoadSlotIconIfNeeded(icon);
    Advance(10);
    EXPECT_EQ(errors, 2) << "5 s: a full new attempt";
}

// A loader serves one holder at a time, so a second request for a held slot gets a new one. After
// the return, the loaded loader is preferred over making another, and its object is back under the
// pool, inactive.
TEST_F(DecorationIconsTest, AReturnedIconIsHandedOutAgainForItsSlotAndTwoCellsGetTwoLoaders) {
    auto first = LoadedIcon("slot_2");
    auto second = icons->GetSlotIcon(Slot("slot_2"));
    EXPECT_NE(first, second) << "the first is still used";
    icons->ReturnToPool(first);
    EXPECT_FALSE(first->IconSceneObject()->ActiveSelf());
    EXPECT_EQ(first->IconSceneObject()->GetTransform().Parent(), &icons->GetTransform());
    EXPECT_EQ(icons->GetSlotIcon(Slot("slot_2")), first) << "loaded, without a new load";
    EXPECT_TRUE(first->IsLoaded());
}

// A loader that never began to load has nothing worth keeping: returning it removes it from the
// pool's count and list. The test still holds it, so the new loader cannot come to lie at the same
// address and pass for the old one.
TEST_F(DecorationIconsTest, ALoaderReturnedBeforeLoadingIsDroppedAndALaterRequestMakesANewOne) {
    auto waiting = icons->GetSlotIcon(Slot("slot_3"));
    EXPECT_EQ(icons->TotalItemsCount(), 1);
    icons->ReturnToPool(waiting);
    EXPECT_EQ(icons->TotalItemsCount(), 0);
    EXPECT_TRUE(icons->Icons().empty());
    EXPECT_NE(icons->GetSlotIcon(Slot("slot_3")), waiting);
}

// Announcing an icon that is already loaded goes out to listeners again but must not reach the
// pool's count, or three rounds would turn 1 into 4 and bring eviction on too early.
TEST_F(DecorationIconsTest, ACellReInitOverALoadedIconLeavesTheCountUnchanged) {
    auto icon = LoadedIcon("slot_4");
    ASSERT_EQ(icons->LoadedItemsCount(), 1);
    icons->ReturnToPool(icon);
    for (int i = 0; i < 3; ++i) {
        auto again = icons->GetSlotIcon(Slot("slot_4"));
        again->NotifyIfAlreadyLoaded();  // what a cell's Init does with a loaded icon
        icons->ReturnToPool(again);
    }
    EXPECT_EQ(icons->LoadedItemsCount(), 1) << "a load counts once";
    EXPECT_EQ(icons->TotalItemsCount(), 1);
}

// The bound is 128 loaded icons, and held icons may exceed it, since only idle ones can be
// evicted. Returning slot_1 makes it the only idle icon at a count of 129, so it goes at once;
// slot_5 returns at 128 and stays.
TEST_F(DecorationIconsTest, With129IconsCountedReturningOneEvictsTheOldestIdleLoadedIcon) {
    // The shared pointers keep the loaders alive after an eviction, so their state and scene
    // object can still be asked for.
    std::vector<std::shared_ptr<DecorationSlotIcon>> held;
    for (int i = 0; i < 129; ++i) held.push_back(LoadedIcon("slot_" + std::to_string(i)));
    ASSERT_EQ(icons->LoadedItemsCount(), 129);
    // slot_0 stays held; slot_1 is the oldest idle one once slot_5 is returned.
    icons->ReturnToPool(held[1]);
    EXPECT_EQ(icons->LoadedItemsCount(), 128) << "the returned slot_1 was the oldest idle loaded icon";
    EXPECT_EQ(held[1]->IconSceneObject(), nullptr) << "its content unloaded";
    icons->ReturnToPool(held[5]);
    EXPECT_EQ(icons->LoadedItemsCount(), 128) << "back to the bound: nothing more goes";
    EXPECT_TRUE(held[5]->IsLoaded());
    EXPECT_NE(held[5]->IconSceneObject(), nullptr);
    EXPECT_TRUE(held[0]->IsLoaded()) << "a held icon is never evicted";
}

// Returning slot_7 brings 129 down to 128, and loading slot_129 brings it back to 129. Now slot_3
// returns as the only idle icon and is evicted, which leaves 128, so slot_128 is kept when it
// returns.
TEST_F(DecorationIconsTest, WithTheBoundExceededTheOldestIdleIconGoesNotTheOneJustReturned) {
    std::vector<std::shared_ptr<DecorationSlotIcon>> held;
    for (int i = 0; i < 129; ++i) held.push_back(LoadedIcon("slot_" + std::to_string(i)));
    icons->ReturnToPool(held[7]);  // the oldest idle one: evicted at once
    ASSERT_EQ(icons->LoadedItemsCount(), 128);
    held.push_back(LoadedIcon("slot_129"));
    icons->ReturnToPool(held[3]);
    icons->ReturnToPool(held[128]);
    EXPECT_EQ(held[3]->IconSceneObject(), nullptr) << "returned first, so the oldest idle";
    EXPECT_NE(held[128]->IconSceneObject(), nullptr) << "the one just returned stays";
}

// ---- cells

class DecorationCellTest : public DecorationIconsTest {
protected:
    // Adds a list whose root and viewport both have their pivot at the lower left corner, so the
    // positions used for cells can be compared directly with the viewport's 0 to 100.
    void SetUp() override {
        DecorationIconsTest::SetUp();
        // A vertical list: a viewport from y 0 to 100, 1000 wide, at the root's corner.
        auto& root = Platform::GameObject::Create("List");
        auto& rootRect = root.AddComponent<Platform::RectTransform>();
        rootRect.SetSizeDelta({1000, 1000});
        rootRect.SetPivot({0, 0});
        auto& viewport = root.CreateChild("Viewport");
        auto& view = viewport.AddComponent<Platform::RectTransform>();
        Corner(view, {0, 0}, {1000, 100});
        scroll = &viewport.AddComponent<Platform::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        list = &root;
    }
    // With both anchors in one point the size delta is the rect's size, and with the pivot at 0, 0
    // the anchored position is its lower left corner, measured from the parent's.
    static void Corner(Platform::RectTransform& rect, Platform::Vector2 at, Platform::Vector2 size) {
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
    }
    /// A cell from y `bottom`, 50 high, with its icon holder and atlas view under its content.
    DecorationUIItem& Cell(float bottom, const std::string& slot) {
        auto& object = list->CreateChild("Cell");
        // Each cell spans x 10 to 60, well within the viewport's width of 1000, so in a vertical
        // list only `bottom` decides whether it is visible. It hangs under the list's root, not
        // the viewport.
        Corner(object.AddComponent<Platform::RectTransform>(), {10, bottom}, {50, 50});
        // Inactive until its fields are set, so the cell does not become active without its holder
        // and views; Init follows only after the activation.
        object.SetActive(false);
        auto& cell = object.AddComponent<DecorationUIItem>();
        auto& content = object.CreateChild("Content");
        content.AddComponent<Platform::RectTransform>();
        cell._content = &content;
        auto& holder = content.CreateChild("item_icon");
        cell._item_icon = &holder.AddComponent<Platform::RectTransform>();
        auto& view = content.CreateChild("IconView");
        view.AddComponent<Platform::RectTransform>();
        cell._itemIconView = &view.AddComponent<Platform::RawImage>();
        // The loading indicator sits beside the content, not under it, so a copy of the content
        // does not include it.
        auto& loading = object.CreateChild("Loading");
        cell._loadingIndicator = &loading;
        object.SetActive(true);
        cell.Init(Slot(slot), 3, false);
        return cell;
    }
    Game::InventorySaveData& Inventory() { return Game::GameSaveData::Instance()->Inventory; }
    // Adds the slot as new, so it starts out unseen and the tests can watch that mark go.
    void Own(const std::string& slot) { Inventory().AddDecorSlot(Game::HashedString::Compute(slot), -1, true); }
    bool Unseen(const std::string& slot) {
        return Inventory().UnseenDecorSlots().Contains(Game::HashedString::Compute(slot));
    }

    Platform::GameObject* list = nullptr;
    Platform::ScrollRect* scroll = nullptr;
};

// Cells are 50 high and the viewport ends at y 100. A bottom of 100 only touches the edge and is
// hidden; 99 overlaps by 1 and is loaded but not seen; 10 spans 10 to 60, wholly inside, and
// counts as seen.
TEST_F(DecorationCellTest, InAVerticalListCellsAreHiddenLoadedOrSeenByTheirPlaceInTheViewport) {
    struct Case {
        float bottom;
        const char* slot;
        bool visible;
        bool seen;
    };
    const std::vector<Case> cases = {
        {100, "slot_10", false, false}, {99, "slot_11", true, false}, {10, "slot_12", true, true}};
    for (const auto& c : cases) {
        Own(c.slot);
        auto& cell = Cell(c.bottom, c.slot);
        cell.StartLoadingIfNeededAndVisible(*scroll);
        cell.MarkAsSeenIfNeeded(*scroll);
        RunFrames(1);
        EXPECT_EQ(cell.ItemIcon()->GetGameObject().ActiveSelf(), c.visible) << c.bottom;
        // A hidden cell must not even ask for its load, so its icon stays in the waiting state.
        EXPECT_EQ(cell.SlotIcon()->State() != State::WaitForLoading, c.visible)
            << c.bottom << ": loads only when visible";
        EXPECT_EQ(Unseen(c.slot), !c.seen) << c.bottom;
    }
    // Only the two visible cells have icons on the way; the wait lets those loads finish before
    // the fixture goes down.
    RunUntil([&] { return icons->LoadedItemsCount() == 2; });
}

// The cell spans y 500 to 550, which a vertical list would hide. Its x from 10 to 60 overlaps the
// viewport's 0 to 1000, and that alone decides here.
TEST_F(DecorationCellTest, AHorizontalListTestsTheXOverlapInstead) {
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    auto& cell = Cell(500, "slot_13");  // far above the viewport, within its width
    cell.StartLoadingIfNeededAndVisible(*scroll);
    EXPECT_TRUE(cell.ItemIcon()->GetGameObject().ActiveSelf());
}

// A click that comes too early must neither reach the listeners nor clear the new mark. The same
// click does both once the icon is shown.
TEST_F(DecorationCellTest, ClicksAreIgnoredUntilTheIconShowsThenTheSlotIsNoLongerNew) {
    Own("slot_14");
    auto& cell = Cell(10, "slot_14");
    int clicks = 0;
    auto counting = cell.OnSelected().Subscribe([&](DecorationUIItem&) { ++clicks; });
    cell.OnItemClick();
    EXPECT_EQ(clicks, 0) << "not loaded yet";
    EXPECT_TRUE(Inventory().IsDecorSlotNew(Game::HashedString::Compute("slot_14")));
    cell.StartLoadingIfNeeded();
    RunUntil([&] { return cell.IsContentLoaded(); });
    cell.OnItemClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Inventory().IsDecorSlotNew(Game::HashedString::Compute("slot_14")));

    // The broken cell adds to the same counter, so a count that stays at 1 shows that its click
    // was dropped although its load has ended.
    auto& broken = Cell(10, "broken");
    auto brokenClicks = broken.OnSelected().Subscribe([&](DecorationUIItem&) { ++clicks; });
    broken.StartLoadingIfNeeded();
    RunUntil([&] { return broken.SlotIcon()->State() == State::Error; });
    broken.OnItemClick();
    EXPECT_EQ(clicks, 1) << "an icon that failed shows nothing to click";
}

// Follows one icon from the pool into a cell's holder, through a copy of the content, and back to
// the pool for the next cell.
TEST_F(DecorationCellTest, ALoadedIconShowsInTheHolderAndACopyOfTheContentShowsOnlyTheIcon) {
    auto& cell = Cell(10, "slot_15");
    cell.StartLoadingIfNeeded();
    RunUntil([&] { return cell.IsContentLoaded(); });
    auto* icon = cell.SlotIcon()->IconSceneObject();
    EXPECT_EQ(icon->GetTransform().Parent(), &cell.ItemIcon()->GetTransform());
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_FALSE(cell._loadingIndicator->ActiveSelf());

    auto& target = Platform::GameObject::Create("Flying");
    auto& copy = cell.CloneContent(target.GetTransform());
    EXPECT_EQ(copy.GetTransform().Parent(), &target.GetTransform());
    // The content has two children, the icon holder and the atlas view; in the copy only the
    // holder is active.
    for (auto* child : copy.Children()) EXPECT_EQ(child->ActiveSelf(), child->Name() == "item_icon") << child->Name();

    // Cleaning up hands the icon back: the next cell of the slot shows it during Init.
    cell.CleanUp();
    EXPECT_EQ(icon->GetTransform().Parent(), &icons->GetTransform());
    // Cell() calls Init, and no frame runs before the check, so the content can be there only
    // because the returned icon was taken from the pool already loaded.
    auto& next = Cell(10, "slot_15");
    EXPECT_TRUE(next.IsContentLoaded());
}

}  // namespace
