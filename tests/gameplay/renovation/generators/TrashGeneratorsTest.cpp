// The two trash generators over a small room whose recycle and item libraries are made from
// prefabs of the test's own through the asset system: the trash boxes' labels and items, the
// kitchen-top hood, the dirty windows' colour group, draws that find nothing, and a replay under
// another seed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "decor/RecycleLibrary.h"
#include "decor/StuffLibrary.h"
#include "framework/Random.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "gameplay/GameplaySceneTypes.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/generators/Generator_TrashStuff.h"
#include "gameplay/renovation/generators/RecyclePlaceholder.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"
#include "gameplay/renovation/stage/RenovationLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetSystemTestSupport.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "state/HashedString.h"
#include "state/LevelGenerationData.h"

namespace {

using Game::RecyclePlaceholder;
using Label = Game::PackBoxLabels::LabelID;
using Type = Game::RenovationTaskType;
using Platform::GameObject;
using Platform::Vector3;

// Adds nothing to Level. The room keeps it as a Game::Level pointer and calls InitStages through
// that.
class RoomLevel : public Game::Level {};

/// A prefab of one object: a unit cube with the given components' text after its renderer.
std::string Prefab(const std::string& name, const std::string& components, Vector3 scale = {1, 1, 1}) {
    // `components` lands inside the open Components array straight after the renderer, so a text
    // that isn't empty must begin with a comma. Nothing is escaped, so names must be free of
    // quotes and backslashes.
    return R"({"Name": ")" + name + R"(", "Scale": [)" + std::to_string(scale.x) + "," + std::to_string(scale.y) + "," +
           std::to_string(scale.z) + R"(], "Components": [{"Type": "MeshFilter", "Mesh": "Cube"}, {"Type": "MeshRenderer"})" +
           components + "]}";
}
// The guid doubles as the object's name, and SetUp also builds the asset under it. `extra` adds
// further components and follows the same comma rule as in Prefab.
std::string Model(const std::string& guid, const std::string& category, const std::string& extra = "") {
    return Prefab(guid, R"(, {"Type": "RedecorModel", "_guid": ")" + guid + R"(", "_categoryName": ")" + category + R"("})" + extra);
}
// The tag is what ties an item to a box label. The cube is scaled to 0.2 a side, small beside the
// furniture.
std::string Item(const std::string& guid, const std::string& tag) {
    return Prefab(guid,
                  R"(, {"Type": "BoxCollider"}, {"Type": "Stuff", "_guid": ")" + guid + R"(", "_bundleID": 1, "_tags": [")" + tag +
                      R"("]}, {"Type": "StuffView"})",
                  {0.2f, 0.2f, 0.2f});
}

// Guid and asset are kept apart so that an entry can point to an asset that is never built, as
// lost_sofa does.
struct Entry {
    std::string guid;
    std::vector<std::string> tags = {};
    /// The asset it names; the guid when empty.
    std::string asset = {};
};
using Categories = std::vector<std::pair<std::string, std::vector<Entry>>>;

// Writes the JSON that both libraries are made from. A category "Empty" without entries still
// appears, with an empty _objects list, which is a different case from a category that is absent.
std::string LibraryDocument(const Categories& categories) {
    std::string text = R"({"_categories": [)";
    for (std::size_t c = 0; c < categories.size(); ++c) {
        // The separator goes before every element but the first. The std::string wrapper is needed
        // because two character pointers cannot be added.
        text += (c ? ", " : "") + std::string(R"({"_name": ")") + categories[c].first + R"(", "_subcategories": [], "_objects": [)";
        for (std::size_t o = 0; o < categories[c].second.size(); ++o) {
            const auto& entry = categories[c].second[o];
            std::string tags;
            for (const auto& tag : entry.tags) tags += (tags.empty() ? "\"" : ", \"") + tag + "\"";
            text += (o ? ", " : "") + std::string(R"({"_assetRef": ")") + (entry.asset.empty() ? entry.guid : entry.asset) +
                    R"(", "_guidString": ")" + entry.guid + R"(", "_bundleID": 1, "_tags": [)" + tags + "]}";
        }
        text += "]}";
    }
    return text + "]}";
}

// The contents are chosen for the tests: three sofas for four spots, one hood beside one shelf,
// and two dirty windows in each of two colours. Changing a count here changes what the tests below
// expect.
const Categories RecycleCategories = {
    {"Sofa", {{"sofa_a"}, {"sofa_b"}, {"sofa_c"}}},
    {"Kitchen_Big_1", {{"oven_01"}}},
    {"Kitchen_Big_2", {{"cabinet_01"}}},
    {"Kitchen_Up_1", {{"hood_01"}, {"wall_shelf_01"}}},
    {"Window_2", {{"window_wood_01"}, {"window_wood_02"}}},
    {"WindowsDirty_2",
     {{"dirty_window_red_a", {"Window_Short", "Color_Red"}},
      {"dirty_window_red_b", {"Window_Short", "Color_Red"}},
      {"dirty_window_blue_a", {"Window_Short", "Color_Blue"}},
      {"dirty_window_blue_b", {"Window_Short", "Color_Blue"}}}},
    {"Curtains_2", {{"curtains_a"}, {"curtains_b"}}},
    {"Empty", {}},
    {"Broken", {{"lost_sofa", {}, "no_such_asset"}}},
};

/// Four items of each trash kind.
const std::map<std::string, std::string> TrashItems = [] {
    // Maps guid to tag, for example Paper_0 to Trash_Paper, which makes 20 items in all. Four to a
    // kind is the upper limit for a box that takes no guid twice.
    std::map<std::string, std::string> items;
    for (const char* kind : {"Paper", "Other", "Tech", "Textile", "Metal"})
        for (int i = 0; i < 4; ++i) items[std::string(kind) + "_" + std::to_string(i)] = std::string("Trash_") + kind;
    return items;
}();

// Builds real prefabs for every entry that has one, then points the recycle and stuff libraries at
// them. Those libraries and the installed links are shared by the whole process, so TearDown has
// to clear them.
class TrashGeneratorsTest : public AssetTests::AssetSystemTest {
protected:
    void SetUp() override {
        // The prefab texts name component types such as RedecorModel and Stuff, so the types are
        // registered before any prefab is built or loaded.
        Game::GameplaySceneTypes::RegisterWithLowerLayers();
        AssetSystemTest::SetUp();
        std::vector<AssetTests::SourceAsset> assets;
        // Entries that name another asset are skipped. The library will list lost_sofa, but no
        // prefab exists for it, which is what the "Broken" case needs.
        for (const auto& [name, entries] : RecycleCategories)
            for (const auto& entry : entries)
                if (entry.asset.empty()) {
                    // Only models of the dirty window categories get the DirtyWindow component,
                    // and the tests count dirty windows by it.
                    const std::string extra = name.starts_with("WindowsDirty_") ? R"(, {"Type": "DirtyWindow"})" : "";
                    assets.push_back({entry.guid, "Prefab", Model(entry.guid, name, extra)});
                }
        for (const auto& [guid, tag] : TrashItems) assets.push_back({guid, "Prefab", Item(guid, tag)});
        // The assets are built and the system initialised before the libraries that refer to them
        // are set.
        Build({{"Local", false, assets}});
        Initialize();
        UseLibraries(RecycleCategories);
        Game::RenovationLinks::Install({.Generators = Game::RenovationGenerators::CreateAll});
    }
    // Undoes SetUp in reverse: links and libraries go before the asset system that their entries
    // load from.
    void TearDown() override {
        Game::RenovationLinks::Install({});
        Game::RecycleLibrary::ResetInstance();
        Game::StuffLibrary::ResetInstance();
        AssetSystemTest::TearDown();
    }
    // All trash items share one category, so a draw can tell the kinds apart only by tag.
    static void UseLibraries(const Categories& recycle) {
        const auto recycleText = LibraryDocument(recycle);
        Game::RecycleLibrary::SetInstance(
            std::make_shared<Game::RecycleLibrary>("RecycleLibrary", std::vector<std::uint8_t>(recycleText.begin(), recycleText.end())));
        Categories stuff{{"Trash", {}}};
        for (const auto& [guid, tag] : TrashItems) stuff.front().second.push_back({guid, {tag}});
        const auto stuffText = LibraryDocument(stuff);
        Game::StuffLibrary::SetInstance(
            std::make_shared<Game::StuffLibrary>("StuffLibrary", std::vector<std::uint8_t>(stuffText.begin(), stuffText.end())));
    }

    /// A level root with a camera looking down at the room, its stage and a table top of 16 x 16
    /// cells under the stage.
    struct Room {
        GameObject* root = nullptr;
        Game::Level* level = nullptr;
        Game::RenovationStage* stage = nullptr;

        static Room Make() {
            Room room;
            room.root = &GameObject::Create("Level");
            // The root stays inactive until camera, level, stage and table are all in place, so
            // that no component starts on a half-built room.
            room.root->SetActive(false);
            auto& camera = room.root->CreateChild("RoomCamera");
            camera.AddComponent<Platform::Camera>().SetOrthographic(true);
            camera.GetTransform().SetPosition({2, 10, 2});
            camera.GetTransform().SetEulerAngles({90, 0, 0});
            camera.AddComponent<Game::RoomCamera>();
            room.level = &room.root->AddComponent<RoomLevel>();
            room.stage = &room.root->CreateChild("Stage").AddComponent<Game::RenovationStage>();
            ShelvesTest::MakeGridShelf("table_top", 16, 16, {}, &room.stage->GetGameObject());
            room.root->SetActive(true);
            return room;
        }
        /// A placeholder of the category: a cube of `size` at `at` under the stage.
        RecyclePlaceholder& Placeholder(const std::string& name, const std::string& category, Vector3 at, Vector3 size = {1, 1, 1}) const {
            // Inactive while it is put together, so that mesh and category are set before the
            // components start. The mesh is a unit cube, so the scale is also its size in the
            // room.
            auto& object = stage->GetGameObject().CreateChild(name);
            object.SetActive(false);
            object.GetTransform().SetPosition(at);
            object.GetTransform().SetLocalScale(size);
            object.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn("Cube"));
            object.AddComponent<Platform::MeshRenderer>();
            // The placeholder states its category through a RedecorModel of its own. PlacedIn and
            // Content therefore have to leave out objects with a RecyclePlaceholder, or they would
            // report it as placed furniture.
            object.AddComponent<Game::RedecorModel>()._categoryName = category;
            auto& placeholder = object.AddComponent<RecyclePlaceholder>();
            object.SetActive(true);
            return placeholder;
        }
        /// An empty trash box standing off the table, with its animator and content node.
        Game::TrashBox& TrashBox(const std::string& name, Vector3 at) const {
            auto& object = stage->GetGameObject().CreateChild(name);
            object.SetActive(false);
            object.GetTransform().SetPosition(at);
            auto& collider = object.AddComponent<Platform::BoxCollider>();
            // A centre at 0.25 with a height of 0.5 puts the underside at 0.25 - 0.25 = 0, level
            // with the object's origin.
            collider.SetCenter({0, 0.25f, 0});
            collider.SetSize({0.6f, 0.5f, 0.6f});
            auto& animator = object.CreateChild("model").AddComponent<Platform::Animator>();
            animator.AddState("box_open", 0.0f);
            animator.AddState(Game::PackBox::PackingState, 1.7f);
            // The content node is a child of the stage and not of the box. It is assigned while
            // the box is still inactive, so the PackBox has it from the start.
            auto& content = stage->GetGameObject().CreateChild(name + "_content");
            auto& box = object.AddComponent<Game::PackBox>();
            box.contentContainer = &content;
            auto& trash = object.AddComponent<Game::TrashBox>();
            object.SetActive(true);
            return trash;
        }
        // The record is passed in by the caller: a new one makes a fresh draw, and one already
        // filled with FreshStart off is replayed. The tasks are set before the stages are
        // initialised.
        void Generate(Game::LevelGenerationData& gen, Type tasks) const {
            stage->_tasks = tasks;
            level->InitStages();
            stage->GenerateOrLoad(gen);
        }
        /// The placed model named after the placeholder, by its guid; "" for none.
        std::string PlacedIn(const std::string& placeholder) const {
            // Matches by the prefix with an underscore added, so that sofa_1 would not also find
            // sofa_10. Inactive objects are searched as well, and the first match counts.
            for (auto* model : stage->GetGameObject().GetComponentsInChildren<Game::RedecorModel>(true))
                if (model->GetGameObject().Name().starts_with(placeholder + "_") && !model->GetComponent<RecyclePlaceholder>())
                    return model->Guid();
            return "";
        }
        /// Every generated model and curtain (name and position) and trash item (name, position and box).
        std::vector<std::string> Content() const {
            // One line of text per object, in scene order, so comparing two rooms also compares
            // the order of creation. Positions are written with six decimals, and smaller
            // differences vanish.
            std::vector<std::string> content;
            auto at = [](const Platform::Transform& t) {
                const auto p = t.Position();
                return " at " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
            };
            for (auto* object : stage->GetGameObject().Children())
                if ((!object->GetComponent<RecyclePlaceholder>() && object->GetComponent<Game::RedecorModel>()) ||
                    object->Name().ends_with("_curtains"))
                    content.push_back(object->Name() + at(object->GetTransform()));
            // The items end up on the shelves and not in the boxes, so they are reached through
            // each box's target list.
            for (auto* trash : stage->GetLevelObjects<Game::TrashBox>())
                for (auto* item : trash->PackBox()->TargetStuff())
                    content.push_back(trash->GetGameObject().Name() + ": " + item->GetGameObject().Name() + at(item->GetTransform()));
            return content;
        }
    };

    std::int32_t Key(const std::string& path) const { return Game::HashedString::Compute(path); }
};

// Draws three labels under 30 seeds, then seven at once to run past the five there are. The
// mapping from label to item tag is checked last, including the labels that have none.
TEST_F(TrashGeneratorsTest, LabelsDifferPerBoxWhileTheTableHasThemAndTheDrawAlwaysEnds) {
    std::set<Label> firsts;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Tovik::Random::InitState(seed);
        const auto labels = Game::Generator_TrashStuff::GetPackBoxLabels(3);
        ASSERT_EQ(labels.size(), 3u);
        EXPECT_EQ(std::set<Label>(labels.begin(), labels.end()).size(), 3u) << "seed " << seed;
        for (auto label : labels) EXPECT_TRUE(Game::Generator_TrashStuff::GetStuffTagForBoxLabel(label)) << "a label with items";
        firsts.insert(labels.front());
    }
    // Reaching all five shows that the draw really depends on the seed and does not follow a fixed
    // order.
    EXPECT_EQ(firsts.size(), 5u) << "every label comes first under some seed";

    // Seven boxes: five different labels, then the first ones again, with a warning.
    Platform::ConsoleCapture console;
    const auto seven = Game::Generator_TrashStuff::GetPackBoxLabels(7);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(std::set<Label>(seven.begin(), seven.begin() + 5).size(), 5u);
    // Box i beyond the fifth takes label i - 5: the sixth repeats the first and the seventh the
    // second.
    EXPECT_EQ(seven[5], seven[0]);
    EXPECT_EQ(seven[6], seven[1]);
    EXPECT_EQ(console.Count("7 trash boxes and 5 labels"), 1u);

    struct Case {
        Label label;
        const char* tag;
    } cases[] = {{Label::Paper, "Trash_Paper"}, {Label::Other, "Trash_Other"}, {Label::Tech, "Trash_Tech"},
                 {Label::Textile, "Trash_Textile"}, {Label::Metal, "Trash_Metal"}};
    for (const auto& c : cases) EXPECT_EQ(Game::Generator_TrashStuff::GetStuffTagForBoxLabel(c.label), c.tag);
    for (auto none : {Label::Unused_Glass, Label::Unused_Tools, Label::Trash}) EXPECT_FALSE(Game::Generator_TrashStuff::GetStuffTagForBoxLabel(none));
}

TEST_F(TrashGeneratorsTest, ThreeBoxesGetThreeLabelsAndItemsOfTheirKindOnTheShelvesNoneTwicePerBox) {
    for (std::uint32_t seed : {3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        Tovik::Random::InitState(seed);
        auto room = Room::Make();
        // The boxes stand at x = 6, 7 and 8, away from the table that their items are placed on.
        for (int i = 0; i < 3; ++i) room.TrashBox("trash_" + std::to_string(i), {6.0f + static_cast<float>(i), 0, 6});
        Game::LevelGenerationData gen;
        room.Generate(gen, Type::Trash);
        std::set<Label> labels;
        for (auto* trash : room.stage->GetLevelObjects<Game::TrashBox>()) {
            auto* box = trash->PackBox();
            labels.insert(box->BoxLabel());
            // Dereferenced unchecked, which relies on every drawn label having a tag, as the
            // labels test shows.
            const auto tag = *Game::Generator_TrashStuff::GetStuffTagForBoxLabel(box->BoxLabel());
            std::set<std::string> guids;
            const auto items = box->TargetStuff();
            // The library has four items of a kind and the loop below forbids repeats, so together
            // the two checks allow exactly four. The fifth draw has to end without an item instead
            // of going on for ever.
            EXPECT_GE(items.size(), 4u) << "at least five drawn, four of the kind in the library";
            for (auto* item : items) {
                EXPECT_TRUE(guids.insert(item->Guid()).second) << item->Guid() << " twice in " << trash->GetGameObject().Name();
                EXPECT_TRUE(item->HasTag(tag)) << item->Guid() << " in a box for " << tag;
                EXPECT_EQ(item->GetTransform().Parent()->GetGameObject().Name(), "table_top") << "on the shelf it snapped to";
            }
            // The record is keyed by the hash of the box's save ID. It must hold the label and the
            // items in the same order as the box's own list, because the comparison goes index by
            // index.
            const auto* saved = gen.TrashBoxes.TryGetValue(trash->SaveID().HashCode());
            ASSERT_NE(saved, nullptr);
            EXPECT_EQ(saved->LabelID, static_cast<std::int32_t>(box->BoxLabel()));
            ASSERT_EQ(saved->Stuff.size(), items.size());
            for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(saved->Stuff[i].Name(), items[i]->GetGameObject().Name());
        }
        EXPECT_EQ(labels.size(), 3u);
        // Removed at once, without waiting for a frame, so the next seed starts with no room left
        // over.
        GameObject::DestroyImmediate(room.root);
    }
}

// Runs 20 seeds over an oven and 20 over a cabinet and collects what appears on top. Over the oven
// both the hood and the shelf must turn up, so the hood is allowed there but not forced.
TEST_F(TrashGeneratorsTest, AKitchenTopGetsAHoodOnlyOverAnOven) {
    for (const char* below : {"Kitchen_Big_1", "Kitchen_Big_2"}) {
        const bool oven = std::string(below) == "Kitchen_Big_1";
        SCOPED_TRACE(oven ? "over the oven" : "over a cabinet");
        std::set<std::string> tops;
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            Tovik::Random::InitState(seed);
            auto room = Room::Make();
            // Listed first, filled second: the big kitchen placeholder goes first.
            room.Placeholder("kitchen_top", "Kitchen_Up_1", {1, 1.8f, 1}, {1, 0.6f, 0.5f});
            // The lower cube spans y from 0 to 0.9 and the upper one from 1.5 to 2.1, both centred
            // on x = 1 and z = 1, so one stands right above the other.
            room.Placeholder("kitchen_bottom", below, {1, 0.45f, 1}, {1, 0.9f, 0.6f});
            Game::LevelGenerationData gen;
            room.Generate(gen, Type::Trash);
            // Each lower category has a single entry, so the piece under the kitchen top is known
            // whatever the seed.
            EXPECT_EQ(room.PlacedIn("kitchen_bottom"), oven ? "oven_01" : "cabinet_01");
            tops.insert(room.PlacedIn("kitchen_top"));
            GameObject::DestroyImmediate(room.root);
        }
        const std::set<std::string> expected = oven ? std::set<std::string>{"hood_01", "wall_shelf_01"} : std::set<std::string>{"wall_shelf_01"};
        EXPECT_EQ(tops, expected);
    }
}

// Each colour has two windows for three spots, so at least one guid has to repeat: keeping to one
// colour counts for more than avoiding duplicates.
TEST_F(TrashGeneratorsTest, DirtyWindowsOfARoomShareTheFirstOnesColourTag) {
    std::set<std::string> colours;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        Tovik::Random::InitState(seed);
        auto room = Room::Make();
        for (int i = 0; i < 3; ++i) room.Placeholder("window_" + std::to_string(i), "Window_2", {static_cast<float>(2 * i), 1.5f, 4}, {1.5f, 1.2f, 0.1f});
        Game::LevelGenerationData gen;
        room.Generate(gen, Type::Trash | Type::Stains);
        // Two flags are checked: that dirty windows are on, and that the question has been settled
        // for this record.
        EXPECT_TRUE(gen.DirtyWindowsMode && gen.DirtyWindowsModeDecisionMade);
        const auto windows = room.stage->GetAllComponentsInChildren<Game::DirtyWindow>(false);
        ASSERT_EQ(windows.size(), 3u) << "every window is a dirty one";
        std::set<std::string> tags;
        for (int i = 0; i < 3; ++i) {
            const auto guid = room.PlacedIn("window_" + std::to_string(i));
            // Colour is read from the guid, as only the red windows have "red" in it. Anything
            // else counts as blue, which is enough because the check above found three dirty
            // windows.
            tags.insert(guid.find("red") != std::string::npos ? "Color_Red" : "Color_Blue");
            EXPECT_EQ(gen.TrashFurniture.at(Key("Stage/window_" + std::to_string(i))), guid);
        }
        // Fatal, since the next lines read the first element of the set.
        ASSERT_EQ(tags.size(), 1u) << "one colour group";
        EXPECT_EQ(gen.DirtyWindowsColorTag, *tags.begin());
        colours.insert(*tags.begin());
        GameObject::DestroyImmediate(room.root);
    }
    EXPECT_EQ(colours.size(), 2u) << "either group can come first";

    // Without the Stains task the windows are ordinary ones with curtains.
    auto room = Room::Make();
    // The same kind of spot as above, with only the task flags changed, so the missing Stains task
    // alone accounts for the ordinary window.
    room.Placeholder("window_0", "Window_2", {0, 1.5f, 4}, {1.5f, 1.2f, 0.1f});
    Game::LevelGenerationData gen;
    room.Generate(gen, Type::Trash);
    EXPECT_FALSE(gen.DirtyWindowsMode);
    EXPECT_TRUE(room.PlacedIn("window_0").starts_with("window_wood_"));
    EXPECT_NE(room.stage->GetGameObject().Find("window_0_curtains"), nullptr);
    // The curtains have a record entry of their own, under the window's path with _curtains added.
    EXPECT_TRUE(gen.TrashFurniture.contains(Key("Stage/window_0_curtains")));
}

// Each case makes the draw fail at another point: no match for the colour, nothing in the
// category, no such category, or an entry that cannot be loaded. Only the first has something to
// fall back on.
TEST_F(TrashGeneratorsTest, ADrawThatFindsNothingLeavesThePlaceholderEmptyLoggedAndUnrecorded) {
    struct Case {
        const char* name;
        const char* category;
        std::string colourBefore;  // the record's colour group before the run
        const char* placed;        // prefix of the placed guid; "" for none
        const char* logged;
    } cases[] = {
        {"no dirty window of the colour group: an ordinary window", "Window_2", "Color_Green", "window_wood_", "an ordinary window goes there"},
        {"an empty category", "Empty", "", "", "it is left empty"},
        {"a category the library does not have", "Sofa_Missing", "", "", "it is left empty"},
        {"an entry whose asset is missing", "Broken", "", "", "cannot be made; the placeholder is left empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::ConsoleCapture console;
        auto room = Room::Make();
        room.Placeholder("spot", c.category, {1, 1.5f, 4}, {1.5f, 1.2f, 0.1f});
        Game::LevelGenerationData gen;
        // Set before Generate, so the run takes the colour group as already chosen. The library
        // has red and blue windows only, so Color_Green matches none.
        gen.DirtyWindowsColorTag = c.colourBefore;
        room.Generate(gen, Type::Trash | Type::Stains);
        const auto placed = room.PlacedIn("spot");
        // Every string starts with an empty prefix, so the first half alone would accept any guid
        // where nothing is expected. The second half demands that nothing was placed exactly when
        // the case says so.
        EXPECT_TRUE(placed.starts_with(c.placed) && placed.empty() == (*c.placed == 0)) << placed;
        EXPECT_EQ(gen.TrashFurniture.contains(Key("Stage/spot")), !placed.empty()) << "a guid stored only for what stands there";
        EXPECT_EQ(console.Count(c.logged), 1u);
        EXPECT_TRUE(room.stage->GetAllComponentsInChildren<Game::DirtyWindow>(false).empty());
        // The placeholder is switched off even when nothing took its place, so its cube does not
        // stay visible in the room.
        EXPECT_FALSE(room.stage->GetGameObject().Find("spot")->ActiveSelf()) << "the placeholder itself is hidden";
        GameObject::DestroyImmediate(room.root);
    }
}

// Generates one room, shows that other seeds give a different one, then replays the stored record
// under two seeds and expects the first room again.
TEST_F(TrashGeneratorsTest, AReplayUnderAnotherSeedGivesTheSameFurnitureWindowsCurtainsAndTrashItems) {
    // Names and positions must be the same in every room: the record finds its entries by path,
    // and Content compares positions.
    const auto makeRoom = [] {
        auto room = Room::Make();
        room.Placeholder("sofa_spot", "Sofa", {1, 0.4f, 1}, {1.5f, 0.8f, 0.8f});
        room.Placeholder("window_spot", "Window_2", {2, 1.5f, 4}, {1.5f, 1.2f, 0.1f});
        room.TrashBox("trash_0", {6, 0, 6});
        room.TrashBox("trash_1", {7, 0, 6});
        return room;
    };
    Tovik::Random::InitState(1);
    auto first = makeRoom();
    Game::LevelGenerationData gen;
    first.Generate(gen, Type::Trash);
    const auto content = first.Content();
    ASSERT_FALSE(first.PlacedIn("sofa_spot").empty());
    ASSERT_TRUE(first.PlacedIn("window_spot").starts_with("window_wood_"));
    ASSERT_NE(first.stage->GetGameObject().Find("window_spot_curtains"), nullptr);
    // Three pieces of furniture and at least four items in each of two boxes make 11 lines.
    ASSERT_GE(content.size(), 3u + 8u) << "the sofa, the window, the curtains and both boxes' items";
    GameObject::DestroyImmediate(first.root);
    gen.FreshStart = false;  // as the level does after its first run
    // A copy, because the replays below write into `gen` again and have to be compared with what
    // stood there before.
    const auto record = gen.TrashFurniture;

    // A fresh start under some other seed draws another room: the replay below is no accident.
    bool differs = false;
    // Stops at the first seed whose room differs; one is enough. Each try gets a new record, so it
    // draws and does not replay.
    for (std::uint32_t seed = 2; seed <= 12 && !differs; ++seed) {
        Tovik::Random::InitState(seed);
        auto other = makeRoom();
        Game::LevelGenerationData fresh;
        other.Generate(fresh, Type::Trash);
        differs = other.Content() != content;
        GameObject::DestroyImmediate(other.root);
    }
    ASSERT_TRUE(differs);

    for (std::uint32_t seed : {7u, 8u}) {
        SCOPED_TRACE(seed);
        Tovik::Random::InitState(seed);
        auto again = makeRoom();
        // Both replays use the same record, so the second also shows that the first one left it
        // usable.
        again.Generate(gen, Type::Trash);
        EXPECT_EQ(again.Content(), content);
        // The size is compared as well, because the loop over the old keys would not notice an
        // added one.
        EXPECT_EQ(gen.TrashFurniture.size(), record.size());
        for (const auto& [key, guid] : record) EXPECT_EQ(gen.TrashFurniture.at(key), guid) << "rewritten with the same guid";
        GameObject::DestroyImmediate(again.root);
    }
}

// Four spots share a category of three sofas. The placeholders keep their default setting, under
// which a guid is not repeated as long as an unused one remains.
TEST_F(TrashGeneratorsTest, APlaceholderThatDoesNotAllowDuplicatesTakesEachGuidOnceWhileTheCategoryHasNewOnes) {
    Tovik::Random::InitState(5);
    auto room = Room::Make();
    for (int i = 0; i < 4; ++i) room.Placeholder("sofa_" + std::to_string(i), "Sofa", {static_cast<float>(2 * i), 0.4f, 1}, {1.5f, 0.8f, 0.8f});
    Game::LevelGenerationData gen;
    room.Generate(gen, Type::Trash);
    std::set<std::string> firstThree;
    // Relies on spots of one category being filled in the order they were made; only then is the
    // fourth the one that has to repeat a sofa.
    for (int i = 0; i < 3; ++i) firstThree.insert(room.PlacedIn("sofa_" + std::to_string(i)));
    EXPECT_EQ(firstThree, (std::set<std::string>{"sofa_a", "sofa_b", "sofa_c"}));
    EXPECT_TRUE(room.PlacedIn("sofa_3").starts_with("sofa_")) << "once all are used, any of them";
}

}  // namespace
