// Scene documents: objects with their transforms, layers and components read back, references to
// objects and resources resolved, and every kind of bad input named by asset, path and field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetSystemTestSupport.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/assets/AssetSystem.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace {

// A stand-alone resource type for the tests, matched by name when a document's "Paint" is read.
struct Swatch {
    std::string name;
};

}  // namespace

// A specialization must be declared in a namespace that encloses its template, so the unnamed
// namespace is closed before it and opened again after. It must also come before the first use of
// Swatch as a resource field, which is in Probe's registration.
template <>
struct Platform::SceneResourceKind<Swatch> {
    // Matches the kind passed to SceneResources::Register in SetUp, and is the word the error for
    // an unknown name shows: "there is no Swatch 'mauve'".
    static constexpr const char* Name = "Swatch";
    static std::string NameOf(const Swatch& swatch) { return swatch.name; }
};

namespace {

using Platform::GameObject;
using Platform::ObjectRef;
using Platform::Vector3;
using Platform::Assets::AssetFormatException;
using Platform::Assets::PrefabAsset;
using Platform::Assets::SceneAsset;

/// A component a reference may name.
class Lamp : public Platform::Component {};

/// A base ahead of the component's own, so a component starts where its Component part does not.
struct Labelled {
    // Reached through a pointer to a member of Labelled rather than of Probe, so reading it also
    // checks that the address is adjusted to the right base.
    std::string Label;
};

/// A component with a field of each scene kind, a field of another base, a property with only a
/// setter and a field of an older name; it notes what it saw when it woke.
class Probe : public Labelled, public Platform::Component {
public:
    // The default differs from the 4.5 in the document, so speedWhenAwake tells whether the field
    // was filled before or after Awake.
    float Speed = 1;
    std::vector<std::string> Tags;
    Vector3 Offset;
    Platform::Color Tint = Platform::Color(0, 0, 0, 1);
    Platform::Bounds Box;
    ObjectRef<GameObject> Target;
    ObjectRef<Lamp> Peer;
    std::shared_ptr<Swatch> Paint;
    // Has no field of its own in the registration; the setter of the "Levels" property writes it.
    std::size_t LevelCount = 0;

    bool awake = false;
    bool targetSetWhenAwake = false;
    float speedWhenAwake = 0;

protected:
    // Takes a snapshot of the fields at the moment of waking. A check made after creation could
    // not tell a reference set in time from one set too late.
    void Awake() override {
        awake = true;
        targetSetWhenAwake = Target.Get() != nullptr;
        speedWhenAwake = Speed;
    }
};

// Maps the "Type" names used in the documents to the classes. Tests that build on
// SceneDocumentTest get it from SetUp; the load test has another base and calls it itself.
void RegisterProbe() {
    Platform::ComponentTypes::Register<Lamp>("Lamp");
    Platform::ComponentTypes::Register<Probe>("Probe", [](Platform::ReadOnlyMembers<Probe>& m) {
        // Legacy applies to the field named just before it, so "Caption" is accepted as an older
        // key for "Label"; keep the two together when adding fields. "Levels" passes nullptr as
        // its getter, which makes it write-only.
        m.Field("Speed", &Probe::Speed)
            .Field("Tags", &Probe::Tags)
            .Field("Offset", &Probe::Offset)
            .Field("Tint", &Probe::Tint)
            .Field("Box", &Probe::Box)
            .Field("Target", &Probe::Target)
            .Field("Peer", &Probe::Peer)
            .Field("Paint", &Probe::Paint)
            .Field("Label", &Labelled::Label)
            .Legacy("Caption")
            .Property<std::vector<std::int32_t>>("Levels", nullptr, [](Probe& probe, std::vector<std::int32_t> levels) {
                // Keeps the size alone, which is enough to show that the setter ran: [3, 4] gives
                // 2, and a document without "Levels" leaves 0.
                probe.LevelCount = levels.size();
            });
    });
}

// Copies the characters without a terminating null, since assets are built from raw bytes.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class SceneDocumentTest : public TestSupport::FrameLoopTest {
protected:
    // The base fixture is set up first. The new active scene "Room" is the one whose root objects
    // the tests count before and after a failure.
    void SetUp() override {
        FrameLoopTest::SetUp();
        RegisterProbe();
        Platform::SceneResources::Register("Swatch", "teal", teal);
        Platform::SceneManager::SetActiveScene(Platform::SceneManager::CreateScene("Room"));
    }

    // Builds a prefab named "room", the name the expected errors quote, and creates its objects.
    // The prefab is gone when this returns, so the objects must not depend on it. Errors from
    // parsing and from creating both pass through to the caller.
    GameObject& Make(const std::string& document) {
        const PrefabAsset prefab("room", Bytes(document));
        return prefab.Create(nullptr, nullptr);
    }

    // Initialised before SetUp runs, so the registration there already has a swatch to hand over.
    // Tests compare this pointer to prove that "Paint" yields the registered object itself.
    std::shared_ptr<Swatch> teal = std::make_shared<Swatch>(Swatch{"teal"});
};

TEST_F(SceneDocumentTest, ObjectsReadBackWithTheirTransformsLayersComponentsAndReferences) {
    // The shelf comes before the lamp it refers to, so "Room/lamp" can be resolved only after the
    // whole tree exists. Paths start with the root's own name, and "Target": "Room" names the
    // root.
    auto& root = Make(R"({"Name": "Room", "Position": [1, 2, 3], "Children": [
        {"Name": "shelf", "Rotation": [0, 90, 0], "Scale": [2, 1, 1], "Layer": "Shelf", "Tag": "BodyPart",
         "Components": [{"Type": "Probe", "Speed": 4.5, "Tags": ["wood", "top"], "Offset": [0, 1, 0],
                         "Tint": [1, 0.5, 0], "Box": {"Center": [0, 1, 0], "Size": [2, 2, 2]},
                         "Target": "Room/lamp", "Peer": "Room/lamp", "Paint": "teal", "Label": "top shelf", "Levels": [3, 4]}]},
        {"Name": "lamp", "Active": false, "Components": [{"Type": "Lamp"},
                                                         {"Type": "Probe", "Enabled": false, "Target": "Room", "Caption": "old"}]}]})");

    EXPECT_EQ(Vector3(1, 2, 3), root.GetTransform().LocalPosition());
    auto* shelf = root.Find("shelf");
    auto* lamp = root.Find("lamp");
    ASSERT_NE(nullptr, shelf);
    ASSERT_NE(nullptr, lamp);
    // The angle is read back as Euler degrees after a conversion, so it is compared with a
    // tolerance, while position and scale must match exactly.
    EXPECT_NEAR(90.0f, shelf->GetTransform().LocalEulerAngles().y, 1e-3f);
    EXPECT_EQ(Vector3(2, 1, 1), shelf->GetTransform().LocalScale());
    EXPECT_EQ(Platform::LayerMask::NameToLayer("Shelf"), shelf->Layer());
    EXPECT_EQ(0, root.Layer());
    EXPECT_EQ("BodyPart", shelf->Tag());
    EXPECT_EQ("Untagged", root.Tag());
    EXPECT_FALSE(lamp->ActiveSelf());

    auto* probe = shelf->GetComponent<Probe>();
    ASSERT_NE(nullptr, probe);
    EXPECT_FLOAT_EQ(4.5f, probe->Speed);
    EXPECT_EQ((std::vector<std::string>{"wood", "top"}), probe->Tags);
    EXPECT_EQ(Vector3(0, 1, 0), probe->Offset);
    // The document gives three numbers for the colour; the alpha is expected to be 1.
    EXPECT_EQ(Platform::Color(1, 0.5f, 0, 1), probe->Tint);
    EXPECT_EQ(Vector3(0, 1, 0), probe->Box.center);
    // Extents are half the size, so a "Size" of [2, 2, 2] reads back as (1, 1, 1).
    EXPECT_EQ(Vector3(1, 1, 1), probe->Box.extents);
    EXPECT_EQ(lamp, probe->Target.Get());
    // "Peer" holds the path of an object, but the reference resolves to the Lamp component on that
    // object.
    EXPECT_EQ(lamp->GetComponent<Lamp>(), probe->Peer.Get());
    EXPECT_EQ(teal, probe->Paint);
    EXPECT_EQ("top shelf", probe->Label);
    EXPECT_EQ(2u, probe->LevelCount);
    // Fields are in place before anything wakes, including references to objects made later.
    EXPECT_TRUE(probe->awake);
    EXPECT_TRUE(probe->targetSetWhenAwake);
    EXPECT_FLOAT_EQ(4.5f, probe->speedWhenAwake);

    auto* lampProbe = lamp->GetComponent<Probe>();
    ASSERT_NE(nullptr, lampProbe);
    EXPECT_FALSE(lampProbe->Enabled());
    EXPECT_EQ(&root, lampProbe->Target.Get());
    // The text was given under the legacy key "Caption" and must arrive in Label.
    EXPECT_EQ("old", lampProbe->Label);
    EXPECT_EQ(0u, lampProbe->LevelCount);
    EXPECT_FALSE(lampProbe->awake);  // its object is inactive
}

TEST_F(SceneDocumentTest, TheRootsOfASceneMayNameEachOtherAndWakeOnlyOnceAllAreMade) {
    // The first root refers to a child of the second, "FX/pool", so references can be resolved
    // only once both roots are built.
    const SceneAsset asset("Level_9", Bytes(R"({"Roots": [
        {"Name": "Level", "Components": [{"Type": "Probe", "Target": "FX/pool"}]},
        {"Name": "FX", "Children": [{"Name": "pool"}]}]})"));
    auto& scene = Platform::SceneManager::CreateScene("Level_9");
    const auto roots = asset.CreateRoots(scene);
    ASSERT_EQ(2u, roots.size());
    auto* probe = roots[0]->GetComponent<Probe>();
    ASSERT_NE(nullptr, probe);
    EXPECT_EQ(roots[1]->Find("pool"), probe->Target.Get());
    EXPECT_TRUE(probe->targetSetWhenAwake);
    // The active scene is still the fixture's "Room", so this shows that the roots went into the
    // scene passed in.
    EXPECT_EQ(&scene, &roots[0]->GetScene());
}

// A downloaded bundle may nest a component's field without end, and copying, reading or writing
// a document recurses once per level: a prefab or a scene nested deeper than the limit is the
// asset's format error before anything is made.
TEST_F(SceneDocumentTest, AFieldNestedDeeperThanTheLimitIsRefusedNamingTheAsset) {
    // Puts the given number of nested empty arrays into "Tags". The depth is tested before the
    // kind of the field, so it does not matter that "Tags" expects texts.
    const auto object = [](std::size_t levels) {
        return R"({"Name": "Room", "Components": [{"Type": "Probe", "Tags": )" + std::string(levels, '[') + std::string(levels, ']') + "}]}";
    };
    const auto rootsBefore = Platform::SceneManager::GetActiveScene()->GetRootGameObjects().size();
    // 257 arrays exceed the limit of 256 by themselves, before the enclosing object and component
    // are counted. 100,000 is deep enough that recursing once per level could exhaust the stack.
    for (const std::size_t levels : {std::size_t{257}, std::size_t{100'000}}) {
        SCOPED_TRACE(levels);
        for (const bool scene : {false, true}) {
            SCOPED_TRACE(scene ? "a scene" : "a prefab");
            try {
                // The scene is merely constructed, never asked for its roots, so the refusal has
                // to come from the constructor.
                if (scene)
                    SceneAsset("Level_9", Bytes(R"({"Roots": [)" + object(levels) + "]}"));
                else
                    Make(object(levels));
                ADD_FAILURE() << "no error";
            } catch (const AssetFormatException& error) {
                EXPECT_EQ(error.Message(), std::string("The asset '") + (scene ? "Level_9" : "room") +
                                               "' is not valid JSON: the document is nested deeper than 256 levels.");
            }
        }
    }
    // Lets a frame end so that objects awaiting destruction are gone before the roots are counted.
    RunFrames(1);
    EXPECT_EQ(rootsBefore, Platform::SceneManager::GetActiveScene()->GetRootGameObjects().size());
}

// One row of the table: a document with a single mistake and the error it must give.
struct BadInput {
    // Also becomes the name of the test, so it must stay unique within the table even after other
    // characters turn into underscores.
    const char* what;
    const char* document;
    // Compared as a whole, so any change to the wording of an error has to be made here too.
    const char* message;
};

class SceneDocumentBadInputTest : public SceneDocumentTest, public testing::WithParamInterface<BadInput> {};

// Some mistakes, such as a path to nothing, show up only when the tree is already being put
// together. The count of root objects proves that such a half-made tree is taken down again.
TEST_P(SceneDocumentBadInputTest, IsAFormatErrorNamingTheAssetThePathAndTheFieldAndLeavesNothingBehind) {
    const auto& bad = GetParam();
    const auto rootsBefore = Platform::SceneManager::GetActiveScene()->GetRootGameObjects().size();
    try {
        Make(bad.document);
        FAIL() << bad.what << ": no error";
    } catch (const AssetFormatException& error) {
        EXPECT_EQ(std::string(bad.message), error.what()) << bad.what;
    }
    RunFrames(1);  // destroyed objects go at the end of the frame
    EXPECT_EQ(rootsBefore, Platform::SceneManager::GetActiveScene()->GetRootGameObjects().size()) << bad.what;
}

// The field part of the message depends on where the mistake is: a component's field is written
// "Probe.Speed", a member of the object just "Layer", and an unknown type by its position,
// "Components[0].Type", as there is no known component to name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SceneDocumentBadInputTest,
    testing::Values(
        BadInput{"unknown type", R"({"Name": "Room", "Children": [{"Name": "a", "Components": [{"Type": "Sofa"}]}]})",
                 "The asset 'room' is not valid at 'Room/a', field 'Components[0].Type': the component type 'Sofa' is not registered."},
        BadInput{"unknown field", R"({"Name": "Room", "Components": [{"Type": "Probe", "Sped": 2}]})",
                 "The asset 'room' is not valid at 'Room', field 'Probe.Sped': Probe has no such field."},
        BadInput{"wrong kind", R"({"Name": "Room", "Children": [{"Name": "b", "Components": [{"Type": "Probe", "Speed": "fast"}]}]})",
                 "The asset 'room' is not valid at 'Room/b', field 'Probe.Speed': expected a number but found a string."},
        BadInput{"short vector", R"({"Name": "Room", "Components": [{"Type": "Probe", "Offset": [1, 2]}]})",
                 "The asset 'room' is not valid at 'Room', field 'Probe.Offset': expected an array of 3 numbers but found 2."},
        BadInput{"reference to nothing", R"({"Name": "Room", "Components": [{"Type": "Probe", "Target": "Room/sofa"}]})",
                 "The asset 'room' is not valid at 'Room', field 'Probe.Target': no object of the document has the path 'Room/sofa'."},
        BadInput{"object without the component", R"({"Name": "Room", "Children": [{"Name": "c"}], "Components": [{"Type": "Probe", "Peer": "Room/c"}]})",
                 "The asset 'room' is not valid at 'Room', field 'Probe.Peer': the object 'Room/c' has no Lamp."},
        BadInput{"resource of no name", R"({"Name": "Room", "Components": [{"Type": "Probe", "Paint": "mauve"}]})",
                 "The asset 'room' is not valid at 'Room', field 'Probe.Paint': there is no Swatch 'mauve'."},
        BadInput{"unknown layer", R"({"Name": "Room", "Layer": "Ceiling"})",
                 "The asset 'room' is not valid at 'Room', field 'Layer': there is no layer 'Ceiling'."},
        BadInput{"tag not a text", R"({"Name": "Room", "Tag": 3})",
                 "The asset 'room' is not valid at 'Room', field 'Tag': a tag is a text."},
        BadInput{"unknown member", R"({"Name": "Room", "Colour": "red"})",
                 "The asset 'room' is not valid at 'Room', field 'Colour': an object has no such member."},
        BadInput{"enabled not a flag", R"({"Name": "Room", "Components": [{"Type": "Probe", "Enabled": 1}]})",
                 "The asset 'room' is not valid at 'Room', field 'Probe.Enabled': expected true or false."}),
    [](const testing::TestParamInfo<BadInput>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "wrong kind" becomes
        // "wrong_kind". The cast is needed because isalnum is undefined for negative char values.
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Runs over the asset system's fixture instead of SceneDocumentTest, so neither the "teal" swatch
// nor the "Room" scene is set up here.
class SceneDocumentLoadTest : public AssetTests::AssetSystemTest {};

TEST_F(SceneDocumentLoadTest, ASceneThatCannotBeMadeFailsItsLoadAndLeavesNoSceneBehind) {
    RegisterProbe();
    // The bundle is local (Remote is false), and its one scene gives a boolean where "Speed" needs
    // a number. Build must come before Initialize, which reads the build from the folder written
    // here.
    Build({{"Levels", false, {{"Level_9", "Scene", R"({"Roots": [{"Name": "Level", "Components": [{"Type": "Probe", "Speed": true}]}]})"}}}});
    Initialize();
    const auto scenesBefore = Platform::SceneManager::GetLoadedScenes().size();
    // Additive loading keeps the scenes already there, so the counts before and after can be
    // compared.
    auto handle = Platform::Assets::AssetSystem::LoadSceneAsync("Level_9", {Platform::LoadSceneMode::Additive});
    // Waits for the handle to be done, which a failed load is as well; the status is checked next.
    Pump(handle);
    ASSERT_EQ(Platform::Assets::AsyncOperationStatus::Failed, handle.Status());
    EXPECT_EQ("The asset 'Level_9' is not valid at 'Level', field 'Probe.Speed': expected a number but found a boolean.",
              Platform::ErrorMessage(handle.OperationException()));
    // A failed handle is released like a successful one, and a frame passes before the scenes are
    // counted.
    Platform::Assets::AssetSystem::Release(handle);
    RunFrames(1);
    EXPECT_EQ(scenesBefore, Platform::SceneManager::GetLoadedScenes().size());
}

}  // namespace
