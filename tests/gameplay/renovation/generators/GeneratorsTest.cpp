// The content generators' frame over a small room: the nine generators in their order and their
// lookup, the least generators' task steps, the versioned objects' draw and replay, and the
// recycle placeholders' category-name tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/Random.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/generators/Generator_Floor.h"
#include "gameplay/renovation/generators/Generator_Furniture.h"
#include "gameplay/renovation/generators/Generator_HiddenStuff.h"
#include "gameplay/renovation/generators/Generator_HouseUnpacking.h"
#include "gameplay/renovation/generators/Generator_Stains.h"
#include "gameplay/renovation/generators/Generator_TrashFurniture.h"
#include "gameplay/renovation/generators/Generator_TrashStuff.h"
#include "gameplay/renovation/generators/Generator_Unpacking.h"
#include "gameplay/renovation/generators/Generator_Walls.h"
#include "gameplay/renovation/generators/RandomVersion.h"
#include "gameplay/renovation/generators/RecyclePlaceholder.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/HashedString.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::RandomVersion;
using Game::RecyclePlaceholder;
using Game::RenovationStage;
using Type = Game::RenovationTaskType;
using Platform::GameObject;

// The default level type of Room::Make. It overrides nothing, so a room built on it runs with the
// base level's own answers.
class PlainLevel : public Game::Level {};

// The one difference from PlainLevel is the house flag. With it, a stage given Type::None is
// expected to end up with HomeDefault instead of a rolled task set.
class HouseLevel : public Game::Level {
public:
    bool IsHouseLevel() const override { return true; }
};

// Sits on the stage's own object beside RenovationStage and reports the room as completed. The
// other overrides are inert: an unknown room type, no time cleared and zero time spent.
class FinishedHomeRoom : public Platform::Component, public Game::IHomeRoom {
public:
    Game::RoomType RoomType() const override { return Game::RoomType::Unknown; }
    bool IsRoomCompleted() const override { return true; }
    void ClearCurrentChunkTime(Game::LevelData&) const override {}
    std::int32_t GetCurentChunkTime(const Game::LevelData&) const override { return 0; }
};

/// One room: a level root, its stage and whatever a test puts under the stage.
struct Room {
    // Plain pointers, null until Make fills them. Room has no destructor and destroys nothing
    // itself, so copying or dropping one leaves the objects untouched.
    GameObject* root = nullptr;
    Game::Level* level = nullptr;
    RenovationStage* stage = nullptr;

    template <class LevelType = PlainLevel>
    static Room Make() {
        // The stage hangs directly under the level root. Save keys in these tests are therefore
        // hashes of paths that start at the stage, such as "Stage/plant", with the root's name
        // left out.
        Room room;
        room.root = &GameObject::Create("Level");
        room.level = &room.root->AddComponent<LevelType>();
        auto& stageObject = GameObject::Create("Stage");
        stageObject.GetTransform().SetParent(&room.root->GetTransform());
        room.stage = &stageObject.AddComponent<RenovationStage>();
        return room;
    }
    // Without a parent the object goes under the stage, so its key path is "Stage/" plus the name.
    // Plant passes itself as parent to put the versions one step deeper.
    GameObject& Child(const std::string& name, GameObject* parent = nullptr) const {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetParent(&(parent ? *parent : stage->GetGameObject()).GetTransform());
        return object;
    }
    template <class T>
    T& Add(const std::string& name) const {
        return Child(name).AddComponent<T>();
    }
    /// A plant with the version children named.
    RandomVersion& Plant(const std::vector<std::string>& children) const {
        // The version children are in place before RandomVersion is added, so the component never
        // meets a half-built plant. Children keep the order of the list, which lets a test put v3
        // ahead of v1.
        auto& plant = Child("plant");
        for (const auto& name : children) Child(name, &plant);
        return plant.AddComponent<RandomVersion>();
    }
    /// Awake, then generation or load over `gen`, as the level drives it.
    void Generate(Game::LevelGenerationData& gen, Type tasks) const {
        // The tasks must be set before the stage starts. Type::None leaves the choice to the
        // stage: a plain level then rolls a set and stores it in SavedTasks.
        stage->_tasks = tasks;
        // InitStages comes before generation because it is the step after which the stage has its
        // generators. The first test reads them after this call alone.
        level->InitStages();
        stage->GenerateOrLoad(gen);
    }
};

// Runs on the frame loop fixture and installs the generator factory before a test builds its first
// room. Without that factory the stages would have no source for the nine generators.
class GeneratorsTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
    }
    // The record for tests that need a single one, above all the replay test, which generates into
    // it and then reopens it. Tests that loop over cases make a new local record per pass, so no
    // draw leaks into the next case.
    Game::LevelGenerationData gen;
};

/// Which of the plant's children are active, by name.
std::vector<std::string> ShownVersions(const RandomVersion& plant) {
    // Reads each child's own active flag, not its state in the hierarchy. The versions of a plant
    // that is itself switched off can therefore still be told apart.
    std::vector<std::string> shown;
    for (auto* child : plant.GetGameObject().Children())
        if (child->ActiveSelf()) shown.push_back(child->Name());
    return shown;
}

TEST_F(GeneratorsTest, TheStageMakesTheNineGeneratorsInTheirOrderAndFindsEachByKind) {
    auto room = Room::Make();
    room.level->InitStages();
    const auto& generators = room.stage->Generators();
    ASSERT_EQ(generators.size(), 9u);
    using Lookup = std::function<Game::IRenovationGenerator*(const RenovationStage&)>;
    // The expected order, one lookup by type per row. Comparing the address found with the
    // generator at the same position checks both the running order and that the lookup returns the
    // stage's own instance.
    const std::vector<std::pair<const char*, Lookup>> order = {
        {"walls", [](const RenovationStage& s) { return s.GetGenerator<Game::Generator_Walls>(); }},
        {"floor", [](const RenovationStage& s) { return s.GetGenerator<Game::Generator_Floor>(); }},
        {"trash furniture", [](const RenovationStage& s) { return s.GetGenerator<Game::Generator_TrashFurniture>(); }},
        {"stains", [](const RenovationStage& s) { return s.GetGenerator<Game::Generator_Stains>(); }},
        {"furniture", [](const RenovationStage& s) { return s.GetGenerator<Game::Generator_Furniture>(); }},
        {"trash stuff", [](const RenovationStage& s) { return s.GetGenerator<Game::Generator_TrashStuff>(); }},
        {"unpacking", [](const RenovationStage& s) { return s.GetGenerator<Game::Generator_Unpacking>(); }},
        {"house unpacking", [](const RenovationStage& s) { return s.GetGenerator<Game::Generator_HouseUnpacking>(); }},
        {"hidden stuff", [](const RenovationStage& s) { return s.GetGenerator<Game::Generator_HiddenStuff>(); }},
    };
    // The size was asserted to be nine above, so the index stays inside the generator list for the
    // nine rows here.
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i].second(*room.stage), generators[i].get()) << order[i].first << " runs as number " << i + 1;

    // Each stage keeps instances of its own.
    auto other = Room::Make();
    other.level->InitStages();
    EXPECT_NE(other.stage->GetGenerator<Game::Generator_Walls>(), room.stage->GetGenerator<Game::Generator_Walls>());
}

TEST_F(GeneratorsTest, TaskFlagsDecideWhichContentTakesPartAndWhatIsEditable) {
    // Each row gives the task flags and what should follow from them. Trash, stains and hidden
    // items are judged by whether their objects stay active, while walls, floor and pins stay in
    // the room and are judged by AllowEdit. Either wall flag, Wall_Wallpaper or Wall_Paint, is
    // enough to make the wall editable.
    struct Case {
        const char* name;
        Type tasks;
        bool trash, stains, hidden;
        bool wallEditable, floorEditable, pinEditable;
    } cases[] = {
        {"default", Type::Default, true, true, false, true, true, true},
        {"floor and furniture only", Type::Floor | Type::Furniture, false, false, false, false, true, true},
        {"wallpaper, trash and hidden items", Type::Wall_Wallpaper | Type::Trash | Type::HiddenStuff, true, false, true, true, false, false},
        {"paint and stains", Type::Wall_Paint | Type::Stains, false, true, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new room and a new record per row, because generation switches objects off and writes
        // to the record. Reusing either would carry one row's result into the next.
        auto room = Room::Make();
        auto& wall = room.Add<Game::RedecorWall>("wall");
        auto& floor = room.Add<Game::RedecorFloor>("floor");
        auto& pin = room.Add<Game::RenovationPlaceholder>("pin");
        auto& stain = room.Add<Game::RemovableStain>("stain");
        auto& spot = room.Add<RecyclePlaceholder>("old_sofa_spot");
        auto& old = room.Add<Game::RecycleFurniture>("old_chair");
        auto& animated = room.Add<Game::AnimatedRecycleFurniture>("old_wardrobe");
        auto& trashBox = room.Add<Game::TrashBox>("trash_box");
        auto& hiddenBox = room.Add<Game::HiddenStuffBox>("hidden_box");
        Game::LevelGenerationData fresh;
        room.Generate(fresh, c.tasks);

        // Four different kinds of object follow the single Trash flag: the recycle placeholder,
        // old furniture, animated old furniture and the trash box. With Floor and Furniture alone,
        // all four must be inactive.
        for (const Platform::Component* trash : std::initializer_list<const Platform::Component*>{&spot, &old, &animated, &trashBox})
            EXPECT_EQ(trash->GetGameObject().ActiveSelf(), c.trash) << trash->Name();
        EXPECT_EQ(stain.GetGameObject().ActiveSelf(), c.stains);
        EXPECT_EQ(hiddenBox.GetGameObject().ActiveSelf(), c.hidden);
        EXPECT_EQ(wall.AllowEdit(), c.wallEditable);
        EXPECT_EQ(floor.AllowEdit(), c.floorEditable);
        EXPECT_EQ(pin.AllowEdit(), c.pinEditable);
        // What was switched off takes no part in the phases.
        const auto& objects = room.stage->AllObjects();
        // A count of exactly 1 also catches an object that was collected twice, which a plain
        // search would miss.
        EXPECT_EQ(std::ranges::count(objects, &stain), c.stains ? 1 : 0);
        EXPECT_EQ(std::ranges::count(objects, &trashBox), c.trash ? 1 : 0);
        // The wall is listed by editability, not by being active. In the row with floor and
        // furniture it may not be edited, so it is expected zero times here.
        EXPECT_EQ(std::ranges::count(room.stage->WallsAndFloorObjects(), &wall), c.wallEditable ? 1 : 0);
    }
}

TEST_F(GeneratorsTest, AFinishedHouseRoomGetsNoTrashBoxes) {
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "finished room" : "room to do");
        auto room = Room::Make<HouseLevel>();
        // The component has to be on the stage before Generate runs, since the trash box is
        // switched on or off during generation.
        if (finished) room.stage->GetGameObject().AddComponent<FinishedHomeRoom>();
        auto& trashBox = room.Add<Game::TrashBox>("trash_box");
        Game::LevelGenerationData fresh;
        room.Generate(fresh, Type::None);
        // Holds in both passes: the finished room keeps the same task set as the unfinished one.
        // The inactive trash box below therefore comes from the completed room and not from a
        // missing task.
        EXPECT_EQ(room.stage->Tasks(), Type::HomeDefault) << "a house room has the trash task";
        EXPECT_EQ(trashBox.GetGameObject().ActiveSelf(), !finished);
    }
}

TEST_F(GeneratorsTest, AFreshStartDrawsAndStoresAndAReloadUnderAnotherSeedReplays) {
    // The stored index of a plant on the first start of each seed: every version comes up.
    std::set<std::int32_t> drawn;
    // Entries are found by the hash of the object's path from the stage. Renaming the stage or the
    // plant in Room would change this key and lose the stored choice.
    const std::int32_t key = Game::HashedString::Compute("Stage/plant");
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Tovik::Random::InitState(seed);
        // The room is built after the seed is set, so the whole start of the level runs on that
        // seed and gives the same draw on each test run.
        auto room = Room::Make();
        auto& plant = room.Plant({"v1", "v2", "v3"});
        Game::LevelGenerationData fresh;
        room.Generate(fresh, Type::None);
        ASSERT_TRUE(fresh.IntDictionary.contains(key)) << "keyed by the plant's level path";
        const auto stored = fresh.IntDictionary.at(key);
        ASSERT_GE(stored, 0);
        ASSERT_LT(stored, 3);
        // The index counts from 0 and the names from 1, so a stored 1 must show v2 and nothing
        // else.
        EXPECT_EQ(ShownVersions(plant), (std::vector<std::string>{"v" + std::to_string(stored + 1)}));
        EXPECT_NE(fresh.SavedTasks, 0) << "the rolled task set is stored";
        drawn.insert(stored);
    }
    // Forty seeds must between them produce all three indices. The seeds are fixed, so this passes
    // or fails the same way on each run.
    EXPECT_EQ(drawn, (std::set<std::int32_t>{0, 1, 2}));

    // The same record reopened under other seeds shows the same version and keeps its tasks.
    Tovik::Random::InitState(7);
    auto first = Room::Make();
    first.Plant({"v1", "v2", "v3"});
    first.Generate(gen, Type::None);
    gen.FreshStart = false;  // as the level does after its first run
    // Copies, not references, because the later rooms generate into the same record and must be
    // compared with its values from the first run.
    const auto stored = gen.IntDictionary.at(key);
    const auto tasks = gen.SavedTasks;
    // Several seeds are needed because a new draw could hit the stored version by luck. With three
    // versions, a redraw would have to repeat it six times in a row to go unnoticed.
    for (std::uint32_t seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
        SCOPED_TRACE(seed);
        Tovik::Random::InitState(seed);
        auto again = Room::Make();
        auto& plant = again.Plant({"v1", "v2", "v3"});
        // Type::None is passed again, so the task set compared below has to come from the record
        // rather than from the caller.
        again.Generate(gen, Type::None);
        EXPECT_EQ(ShownVersions(plant), (std::vector<std::string>{"v" + std::to_string(stored + 1)}));
        EXPECT_EQ(gen.IntDictionary.at(key), stored);
        EXPECT_EQ(gen.SavedTasks, tasks);
        EXPECT_EQ(static_cast<std::int32_t>(again.stage->Tasks()), tasks);
    }
}

TEST_F(GeneratorsTest, VersionChoiceOverItsListOfFoundChildren) {
    // A stored index points into the list of versions found, not at the number in the name. With
    // v1 and v3 present, index 1 means v3. The list runs by name whatever the child order, so
    // children v3, v1 still put v1 at index 0. Other children such as pot or v4 are not versions
    // and stay visible.
    struct Case {
        const char* name;
        std::vector<std::string> children;
        std::optional<std::int32_t> stored;
        std::vector<std::string> listed, shown;
        std::int32_t recorded;
    } cases[] = {
        {"v1 and v3: index 1 is v3", {"v1", "pot", "v3"}, 1, {"v1", "v3"}, {"pot", "v3"}, 1},
        {"v1 and v3: index 0 is v1", {"v3", "v1"}, 0, {"v1", "v3"}, {"v1"}, 0},
        {"no version: nothing hidden, 0 recorded", {"pot", "v4"}, std::nullopt, {}, {"pot", "v4"}, 0},
        {"stored past the list: all hidden", {"v1", "v2", "v3"}, 3, {"v1", "v2", "v3"}, {}, 3},
        {"stored below zero: all hidden", {"v1", "v2"}, -1, {"v1", "v2"}, {}, -1},
        {"only v2: a fresh draw shows it", {"v2", "leaf"}, std::nullopt, {"v2"}, {"v2", "leaf"}, 0},
    };
    const std::int32_t key = Game::HashedString::Compute("Stage/plant");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto room = Room::Make();
        auto& plant = room.Plant(c.children);
        Game::LevelGenerationData record;
        // Replay does not depend on the fresh-start flag.
        if (c.stored) record.IntDictionary[key] = *c.stored;
        // Called directly, without a stage generating around it, so the result depends on the
        // children and the record alone.
        plant.ChooseRandom(record);

        std::vector<std::string> listed;
        for (const auto& version : plant.Versions()) listed.push_back(version->Name());
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(ShownVersions(plant), c.shown);
        // Replay leaves the stored index as it was, even at 3 or -1 where no version matches. An
        // empty list still leaves an entry, with the value 0.
        EXPECT_EQ(record.IntDictionary.at(key), c.recorded);
    }
}

TEST_F(GeneratorsTest, AStageDrawsVersionsOfInactiveObjectsToo) {
    auto room = Room::Make();
    auto& plant = room.Plant({"v1", "v2"});
    // Switched off before generation, so the stage has to reach the plant although it is inactive.
    plant.GetGameObject().SetActive(false);
    room.Generate(gen, Type::None);
    EXPECT_TRUE(gen.IntDictionary.contains(Game::HashedString::Compute("Stage/plant")));
    // Both versions start active. One left over means that a choice was really made, not merely
    // that a key was written.
    EXPECT_EQ(ShownVersions(plant).size(), 1u);
}

TEST_F(GeneratorsTest, RecyclePlaceholderReadsWhatMayGoThereFromItsCategoryName) {
    // Letter case matters for some answers and not for others. Both "Window_2" and "window_2" are
    // windows, but the lower-case one loses the priority of -2 and its size. Likewise
    // "kitchen_big_2" is still a big kitchen spot but has priority 0 instead of -1. Carpets get
    // probability 50 in either case.
    struct Case {
        const char* category;
        bool window, kitchenUp, kitchenBig, carpet, forWall, duplicates;
        // The window size is the number after the prefix. Spaces around it are accepted, so
        // "Window_ 3 " gives 3. Trailing text, as in "Window_2_big", or a number too large for 32
        // bits gives 0, while the spot still counts as a window.
        std::int32_t priority, probability, windowSize;
    } cases[] = {
        {"Window_2", true, false, false, false, false, false, -2, 100, 2},
        {"window_2", true, false, false, false, false, false, 0, 100, 0},
        {"Window_4", true, false, false, false, false, false, -2, 100, 4},
        {"Window_Window_2", true, false, false, false, false, false, -2, 100, 2},
        {"Window_ 3 ", true, false, false, false, false, false, -2, 100, 3},
        {"Window_2_big", true, false, false, false, false, false, -2, 100, 0},
        {"Window_99999999999", true, false, false, false, false, false, -2, 100, 0},
        {"Carpets_round", false, false, false, true, false, false, 0, 50, 0},
        {"CARPETS", false, false, false, true, false, false, 0, 50, 0},
        {"Kitchen_Up_1", false, true, false, false, true, true, 0, 100, 0},
        {"kitchen_up", false, true, false, false, true, true, 0, 100, 0},
        {"Kitchen_Big_2", false, false, true, false, false, false, -1, 100, 0},
        {"kitchen_big_2", false, false, true, false, false, false, 0, 100, 0},
        {"Rack_3", false, false, false, false, false, true, 0, 100, 0},
        {"WallDecor_1", false, false, false, false, true, false, 0, 100, 0},
        {"Sofa", false, false, false, false, false, false, 0, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        auto& object = GameObject::Create("spot");
        // The model with its category name is attached before the placeholder, which takes the
        // name from the model on the same object.
        object.AddComponent<Game::RedecorModel>()._categoryName = c.category;
        auto& spot = object.AddComponent<RecyclePlaceholder>();
        EXPECT_EQ(spot.CategoryName(), c.category);
        EXPECT_EQ(spot.IsWindowPlaceholder(), c.window);
        EXPECT_EQ(spot.IfKitchenUp(), c.kitchenUp);
        EXPECT_EQ(spot.IfKitchenBigPlaceholder(), c.kitchenBig);
        EXPECT_EQ(spot.IsCarpetPlaceholder(), c.carpet);
        EXPECT_EQ(spot.IsForWallPlaceholder(), c.forWall);
        EXPECT_EQ(spot.AllowDuplicateItems(), c.duplicates);
        EXPECT_EQ(spot.Priority(), c.priority);
        EXPECT_EQ(spot.Probability(), c.probability);
        EXPECT_EQ(spot.WindowSize(), c.windowSize);
    }

    // Without a model there is no name, and nothing it allows.
    auto& bare = GameObject::Create("bare").AddComponent<RecyclePlaceholder>();
    EXPECT_EQ(bare.RedecorModel(), nullptr);
    EXPECT_EQ(bare.CategoryName(), "");
    EXPECT_FALSE(bare.IsWindowPlaceholder());
    EXPECT_EQ(bare.Probability(), 100);
}

TEST_F(GeneratorsTest, RecyclePlaceholderStandsOnTheFloorKeysByItsPathAndNamesForbiddenPrefixes) {
    auto room = Room::Make();
    auto& spot = room.Add<RecyclePlaceholder>("window_spot");
    // The test is on the size of the local y scale, with 10 included and the sign ignored: -10
    // counts as on the floor, 9.99 does not.
    for (float y : {10.0f, -10.0f, 12.5f, 9.99f, -9.99f, 1.0f}) {
        spot.GetTransform().SetLocalScale({1.0f, y, 1.0f});
        EXPECT_EQ(spot.IsOnTheFloor(), std::abs(y) >= 10.0f) << y;
    }
    // The same key rule as for the plant: the hash of the path from the stage, here for a direct
    // child of it.
    EXPECT_EQ(spot.SaveID().HashCode(), Game::HashedString::Compute("Stage/window_spot"));

    // Its bounds are its renderer's, read anew after a move; without one, a point at the object.
    EXPECT_LT(Platform::Vector3::Distance(spot.PlaceholderBB().center, spot.GetTransform().Position()), 1e-5f);
    EXPECT_EQ(spot.PlaceholderBB().extents.SqrMagnitude(), 0.0f);
    spot.GetGameObject().AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
    spot.GetGameObject().AddComponent<Platform::MeshRenderer>();
    // The built-in cube has sides of 1, so its half extents are 0.5. Doubling x gives the extents
    // 1, 0.5, 0.5 expected below.
    spot.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    spot.GetTransform().SetPosition({1.0f, 0.5f, 3.0f});
    EXPECT_LT(Platform::Vector3::Distance(spot.PlaceholderBB().center, {1.0f, 0.5f, 3.0f}), 1e-5f);
    EXPECT_LT(Platform::Vector3::Distance(spot.PlaceholderBB().extents, {1.0f, 0.5f, 0.5f}), 1e-5f);
    // A second move with the renderer already in place. Bounds remembered from the first reading
    // would still have their centre at x = 1 and fail here.
    spot.GetTransform().SetPosition({-1.0f, 0.5f, 3.0f});
    EXPECT_LT(Platform::Vector3::Distance(spot.PlaceholderBB().center, {-1.0f, 0.5f, 3.0f}), 1e-5f);

    // Case is ignored on both sides: "old_" matches "OLD_chair" and "Broken" matches
    // "broken_lamp". The match must be at the start of the name, and a name shorter than the
    // prefix, such as "ol", does not match.
    spot._forbiddenPrefixes = {"old_", "Broken"};
    EXPECT_TRUE(spot.ForbiddenName("OLD_chair"));
    EXPECT_TRUE(spot.ForbiddenName("broken_lamp"));
    EXPECT_FALSE(spot.ForbiddenName("chair_old_"));
    EXPECT_FALSE(spot.ForbiddenName("ol"));
}

}  // namespace
