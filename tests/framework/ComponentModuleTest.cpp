// Add-ons binding to a main component on the same scene object.
#include "framework/ComponentModule.h"

#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

using Platform::GameObject;

namespace {
class Button : public Platform::Component {};
class ButtonSound;
}  // namespace

// Names declared before the add-on's base is instantiated, so its messages use them.
PLATFORM_TYPE_NAME(Button, "Game.UI.Button")
PLATFORM_TYPE_NAME(ButtonSound, "Game.UI.ButtonSound")

namespace {

class ButtonSound : public Wendax::ComponentModule<Button> {};

const char* const BindingError = "Game.UI.ButtonSound requires a component of type 'Game.UI.Button' to bind to.";

class ComponentModuleTest : public TestSupport::FrameLoopTest {};

}  // namespace

TEST_F(ComponentModuleTest, BindsToTheMainComponentWhenEnabled) {
    GameObject& object = GameObject::Create("button");
    auto& button = object.AddComponent<Button>();
    Platform::ConsoleCapture console;
    auto& sound = object.AddComponent<ButtonSound>();
    EXPECT_EQ(sound.MainComponent(), &button);
    EXPECT_EQ(console.Count("requires a component"), 0u);
}

TEST_F(ComponentModuleTest, WithoutMainComponentLogsAtEachEnablingAndBindsOnceOneExists) {
    GameObject& object = GameObject::Create("button");
    Platform::ConsoleCapture console;
    auto& sound = object.AddComponent<ButtonSound>();
    EXPECT_EQ(sound.MainComponent(), nullptr);
    ASSERT_EQ(console.Count(BindingError), 1u);
    EXPECT_EQ(console.Entries().at(0).Type, Platform::LogType::Error);

    sound.SetEnabled(false);
    sound.SetEnabled(true);
    EXPECT_EQ(console.Count(BindingError), 2u);

    auto& button = object.AddComponent<Button>();
    EXPECT_EQ(sound.MainComponent(), nullptr);  // binding waits for the next enabling
    sound.SetEnabled(false);
    sound.SetEnabled(true);
    EXPECT_EQ(sound.MainComponent(), &button);
    EXPECT_EQ(console.Count(BindingError), 2u);
}

TEST_F(ComponentModuleTest, RebindsAfterTheMainComponentIsDestroyed) {
    GameObject& object = GameObject::Create("button");
    auto& first = object.AddComponent<Button>();
    auto& sound = object.AddComponent<ButtonSound>();
    ASSERT_EQ(sound.MainComponent(), &first);

    Platform::Object::Destroy(&first);
    EXPECT_EQ(sound.MainComponent(), nullptr);
    RunFrames(1);
    auto& second = object.AddComponent<Button>();
    sound.SetEnabled(false);
    sound.SetEnabled(true);
    EXPECT_EQ(sound.MainComponent(), &second);
}
