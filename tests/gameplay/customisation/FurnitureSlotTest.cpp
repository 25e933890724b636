// Furniture slots in a level with the shipped canvas and catalogue models built as content: the
// inventory's accounting of a choice, previews undone on close, linked slots, selling with its
// bucks and events, the saved record and its reload, the sale task and window cleaning over the
// placed pieces, the delivery box (template, fit, spot, taps, the selector's moment) and a piece
// whose content arrives after the level started.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CustomisationTestSupport.h"
#include "app/AppHost.h"
#include "app/CommonAppHostBuilder.h"
#include "economy/PrefabTemplates.h"
#include "framework/records/WenGameSaveData.h"
#include "gameplay/GameplaySceneTypes.h"
#include "decor/PackCells.h"
#include "decor/RedecorSelector.h"
#include "gameplay/customisation/LinkedPlaceholders.h"
#include "gameplay/customisation/RedecorBox.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/assets/AssetSystemTestSupport.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/GameSaveData.h"
#include "state/RenovationObjectData.h"

namespace {

using Game::RedecorBox;
using Game::RedecorCategoryType;
using Game::RenovationPlaceholder;
using Platform::Bounds;
using Platform::GameObject;
using Platform::Vector3;

/// A catalogue model: a RedecorModel with one collider of `size` standing on its origin, and a
/// door below it when asked.
std::string Prefab(const std::string& guid, RedecorCategoryType category, Vector3 size, bool withDoor = false) {
    // std::to_string on a float writes six decimals, so a height of 1 gives a centre of 0.500000.
    // The centre lies at half the height, which puts the collider's bottom on the model's origin.
    const auto n = [](float v) { return std::to_string(v); };
    std::string json = R"({"Name": ")" + guid + R"(", "Components": [{"Type": "RedecorModel", "_guid": ")" + guid +
                       R"(", "_categoryType": )" + std::to_string(static_cast<int>(category)) +
                       R"(}, {"Type": "BoxCollider", "Center": [0, )" + n(size.y / 2) + R"(, 0], "Size": [)" + n(size.x) + ", " + n(size.y) + ", " +
                       n(size.z) + "]}]";
    // The string so far ends after the components' closing bracket with the outer object still
    // open, so the children can be appended here. The last brace is added by the return below,
    // with or without a door.
    if (withDoor) json += R"(, "Children": [{"Name": "door", "Components": [{"Type": "BoxCollider", "Size": [0.5, 0.5, 0.1]}, {"Type": "Door"}]}])";
    return json + "}";
}

// The asset reference and the guid string are the same text. A catalogue entry therefore finds its
// model only when SetUp also built a prefab under that guid.
std::string Entry(const std::string& guid, RedecorCategoryType category, int price, int bundle = 1) {
    return R"({"_assetRef": ")" + guid + R"(", "_guidString": ")" + guid + R"(", "_bundleID": )" + std::to_string(bundle) +
           R"(, "_categoryType": )" + std::to_string(static_cast<int>(category)) + R"(, "_tier": 0, "_price": )" + std::to_string(price) + "}";
}

// One record feeds both sides of the fixture: guid, category, size and door go into the model,
// while guid, category and price go into the catalogue entry. The two can't drift apart.
struct Piece {
    std::string guid;
    RedecorCategoryType category;
    int price;
    Vector3 size;
    bool door = false;
};

// Order and prices matter to the tests. sofa_a comes first among the sofas, which makes it the
// fallback for an unknown saved hash, and it is the one piece with a door. The sale totals are
// worked out from 100, 40 and 10.
const std::vector<Piece>& Pieces() {
    static const std::vector<Piece> pieces = {
        {"sofa_a", RedecorCategoryType::Sofa, 100, {2, 1, 1}, true},
        {"sofa_b", RedecorCategoryType::Sofa, 200, {2, 1, 1}},
        {"sofa_c", RedecorCategoryType::Sofa, 300, {2, 1, 1}},
        {"chair_a", RedecorCategoryType::Chair, 70, {0.5f, 1, 0.5f}},
        {"lamp_a", RedecorCategoryType::TableLight, 40, {0.3f, 0.5f, 0.3f}},
        {"lamp_b", RedecorCategoryType::TableLight, 10, {0.3f, 0.5f, 0.3f}},
    };
    return pieces;
}

class FurnitureSlotTest : public CustomisationTests::RoomWithHudTest {
protected:
    // The content is built and the level initialised before the library and the stage are made,
    // because the stage is a child of the level's object and the slots are later made under the
    // stage.
    void SetUp() override {
        RoomWithHudTest::SetUp();
        std::vector<AssetTests::SourceAsset> local;
        std::vector<std::string> sofas, chairs, lamps;
        for (const auto& piece : Pieces()) {
            local.push_back({piece.guid, "Prefab", Prefab(piece.guid, piece.category, piece.size, piece.door)});
            // A category other than Sofa or Chair ends up in the lamps list, so a new kind of
            // piece in Pieces() needs a list and a library category of its own here.
            auto& list = piece.category == RedecorCategoryType::Sofa ? sofas : piece.category == RedecorCategoryType::Chair ? chairs : lamps;
            list.push_back(Entry(piece.guid, piece.category, piece.price));
        }
        // A piece of a content bundle not on the device.
        sofas.push_back(Entry("sofa_remote", RedecorCategoryType::Sofa, 500, 10));
        // Only the pieces from Pieces() get a model. sofa_remote is listed in the catalogue but
        // has no asset behind it, which is what the download test relies on.
        Build({{"Local", false, local}});
        Initialize();
        library = &CustomisationTests::UseFurniture({CustomisationTests::Category("Sofa", RedecorCategoryType::Sofa, sofas),
                                                     CustomisationTests::Category("Chair", RedecorCategoryType::Chair, chairs),
                                                     CustomisationTests::Category("TableLight", RedecorCategoryType::TableLight, lamps)});
        stage = &level->GetGameObject().CreateChild("Room").AddComponent<Game::RenovationStage>();
        stage->AwakeStage(level);
        save = Game::GameSaveData::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use save
        // without checking it.
        ASSERT_TRUE(save);
    }
    void TearDown() override {
        // The library instance is global. It is cleared before the base fixture goes down, so a
        // later test doesn't start with this test's furniture.
        Game::RedecorLibrary::SetInstance(nullptr);
        RoomWithHudTest::TearDown();
    }

    /// A slot of the stage at `position` whose stand-in is `size` (a RedecorModel and collider
    /// on its own object), initialised as the stage does after generation.
    RenovationPlaceholder& Slot(const std::string& name, RedecorCategoryType category, Vector3 position = {}, Vector3 size = {1, 1, 1},
                                Platform::GameObject* parent = nullptr) {
        // Without a parent the slot hangs directly under the stage. The tests on linked slots pass
        // a parent, because there the order among siblings decides which slot leads.
        auto& object = (parent ? *parent : stage->GetGameObject()).CreateChild(name);
        object.GetTransform().SetPosition(position);
        auto& collider = object.AddComponent<Platform::BoxCollider>();
        collider.SetSize(size);
        collider.SetCenter({0, size.y / 2, 0});
        object.AddComponent<Game::RedecorModel>()._categoryType = category;
        auto& slot = object.AddComponent<RenovationPlaceholder>();
        slot._categoryType = category;
        slot.SetStage(stage);
        return slot;
    }
    // The tests compare the returned pointers directly, so two lookups of one guid have to give
    // the same library object.
    Game::RedecorLibraryObject* Object(const std::string& guid) { return library->GetObject(guid, false); }
    // The inventory is a list of hashes in which a piece may occur more than once, so the result
    // is a number of copies, not a yes or no. The guid must be one from the catalogue, since the
    // lookup is used unchecked.
    std::int32_t Owned(const std::string& guid) {
        const auto hash = Object(guid)->GuidHash();
        const auto& furniture = save->Inventory.Furniture();
        return static_cast<std::int32_t>(std::count(furniture.begin(), furniture.end(), hash));
    }
    // Time moves in steps of 10 ms, and a value that is not a multiple of ten is rounded up:
    // Wait(25) advances 30 ms. Timers thus see many small frames rather than one long jump.
    void Wait(int ms) {
        for (int t = 0; t < ms; t += 10) Advance(10);
    }

    // These three pointers are filled by SetUp and only borrowed; nothing in the fixture deletes
    // them.
    Game::RedecorLibrary* library = nullptr;
    Game::RenovationStage* stage = nullptr;
    Game::GameSaveData* save = nullptr;
};

// With B and C owned, replacing A by B takes B from 1 to 0 and puts A at 1, marked new. Choosing A
// again moves nothing. Filling an empty slot takes B and has nothing to give back.
TEST_F(FurnitureSlotTest, AnInventoryChoiceTakesThePieceAndGivesTheOldOneBackAndAPreviewIsUndoneOnClose) {
    level->selectorFrom3 = false;
    for (const char* guid : {"sofa_b", "sofa_c"}) save->Inventory.AddFurniture(Object(guid)->GuidHash(), false);

    struct Case {
        const char* name;
        const char* before;  // nullptr: empty
        const char* chosen;
        std::int32_t a, b;   // owned sofa_a, sofa_b afterwards
        bool newMark;        // sofa_a marked new
    } cases[] = {
        {"A replaced by B", "sofa_a", "sofa_b", 1, 0, true},
        {"A chosen again", "sofa_a", "sofa_a", 0, 1, false},
        {"an empty slot takes B", nullptr, "sofa_b", 0, 0, false},
    };
    // The number gives each case a slot name of its own. Saved records are found through the
    // slot's ID, and a slot remade under an old name picks up the old record, so sharing a name
    // could mix the cases.
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the inventory above: B and C owned, A not.
        save->Inventory = Game::InventorySaveData();
        for (const char* guid : {"sofa_b", "sofa_c"}) save->Inventory.AddFurniture(Object(guid)->GuidHash(), false);
        auto& slot = Slot("sofa_" + std::to_string(index++), RedecorCategoryType::Sofa);
        // Placing a piece directly does not touch the inventory. That is why A still counts 0 in
        // the second case, where it stands in the slot but was never returned.
        if (c.before) slot.ApplyLibraryObject(Object(c.before), false);
        slot.PinOnClicked();
        ASSERT_TRUE(RenovationPlaceholder::CatalogPanelOpened());
        slot.OnSelectObject(nullptr, Object(c.chosen));
        // Closing the panel is also the step that undoes a preview, so the checks run after it: a
        // real choice has to survive the close.
        slot.OnCloseUIPanel();
        EXPECT_EQ(slot.AppliedLibraryObject(), Object(c.chosen));
        EXPECT_EQ(Owned("sofa_a"), c.a);
        EXPECT_EQ(Owned("sofa_b"), c.b);
        EXPECT_EQ(save->Inventory.IsFurnitureNew(Object("sofa_a")->GuidHash()), c.newMark);
        // sofa_c takes no part in any of the choices, so its count must stay at 1 throughout.
        EXPECT_EQ(Owned("sofa_c"), 1);
        EXPECT_FALSE(RenovationPlaceholder::CatalogPanelOpened());
    }

    // Previews only: the slot gets back what it had, an empty one stays empty and incomplete.
    auto& held = Slot("held", RedecorCategoryType::Sofa);
    held.ApplyLibraryObject(Object("sofa_a"), false);
    auto& empty = Slot("empty", RedecorCategoryType::Sofa);
    for (auto* slot : {&held, &empty}) {
        // A preview replaces the applied piece at once, so the earlier one has to be read before
        // the pin is clicked. For the empty slot this is null, and the checks after the close use
        // that null to expect no model and no completion.
        auto* before = slot->AppliedRedecorObject();
        slot->PinOnClicked();
        slot->OnPreviewObject(Object("sofa_c"));
        EXPECT_EQ(slot->AppliedLibraryObject(), Object("sofa_c"));
        ASSERT_TRUE(slot->LoadedModel());
        slot->OnCloseUIPanel();
        EXPECT_EQ(slot->AppliedRedecorObject(), before);
        EXPECT_EQ(slot->IsCompleted(), before != nullptr);
        EXPECT_EQ(slot->LoadedModel() != nullptr, before != nullptr);
    }
}

// The panel marks a held pack that does not suit the stage's room, whether a furniture slot's pin or
// a wall's without tiles (the pin's own way into the panel) opened it.
TEST_F(FurnitureSlotTest, EitherPinOpensThePanelMarkingOnlyThePacksThatDoNotSuitTheRoom) {
    level->selectorFrom3 = false;
    // The room type is what the packs are judged against: in a Living room the Furniture_Living
    // pack suits and the Furniture_Kitchen pack does not.
    stage->_roomType = Game::RoomType::Living;
    for (auto type : {Game::InventoryPackType::Furniture_Living, Game::InventoryPackType::Furniture_Kitchen}) save->Inventory.AddPack(type);
    auto& slot = Slot("sofa", RedecorCategoryType::Sofa);
    auto& wall = stage->GetGameObject().CreateChild("wall").AddComponent<Game::RedecorWall>();
    wall._categoryType = RedecorCategoryType::Wall;
    wall.SetStage(stage);
    // The test needs the concrete selector for its cells and its back button, and the cast gives
    // null if the HUD holds another kind, which ends the test here.
    auto* selector = dynamic_cast<Game::RedecorSelector*>(hud->SelectorFrom3());
    ASSERT_NE(selector, nullptr);
    // The wall's preparation sits inside its own opener, so it runs only after the slot's round
    // has opened and closed the panel. Both closures capture by reference and are used while slot
    // and wall are still in scope.
    const std::vector<std::pair<const char*, std::function<void()>>> openers = {
        {"the slot's pin", [&] { slot.PinOnClicked(); }},
        {"the wall's pin", [&] {
             wall.SetAllowEdit(true);
             wall.OnRunRenovationStage();
             wall.OnPinClicked();
         }},
    };
    for (const auto& [what, open] : openers) {
        SCOPED_TRACE(what);
        open();
        // The panel needs time to open before its cells can be read. The same wait follows the
        // back button, so that the second opener starts from a closed panel.
        Wait(600);
        ASSERT_TRUE(selector->GetGameObject().ActiveSelf());
        std::map<Game::InventoryPackType, bool> invalid;
        // Only the two packs added here: the save's starting inventory holds packs of its own.
        for (const auto& cell : selector->Packs())
            if (cell && cell->GetGameObject().ActiveSelf() &&
                (cell->PackType() == Game::InventoryPackType::Furniture_Living ||
                 cell->PackType() == Game::InventoryPackType::Furniture_Kitchen))
                invalid[cell->PackType()] = cell->IncorrectRoomType();
        // Comparing whole maps also proves that both packs were shown. A pack without an active
        // cell would be missing as a key and fail the comparison, even if no wrong mark was set.
        EXPECT_EQ(invalid, (std::map<Game::InventoryPackType, bool>{{Game::InventoryPackType::Furniture_Living, false},
                                                                    {Game::InventoryPackType::Furniture_Kitchen, true}}));
        // Leaving through the back button is part of the loop's contract: without it the wall's
        // round would read a panel that the slot's pin had opened.
        selector->_backButton->Press();
        Wait(600);
        EXPECT_FALSE(selector->GetGameObject().ActiveSelf());
    }
}

TEST_F(FurnitureSlotTest, ASequenceLocksEachSlotUntilTheOneBeforeHoldsAPieceAndAConnectedSetFollowsItsMainSlot) {
    auto& chain = stage->GetGameObject().CreateChild("chain");
    auto& a = Slot("a", RedecorCategoryType::Sofa, {}, {1, 1, 1}, &chain);
    auto& b = Slot("b", RedecorCategoryType::Sofa, {}, {1, 1, 1}, &chain);
    auto& c = Slot("c", RedecorCategoryType::Sofa, {}, {1, 1, 1}, &chain);
    // The sequence component is added after its slots exist, as the links are expected right after
    // it is added. The order of the children gives the chain a, then b, then c.
    chain.AddComponent<Game::SequencePlaceholders>();
    EXPECT_EQ(b.ParentPlaceholder(), &a);
    EXPECT_EQ(c.ParentPlaceholder(), &b);
    EXPECT_EQ(a.ParentPlaceholder(), nullptr);
    // All three slots get the same calls, so a pin that stays hidden can only be due to the slot's
    // place in the chain.
    for (auto* slot : {&a, &b, &c}) {
        slot->OnRunRenovationStage();
        slot->Activate();
        slot->EnableEdit(true, true);
    }
    EXPECT_TRUE(a.IsPinVisible());
    EXPECT_FALSE(b.IsPinVisible());
    EXPECT_FALSE(c.IsPinVisible());
    a.ApplyLibraryObject(Object("sofa_a"), true);
    // Editing is enabled again before the pins are read. Now a is filled, so b opens, while c
    // stays shut because b is still empty: a lock looks one step back, not to the head of the
    // chain.
    for (auto* slot : {&a, &b, &c}) slot->EnableEdit(true, true);
    EXPECT_TRUE(b.IsPinVisible()) << "its parent holds a piece";
    EXPECT_FALSE(c.IsPinVisible());
    EXPECT_EQ(b.AppliedLibraryObject(), nullptr) << "a child does not follow its parent";
    b.ApplyLibraryObject(Object("sofa_b"), true);
    c.EnableEdit(true, true);
    EXPECT_TRUE(c.IsPinVisible());

    auto& set = stage->GetGameObject().CreateChild("set");
    auto& main = Slot("main", RedecorCategoryType::Chair, {}, {1, 1, 1}, &set);
    auto& left = Slot("left", RedecorCategoryType::Chair, {2, 0, 0}, {1, 1, 1}, &set);
    auto& right = Slot("right", RedecorCategoryType::Chair, {4, 0, 0}, {1, 1, 1}, &set);
    // The first slot in the set becomes the main one and the others follow in sibling order. The
    // followers lose their pins, so the set is operated from main alone.
    set.AddComponent<Game::ConnectedPlaceholders>();
    ASSERT_EQ(set.GetComponent<Game::ConnectedPlaceholders>()->MainPin(), &main);
    EXPECT_EQ(main.ConnectedPlaceholders(), (std::vector<RenovationPlaceholder*>{&left, &right}));
    EXPECT_TRUE(left.DisablePin() && right.DisablePin());
    EXPECT_FALSE(main.DisablePin());
    // Unlike a child in a sequence, a connected slot receives the piece itself: one call on main
    // fills left and right too.
    main.ApplyLibraryObject(Object("chair_a"), true);
    for (auto* follower : {&left, &right}) {
        EXPECT_EQ(follower->AppliedLibraryObject(), Object("chair_a"));
        ASSERT_TRUE(follower->LoadedModel());
        // The followers stand at x = 2 and x = 4, and each model's centre must match its own slot.
        // This shows that every follower has a separate model instead of sharing the one at main.
        EXPECT_NEAR(follower->LoadedRedecorModel()->CalculateCurrentBounds().center.x, follower->GetTransform().Position().x, 1e-4f);
        ASSERT_TRUE(level->record.PlayData.Renovations.TryGetValue(follower->ID().HashCode())) << "each follower is saved";
    }
    // The same piece again changes nothing, also not a follower's own choice.
    left.ApplyLibraryObject(nullptr, false);
    // Main already holds chair_a, so nothing is passed on and the emptied left slot stays empty.
    // Passing it on anyway would overwrite what a follower was given on its own.
    main.ApplyLibraryObject(Object("chair_a"), true);
    EXPECT_EQ(left.AppliedLibraryObject(), nullptr);
}

TEST_F(FurnitureSlotTest, LinksTheArrangementCannotMakeAreLeftOutWithAWarningEach) {
    // The capture has to exist before the first set is built, because the warnings are written
    // while the components are being added and processed.
    Platform::ConsoleCapture console;
    // A nested set before its set's first slot: nothing to attach it to.
    auto& outer = stage->GetGameObject().CreateChild("outer");
    auto& early = outer.CreateChild("early");
    auto& nestedMain = Slot("nested_main", RedecorCategoryType::Chair, {}, {1, 1, 1}, &early);
    // The nested set is complete before the outer one is added, so the outer set meets it as a
    // set. It comes ahead of first among the children, so at that point there is no main slot it
    // could become a child of.
    early.AddComponent<Game::ConnectedPlaceholders>();
    auto& first = Slot("first", RedecorCategoryType::Sofa, {}, {1, 1, 1}, &outer);
    auto& set = outer.AddComponent<Game::ConnectedPlaceholders>();
    // The outer set skips the nested one and takes the first slot directly under it as main;
    // nested_main is neither promoted nor linked.
    EXPECT_EQ(set.MainPin(), &first);
    EXPECT_TRUE(first.ChildPlaceholders().empty());
    EXPECT_EQ(nestedMain.ParentPlaceholder(), nullptr);
    // A set of nothing but such a nested set is asked again (a compound meets it first): one line.
    auto& bare = stage->GetGameObject().CreateChild("bare");
    auto& inner = bare.CreateChild("inner");
    Slot("inner_main", RedecorCategoryType::Chair, {}, {1, 1, 1}, &inner);
    inner.AddComponent<Game::ConnectedPlaceholders>();
    auto& bareSet = bare.AddComponent<Game::ConnectedPlaceholders>();
    // This is a second pass over the same arrangement. The total of three warnings below holds
    // only if it does not repeat the line for inner.
    bareSet.ProcessConnectedPlaceholders();
    EXPECT_EQ(bareSet.MainPin(), nullptr);
    // A set in a sequence without an active slot: the chain goes on past it.
    auto& chain = stage->GetGameObject().CreateChild("chain");
    auto& a = Slot("a", RedecorCategoryType::Sofa, {}, {1, 1, 1}, &chain);
    auto& empty = chain.CreateChild("empty");
    // The set does contain a slot, but an inactive one, which doesn't count. The set therefore has
    // no main for the chain to link, and b is attached to a.
    Slot("hidden", RedecorCategoryType::Sofa, {}, {1, 1, 1}, &empty).GetGameObject().SetActive(false);
    empty.AddComponent<Game::ConnectedPlaceholders>();
    auto& b = Slot("b", RedecorCategoryType::Sofa, {}, {1, 1, 1}, &chain);
    chain.AddComponent<Game::SequencePlaceholders>();
    EXPECT_EQ(b.ParentPlaceholder(), &a);

    std::vector<std::string> warnings;
    for (const auto& entry : console.Entries())
        if (entry.Type == Platform::LogType::Warning) warnings.push_back(entry.Message);
    // The count is a hard check because the lines below index the list. The warnings come in the
    // order in which the arrangements were built: early, inner, empty.
    ASSERT_EQ(warnings.size(), 3u) << "one line each";
    EXPECT_NE(warnings[0].find("the nested set early comes before the set's first slot"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("the nested set inner comes before the set's first slot"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("the set empty holds no active slot"), std::string::npos) << warnings[2];
}

// Only the main slot and the slots below it as children pay. From 1000 bucks, the sofa's 100 and
// the lamp's 40 give 1140, and the grandchild's 10 gives 1150. The two connected chairs at 70 are
// sold without payment; counting them would give 1280 in the first case.
TEST_F(FurnitureSlotTest, SellingPaysTheMainAndChildPiecesRaisesOnSoldInOrderAndIsSavedAndRaisedAgainOnReload) {
    struct Case {
        const char* name;
        bool grandchild;
        std::int32_t balance;
    } cases[] = {{"main, two connected and a child", false, 1140}, {"and a grandchild", true, 1150}};
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The prefix keeps the slot IDs of the two runs apart, so the second run does not meet
        // sold records left by the first.
        const std::string p = "r" + std::to_string(run++) + "_";
        auto& main = Slot(p + "main", RedecorCategoryType::Sofa);
        auto& c1 = Slot(p + "c1", RedecorCategoryType::Chair, {3, 0, 0});
        auto& c2 = Slot(p + "c2", RedecorCategoryType::Chair, {5, 0, 0});
        auto& child = Slot(p + "child", RedecorCategoryType::TableLight, {7, 0, 0});
        main.AddConnectedPlaceholder(c1);
        main.AddConnectedPlaceholder(c2);
        main.AddChildPlaceholder(child);
        main.ApplyLibraryObject(Object("sofa_a"), false);
        // The connected slots get their chairs after main has its sofa, so anything main hands on
        // to its followers does not remain in them.
        c1.ApplyLibraryObject(Object("chair_a"), false);
        c2.ApplyLibraryObject(Object("chair_a"), false);
        child.ApplyLibraryObject(Object("lamp_a"), false);
        // This is also the order in which the sales must be raised: main, the connected slots as
        // they were added, then the child, and after it the child's own child.
        std::vector<RenovationPlaceholder*> expected{&main, &c1, &c2, &child};
        if (c.grandchild) {
            auto& grandchild = Slot(p + "grandchild", RedecorCategoryType::TableLight, {9, 0, 0});
            child.AddChildPlaceholder(grandchild);
            grandchild.ApplyLibraryObject(Object("lamp_b"), false);
            expected.push_back(&grandchild);
        }
        // The balance is set before the listener is attached. Otherwise this change, with its
        // placement "test", would be collected along with those of the sale.
        save->SetCurrency(static_cast<std::int32_t>(Game::Currency::Bucks), 1000, "test");
        // The earned amount carries over from one run to the next in the same level record, so
        // only the difference is checked: 140 in the first run and 150 in the second. "Room" is
        // the name SetUp gave the stage's object.
        const auto earnedBefore = level->record.PlayData.GetGameplayEarnedCurrency("Room")[Game::Currency::Bucks];
        std::vector<std::string> placements;
        const auto changes = save->CurrencyChanged.Subscribe(
            [&](std::int32_t, std::int32_t, std::int32_t, const std::string& placement) { placements.push_back(placement); });
        std::vector<RenovationPlaceholder*> sold;
        // Declared after sold, the subscriptions are destroyed before the list their callbacks
        // write to.
        std::vector<Platform::Subscription> listening;
        for (auto* slot : expected) listening.push_back(slot->OnSold().Subscribe([&sold](RenovationPlaceholder& s) { sold.push_back(&s); }));

        main.SellFurniture(true, true);
        EXPECT_EQ(save->GetCurrency(Game::Currency::Bucks), c.balance);
        EXPECT_EQ(level->record.PlayData.GetGameplayEarnedCurrency("Room")[Game::Currency::Bucks], earnedBefore + c.balance - 1000);
        for (const auto& placement : placements) EXPECT_EQ(placement, RenovationPlaceholder::SellPlacement);
        EXPECT_EQ(sold, expected);
        for (auto* slot : expected) {
            EXPECT_TRUE(slot->WasSold);
            EXPECT_FALSE(slot->LoadedModel());
            const auto* record = level->record.PlayData.Renovations.TryGetValue(slot->ID().HashCode());
            ASSERT_TRUE(record);
            // A sold slot keeps its record, with hash 0 and the sold flag. This sets it apart from
            // a slot that was never saved, which has no record at all.
            EXPECT_EQ(record->ObjectGuidHash(), 0);
            EXPECT_TRUE(record->IsSold());
        }
        // Again: nothing is left to sell.
        main.SellFurniture(true, true);
        EXPECT_EQ(save->GetCurrency(Game::Currency::Bucks), c.balance);
        EXPECT_EQ(sold.size(), expected.size());
    }

    // A confirmed piece stays.
    auto& confirmed = Slot("confirmed", RedecorCategoryType::Sofa);
    confirmed.ApplyLibraryObject(Object("sofa_b"), false);
    // Confirmation by the user blocks the sale completely: no event, no bucks, and the model
    // remains in place.
    confirmed.SetUserConfirmed(true);
    int raised = 0;
    const auto s = confirmed.OnSold().Subscribe([&raised](RenovationPlaceholder&) { ++raised; });
    const auto balance = save->GetCurrency(Game::Currency::Bucks);
    confirmed.SellFurniture(true, true);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(save->GetCurrency(Game::Currency::Bucks), balance);
    EXPECT_TRUE(confirmed.LoadedModel());

    // A sold old piece that had to be sold raises OnSold again on the next load.
    auto& old = Slot("old", RedecorCategoryType::Sofa);
    // NeedToSell is set on both the first slot and its successor, since it is set on the slot by
    // the test and not expected to come from the record.
    old.NeedToSell = true;
    old.ApplyLibraryObject(Object("sofa_a"), false);
    old.SellFurniture(false, false);
    // The old slot is removed at once so that a new one of the same name can take over its ID,
    // which stands in for loading the level again.
    Platform::Object::DestroyImmediate(&old.GetGameObject());
    auto& again = Slot("old", RedecorCategoryType::Sofa);
    again.NeedToSell = true;
    int reloaded = 0;
    // The event is raised during the load itself, so the listener has to be attached before
    // TryLoadFromSaveData.
    const auto r = again.OnSold().Subscribe([&reloaded](RenovationPlaceholder&) { ++reloaded; });
    EXPECT_TRUE(again.TryLoadFromSaveData());
    EXPECT_EQ(reloaded, 1);
    EXPECT_TRUE(again.WasSold);
    EXPECT_FALSE(again.IsCompleted());
}

TEST_F(FurnitureSlotTest, HoldingTheOldPieceOrItsDoorSellsIt) {
    // The two rounds use different slot names, so the second one does not start from the record of
    // a piece already sold.
    for (const bool onDoor : {false, true}) {
        SCOPED_TRACE(onDoor ? "its door" : "the model");
        auto& slot = Slot(onDoor ? "door_sofa" : "sofa", RedecorCategoryType::Sofa);
        slot.NeedToSell = true;
        // The old piece and its need to be sold are set before InitAfterGeneration, which is the
        // call that places the model. sofa_a is used because the door round needs a model with a
        // door.
        slot.PredefinedObjectGuid = "sofa_a";
        slot.InitAfterGeneration();
        ASSERT_TRUE(slot.LoadedRedecorModel());
        EXPECT_TRUE(slot.AllowSell);
        EXPECT_TRUE(slot.LoadedRedecorModel()->CanTapAndHold());
        auto* door = slot.LoadedModel()->GetComponentInChildren<Game::Door>(true);
        ASSERT_TRUE(door);
        // Both the model and the door must accept the hold in either round; only the one that is
        // actually held differs. The door passes the hold on to the sale of the whole piece.
        EXPECT_TRUE(door->CanTapAndHold());
        if (onDoor)
            door->OnTapAndHold({}, {});
        else
            slot.LoadedRedecorModel()->OnTapAndHold({}, {});
        EXPECT_TRUE(slot.WasSold);
        EXPECT_FALSE(slot.LoadedModel());
        EXPECT_FALSE(slot.ShowFromBox) << "a later piece comes without a box";
    }
}

TEST_F(FurnitureSlotTest, TheRecordKeepsTheChoiceAndAnUnknownHashFallsBackToTheCategory) {
    auto& slot = Slot("sofa", RedecorCategoryType::Sofa);
    slot.ApplyLibraryObject(Object("sofa_b"), false);
    slot.SetUserConfirmed(true);
    // The piece was applied directly and confirmed afterwards, so the state is written explicitly
    // before the slot is destroyed.
    slot.SaveToSaveData();
    Platform::Object::DestroyImmediate(&slot.GetGameObject());
    auto& again = Slot("sofa", RedecorCategoryType::Sofa);
    ASSERT_TRUE(again.TryLoadFromSaveData());
    EXPECT_EQ(again.AppliedLibraryObject(), Object("sofa_b"));
    EXPECT_TRUE(again.UserConfirmed());
    EXPECT_TRUE(again.LoadedModel());

    auto& record = level->record.PlayData.Renovations[again.ID().HashCode()];
    // No catalogue piece is meant to have this hash. The load still succeeds and fills the slot
    // with sofa_a, the first sofa whose model is available, instead of leaving it empty.
    record.SetObjectGuidHash(12345);
    Platform::Object::DestroyImmediate(&again.GetGameObject());
    auto& unknown = Slot("sofa", RedecorCategoryType::Sofa);
    ASSERT_TRUE(unknown.TryLoadFromSaveData());
    EXPECT_EQ(unknown.AppliedLibraryObject(), Object("sofa_a")) << "the category's first downloaded object";

    // Hash 0 means that no object was chosen, which is not the same as an unknown hash: no
    // fallback takes place. The load still returns true, because the return value tells whether a
    // record existed, not whether a piece was placed.
    level->record.PlayData.Renovations[unknown.ID().HashCode()].SetObjectGuidHash(0);
    Platform::Object::DestroyImmediate(&unknown.GetGameObject());
    auto& none = Slot("sofa", RedecorCategoryType::Sofa);
    EXPECT_TRUE(none.TryLoadFromSaveData()) << "a record was there";
    EXPECT_FALSE(none.IsCompleted());
    EXPECT_FALSE(none.UserConfirmed()) << "confirmed only with an object";

    // This name was never used before, so there is no record under its ID and the load returns
    // false.
    auto& fresh = Slot("never_saved", RedecorCategoryType::Sofa);
    EXPECT_FALSE(fresh.TryLoadFromSaveData());
}

TEST_F(FurnitureSlotTest, TheSaleTaskAndWindowCleaningFollowThePlacedPiecesNotTheSlotsStandIns) {
    auto& sofa = Slot("sofa", RedecorCategoryType::Sofa);
    // The need to sell and the old piece must be known before the stage generates, since that is
    // when the sofa is placed.
    sofa.NeedToSell = true;
    sofa.PredefinedObjectGuid = "sofa_a";
    auto& lamp = Slot("lamp", RedecorCategoryType::TableLight, {3, 0, 0});
    stage->_tasks = Game::RenovationTaskType::Sell_Furniture;
    stage->GenerateOrLoad(level->record.GenerationData);
    stage->WasLoadedFromSave(true);
    stage->RunStage();
    ASSERT_NE(sofa.LoadedRedecorModel(), nullptr) << "the old sofa is placed";
    EXPECT_FALSE(sofa.GetGameObject().ActiveInHierarchy()) << "the slot and its stand-in wait for the furniture phase";
    auto* task = stage->GetTask(Game::RenovationTaskType::Sell_Furniture);
    ASSERT_NE(task, nullptr);
    // IsInactive is brought up to date by this call, so the test repeats it after hiding the
    // model. The slot's own object is inactive at this moment, so the task can only find something
    // to sell by looking at the placed model.
    task->CalculateIfTaskIsActiveAndPossible();
    EXPECT_FALSE(task->IsInactive) << "the piece to sell stands in the room";
    auto& placed = sofa.LoadedRedecorModel()->GetGameObject();
    placed.SetActive(false);
    task->CalculateIfTaskIsActiveAndPossible();
    EXPECT_TRUE(task->IsInactive) << "no piece to sell is visible";
    // The sofa is shown again because the window check below needs a visible piece that cleaning
    // can hide.
    placed.SetActive(true);

    // Cleaning a window hides the placed pieces in its way and shows them again after.
    lamp.ApplyLibraryObject(Object("lamp_a"), false);
    auto& lampModel = lamp.LoadedRedecorModel()->GetGameObject();
    auto& window = stage->GetGameObject().CreateChild("window").AddComponent<Game::DirtyWindow>();
    window.SetStage(stage);
    window.StartCleaning();
    EXPECT_FALSE(placed.ActiveSelf());
    EXPECT_FALSE(lampModel.ActiveSelf());
    EXPECT_EQ(window.HiddenModels().size(), 2u);
    window.ForceExit();
    EXPECT_TRUE(placed.ActiveSelf());
    EXPECT_TRUE(lampModel.ActiveSelf());
}

TEST_F(FurnitureSlotTest, APieceNotOnTheDeviceShowsTheStandInAndIsCheckedEveryFiveSecondsFiveTimes) {
    auto& slot = Slot("sofa", RedecorCategoryType::Sofa);
    auto* standIn = slot.PlaceholderModel();
    slot.InitAfterGeneration();
    ASSERT_FALSE(standIn->SelfColliders().front()->Enabled()) << "hidden after generation";
    // The choice counts even without a model: the slot is completed and keeps sofa_remote, and
    // only what is shown differs.
    slot.ApplyLibraryObject(Object("sofa_remote"), false);
    EXPECT_TRUE(slot.IsCompleted());
    EXPECT_TRUE(slot.AppliedNonDownloadedObject());
    EXPECT_FALSE(slot.LoadedModel());
    EXPECT_TRUE(standIn->SelfColliders().front()->Enabled()) << "the stand-in shows instead";
    // This stops one 10 ms step short of five seconds, so no check may have run yet. The next 30
    // ms lead to 5.02 s, just past the first one.
    Wait(4990);
    EXPECT_EQ(slot.DownloadChecksCount(), 0);
    Wait(30);
    EXPECT_EQ(slot.DownloadChecksCount(), 1);
    // The clock now stands at 35.02 s, enough for seven checks at five-second intervals. A count
    // of 5 therefore shows the limit and not merely a lack of time.
    Wait(30000);
    EXPECT_EQ(slot.DownloadChecksCount(), 5) << "five checks, then the stand-in stays";
    EXPECT_EQ(slot.AppliedLibraryObject(), Object("sofa_remote"));
    EXPECT_FALSE(slot.LoadedModel());
}

TEST(RedecorBoxTemplates, TheSlotsFootprintChoosesTheTemplate) {
    struct Case {
        float width, depth, height;
        const char* expected;
    } cases[] = {
        {8, 3, 2, RedecorBox::LargeTemplate},    {6, 5.5f, 1, RedecorBox::LargeTemplate}, {5, 5, 1, RedecorBox::SquareTemplate},
        {4, 3.5f, 1, RedecorBox::SquareTemplate}, {4, 4, 7.9f, RedecorBox::SquareTemplate}, {5, 4, 1, RedecorBox::DefaultTemplate},
        {7, 2, 1, RedecorBox::DefaultTemplate},  {4, 2, 1, RedecorBox::DefaultTemplate},  {4, 4, 8, RedecorBox::TallTemplate},
    };
    for (const auto& c : cases) {
        // The order changes here: the table lists width, depth, height, while the bounds take x,
        // y, z, so the height goes in the middle.
        const Bounds bb({0, 0, 0}, {c.width, c.height, c.depth});
        // The names are compared as text, so the check does not depend on both sides pointing to
        // the same string.
        EXPECT_STREQ(RedecorBox::TemplateNameFor(bb), c.expected) << c.width << " x " << c.depth << " x " << c.height;
    }
}

// Deriving from the slot fixture gives the box tests the same level, stage and catalogue. The
// tests of the base fixture are not run a second time for it.
class RedecorBoxTest : public FurnitureSlotTest {
protected:
    /// A cube box of `size` standing on its origin.
    RedecorBox& MakeBox(float size = 1.0f) {
        // The box is a root object and not part of the stage, so the tests that make one per case
        // destroy it themselves before the next case.
        auto& object = GameObject::Create("box");
        auto& collider = object.AddComponent<Platform::BoxCollider>();
        collider.SetSize({size, size, size});
        collider.SetCenter({0, size / 2, 0});
        return object.AddComponent<RedecorBox>();
    }
};

TEST_F(RedecorBoxTest, TheBoxFitsTheSlotWithinItsLimitsAndAlongTheSlotWhenTurned) {
    struct Case {
        const char* name;
        Vector3 slot;
        float turn;
        Vector3 scale;
    } cases[] = {
        {"a little smaller", {0.8f, 0.9f, 1.1f}, 0, {0.8f, 0.9f, 1.1f}},
        {"tiny", {0.1f, 0.1f, 0.1f}, 0, {0.6f, 0.6f, 0.6f}},
        {"huge", {5, 5, 5}, 0, {1.2f, 1.2f, 1.2f}},
        {"turned a quarter", {1.1f, 0.9f, 0.8f}, 90, {0.8f, 0.9f, 1.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& box = MakeBox();
        // The centre is placed half the slot's height above 1, so the bottom is at y = 1 for every
        // case. With a height of 0.9 the centre is at 1.45, and 1.45 - 0.45 = 1.
        box.TransformForBounds(Bounds({2, c.slot.y / 2 + 1, 3}, c.slot), {0, c.turn, 0});
        const Vector3 s = box.GetTransform().LocalScale();
        EXPECT_NEAR(s.x, c.scale.x, 1e-4f);
        EXPECT_NEAR(s.y, c.scale.y, 1e-4f);
        EXPECT_NEAR(s.z, c.scale.z, 1e-4f);
        EXPECT_NEAR(box.GetTransform().Position().y, 1.0f, 1e-4f) << "at the slot's bottom";
        Platform::Object::DestroyImmediate(&box.GetGameObject());
    }
}

// Each shrink multiplies the width and depth by 0.9, so three of them give 0.729. The 0.8 floor
// has room for the 3 cells left by then, and the 0.5 floor does not. If all attempts fail, the
// scale goes back to 1.
TEST_F(RedecorBoxTest, WithoutAFreePlaceTheBoxShrinksUpToThreeTimesForAnyFloorPlace) {
    struct Case {
        const char* name;
        float floor;
        bool found;
        float scale;
    } cases[] = {{"the third shrink fits", 0.8f, true, 0.729f}, {"nothing fits", 0.5f, false, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& floor = GameObject::Create("floor");
        floor.SetLayer(Platform::LayerMask::NameToLayer("Shelf"));
        auto& collider = floor.AddComponent<Platform::BoxCollider>();
        collider.SetSize({c.floor, 0.02f, c.floor});
        floor.AddComponent<Game::GridShelf>();
        // 1.15 wide: 5 cells of 0.25, then 4, 4 and 3 after each shrink.
        auto& box = MakeBox(1.15f);
        // The box starts far from the floor, which lies at the origin, so a found place has to
        // come from searching the floor and not from the box's own position.
        box.GetTransform().SetPosition({20, 0, 20});
        box.InitBox();
        Vector3 focus;
        // A wall piece: the spot it was made at is not kept.
        EXPECT_EQ(box.MoveToClosestValidSnap(false, focus), c.found);
        EXPECT_NEAR(box.GetTransform().LocalScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(box.GetTransform().LocalScale().z, c.scale, 1e-4f);
        // Only the footprint shrinks; the height keeps its scale.
        EXPECT_NEAR(box.GetTransform().LocalScale().y, 1.0f, 1e-4f);
        Platform::Object::DestroyImmediate(&box.GetGameObject());
        // The floor goes too, otherwise the second case could still place its box on the larger
        // floor of the first.
        Platform::Object::DestroyImmediate(&floor);
    }
}

TEST_F(RedecorBoxTest, TapsAreRefusedWhileItDropsAndTheSelectorOpensOnceAfterTheContentShows) {
    auto& slot = Slot("sofa", RedecorCategoryType::Sofa, {0, 0, 0}, {2, 1, 1});
    auto& box = MakeBox();
    int shown = 0;
    // The listener counts the event and passes it to the slot's own handler, which is what later
    // opens the selector. It is attached before the first tap so that no event is missed.
    const auto s = box.ShouldShowContent.Subscribe([&](RedecorBox& b) {
        ++shown;
        slot.BoxOnShouldShowContent(b);
    });
    box.InitBox();
    box.ShowBoxWithAnimation(0.0f, nullptr);
    // The two waits bracket the end of the drop: at 390 ms a tap is refused, and at 410 ms it
    // opens the box.
    Wait(390);
    box.OnClick({}, {});
    EXPECT_FALSE(box.IsOpened()) << "0.39 s into the drop";
    Wait(20);
    box.OnClick({}, {});
    EXPECT_TRUE(box.IsOpened()) << "0.41 s";
    // The opening gets half a second before the next tap. This box has no further open step, so
    // that tap shows the content.
    Wait(500);
    box.OnClick({}, {});
    EXPECT_EQ(shown, 1) << "no open step is left: the content shows";
    box.OnClick({}, {});
    // Neither another tap nor a direct call may raise the event a second time, or the selector
    // could be opened twice.
    box.ShowContent();
    EXPECT_EQ(shown, 1) << "once";
    // No time has passed since the tap that showed the content, so this wait is measured from that
    // moment. The selector must still be closed at 0.76 s and be open at 0.78 s.
    Wait(760);
    EXPECT_FALSE(RenovationPlaceholder::CatalogPanelOpened()) << "0.76 s after the content";
    Wait(20);
    EXPECT_TRUE(RenovationPlaceholder::CatalogPanelOpened()) << "0.78 s";
}

TEST_F(RedecorBoxTest, WithFurnitureBoxesOffThePinGoesStraightToTheSelector) {
    // The template child is complete before the PrefabTemplates component is added, and all of it
    // exists before the slot is initialised, as the slot makes its box then. Only the square
    // template is supplied, which suits the slot's 1 by 1 footprint.
    auto& templates = GameObject::Create("PrefabTemplates");
    auto& square = templates.CreateChild(RedecorBox::SquareTemplate);
    square.AddComponent<Platform::BoxCollider>().SetSize({1, 1, 1});
    square.AddComponent<RedecorBox>();
    templates.AddComponent<Game::PrefabTemplates>();
    auto& slot = Slot("chair", RedecorCategoryType::Chair, {1, 0, 1}, {1, 1, 1});
    slot.InitAfterGeneration();
    ASSERT_TRUE(slot.Box()) << "made at level start";
    EXPECT_EQ(slot.Box()->GetGameObject().Name(), "box_chair");
    EXPECT_FALSE(slot.Box()->GetGameObject().ActiveSelf());
    // A box exists and is hidden at this point, so the click has a real choice between the two
    // ways. It must clear ShowFromBox, open the panel and leave the box inactive.
    slot.PinOnClicked();
    EXPECT_FALSE(slot.ShowFromBox);
    EXPECT_TRUE(RenovationPlaceholder::CatalogPanelOpened());
    EXPECT_FALSE(slot.Box()->GetGameObject().ActiveSelf()) << "the box stays hidden";
    // The templates are a root object made by this test, so the test removes them itself.
    Platform::Object::DestroyImmediate(&templates);
}

}  // namespace
