// The furniture-sale draw, the generated unpacking boxes and their record, the room's item
// chooser (placement order, stacks, the weighted fill, box filling), the planned places and their
// replay, and the stage's generic queries, over small rooms built in code.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/PrefabTemplates.h"
#include "framework/Random.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/generators/Generator_Furniture.h"
#include "gameplay/renovation/generators/Generator_HouseUnpacking.h"
#include "gameplay/renovation/generators/Generator_Unpacking.h"
#include "gameplay/renovation/generators/PredefinedStuffSnap.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/generators/UnpackingStuffGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/DecorationBox.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "gameplay/unpacking/shelves/PointShelf.h"
#include "platform/data/RecordSerializer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "state/HashedString.h"
#include "state/LevelGenerationData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::RenovationStage;
using Game::UnpackingStuffGenerator;
using Platform::GameObject;
using Type = Game::RenovationTaskType;

// Adds nothing to the base level, so a room made with it keeps the base class's own answers. It is
// the default for Room::Make.
class PlainLevel : public Game::Level {};

// Room::Make takes this type where a test needs a house room. The override is the one difference
// from PlainLevel.
class HouseLevel : public Game::Level {
public:
    bool IsHouseLevel() const override { return true; }
};

/// A house room's decoration that keeps the boxes it is given.
class ProbeDecoration final : public Game::AbstractRenovationObject, public Game::IHouseRoomDecoration {
public:
    bool IsCompleted() const override { return false; }
    bool NeedsUserConfirmation() const override { return false; }
    void AutoComplete(Platform::KeyCode) override {}
    void MemorizeForReplay() override {}
    void PrepareForReplay() override {}
    std::function<bool()> Replay() override { return {}; }
    std::int32_t GetCompletedBoxesCount() const override { return 0; }
    float DecorationProgress() const override { return 0.0f; }
    float DecorationExtraProgress() const override { return 0.0f; }
    // Ten slots leave plenty of space for the two boxes the house test expects, so a full
    // decoration cannot be the reason a box is missing.
    std::int32_t BoxSlots() const override { return 10; }
    std::int32_t BoxesCount() const override { return static_cast<std::int32_t>(boxes.size()); }
    std::int32_t BoxItemsCount(std::int32_t) const override { return 0; }
    // Keeps the pointer without owning the box. The order of the calls is the order of `boxes`,
    // and the house test reads the boxes back by index.
    void AddBox(Game::DecorationBox& box) override { boxes.push_back(&box); }

    std::vector<Game::DecorationBox*> boxes;
};

// Copies the characters without a terminating null, which is the byte form the library
// constructors take in these tests.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

/// A room: a level root, its stage, and the box template the generator instantiates.
struct Room {
    // Plain pointers to scene objects: copying a Room copies the handles, not the room, and
    // dropping a Room destroys nothing by itself.
    GameObject* root = nullptr;
    Game::Level* level = nullptr;
    RenovationStage* stage = nullptr;

    // The level sits on the root and the stage on a child named "Stage". That name matters: the
    // house test writes it into the stored parent paths, such as "Stage/decoration".
    template <class LevelType = PlainLevel>
    static Room Make() {
        Room room;
        room.root = &GameObject::Create("Level");
        room.level = &room.root->AddComponent<LevelType>();
        auto& stageObject = GameObject::Create("Stage");
        stageObject.SetParent(room.root, false);
        room.stage = &stageObject.AddComponent<RenovationStage>();
        return room;
    }
    // Without a parent the object goes under the stage, not under the level root. Pass `room.root`
    // or another object to place it elsewhere.
    GameObject& Child(const std::string& name, GameObject* parent = nullptr) const {
        auto& object = GameObject::Create(name);
        object.SetParent(parent ? parent : &stage->GetGameObject(), false);
        return object;
    }
    // The order of the steps matters. The tasks are set before the stages are initialised, and
    // `before` runs between initialisation and generation: callers use it to fetch a generator
    // from the stage and dereference it at once, so it must exist by then, and to give it the
    // test's library before that library is needed.
    void Generate(Game::LevelGenerationData& gen, Type tasks, const std::function<void(RenovationStage&)>& before = {}) const {
        stage->_tasks = tasks;
        level->InitStages();
        if (before) before(*stage);
        stage->GenerateOrLoad(gen);
    }
};

/// The template holder with a bare "UnpackingBox" and "DecorationBox".
void MakeBoxTemplate() {
    // The holder stays inactive until both templates hang under it and the PrefabTemplates
    // component is added, so it is switched on once, as a finished tree. Tests that expect
    // generated boxes call this before they generate.
    auto& holder = GameObject::Create("PrefabTemplates");
    holder.SetActive(false);
    auto& box = GameObject::Create("UnpackingBox");
    box.SetParent(&holder, false);
    box.AddComponent<Game::Box>();
    box.AddComponent<Game::UnpackingBox>();
    auto& decoration = GameObject::Create("DecorationBox");
    decoration.SetParent(&holder, false);
    decoration.AddComponent<Game::Box>();
    decoration.AddComponent<Game::DecorationBox>();
    holder.AddComponent<Game::PrefabTemplates>();
    holder.SetActive(true);
}

/// Items the chooser makes: bare one-cell items.
Platform::GameObject* BareItem(const Game::StuffLibraryObject& item, const std::string& name, Platform::Transform* parent) {
    // Stands in for the real item creation through the generator's CreateItem hook. The guid is
    // copied from the library entry so the scene item can still be matched to it. With a null
    // parent the item stays where MakeItem put it.
    auto& stuff = ShelvesTest::MakeItem(name);
    if (parent) stuff.GetGameObject().SetParent(&parent->GetGameObject(), false);
    stuff.SetGuid(item.GuidString());
    return &stuff.GetGameObject();
}

/// A library of `count` floor items "item_<n>" in one random group (and whatever `extra` adds).
std::string FloorItems(int count, const std::string& extraItems = "", const std::string& extraGroups = "") {
    // Both lists are built in one pass so that each guid in the group also exists as an item. For
    // a count of 2 the group's list reads "item_0","item_1"; for 0 both lists are empty and the
    // library offers nothing to draw.
    std::string items, guids;
    for (int i = 0; i < count; ++i) {
        const auto guid = "item_" + std::to_string(i);
        items += (i ? "," : "") + std::string(R"({"_guidString": ")") + guid +
                 R"(", "_bundleID": 1, "Quality_AllowFloor": true, "Size": {"x": 0.2, "y": 0.2, "z": 0.2}})";
        guids += (i ? "," : "") + std::string("\"") + guid + "\"";
    }
    // The comma is added just when generated items come before the extra ones, so a count of 0
    // with extra items still gives valid JSON. The groups below need no such check, as the random
    // group is always there.
    if (!extraItems.empty()) items += (items.empty() ? "" : ",") + extraItems;
    std::string groups = R"({"IsRootGroup": true, "GroupID": "Room/Random", "GroupInfo": {"Probability": 0, "RandomWeight": 1}, "ChildStuff": [)" +
                         guids + "]}";
    if (!extraGroups.empty()) groups += "," + extraGroups;
    return R"({"_categories": [{"_name": "Items", "_objects": [)" + items + R"(]}], "_groups": [)" + groups + "]}";
}

class UnpackingGeneratorTest : public TestSupport::FrameLoopTest {
protected:
    // The generator factory is installed before a test builds its room, because the stage's
    // GetGenerator calls in these tests count on the generators it creates.
    void SetUp() override {
        FrameLoopTest::SetUp();
        Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
    }
    // Each library lives behind its own unique_ptr, so the returned reference stays valid when a
    // later call makes the vector grow. Tests that build a library per case or per run rely on
    // this.
    Game::StuffLibrary& Library(const std::string& document) {
        libraries.push_back(std::make_unique<Game::StuffLibrary>("StuffLibrary", Bytes(document)));
        return *libraries.back();
    }
    /// An unpacking room with a 10 x 10 floor grid and a two-tile floor.
    Room UnpackingRoom() {
        // The grid shelf hangs under the level root, while the tiles are children of the floor
        // object. The two tiles lie far apart, at 0.5 and at 5.0 on both axes, so a box's position
        // shows which tile was chosen.
        auto room = Room::Make();
        ShelvesTest::MakeGridShelf("floor", 10, 10, {}, room.root);
        auto& floor = room.Child("floor_object").AddComponent<Game::RedecorFloor>();
        room.Child("tile_near", &floor.GetGameObject()).GetTransform().SetPosition({0.5f, 0.0f, 0.5f});
        room.Child("tile_far", &floor.GetGameObject()).GetTransform().SetPosition({5.0f, 0.0f, 5.0f});
        return room;
    }
    /// Runs generation with the given library and settings on the stage's unpacking generator.
    Game::Generator_Unpacking* Generate(Room& room, Game::LevelGenerationData& gen, Game::StuffLibrary& library) {
        // The hook passed to Room::Generate fills this in while the generators exist but have not
        // run yet. Library and settings are handed over as pointers, so both must outlive the
        // room's use of them; the fixture holds them for the whole test.
        Game::Generator_Unpacking* generator = nullptr;
        room.Generate(gen, Type::Unpacking, [&](RenovationStage& stage) {
            generator = stage.GetGenerator<Game::Generator_Unpacking>();
            generator->Library = &library;
            generator->Settings = &settings;
            generator->CreateItem = BareItem;
        });
        return generator;
    }
    /// Item names under each box's content node, by box name.
    static std::map<std::string, std::vector<std::string>> Contents(const Game::Generator_Unpacking& generator) {
        // The lookup by name creates an entry even for a box without items or without a content
        // node. Callers therefore see each box, with an empty list where nothing was put in, and
        // must drop those entries themselves before comparing against a replay.
        std::map<std::string, std::vector<std::string>> contents;
        for (auto* box : generator.Boxes()) {
            auto& names = contents[box->GetGameObject().Name()];
            if (auto* content = box->contentContainer.Get())
                for (auto* child : content->Children()) names.push_back(child->Name());
        }
        return contents;
    }

    // GoogleTest builds a new fixture for each test, so changes made here do not reach another
    // test. Within one test they persist, and a table of cases must set every value it depends on
    // again.
    Game::UnpackingSettings settings;
    std::vector<std::unique_ptr<Game::StuffLibrary>> libraries;
};

// --- the furniture sale ---

TEST_F(UnpackingGeneratorTest, SaleMarksTwoToAllButOneCandidatesWithACheapPieceAndRespectsAnAuthoredSale) {
    // Chair has two cheap pieces, Sofa has one and Table none. That gives a category with a real
    // choice, one with a forced choice and one that cannot take part in the sale.
    Game::RedecorLibrary furniture("RedecorLibrary", Bytes(R"({"_categories": [
        {"_name": "Chair", "_caterogyType": 16, "_objects": [], "_cheapObjects": [{"_guidString": "chair_c0", "_bundleID": 1}, {"_guidString": "chair_c1", "_bundleID": 1}]},
        {"_name": "Sofa", "_caterogyType": 19, "_objects": [], "_cheapObjects": [{"_guidString": "sofa_c0", "_bundleID": 1}]},
        {"_name": "Table", "_caterogyType": 12, "_objects": [], "_cheapObjects": []}]})"));
    // `marked` is the exact set of counts that must turn up over all the seeds of a case, not a
    // range that a single run has to fall in.
    struct Case {
        const char* name;
        int candidates;
        Type tasks;
        bool authored;
        std::set<int> marked;
    } cases[] = {
        {"one candidate: that one", 1, Type::Sell_Furniture | Type::Furniture, false, {1}},
        {"three: two", 3, Type::Sell_Furniture | Type::Furniture, false, {2}},
        {"five: two to four", 5, Type::Sell_Furniture | Type::Furniture, false, {2, 3, 4}},
        {"an authored sale: no random mark", 5, Type::Sell_Furniture | Type::Furniture, true, {1}},
        {"with the trash task: no sale", 3, Type::Sell_Furniture | Type::Trash, false, {0}},
        {"without the sale task: no sale", 3, Type::Furniture, false, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> seen;
        // Thirty seeds give each allowed count a chance to appear. With five candidates the counts
        // 2, 3 and 4 must all be seen, so one seed could not satisfy the case.
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            Tovik::Random::InitState(seed);
            auto room = Room::Make();
            std::vector<Game::RenovationPlaceholder*> pins;
            for (int i = 0; i < c.candidates; ++i) {
                auto& pin = room.Child("pin_" + std::to_string(i)).AddComponent<Game::RenovationPlaceholder>();
                // Kinds alternate from Chair: five pins are Chair, Sofa, Chair, Sofa, Chair. The
                // single-candidate case therefore has a Chair.
                pin._categoryType = i % 2 ? Game::RedecorCategoryType::Sofa : Game::RedecorCategoryType::Chair;
                pins.push_back(&pin);
            }
            // A category without cheap pieces is never a candidate.
            auto& table = room.Child("table").AddComponent<Game::RenovationPlaceholder>();
            table._categoryType = Game::RedecorCategoryType::Table;
            // Needs at least three candidates; the authored case has five, so index 2 exists.
            if (c.authored) pins[2]->NeedToSell = true;
            // Drawn on every load: a reopened attempt draws as a fresh one does.
            Game::LevelGenerationData gen;
            // Even seeds start fresh and odd seeds reopen, so both kinds of load feed the same set
            // of counts.
            gen.FreshStart = seed % 2 == 0;
            room.Generate(gen, c.tasks, [&](RenovationStage& stage) { stage.GetGenerator<Game::Generator_Furniture>()->Library = &furniture; });
            int marked = 0;
            for (auto* pin : pins) {
                marked += pin->NeedToSell ? 1 : 0;
                // Selling is allowed on all the pins, marked or not, and just for the exact pair
                // of sale and furniture tasks. An authored sale keeps this permission even though
                // no random mark is drawn.
                EXPECT_EQ(pin->AllowSell, c.tasks == (Type::Sell_Furniture | Type::Furniture));
                if (pin->NeedToSell && !c.authored) {
                    const bool chair = pin->CategoryType() == Game::RedecorCategoryType::Chair;
                    // A chair may get either of its two cheap pieces, so its prefix is checked; a
                    // sofa has one piece, so the whole guid must match.
                    EXPECT_TRUE(chair ? pin->PredefinedObjectGuid.starts_with("chair_c") : pin->PredefinedObjectGuid == "sofa_c0") << pin->PredefinedObjectGuid;
                }
            }
            EXPECT_FALSE(table.NeedToSell);
            if (c.authored) {
                EXPECT_TRUE(pins[2]->NeedToSell);
            }
            // Collects the distinct counts over the seeds. The comparison after the loop fails
            // both on a count that is not allowed and on an allowed one that never came up.
            seen.insert(marked);
        }
        EXPECT_EQ(seen, c.marked);
    }
}

// --- the generated boxes and their record ---

TEST_F(UnpackingGeneratorTest, AFreshAttemptRecordsTenShrinkingBoxesAroundTheFloorTileNearestTheCamera) {
    MakeBoxTemplate();
    // An empty library is enough here: the boxes and their record are made by generation itself,
    // and items come later through GenerateStuff. As that is not called, no entry has been dropped
    // for lack of items.
    auto& library = Library(FloorItems(0));
    Tovik::Random::InitState(3);
    auto room = UnpackingRoom();
    Game::LevelGenerationData gen;
    auto* generator = Generate(room, gen, library);
    ASSERT_EQ(gen.UnpackingBoxes.size(), 10u);
    const auto boxes = generator->Boxes();
    ASSERT_EQ(boxes.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const auto name = "ubox_" + std::to_string(i + 1);
        // The record is keyed by the hash of the box's name. Names count from 1 and indices from
        // 0, so "ubox_1" has Index 0 and "ubox_10" has Index 9.
        const auto key = Game::HashedString::Compute(name);
        ASSERT_TRUE(gen.UnpackingBoxes.contains(key));
        const auto& data = gen.UnpackingBoxes.at(key);
        EXPECT_EQ(data.Index, i);
        EXPECT_EQ(data.BoxNode.Name(), name);
        // Each box is 0.03 smaller than the one before: 1.0 for the first and 0.73 for the tenth.
        // The check allows 0.05 either way, so the tenth may lie between 0.68 and 0.78. The z
        // scale follows a range of its own, 0.7 to 1.0, whatever the index.
        const float s = 1.0f - 0.03f * static_cast<float>(i);
        const auto scale = data.BoxNode.Placement().Scale();
        EXPECT_NEAR(scale.x, s, 0.0501f);
        EXPECT_NEAR(scale.y, s, 0.0501f);
        EXPECT_GE(scale.z, 0.7f - 1e-3f);
        EXPECT_LE(scale.z, 1.0f + 1e-3f);
        const auto at = data.BoxNode.Placement().Position();
        // The near tile is at x 0.5 and a box may stand up to 1 to either side, from -0.5 to 1.5.
        // A box placed around the far tile at 5.0 would fail here and on z, which has to match the
        // tile.
        EXPECT_NEAR(at.x, 0.5f, 1.001f) << "around the tile nearest the stage's view";
        EXPECT_NEAR(at.z, 0.5f, 1e-3f);
        EXPECT_EQ(boxes[static_cast<std::size_t>(i)]->GetGameObject().Name(), name);
        // The generator returns the boxes in index order, so the position in the list, the name
        // and BoxIndex all agree.
        EXPECT_EQ(boxes[static_cast<std::size_t>(i)]->GetComponent<Game::UnpackingBox>()->BoxIndex, i);
        ASSERT_NE(boxes[static_cast<std::size_t>(i)]->contentContainer.Get(), nullptr);
        EXPECT_EQ(boxes[static_cast<std::size_t>(i)]->contentContainer.Get()->Name(), name + "_content");
    }
    EXPECT_TRUE(generator->NeedToGenerateStuff());
}

TEST_F(UnpackingGeneratorTest, ItemsAreChosenOnceStoredPerBoxAndReplayedUnderAnotherSeed) {
    MakeBoxTemplate();
    auto& library = Library(FloorItems(30));
    Tovik::Random::InitState(5);
    auto first = UnpackingRoom();
    Game::LevelGenerationData gen;
    auto* generator = Generate(first, gen, library);
    // Choosing items is a step of its own after generation: it fills the boxes and writes their
    // items into the record. The reload further down depends on that record.
    generator->GenerateStuff();
    const auto contents = Contents(*generator);
    std::size_t total = 0;
    for (const auto& [box, items] : contents) total += items.size();
    // Guards the comparisons below: two runs that both chose nothing would also be equal.
    ASSERT_GT(total, 0u);
    generator->GenerateStuff();
    EXPECT_EQ(Contents(*generator), contents) << "a second call fills nothing";
    EXPECT_FALSE(generator->NeedToGenerateStuff());
    EXPECT_TRUE(generator->StuffGenerator()->ContainsSnaps());
    // Boxes left empty lose their entries; the others list their items.
    for (const auto& [box, items] : contents) {
        const auto key = Game::HashedString::Compute(box);
        EXPECT_EQ(gen.UnpackingBoxes.contains(key), !items.empty()) << box;
        if (gen.UnpackingBoxes.contains(key)) {
            EXPECT_EQ(gen.UnpackingBoxes.at(key).Stuff.size(), items.size());
        }
    }
    std::map<std::string, Platform::Vector3> scales;
    // Kept by name, since the replay builds new box objects in another room.
    for (auto* box : generator->Boxes()) scales[box->GetGameObject().Name()] = box->GetTransform().LocalScale();

    gen.FreshStart = false;
    // The same record is loaded under a different seed, so equal contents must come from the
    // record and not from repeating the draw.
    Tovik::Random::InitState(999);
    auto again = UnpackingRoom();
    auto* replay = Generate(again, gen, library);
    EXPECT_FALSE(replay->NeedToGenerateStuff());
    EXPECT_FALSE(replay->StuffGenerator()->ContainsSnaps()) << "the planned places are not stored";
    auto replayed = Contents(*replay);
    // Boxes without items lost their entries, so the two runs may differ in their empty boxes.
    // Empty lists are dropped from both sides before comparing. Erasing returns the next iterator,
    // which keeps the loop valid.
    for (auto it = replayed.begin(); it != replayed.end();) it = it->second.empty() ? replayed.erase(it) : std::next(it);
    auto expected = contents;
    for (auto it = expected.begin(); it != expected.end();) it = it->second.empty() ? expected.erase(it) : std::next(it);
    EXPECT_EQ(replayed, expected);
    for (auto* box : replay->Boxes()) {
        // `at` throws when the replay holds a box name the first run did not have, so an
        // unexpected box fails the test too.
        const auto want = scales.at(box->GetGameObject().Name());
        EXPECT_LT(Platform::Vector3::Distance(box->GetTransform().LocalScale(), want), 2e-3f) << box->GetGameObject().Name();
    }
}

TEST_F(UnpackingGeneratorTest, BoxesThatGetNoItemLeaveTheRecordAndTheNextLoadStartsFresh) {
    MakeBoxTemplate();
    auto& library = Library(FloorItems(0));
    auto first = UnpackingRoom();
    Game::LevelGenerationData gen;
    auto* generator = Generate(first, gen, library);
    // With no items to draw every box stays empty, so all ten entries are removed. A record
    // without boxes then counts as none at all: the next load makes ten new ones and asks for
    // items again, although FreshStart is false.
    generator->GenerateStuff();
    EXPECT_TRUE(gen.UnpackingBoxes.empty());
    gen.FreshStart = false;
    auto again = UnpackingRoom();
    auto* replay = Generate(again, gen, library);
    EXPECT_EQ(gen.UnpackingBoxes.size(), 10u) << "a fresh set of boxes";
    EXPECT_TRUE(replay->NeedToGenerateStuff());
}

TEST_F(UnpackingGeneratorTest, AHouseRoomRemakesTheDecorationBoxesItsRecordHoldsForIt) {
    MakeBoxTemplate();
    auto room = Room::Make<HouseLevel>();
    auto& decoration = room.Child("decoration").AddComponent<ProbeDecoration>();
    Game::LevelGenerationData gen;
    gen.FreshStart = false;
    // Builds a stored entry as an earlier attempt would have left it. The parent path decides
    // which decoration gets the box; the name, index, slot count and placement are carried over to
    // the remade box.
    auto entry = [](const std::string& name, const std::string& parent, std::int32_t index, std::int32_t slots) {
        Game::BoxData data;
        data.Index = index;
        data.DecorSlotsCount = slots;
        data.BoxNode.SetName(name);
        data.BoxNode.SetParentPath(parent);
        data.BoxNode.Placement().Set({1.0f, 0.0f, 2.0f}, Platform::Quaternion::identity, {0.8f, 0.8f, 0.8f});
        return data;
    };
    // The keys here are plain numbers, not name hashes, so the entries must be told apart by their
    // data. Keys and indices rise together from "dbox_1" to "dbox_2", so the order checked below
    // does not show which of the two decides it.
    gen.DecorationBoxes[1] = entry("dbox_1", "Stage/decoration", 0, 4);
    gen.DecorationBoxes[2] = entry("dbox_other", "Stage/other_room", 1, 2);
    gen.DecorationBoxes[3] = entry("dbox_2", "Stage/decoration", 1, 7);
    // No task is set, yet the decoration boxes are still remade: this does not hang on the
    // unpacking task.
    room.Generate(gen, Type::None);
    ASSERT_EQ(decoration.boxes.size(), 2u) << "the other room's entry is left alone";
    EXPECT_EQ(decoration.boxes[0]->GetGameObject().Name(), "dbox_1");
    EXPECT_EQ(decoration.boxes[0]->BoxIndex, 0);
    EXPECT_EQ(decoration.boxes[0]->DecorSlotsCount, 4);
    // The second kept box is the third entry, as the one between them belongs to another room.
    EXPECT_EQ(decoration.boxes[1]->DecorSlotsCount, 7);
    EXPECT_EQ(decoration.boxes[0]->GetTransform().Parent(), &decoration.GetTransform());
    EXPECT_LT(Platform::Vector3::Distance(decoration.boxes[0]->GetTransform().Position(), {1.0f, 0.0f, 2.0f}), 1e-4f);
    auto* parts = decoration.boxes[1]->Box();
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(parts->contentContainer.Get(), nullptr);
    EXPECT_EQ(parts->contentContainer.Get()->Name(), "dbox_2_content");
}

// --- the item chooser ---

/// A chooser over a room whose floor is one 10 x 10 grid.
struct Chooser {
    Room room = Room::Make();
    Game::GridShelf* floor = nullptr;
    std::unique_ptr<UnpackingStuffGenerator> generator;
    UnpackingStuffGenerator::GroupsMap groups;

    // The shelf must exist before the groups are collected, and each group must be opened with
    // StartAddingStuff before an item is tried on it. A shelf created afterwards is not in the
    // groups; a test has to add it by hand, as the placement test does with its point. The library
    // and settings are passed on by pointer and must outlive the chooser.
    Chooser(Game::StuffLibrary& library, const Game::UnpackingSettings& settings) {
        floor = &ShelvesTest::MakeGridShelf("floor", 10, 10, {}, room.root);
        generator = std::make_unique<UnpackingStuffGenerator>(*room.root, "", &library, &settings);
        generator->CreateItem = BareItem;
        groups = generator->CollectShelfGroupsByCategories();
        for (auto& [type, group] : groups) group.StartAddingStuff();
    }
    // The room is built with a single grid, so the first group collected is the floor's.
    Game::ShelfsGroup& Floor() { return groups.front().second; }
    bool Add(const std::shared_ptr<Game::StuffLibraryObject>& item) { return generator->TryAddStuff(item, {&Floor()}, false); }
};

// Parses a minimal entry, then makes it a small item allowed on the floor. `set` runs last, so a
// test can override these defaults or add to them.
std::shared_ptr<Game::StuffLibraryObject> Item(const std::string& guid, const std::function<void(Game::StuffLibraryObject&)>& set = {}) {
    auto item = std::make_shared<Game::StuffLibraryObject>(
        *Platform::RecordSerializer::FromJson<Game::StuffLibraryObject>(R"({"_guidString": ")" + guid + R"(", "_bundleID": 1})"));
    item->Quality_AllowFloor = true;
    item->Size = {0.2f, 0.2f, 0.2f};
    if (set) set(*item);
    return item;
}

TEST_F(UnpackingGeneratorTest, PlacementGoesIntoContainerItemsAndPointsBeforeStacksAndGrids) {
    auto& library = Library(FloorItems(0));
    Chooser chooser(library, settings);
    auto& point = chooser.room.Child("spot", chooser.room.root);
    point.AddComponent<Platform::SphereCollider>();
    // The point was made after the chooser collected its shelves, so it is put into the floor's
    // group directly.
    chooser.Floor().PointShelfs.push_back(&point.AddComponent<Game::PointShelf>());

    // The box has one slot and accepts hash 77, which is the ring's mesh hash. The lamp has no
    // such hash, so it must look for a place elsewhere.
    auto box = Item("jewel_box", [](auto& i) { i.ContainerContentSlots = 1, i.ContainerHashes = {77}; });
    auto ring = Item("ring", [](auto& i) { i.MeshNameHash = 77; });
    auto plate = Item("plate", [](auto& i) { i.StackableId = Game::StackableID::Kitchen_Plates_S, i.StackableIds = {Game::StackableID::Kitchen_Plates_S}; });
    auto lamp = Item("lamp");
    // The point takes the first item; the next goes on the grid.
    ASSERT_TRUE(chooser.Add(box));
    ASSERT_TRUE(chooser.Add(ring));
    ASSERT_TRUE(chooser.Add(lamp));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(chooser.Add(plate));
    const auto& snaps = chooser.generator->GeneratedStuffSnaps();
    // One record per placed item, in the order of adding: box 0, ring 1, lamp 2, plates 3 to 7. A
    // scene id joins that number and the guid, as in "0_jewel_box", so the same plate entry added
    // five times still gives five different ids.
    ASSERT_EQ(snaps.size(), 8u);
    EXPECT_EQ(snaps[0].Shelf.Get(), chooser.Floor().PointShelfs[0]) << "a free point before the grid";
    EXPECT_EQ(snaps[1].ContainerStuffSceneID, std::optional<std::string>("0_jewel_box")) << "inside the container item before the grid";
    EXPECT_EQ(snaps[2].Shelf.Get(), chooser.floor);
    EXPECT_TRUE(snaps[2].Area.IsValid());
    // Plates: a base on the grid, three on it, then a new base.
    EXPECT_EQ(snaps[3].Shelf.Get(), chooser.floor);
    // Each plate names the one directly below it, not the base: 4 rests on 3, 5 on 4 and 6 on 5.
    // With the base that makes four, so plate 7 has to start a new stack.
    EXPECT_EQ(snaps[4].StackableStuffSceneID, std::optional<std::string>("3_plate"));
    EXPECT_EQ(snaps[5].StackableStuffSceneID, std::optional<std::string>("4_plate"));
    EXPECT_EQ(snaps[6].StackableStuffSceneID, std::optional<std::string>("5_plate"));
    EXPECT_EQ(snaps[7].Shelf.Get(), chooser.floor) << "a stack holds at most four";

    // A line-only item never goes on a grid.
    EXPECT_FALSE(chooser.Add(Item("towel", [](auto& i) { i.Quality_OnlyLineShelf = true; })));
}

TEST_F(UnpackingGeneratorTest, WeightedPickTakesTheFirstWhoseRunningWeightReachesTheDraw) {
    auto weighted = [](std::vector<int> weights) {
        std::vector<std::shared_ptr<Game::StuffLibraryObject>> list;
        // The list's size is read before the new item is pushed, so the guids run w0, w1, w2 and
        // match the indices returned.
        for (int w : weights) list.push_back(Item("w" + std::to_string(list.size()), [w](auto& i) { i.WeigthTmp = w; }));
        return list;
    };
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Tovik::Random::InitState(seed);
        EXPECT_EQ(UnpackingStuffGenerator::GetRandomStuffWithWeight(weighted({0, 0, 0}), 0), 0u) << "a sum of 0 picks the first";
        // The running weights are 0, 0 and 5. A draw of 0 is already reached at index 0; any draw
        // above 0 up to 5 is first reached at index 2. Index 1 adds nothing to the sum before it,
        // so it can never be the first to reach a draw.
        const auto pick = UnpackingStuffGenerator::GetRandomStuffWithWeight(weighted({0, 0, 5}), 5);
        EXPECT_TRUE(pick == 0u || pick == 2u) << "a weight of 0 after the first is never picked: " << pick;
    }
}

TEST_F(UnpackingGeneratorTest, BoxFillingUsesAsManyBoxesAsTheItemsNeedAndAtLeastOne) {
    // Ten boxes are offered in each case, more than needed, so `used` shows how many the filling
    // chose to use. A limit of 0 items a box overrides the minimum of two boxes.
    struct Case {
        const char* name;
        int items, perBox, minBoxes;
        std::set<int> used;
    } cases[] = {
        {"twelve items, ten a box, two at least: boxes 0 and 1", 12, 10, 2, {0, 1}},
        {"no items a box: all in the first", 12, 0, 2, {0}},
        {"no boxes at least: one box", 5, 10, 0, {0}},
        {"thirty items, ten a box: three boxes", 30, 10, 2, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three settings are set again for each case because the fixture's settings object is
        // shared by the whole table.
        settings.ItemsInOneBox = c.perBox;
        settings.MinBoxesCount = c.minBoxes;
        settings.FloorFillPercent = 100;
        auto& library = Library(FloorItems(0));
        Chooser chooser(library, settings);
        for (int i = 0; i < c.items; ++i) ASSERT_TRUE(chooser.Add(Item("item_" + std::to_string(i))));
        std::vector<Game::Box*> boxes;
        for (int b = 0; b < 10; ++b) {
            auto& box = chooser.room.Child("ubox_" + std::to_string(b + 1)).AddComponent<Game::Box>();
            box.contentContainer = &chooser.room.Child("ubox_" + std::to_string(b + 1) + "_content");
            boxes.push_back(&box);
        }
        chooser.generator->FillBoxes(boxes);
        std::set<int> used(chooser.generator->BoxOfItem().begin(), chooser.generator->BoxOfItem().end());
        // With three or more full boxes' worth of items the boxes used need only lie within the
        // expected set, so one of them may stay empty; the smaller cases must match exactly.
        // Thirty items at ten a box give 3 and take this branch, twelve give 1. The test for
        // perBox comes first to avoid dividing by zero, and std::includes needs sorted ranges,
        // which the sets provide.
        if (c.perBox > 0 && c.items / c.perBox >= 3)
            EXPECT_TRUE(std::includes(c.used.begin(), c.used.end(), used.begin(), used.end()));
        else
            EXPECT_EQ(used, c.used);
        // The total over all the boxes must equal the items added, so none is lost or put in
        // twice.
        std::size_t inBoxes = 0;
        for (auto* box : boxes) inBoxes += box->contentContainer.Get()->ChildCount();
        EXPECT_EQ(inBoxes, static_cast<std::size_t>(c.items));
    }
}

TEST_F(UnpackingGeneratorTest, ASeededRunIsReproducibleAndReplaysItsPlannedCells) {
    // Each run seeds the generator first and builds its own library, room and boxes, so nothing
    // but the seed links two runs. The result pairs the scene ids, which hold order and guid, with
    // the box of each item; the planned cells are not compared here.
    auto run = [this](std::uint32_t seed) {
        Tovik::Random::InitState(seed);
        auto& library = Library(FloorItems(40));
        Chooser chooser(library, settings);
        std::vector<Game::Box*> boxes;
        for (int b = 0; b < 3; ++b) {
            auto& box = chooser.room.Child("ubox_" + std::to_string(b + 1)).AddComponent<Game::Box>();
            box.contentContainer = &chooser.room.Child("ubox_" + std::to_string(b + 1) + "_content");
            boxes.push_back(&box);
        }
        chooser.generator->GenerateStuffAndFillBoxes(boxes);
        std::vector<std::string> names;
        for (const auto& snap : chooser.generator->GeneratedStuffSnaps()) names.push_back(snap.StuffSceneID);
        return std::make_pair(names, chooser.generator->BoxOfItem());
    };
    const auto first = run(17);
    // Without this, two runs that both generated nothing would pass as reproducible.
    EXPECT_FALSE(first.first.empty());
    EXPECT_EQ(run(17), first);

    // The planned cells are replayed exactly, even when they are taken by then.
    Tovik::Random::InitState(4);
    auto& library = Library(FloorItems(6));
    Chooser chooser(library, settings);
    auto& box = chooser.room.Child("ubox_1").AddComponent<Game::Box>();
    box.contentContainer = &chooser.room.Child("ubox_1_content");
    chooser.generator->GenerateStuffAndFillBoxes({&box});
    ASSERT_TRUE(chooser.generator->ContainsSnaps());
    // Both are copies, taken before the replay, and item i belongs to record i.
    const auto snaps = chooser.generator->GeneratedStuffSnaps();
    auto items = chooser.generator->GeneratedStuff();
    ASSERT_EQ(items.size(), snaps.size());
    // Takes grid space under another name, so a replay that searched for free cells could end up
    // elsewhere than planned.
    chooser.floor->Grid()->TryToOccupyArea("blocker", {2.5f, 0.2f, 2.5f});
    // The replay removes the items it has placed from the list it is given, so it gets a copy and
    // `items` stays complete for the checks below.
    auto list = items;
    chooser.generator->SnapStuffToGeneratedPosition(list);
    EXPECT_TRUE(list.empty()) << "every item had a record";
    for (std::size_t i = 0; i < snaps.size(); ++i) {
        SCOPED_TRACE(snaps[i].StuffSceneID);
        auto* item = items[i];
        ASSERT_TRUE(item->CurrentSnap());
        EXPECT_EQ(item->CurrentSnap()->shelf, chooser.floor);
        EXPECT_EQ(item->CurrentSnap()->cellsArea.bl.wi, snaps[i].Area.bl.wi);
        EXPECT_EQ(item->CurrentSnap()->cellsArea.tr.hi, snaps[i].Area.tr.hi);
        EXPECT_FALSE(chooser.generator->IsSpecialGroupStuff(*item)) << "random fill";
    }
}

TEST_F(UnpackingGeneratorTest, NextGaussianDrawsItsFirstValueAgainWhenItIsZero) {
    // The two zeros are drawn and rejected as first value, since the logarithm of 0 is not finite.
    // Then 0.5 is accepted and 0.25 becomes the second value, four draws in all. A quarter turn
    // has a sine of 1, so the result is 1 + 2 * sqrt(-2 ln 0.5), about 3.355.
    std::vector<double> draws{0.0, 0.0, 0.5, 0.25};
    std::size_t next = 0;
    const double value = Game::RandomExtensions::NextGaussian([&] { return draws[next++]; }, 1.0, 2.0);
    EXPECT_EQ(next, 4u);
    EXPECT_NEAR(value, 1.0 + 2.0 * std::sqrt(-2.0 * std::log(0.5)), 1e-9);
    EXPECT_TRUE(std::isfinite(value));
    // Starts at the two values left that need no redraw, which keeps the reads inside the list.
    // With a spread of 0 the random part vanishes and the mean comes back exactly.
    next = 2;
    EXPECT_DOUBLE_EQ(Game::RandomExtensions::NextGaussian([&] { return draws[next++]; }, 3.5, 0.0), 3.5);
}

TEST_F(UnpackingGeneratorTest, APredefinedSnapTakesTheShelfRotationAndCellsOfASnap) {
    auto& shelf = ShelvesTest::MakeGridShelf("rack_shelf", 4, 4);
    auto& item = ShelvesTest::MakeItem("item");
    auto& marker = GameObject::Create("marker").AddComponent<Game::PredefinedStuffSnap>();
    EXPECT_FALSE(marker.IsValid());
    // Both halves of the area are {1, 2}. The unequal numbers would reveal swapped coordinates in
    // the checks after Fill.
    const auto snap = shelf.GetSnapResult({{1, 2}, {1, 2}}, item);
    ASSERT_TRUE(snap);
    marker.Fill(item, *snap);
    EXPECT_TRUE(marker.IsValid());
    // The marker refers to the shelf's game object, not to the shelf component, hence the
    // comparison with GetGameObject.
    EXPECT_EQ(marker.shelf.Get(), &shelf.GetGameObject());
    EXPECT_EQ(marker.rotationIndex, 0);
    EXPECT_EQ(marker.snapArea.bl.wi, 1);
    EXPECT_EQ(marker.snapArea.tr.hi, 2);
}

// --- the stage's queries ---

TEST_F(UnpackingGeneratorTest, StageQueriesFindEachKindAndLeaveOutWhatIsNotEditable) {
    auto room = Room::Make();
    auto& editable = room.Child("a").AddComponent<Game::RenovationPlaceholder>();
    auto& locked = room.Child("b").AddComponent<Game::RenovationPlaceholder>();
    auto& stain = room.Child("c").AddComponent<Game::RemovableStain>();
    Game::LevelGenerationData gen;
    room.Generate(gen, Type::Furniture | Type::Stains);
    // Locked after generation. The slot still counts as a level object, but the query for
    // uncompleted ones leaves it out.
    locked.SetAllowEdit(false);
    auto& stage = *room.stage;
    EXPECT_EQ(stage.GetLevelObject<Game::RedecorFloor>(), nullptr);
    EXPECT_TRUE(stage.GetLevelObjects<Game::RedecorFloor>().empty());
    EXPECT_TRUE(stage.GetUncompletedLevelObjects<Game::RedecorFloor>().empty());
    // A slot is both a placeholder and a renovation object.
    EXPECT_EQ(stage.GetLevelObjects<Game::RenovationPlaceholder>(), (std::vector<Game::RenovationPlaceholder*>{&editable, &locked}));
    // The interface query returns objects of different classes together, so the test looks for
    // each one and does not fix the whole list.
    const auto all = stage.GetLevelObjects<Game::IRenovationObject>();
    EXPECT_NE(std::find(all.begin(), all.end(), &editable), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), &stain), all.end());
    EXPECT_EQ(stage.GetUncompletedLevelObjects<Game::RenovationPlaceholder>(), (std::vector<Game::RenovationPlaceholder*>{&editable}));

    // Confirms by type and ignores the edit lock: the locked slot is confirmed as well, while the
    // stain, being of another type, is not touched.
    stage.ConfirmObjects<Game::RenovationPlaceholder>();
    EXPECT_TRUE(editable.UserConfirmed());
    EXPECT_TRUE(locked.UserConfirmed());
    EXPECT_FALSE(stain.UserConfirmed());
    // Must come after the confirmation above, as it is meant to clear it. The new phase's list is
    // the last one and becomes the current one, so the current index is the number of lists minus
    // 1.
    stage.ActivateStageWithObjects<Game::RenovationPlaceholder>();
    EXPECT_EQ(stage.CurrentUserControlObjectsList(), static_cast<std::int32_t>(stage.UserControlObjects().size()) - 1);
    EXPECT_FALSE(editable.UserConfirmed()) << "the phase's objects wait for confirmation again";
}

}  // namespace
