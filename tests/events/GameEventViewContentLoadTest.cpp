// An event's view content loaded through the asset service: the prefabs it names come with it
// from its bundle, and one that is not there fails the load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetsTestSupport.h"
#include "events/GameEventsViewLibrary.h"
#include "platform/scene/GameObject.h"

namespace {

using AssetTests::SourceAsset;
using AssetTests::SourceBundle;

// Adds one bundle to the standard test content before the asset service starts. Event_1 carries
// two view contents: ev_x_ui, whose button and token prefabs are both in the bundle, and ev_y_ui,
// whose button prefab is in none of the assets added here.
class GameEventViewContentLoadTest : public AssetsTests::AssetServiceTest {
protected:
    void SetUp() override {
        AssetServiceTest::SetUp();
        auto bundles = AssetTests::StandardContent();
        bundles.push_back(SourceBundle{"Event_1", true,
                                       {SourceAsset{"ev_x_ui", "GameEventViewContent", R"({"hudEventButtonView": "ev_x_button",
                                                    "resourceView3D": "ev_x_token", "resourceView": "ev_x_point"})"},
                                        SourceAsset{"ev_y_ui", "GameEventViewContent", R"({"hudEventButtonView": "ev_y_missing"})"},
                                        SourceAsset{"ev_x_button", "Prefab", R"({"Name": "Button", "Children": [{"Name": "Icon"}]})"},
                                        SourceAsset{"ev_x_token", "Prefab", R"({"Name": "Token"})"}}});
        Build(bundles);
        StartService();
    }
    // Only the id and the content name are filled in; the tests need no other view setting.
    static Game::GameEventViewSettings View(const std::string& id, const std::string& content) {
        Game::GameEventViewSettings view;
        view._id = id;
        view._uiContent = content;
        return view;
    }
};

TEST_F(GameEventViewContentLoadTest, ThePrefabsTheContentNamesLoadWithItFromItsBundle) {
    const auto view = View("ev_x", "ev_x_ui");
    auto loading = view.GetViewContentAsync({});
    Await(loading);
    ASSERT_TRUE(loading.IsCompletedSuccessfully()) << AssetsTests::MessageOf(loading.Error());
    const auto content = loading.Result();
    ASSERT_NE(content, nullptr);
    // The keys cover hudEventButtonView and resourceView3D but not resourceView. The bundle has no
    // asset named ev_x_point, so treating it as a prefab would fail this load.
    EXPECT_EQ(content->TemplateKeys(), (std::vector<std::string>{"ev_x_button", "ev_x_token"})) << "the point sprite is no prefab";
    ASSERT_EQ(content->templates.size(), 2u);

    auto& parent = Platform::GameObject::Create("Parent");
    auto& button = content->Instantiate("ev_x_button", parent.GetTransform());
    EXPECT_EQ(button.Name(), "Button");
    EXPECT_EQ(button.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(button.Children().size(), 1u);

    auto again = view.GetViewContentAsync({});
    Await(again);
    // Compares shared pointers, so the second request must hand back the same object and not an
    // equal copy.
    EXPECT_EQ(again.Result(), content) << "loaded once";
}

// A missing prefab is an error of the whole load, not a content with a gap in its templates.
TEST_F(GameEventViewContentLoadTest, APrefabThatIsNotThereFailsTheLoad) {
    const auto view = View("ev_y", "ev_y_ui");
    auto loading = view.GetViewContentAsync({});
    EXPECT_NE(FailureOf(loading), "no error");
}

}  // namespace
