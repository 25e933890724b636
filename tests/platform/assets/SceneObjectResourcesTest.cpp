/*
 * Checks how object trees kept as text resources, built in code, or both become inactive templates
 * that are loaded once and then cloned. A load reads the registered text, if there is any, and
 * runs the builder for the path; later loads return the same template until UnloadAll drops it.
 * Further tests cover the errors for missing, malformed and too deeply nested trees, the last for
 * prefabs and scenes as well. The shipped level canvas is loaded as a final check.
 */
#include "platform/assets/SceneObjectResources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/storage/Resources.h"
#include "platform/storage/StorageErrors.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;
using Platform::Assets::SceneObjectResources;

/// Counts its wake-ups; copies start from zero.
class Waker final : public Component {
public:
    // Has to be spelled out, because declaring the copy constructor removes the implicit default
    // one that AddComponent<Waker>() needs.
    Waker() = default;
    // Copies the Component base alone, so awakened starts from its initialiser, 0. A clone then
    // counts its own wake-ups and not those of its original.
    Waker(const Waker& other) : Component(other) {}
    int awakened = 0;

protected:
    void Awake() override { ++awakened; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Waker>(*this); }
};

class SceneObjectResourcesTest : public TestSupport::FrameLoopTest {};

TEST_F(SceneObjectResourcesTest, ATreeWithItsBuilderIsMadeOnceAndClonedUnderAParent) {
    Resources::RegisterText("ui/Panel", R"({"Name": "Panel", "Children": [{"Name": "Title"}, {"Name": "Hidden", "Active": false}]})");
    int built = 0;
    // The counter is captured by reference to show that the builder runs for the template and not
    // again for each clone.
    SceneObjectResources::RegisterBuilder("ui/Panel", [&](GameObject& root) {
        ++built;
        root.Find("Title")->AddComponent<Waker>();
    });
    auto& made = SceneObjectResources::Load("ui/Panel");
    EXPECT_EQ(&made, &SceneObjectResources::Load("ui/Panel"));
    EXPECT_EQ(1, built);
    EXPECT_FALSE(made.ActiveInHierarchy()) << "a template does not run";
    // The template is inactive, so the component the builder added to it has not woken.
    EXPECT_EQ(0, made.Find("Title")->GetComponent<Waker>()->awakened);

    auto& parent = GameObject::Create("Level");
    auto& copy = SceneObjectResources::Instantiate("ui/Panel", &parent.GetTransform());
    EXPECT_EQ(&parent, copy.Parent());
    EXPECT_EQ("Panel(Clone)", copy.Name());
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(1, copy.Find("Title")->GetComponent<Waker>()->awakened);
    EXPECT_FALSE(copy.Find("Hidden")->ActiveSelf());
    // A second call gives another object, yet the builder count stays at 1, so both copies come
    // from one template.
    EXPECT_NE(&copy, &SceneObjectResources::Instantiate("ui/Panel", &parent.GetTransform()));
    EXPECT_EQ(1, built);
}

TEST_F(SceneObjectResourcesTest, APathWithoutResourceOrWithABadTreeRaisesAnErrorNamingIt) {
    try {
        SceneObjectResources::Load("level_ui/Missing");
        ADD_FAILURE() << "loaded a resource that is not there";
    } catch (const FileNotFoundException& error) {
        EXPECT_NE(std::string::npos, error.Message().find("'level_ui/Missing'")) << error.Message();
        EXPECT_EQ("level_ui/Missing", error.FileName());
    }
    // The tree has no "Name", which makes it a format error rather than a missing file.
    Resources::RegisterText("ui/Broken", R"({"Children": []})");
    EXPECT_THROW(SceneObjectResources::Load("ui/Broken"), Assets::AssetFormatException);

    // No text is registered for this path, so the builder starts from an empty root named after
    // the last part of the path, "Only".
    SceneObjectResources::RegisterBuilder("code/Only", [](GameObject& root) { root.AddComponent<Waker>(); });
    // Held as an ObjectRef because the object is about to be destroyed; the reference then reads
    // as null where a plain pointer would dangle.
    ObjectRef<GameObject> codeOnly(&SceneObjectResources::Load("code/Only"));
    EXPECT_EQ("Only", codeOnly->Name()) << "named after the path";
    SceneObjectResources::UnloadAll();
    RunFrames(1);
    EXPECT_EQ(nullptr, codeOnly.Get());
    // UnloadAll drops the templates but keeps the builders, so the path can be loaded again.
    EXPECT_NE(nullptr, SceneObjectResources::Load("code/Only").GetComponent<Waker>()) << "made again";
}

// Object trees come from downloaded bundles: one deeper than the limit is refused naming the
// asset, whatever the kind, and never recursed into without end. Each level nests two deep in the
// text, so the text's own nesting limit refuses a scene's roots one level sooner, and any deeper.
TEST_F(SceneObjectResourcesTest, ObjectTreesDeeperThanTheLimitAreRefusedNamingTheAsset) {
    // Gives a chain of exactly the requested number of objects, the leaf included: 3 levels are
    // two opening parts, the leaf and two closing parts. Written with loops so that 10,000 levels
    // need no recursion here.
    auto tree = [](std::size_t levels) {
        std::string text;
        for (std::size_t i = 1; i < levels; ++i) text += R"({"Name": "o", "Children": [)";
        text += R"({"Name": "leaf"})";
        for (std::size_t i = 1; i < levels; ++i) text += "]}";
        return text;
    };
    auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    struct Case {
        const char* name;
        std::function<void(const std::string& document)> load;
        bool inRoots;
    };
    const Case kinds[] = {
        {"a prefab", [&](const std::string& document) { Assets::PrefabAsset("deep", bytes(document)); }, false},
        {"a scene", [&](const std::string& document) { Assets::SceneAsset("deep", bytes(R"({"Roots": [)" + document + "]}")); }, true},
        {"a resource",
         [&](const std::string& document) {
             Resources::RegisterText("deep", document);
             SceneObjectResources::Load("deep");
             // Drops the template, so the next depth is read from its new text and not answered
             // with the one already loaded.
             SceneObjectResources::UnloadAll();
         },
         false},
    };
    const std::string deepTree =
        "The asset 'deep' holds objects nested deeper than " + std::to_string(Assets::ObjectTree::MaxDepth) + " levels.";
    const std::string deepText = "The asset 'deep' is not valid JSON: the document is nested deeper than 256 levels.";
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_NO_THROW(kind.load(tree(Assets::ObjectTree::MaxDepth)));
        for (std::size_t levels : {Assets::ObjectTree::MaxDepth + 1, std::size_t{10'000}}) {
            SCOPED_TRACE(levels);
            try {
                kind.load(tree(levels));
                ADD_FAILURE() << "no error";
            } catch (const Assets::AssetFormatException& error) {
                // In the text, n levels nest 2n - 1 deep, and "Roots" adds 2 more. 128 levels
                // therefore make 255 in a prefab, within the text limit of 256, but 257 in a
                // scene. That is why one level too many gives the tree error for a prefab or
                // resource and the text error for a scene.
                EXPECT_EQ(error.Message(), levels == Assets::ObjectTree::MaxDepth + 1 && !kind.inRoots ? deepTree : deepText);
            }
        }
    }
}

// Nothing is registered here, so this reads the real resource and fails if it is missing or no
// longer valid.
TEST_F(SceneObjectResourcesTest, TheShippedLevelCanvasLoads) {
    EXPECT_EQ("LevelCanvas", SceneObjectResources::Load("level_ui/LevelCanvas").Name());
}

}  // namespace
