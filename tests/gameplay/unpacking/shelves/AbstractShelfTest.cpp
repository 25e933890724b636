// The shelf base: ids, locks by doors, allowed tags, the most frequent item kind, the direction
// to the camera, the places an item may be put on, the automatic placement onto a random shelf,
// and the shelf contract as the level and the gestures see it.
#include "gameplay/unpacking/shelves/AbstractShelf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "decor/StuffLibrary.h"
#include "framework/Random.h"
#include "game/level/EmptyStage.h"
#include "game/level/Level.h"
#include "game/level/ShelfSearchIndex.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/ShelfArea.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "state/HashedString.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::AbstractShelf;
using Game::AbstractTargetPlace;
using Game::SnapResult;
using Game::Stuff;
using Platform::GameObject;
using Platform::Vector3;

/// A shelf that answers hint searches with a set place and counts what reaches it.
class TestShelf : public AbstractShelf {
public:
    std::optional<Vector3> hintAt;
    std::vector<std::pair<bool, bool>> hintAsks;  // (visibility, free space)
    int occupied = 0, freed = 0, searched = 0;
    const Stuff* lastStuff = nullptr;

    using AbstractShelf::CanReceiveStuff;
    using AbstractShelf::FreeCells;
    using AbstractShelf::IsValidShelfForStuff;
    using AbstractShelf::LookForSnap;
    using AbstractShelf::OccupyCells;
    std::optional<SnapResult> FindHintSnapping(Stuff&, bool checkVisibilty, bool checkFreeSpace) override {
        hintAsks.emplace_back(checkVisibilty, checkFreeSpace);
        if (!hintAt) return std::nullopt;
        SnapResult snap;
        snap.shelf = this;
        snap.snapPosition = *hintAt;
        snap.snapRotation = {0, 90, 0};
        return snap;
    }
    std::optional<SnapResult> LookForSnap(Vector3 pos, Stuff& stuff, const Game::SnapSettings&) override {
        ++searched;
        lastStuff = &stuff;
        SnapResult snap;
        snap.shelf = this;
        snap.snapPosition = pos;
        return snap;
    }
    void OccupyCells(const SnapResult&, Stuff* stuff) override {
        ++occupied;
        lastStuff = stuff;
    }
    void FreeCells(const SnapResult&, Stuff*) override { ++freed; }
    bool CanReceiveStuff(Stuff&) override { return true; }
    bool IsValidShelfForStuff(Stuff&, const SnapResult*) override { return true; }
    bool ContainsArea(const Game::CellsArea&) const override { return true; }
};

/// An item of the gestures' kind that is no gameplay item.
class ForeignStuff : public Platform::Component, public Game::IStuff {
public:
    Platform::Transform& StuffTransform() const override { return GetTransform(); }
    bool CanBeDraggedNow() const override { return true; }
    bool DraggedWithRootStuff() const override { return false; }
    bool ShownInvalid() const override { return false; }
    Platform::Bounds GetVisibleBounds() const override { return {}; }
    void StartDrag(Platform::Vector2, Vector3, const Platform::Camera&) override {}
    void DragUpdate(Platform::Vector2, Vector3, const Platform::Camera&) override {}
    void StopDrag(const Platform::Camera&, bool) override {}
    void OnTapAndHolded() override {}
};

class AbstractShelfTest : public TestSupport::FrameLoopTest {
protected:
    static GameObject& Child(GameObject& parent, const std::string& name) {
        auto& child = GameObject::Create(name);
        child.SetParent(&parent);
        return child;
    }
    static Stuff& Item(const std::string& name, GameObject* parent = nullptr, std::vector<std::string> tags = {}) {
        auto& object = GameObject::Create(name);
        if (parent) object.SetParent(parent);
        auto& stuff = object.AddComponent<Stuff>();
        stuff.SetTags(std::move(tags));
        return stuff;
    }
};

TEST_F(AbstractShelfTest, TheIdIsTheObjectPathFromTheNearestItemAndIsKept) {
    auto& room = GameObject::Create("Room");
    auto& shelf = Child(Child(room, "Table"), "Shelf").AddComponent<TestShelf>();
    EXPECT_EQ("Room/Table/Shelf", shelf.ID().String());
    auto& box = Item("[Box]", &room);
    auto& top = Child(box.GetGameObject(), "Top").AddComponent<TestShelf>();
    EXPECT_EQ("[Box]/Top", top.ID().String()) << "the enclosing item is the path's start";
    shelf.GetGameObject().SetName("Renamed");
    EXPECT_EQ("Room/Table/Shelf", shelf.ID().String()) << "made once";
    EXPECT_EQ(Game::HashedString::Compute("Room/Table/Shelf"), shelf.ID().HashCode());
}

TEST_F(AbstractShelfTest, DoorsLockTheShelfWhileTheyAreAllClosed) {
    struct Case {
        const char* name;
        std::vector<int> doors;  // their states; -1: a door that is gone
        bool lockedWhileClosed;
        bool locked;
    };
    const Case cases[] = {
        {"no doors", {}, true, false},
        {"two closed", {0, 0}, true, true},
        {"one of two open", {0, 1}, true, false},
        {"both open", {1, 1}, true, false},
        {"locked while open: both open", {1, 1}, false, true},
        {"locked while open: one closed", {1, 0}, false, false},
        {"a gone door is skipped", {-1, 1}, true, false},
        {"only gone doors lock", {-1, -1}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& shelf = GameObject::Create("Shelf").AddComponent<TestShelf>();
        shelf.LockedWhileDoorIsClosed = c.lockedWhileClosed;
        for (int state : c.doors) {
            auto& door = GameObject::Create("Door").AddComponent<Game::Door>();
            door._currentState = std::max(state, 0);
            shelf.AddLockDoor(door);
            if (state < 0) GameObject::DestroyImmediate(&door.GetGameObject());
        }
        EXPECT_EQ(c.locked, shelf.LockedByDoors());
        EXPECT_EQ(c.locked, static_cast<Game::IShelf&>(shelf).LockedByDoors());
    }
}

TEST_F(AbstractShelfTest, AllowedTagsOfPlacesAndItems) {
    const auto library = std::make_shared<Game::StuffLibraryObject>();
    struct Case {
        const char* name;
        std::vector<std::string> allowed;
        std::vector<std::string> itemTags;
        bool doNotHave, have;
    };
    const Case cases[] = {
        {"a place without tags takes every item", {}, {"book"}, false, false},
        {"an item with one of them", {"plate", "book"}, {"cup", "book"}, false, true},
        {"an item without any", {"plate"}, {"book"}, true, false},
        {"an untagged item", {"plate"}, {}, true, false},
        {"tags compare exactly", {"Book"}, {"book"}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& place = GameObject::Create("Place").AddComponent<TestShelf>();
        place.AllowTags = c.allowed;
        auto& stuff = Item("Item", nullptr, c.itemTags);
        library->SetTags(c.itemTags);
        EXPECT_EQ(c.doNotHave, place.DoNotHaveAllowedTag(stuff));
        EXPECT_EQ(c.doNotHave, place.DoNotHaveAllowedTag(*library)) << "the library item alike";
        EXPECT_EQ(c.have, place.HaveAllowedTag(stuff));
    }
}

TEST_F(AbstractShelfTest, TheMostFrequentItemKindIsTheFirstToReachTheTopCount) {
    struct Case {
        const char* name;
        std::vector<std::string> kinds;
        std::string winner;
    };
    const Case cases[] = {
        {"A B B A: B reaches two first", {"A", "B", "B", "A"}, "B"},
        {"A B: A reaches one first", {"A", "B"}, "A"},
        {"B A A: A", {"B", "A", "A"}, "A"},
        {"no items", {}, ""},
    };
    const auto byName = [](const Stuff& stuff) -> std::int64_t { return Game::HashedString::Compute(stuff.Name()); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& shelf = GameObject::Create("Shelf").AddComponent<TestShelf>();
        auto* parent = &shelf.GetGameObject();
        for (const auto& kind : c.kinds) parent = &Item(kind, parent).GetGameObject();  // nested: any depth counts
        EXPECT_EQ(c.winner.empty() ? 0 : Game::HashedString::Compute(c.winner), shelf.GetMostPopularHash(byName));
    }
}

TEST_F(AbstractShelfTest, TheMostFrequentKindIsKeptUntilTheContentChanges) {
    auto& shelf = GameObject::Create("Shelf").AddComponent<TestShelf>();
    int asked = 0;
    const auto byName = [&](const Stuff& stuff) -> std::int64_t {
        ++asked;
        return Game::HashedString::Compute(stuff.Name());
    };
    Item("A", &shelf.GetGameObject());
    EXPECT_EQ(Game::HashedString::Compute("A"), shelf.GetMostPopularHash(byName));
    Item("B", &shelf.GetGameObject());
    Item("B", &shelf.GetGameObject());
    EXPECT_EQ(Game::HashedString::Compute("A"), shelf.GetMostPopularHash(byName)) << "cached";
    EXPECT_EQ(1, asked);
    shelf.ShelfContentChanged();
    EXPECT_EQ(Game::HashedString::Compute("B"), shelf.GetMostPopularHash(byName));
    Item("C", &shelf.GetGameObject()).GetGameObject().SetActive(false);
    Item("C", &shelf.GetGameObject()).SetEnabled(false);
    Item("C", &shelf.GetGameObject()).SetEnabled(false);
    Item("C", &shelf.GetGameObject());
    shelf.ShelfContentChanged();
    EXPECT_EQ(Game::HashedString::Compute("B"), shelf.GetMostPopularHash(byName)) << "only active items count";
}

TEST_F(AbstractShelfTest, TowardsTheCameraIsUpWithoutALevel) {
    auto& shelf = GameObject::Create("Shelf").AddComponent<TestShelf>();
    EXPECT_TRUE(Vector3::up == shelf.ToCameraDirection());
    shelf.SetShelfLayer();
    EXPECT_EQ(Platform::LayerMask::NameToLayer("Shelf"), shelf.GetGameObject().Layer());

    // Visibility is asked of the camera's direction (up here) only when both switches are on.
    auto& roof = GameObject::Create("Roof");
    roof.GetTransform().SetPosition({0, 3, 0});
    roof.AddComponent<Platform::BoxCollider>().SetSize({2, 0.1f, 2});
    Game::SnapSettings settings;
    EXPECT_FALSE(shelf.WillVisibleToUser({0, 0, 0}, settings));
    EXPECT_TRUE(shelf.WillVisibleToUser({5, 0, 0}, settings));
    settings.RespectVisibility = false;
    EXPECT_TRUE(shelf.WillVisibleToUser({0, 0, 0}, settings));
    settings.RespectVisibility = true;
    shelf.RespectVisibilty = false;
    EXPECT_TRUE(shelf.WillVisibleToUser({0, 0, 0}, settings));
    EXPECT_FALSE(static_cast<Game::IShelf&>(shelf).RespectesVisibility());
}

TEST_F(AbstractShelfTest, ARandomShelfThatOffersAPlaceTakesTheItem) {
    auto& stuff = Item("Book");
    stuff.GetTransform().SetPosition({7, 7, 7});
    std::vector<AbstractTargetPlace*> none;
    EXPECT_FALSE(AbstractTargetPlace::TryToSnapToRandomShelf(stuff, none));
    EXPECT_TRUE(Vector3(7, 7, 7) == stuff.GetTransform().Position()) << "left where it is";
    EXPECT_FALSE(stuff.IsSnapped());

    auto& full = GameObject::Create("Full").AddComponent<TestShelf>();
    auto& free = GameObject::Create("Free").AddComponent<TestShelf>();
    free.GetTransform().SetPosition({1, 0, 0});
    free.hintAt = Vector3{1, 0.5f, 0};
    std::vector<AbstractTargetPlace*> places = {&full, nullptr, &free};
    ASSERT_TRUE(AbstractTargetPlace::TryToSnapToRandomShelf(stuff, places));
    ASSERT_EQ(1u, free.hintAsks.size());
    EXPECT_EQ((std::pair<bool, bool>{false, true}), free.hintAsks[0]) << "no visibility, free space";
    EXPECT_TRUE(stuff.IsSnapped());
    EXPECT_EQ(&free, stuff.CurrentSnap()->shelf);
    EXPECT_EQ(&free.GetTransform(), stuff.GetTransform().Parent());
    EXPECT_TRUE(Vector3(1, 0.5f, 0) == stuff.GetTransform().Position());
    EXPECT_NEAR(90.0f, stuff.GetTransform().EulerAngles().y, 1e-3f);
    EXPECT_EQ(1, free.occupied);
    EXPECT_EQ(&stuff, free.lastStuff);
    EXPECT_EQ(0, full.occupied);
    EXPECT_TRUE(std::is_permutation(places.begin(), places.end(), std::vector<AbstractTargetPlace*>{&full, nullptr, &free}.begin()));
}

TEST_F(AbstractShelfTest, TheShelvesAreAskedInTheirShuffledOrder) {
    Tovik::Random::InitState(11);
    std::vector<AbstractTargetPlace*> places, before;
    for (int i = 0; i < 6; ++i) {
        auto& shelf = GameObject::Create("Shelf" + std::to_string(i)).AddComponent<TestShelf>();
        shelf.hintAt = Vector3{static_cast<float>(i), 0, 0};
        places.push_back(&shelf);
    }
    before = places;
    auto& stuff = Item("Book");
    ASSERT_TRUE(AbstractTargetPlace::TryToSnapToRandomShelf(stuff, places));
    EXPECT_NE(before, places) << "shuffled in place";
    EXPECT_TRUE(std::is_permutation(places.begin(), places.end(), before.begin()));
    EXPECT_EQ(static_cast<Game::IShelf*>(static_cast<TestShelf*>(places.front())), stuff.CurrentSnap()->shelf)
        << "the first of the new order that offers a place";
    for (auto* place : places) EXPECT_EQ(place == places.front() ? 1u : 0u, static_cast<TestShelf*>(place)->hintAsks.size());
}

TEST_F(AbstractShelfTest, ThePlacesForItemsLeaveOutModelsThatTakeNone) {
    auto& stage = GameObject::Create("Stage").AddComponent<Game::EmptyStage>();
    auto& room = stage.GetGameObject();
    auto& floor = Child(room, "Floor").AddComponent<TestShelf>();
    auto& sofa = Child(room, "Sofa");
    sofa.AddComponent<Game::RedecorModel>()._categoryType = Game::RedecorCategoryType::Sofa;
    Child(Child(sofa, "Cushions"), "Seat").AddComponent<TestShelf>();
    auto& rack = Child(room, "Rack");
    rack.AddComponent<Game::RedecorModel>()._categoryType = Game::RedecorCategoryType::Shelf1;
    auto& board = Child(rack, "Board").AddComponent<TestShelf>();
    auto& hidden = Child(room, "Hidden");
    hidden.AddComponent<TestShelf>();
    hidden.SetActive(false);
    Child(room, "Off").AddComponent<TestShelf>().SetEnabled(false);
    auto& area = Child(room, "Area").AddComponent<Game::ShelfArea>();
    GameObject::Create("Elsewhere").AddComponent<TestShelf>();
    EXPECT_EQ((std::vector<AbstractTargetPlace*>{&floor, &board, &area}), AbstractTargetPlace::CollectTargetPlacesForStuff(stage));
    EXPECT_EQ("Stage:Rack:Board:", board.GetNameForEditor());
}

/// A level that drives the stage it is given (a house drives its own, not its rooms').
class HouseLikeLevel : public Game::Level {
public:
    void Drive(Game::AbstractStage& stage) { SetCurrentStage(&stage); }
};

TEST_F(AbstractShelfTest, APlaceBelongsToTheRoomOfItsStage) {
    auto& root = GameObject::Create("Level");
    auto& level = root.AddComponent<HouseLikeLevel>();
    auto& beside = Child(Child(root, "ROOM"), "floor").AddComponent<TestShelf>();
    auto& house = Child(root, "House").AddComponent<Game::EmptyStage>();
    auto& kitchen = Child(house.GetGameObject(), "Kitchen").AddComponent<Game::EmptyStage>();
    auto& bathroom = Child(house.GetGameObject(), "Bathroom").AddComponent<Game::EmptyStage>();
    auto& counter = Child(kitchen.GetGameObject(), "counter").AddComponent<TestShelf>();
    auto& sink = Child(bathroom.GetGameObject(), "sink").AddComponent<TestShelf>();
    for (auto* stage : {&house, &kitchen, &bathroom}) stage->AwakeStage(&level);
    struct Case {
        const char* name;
        Game::AbstractStage* driven;
        Game::AbstractStage* stage;
        std::vector<AbstractTargetPlace*> places;
    } cases[] = {
        {"a room of a house: its own places only", &house, &kitchen, {&counter}},
        {"the house's other room", &house, &bathroom, {&sink}},
        {"the level's own stage: the whole level", &kitchen, &kitchen, {&beside, &counter, &sink}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        level.Drive(*c.driven);
        EXPECT_EQ(c.places, AbstractTargetPlace::CollectTargetPlacesForStuff(*c.stage));
    }
}

TEST_F(AbstractShelfTest, TheContractReachesTheShelfWithItsOwnItemsOnly) {
    auto& shelf = GameObject::Create("Shelf").AddComponent<TestShelf>();
    Game::IShelf& contract = shelf;
    auto& item = Item("Book");
    auto& foreign = GameObject::Create("Foreign").AddComponent<ForeignStuff>();
    SnapResult snap;
    snap.shelf = &shelf;

    EXPECT_TRUE(contract.LookForSnap({1, 2, 3}, item, Game::SnapSettings{}));
    EXPECT_EQ(&item, shelf.lastStuff);
    EXPECT_TRUE(contract.CanReceiveStuff(item));
    EXPECT_TRUE(contract.IsValidShelfForStuff(item, &snap));
    EXPECT_FALSE(contract.LookForSnap({1, 2, 3}, foreign, Game::SnapSettings{})) << "an item of another kind finds nothing";
    EXPECT_FALSE(contract.CanReceiveStuff(foreign));
    EXPECT_FALSE(contract.IsValidShelfForStuff(foreign, &snap));
    EXPECT_EQ(1, shelf.searched);

    contract.OccupyCells(snap, &foreign);
    EXPECT_EQ(0, shelf.occupied);
    Game::TryToOccupyArea(snap);  // no item named
    Game::TryToFreeArea(snap);
    EXPECT_EQ(1, shelf.occupied);
    EXPECT_EQ(nullptr, shelf.lastStuff);
    EXPECT_EQ(1, shelf.freed);
    Game::TryToFreeArea(SnapResult{});  // no shelf: nothing
    EXPECT_EQ(1, shelf.freed);
    EXPECT_EQ((Game::CellAddress{1, 1}), contract.SizeInCells());
    EXPECT_TRUE(contract.UseBounceAnimation());
    EXPECT_TRUE(contract.AllowStuffChildShelfs());
}

TEST_F(AbstractShelfTest, TheLevelsIndexFindsEveryShelf) {
    auto& level = GameObject::Create("Level");
    auto& room = Child(level, "ROOM");
    auto& area = Child(room, "Area").AddComponent<Game::ShelfArea>();
    auto& other = Child(Child(room, "Closet"), "Board").AddComponent<TestShelf>();
    Game::ShelfSearchIndex index;
    Platform::Console::SetPrinting(false);
    index.RebuildObjectsSearchIndex(level);
    EXPECT_EQ(&area, index.FindShelfByHash(Game::HashedString::Compute("Level/ROOM/Area")));
    EXPECT_EQ(&other, index.FindShelfByHash(other.ID().HashCode()));
    EXPECT_EQ(2u, index.Count());
    // As a shelf an area takes nothing.
    auto& item = Item("Book");
    EXPECT_FALSE(static_cast<Game::IShelf&>(area).LookForSnap({}, item, Game::SnapSettings{}));
    EXPECT_FALSE(area.FindHintSnapping(item, false, true));
    EXPECT_FALSE(static_cast<Game::IShelf&>(area).CanReceiveStuff(item));
    EXPECT_FALSE(area.ContainsArea(Game::CellsArea::One));
}

}  // namespace
