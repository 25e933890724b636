/*
 * Checks how the static layout places screens, names their scenes, raises their events and ties
 * them to the back button stack. A screen entering gets an order one above the highest present,
 * and its plane distance falls by ten for each order above 1, down to a floor. Most tests open
 * real ResultScreen scenes through Open, which runs frames until the load is done. The floor is
 * tested with plain FakeScreen objects that are added to and removed from the layout by hand.
 */
#include "ui/screens/UIScreenLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensTestSupport.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace Wendax;
using namespace ScreensTests;
using Platform::GameObject;

/// A screen of the layout without any scene: order and plane distance as plain values.
class FakeScreen : public IUIScreen {
public:
    int Order() const override { return order; }
    void SetOrder(int value) override { order = value; }
    float PlaneDistance() const override { return distance; }
    void SetPlaneDistance(float value) override { distance = value; }
    int order = 0;
    float distance = 0;
};

class UIScreenLayoutTest : public ScreensTest {
protected:
    /// Shows a ResultScreen under `sceneName` and runs until it has loaded.
    ResultScreen& Open(const std::string& sceneName) {
        ResultScreen::Show(sceneName, 0);
        ResultScreen* screen = nullptr;
        RunUntil([&] {
            auto* scene = Platform::SceneManager::GetSceneByName(sceneName);
            // Relies on the screen sitting on the first root object of its scene. The lookup goes
            // by scene name because several screens of the same class are open at once.
            screen = scene ? scene->GetRootGameObjects().front()->GetComponent<ResultScreen>() : nullptr;
            return screen && screen->loads > 0;
        });
        EXPECT_NE(nullptr, screen) << sceneName;
        return *screen;
    }
    static std::pair<int, float> Placement(const ResultScreen& screen) {
        return {screen.Order(), screen.PlaneDistance()};
    }
};

TEST_F(UIScreenLayoutTest, EachScreenIsOrderedAboveTheHighestPresentAndOneStepNearer) {
    // One registration per scene name lets screens of a single class be told apart by scene.
    for (const char* name : {"A", "B", "C", "D", "E"}) RegisterScreen<ResultScreen>({}, name);
    RegisterScreen<ResultScreen>(
        [](ResultScreen& screen, GameObject& root) {
            root.AddComponent<Platform::Canvas>().SetSortingOrder(50);
            screen.SetLockSortingOrder(true);
        },
        "Locked");

    auto& a = Open("A");
    auto& b = Open("B");
    auto& c = Open("C");
    // The distance follows from the order as 900 - (order - 1) * 10, so order 3 gives 880.
    EXPECT_EQ((std::pair<int, float>{1, 900}), Placement(a));
    EXPECT_EQ((std::pair<int, float>{2, 890}), Placement(b));
    EXPECT_EQ((std::pair<int, float>{3, 880}), Placement(c));

    b.Close("closed");
    RunUntil([] { return Platform::SceneManager::GetSceneByName("B") == nullptr; });
    auto& d = Open("D");
    // Closing B frees order 2, but the highest order present is still C's 3. D therefore gets 4,
    // and 900 - 3 * 10 = 870.
    EXPECT_EQ((std::pair<int, float>{4, 870}), Placement(d)) << "orders are never compacted";

    auto& locked = Open("Locked");
    EXPECT_EQ(50, locked.Order()) << "a locked order stays as authored";
    auto& e = Open("E");
    // One above the locked 50 is 51, and 900 - 50 * 10 = 400.
    EXPECT_EQ((std::pair<int, float>{51, 400}), Placement(e)) << "the locked order still counts as the highest";
    EXPECT_EQ(5u, UIScreenLayout::Screens().size());
    EXPECT_EQ(&a, UIScreenLayout::FindScreen<ResultScreen>()) << "the first to have entered";
}

TEST_F(UIScreenLayoutTest, PlaneDistancesStopAtAFloorClearOfTheCameraNearPlane) {
    UIScreenLayout::SetPlaneDistance(25);
    // Sized up front because the layout is handed the objects themselves, so they must stay where
    // they are until RemoveScreen.
    std::vector<FakeScreen> screens(5);
    std::vector<float> distances;
    for (auto& screen : screens) {
        UIScreenLayout::AddScreen(screen);
        distances.push_back(screen.distance);
    }
    // Steps of ten from 25 would give 25, 15, 5, -5 and -15. The last two are raised to the floor.
    EXPECT_EQ((std::vector<float>{25, 15, 5, UIScreenLayout::MinPlaneDistance, UIScreenLayout::MinPlaneDistance}),
              distances)
        << "values above the floor are unchanged";
    for (auto& screen : screens) UIScreenLayout::RemoveScreen(screen);
    EXPECT_TRUE(UIScreenLayout::Screens().empty());
}

TEST_F(UIScreenLayoutTest, ScreensEnterTheBackButtonStackAndTheLayoutRaisesTheirEvents) {
    RegisterScreen<ResultScreen>();
    std::vector<std::string> events;
    auto loaded = UIScreenLayout::ScreenLoaded().Subscribe(
        [&](const Platform::Type& type) { events.push_back("loaded " + type.Name()); });
    auto closing = UIScreenLayout::ScreenClosing().Subscribe(
        [&](const Platform::Type& type) { events.push_back("closing " + type.Name()); });

    auto& screen = Open("ResultScreen");
    ASSERT_EQ(1u, BackButton().Count());
    EXPECT_EQ(static_cast<IBackButtonHandler*>(&screen), BackButton().Entities().front().Handler);
    // Announces the closing by hand first. Close then goes through the same stage and must not
    // raise the event a second time.
    screen.ClosingStarted();
    screen.Close("done");
    EXPECT_EQ((std::vector<std::string>{"loaded ResultScreen", "closing ResultScreen"}), events)
        << "closing once, however it started";
    RunUntil([] { return UIScreenLayout::Screens().empty(); });
    EXPECT_EQ(0u, BackButton().Count()) << "leaving the layout leaves the stack";
}

TEST_F(UIScreenLayoutTest, SceneNamesAreTheSimpleClassNames) {
    // The scene name comes from the class name alone, so two nested classes with the same simple
    // name would share a default scene.
    EXPECT_EQ("ResultScreen", UIScreenLayout::GetSceneName<ResultScreen>());
    EXPECT_EQ("NestedScreen", UIScreenLayout::GetSceneName<Outer::NestedScreen>()) << "without the enclosing class";
}

}  // namespace
